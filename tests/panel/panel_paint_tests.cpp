// The panel's frame on a recording painter: which list painter runs, the close button, the
// title or the tabs, the money bar, the flare, the scroll arrows and the header's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "handler/GameMessageHandler.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "panel/ListPanel.h"
#include "support/HostFixture.h"
#include "support/IconDraws.h"
#include "support/WireBytes.h"
#include "texts/VietnameseTexts.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/PartFrameList.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/monsters/Monster.h"

namespace {

// A panel that notes which of the later list painters ran.
class NotingPanel : public GamePanel {
public:
    void paintTaskTab(GraphicsContext&) override { log.push_back("task"); }
    void paintBagList(GraphicsContext&) override { log.push_back("bag"); }
    void paintClanTab(GraphicsContext&) override { log.push_back("clan"); }
    void paintFunctionsTab(GraphicsContext&) override { log.push_back("functions"); }
    void paintTradeSide(GraphicsContext&, int32_t side) override { log.push_back("trade " + std::to_string(side)); }
    void paintCombineScene(GraphicsContext&) override { log.push_back("combine scene"); }
    std::vector<std::string> log;
};

class PanelPaintTest : public tsupport::PaintedHostTest {
protected:
    void SetUp() override {
        VietnameseTexts::load();   // before the first panel: the class-wide lists take the texts
        ASSERT_NO_FATAL_FAILURE(PaintedHostTest::SetUp());
        sizeCanvas(320, 240);
        GameCanvas::panel2 = nullptr;
        panel = std::make_shared<NotingPanel>();
        GameCanvas::panel = panel;
        panel->mainTabLabels = panel->tabLabelsByType[0] = UiText::mainTabs;
        hero = Char::getMyChar();
        WorldScreen::clanMessageAlert = false;
    }
    void TearDown() override {
        GameCanvas::panel2 = nullptr;
        PaintedHostTest::TearDown();
    }
    void paint(GamePanel& p) {
        painter.clearRecords();
        p.paint(*GameCanvas::instance->graphics);
    }
    bool drew(const std::string& text) const {
        const std::vector<std::string> t = labelTexts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    // Draws of the image's texture.
    int drawsOf(const std::shared_ptr<Image>& img) const {
        if (!img || !img->texture) return 0;
        int n = 0;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture))
            n += r.textureId == img->texture->id();
        return n;
    }
    std::shared_ptr<NotingPanel> panel;
    std::shared_ptr<Char> hero;
};

TEST_F(PanelPaintTest, TheDispatchPicksTheListPainterByTypeAndTab) {
    struct Row {
        int32_t type, tab;
        size_t mainTabs;
        bool second;   // painted as the second panel
        const char* painted;
    };
    const Row rows[] = {
        {0, 0, 4, false, "task"},       {0, 1, 4, false, "bag"},        {0, 3, 4, false, "functions"},
        {0, 3, 5, false, "clan"},       {0, 4, 5, false, "functions"},  {13, 0, 4, false, "bag"},
        {13, 0, 4, true, "trade 0"},    {13, 1, 4, false, "trade 1"},   {13, 2, 4, false, "trade 0"},
        {7, 0, 4, false, "bag"},        {22, 0, 4, false, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.type) + "/" + std::to_string(r.tab));
        auto p = std::make_shared<NotingPanel>();
        GameCanvas::panel = r.second ? std::make_shared<GamePanel>() : p;
        p->mainTabLabels = r.mainTabs == 5 ? UiText::mainTabsWithClan : UiText::mainTabs;
        p->tabLabelsByType[0] = p->mainTabLabels;
        p->type = r.type;
        p->initLayout(0);
        p->currentTab = r.tab;
        paint(*p);
        EXPECT_EQ(p->log, r.painted[0] ? std::vector<std::string>{r.painted} : std::vector<std::string>{});
    }
    GameCanvas::panel = panel;
}

TEST_F(PanelPaintTest, AShownListSubPanelIsPaintedOverThePanel) {
    struct NotingList : ListPanel {
        void paint(GraphicsContext&) override { ++paints; }
        int paints = 0;
    };
    const auto list = std::make_shared<NotingList>();
    panel->listPanel = list;
    panel->openMain();
    paint(*panel);
    EXPECT_EQ(list->paints, 0);
    list->isShown = true;
    paint(*panel);
    EXPECT_EQ(list->paints, 1);
}

TEST_F(PanelPaintTest, TheCombineSceneReplacesBothPanels) {
    auto second = std::make_shared<NotingPanel>();
    GameCanvas::panel2 = second;
    panel->openMain();
    panel->combineEffectState = 0;
    paint(*panel);
    EXPECT_EQ(panel->log, std::vector<std::string>{"combine scene"});
    paint(*second);
    EXPECT_TRUE(painter.records.empty());   // not even its frame
}

TEST_F(PanelPaintTest, TheCloseButtonWaitsForTheSlideToEnd) {
    panel->openMain();
    panel->show();
    panel->closeCommand->image = image(10, 10);
    paint(*panel);
    EXPECT_EQ(drawsOf(panel->closeCommand->image), 0);
    panel->slideX = panel->slideTargetX;
    paint(*panel);
    EXPECT_EQ(drawsOf(panel->closeCommand->image), 1);
}

TEST_F(PanelPaintTest, TitleOrTabsAndTheMoneyBar) {
    hero->gold = 12345;
    panel->openCombine();   // narrow: combine and bag as tabs
    paint(*panel);
    EXPECT_FALSE(drew(UiText::upgrade));
    EXPECT_TRUE(drew(UiText::combineList.at(0)));
    EXPECT_TRUE(drew("12345"));
    GameCanvas::panel2 = std::make_shared<GamePanel>();
    paint(*panel);
    EXPECT_TRUE(drew(UiText::upgrade));
    EXPECT_FALSE(drew(UiText::combineList.at(0)));
    GameCanvas::panel2 = nullptr;

    // The trade's third tab has no money bar.
    panel->openTrade(std::make_shared<Char>());
    panel->currentTab = 2;
    paint(*panel);
    EXPECT_FALSE(drew("12345"));
    panel->currentTab = 1;
    paint(*panel);
    EXPECT_TRUE(drew("12345"));
}

TEST_F(PanelPaintTest, LabelsOfOneLineStandBetweenTheTwoLinesOfOthers) {
    panel->type = 25;
    panel->tabLabelsByType[25] = {{"one", ""}, {"up", "down"}};
    panel->initLayout(0);
    paint(*panel);
    float one = -1, up = -1, down = -1;
    for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Label)) {
        if (r.text == "one") one = r.screen.y;
        if (r.text == "up") up = r.screen.y;
        if (r.text == "down") down = r.screen.y;
    }
    ASSERT_GE(one, 0);
    const float z = static_cast<float>(GraphicsContext::zoomLevel);
    EXPECT_FLOAT_EQ(one - up, 6 * z);     // 59 against 53
    EXPECT_FLOAT_EQ(down - up, 11 * z);   // 64 against 53
}

TEST_F(PanelPaintTest, TheClanFlareBlinksOnEveryFourthTick) {
    MapItem::getFlareImage();
    if (!MapItem::imgFlare) MapItem::imgFlare = image(8, 8);
    panel->mainTabLabels = panel->tabLabelsByType[0] = UiText::mainTabsWithClan;
    panel->openMain();
    WorldScreen::clanMessageAlert = true;
    for (int32_t tick : {8, 9, 10, 11, 12}) {
        GameCanvas::gameTick = tick;
        paint(*panel);
        EXPECT_EQ(drawsOf(MapItem::imgFlare), tick % 4 == 0 ? 1 : 0) << tick;
    }
    // Four tabs: no clan tab, no flare.
    panel->mainTabLabels = panel->tabLabelsByType[0] = UiText::mainTabs;
    panel->openMain();
    GameCanvas::gameTick = 8;
    paint(*panel);
    EXPECT_EQ(drawsOf(MapItem::imgFlare), 0);
}

TEST_F(PanelPaintTest, ScrollArrowsFromTwentyFivePixelsAndForAPagedShop) {
    if (!Monster::hpBarImage) Monster::hpBarImage = image(9, 60);
    struct Row {
        int32_t scrollY, limit, rows;
        int arrows;
    };
    const Row rows[] = {{24, 24, 5, 0}, {25, 25, 5, 1}, {25, 100, 5, 2}, {0, 100, 5, 1}, {50, 100, 0, 0}};
    panel->openMain();
    for (const Row& r : rows) {
        panel->scrollY = r.scrollY;
        panel->scrollLimitY = r.limit;
        panel->rowCount = r.rows;
        painter.clearRecords();
        panel->paintScrollArrows(*GameCanvas::instance->graphics);
        EXPECT_EQ(drawsOf(Monster::hpBarImage), r.arrows) << r.scrollY << " " << r.limit;
    }
    // An empty paged shop of two pages shows both.
    panel->type = 1;
    panel->shopMode = 2;
    panel->currentTab = 0;
    panel->shopPageCount = {2};
    panel->rowCount = 0;
    painter.clearRecords();
    panel->paintScrollArrows(*GameCanvas::instance->graphics);
    EXPECT_EQ(drawsOf(Monster::hpBarImage), 2);
}

// The question a shop's message brings stands under the greeting while nothing is selected.
TEST_F(PanelPaintTest, TheShopsQuestionFromItsMessageStandsUnderTheGreeting) {
    using namespace tsupport;
    GamePanel::noticeText.clear();
    // a plain shop: one tab "x" with one empty slot
    const Bytes shop = Bytes{0, 1} + utf("x") + Bytes{1} + int16(-1);
    GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(-44, shop));
    ASSERT_EQ(panel->type, 1);
    panel->currentTab = 0;
    panel->selectedRow = -1;
    paint(*panel);
    EXPECT_TRUE(drew(UiText::hello));
    EXPECT_TRUE(drew(UiText::whatDoWantTo));
    GamePanel::noticeText.clear();
}

TEST_F(PanelPaintTest, HeaderEdges) {
    const auto headerOf = [this](const std::shared_ptr<Char>& c) {
        panel->type = 10;
        panel->otherChar = c;
        panel->initLayout(0);
        paint(*panel);
    };
    auto c = std::make_shared<Char>();
    c->name = "Ann";
    c->exp = 0;
    headerOf(c);
    EXPECT_TRUE(drew(UiText::power2 + ": 0"));   // the power line with no level line
    EXPECT_FALSE(drew(UiText::vitality));         // no vitality without a maximum

    // The bar's clip from the server's values stays within the bar.
    WorldScreen::imgMpLost = image(40, 4);
    WorldScreen::imgMpBar = image(40, 4);
    c->maxVitality = 100;
    for (int32_t v : {-1, 50, 500}) {
        c->vitality = v;
        headerOf(c);
        EXPECT_TRUE(drew(UiText::vitality)) << v;
        const int32_t expected = std::clamp(v, 0, 100) * 40 / 100;
        const auto draws = painter.of(engine::PaintRecord::Kind::Texture);
        bool found = false;
        for (const engine::PaintRecord& r : draws) {
            if (r.textureId != WorldScreen::imgMpBar->texture->id()) continue;
            found = true;
            // Images are clipped by trimming: the drawn width is the clip's.
            EXPECT_FLOAT_EQ(std::abs(r.screen.w), static_cast<float>(expected * GraphicsContext::zoomLevel)) << v;
        }
        EXPECT_EQ(found, expected > 0) << v;   // an empty clip draws nothing
    }

    // The head: the standing frame of the character's head part, bottom-centred on (x + 25, 50).
    const auto savedParts = WorldScreen::partFrameLists;
    auto head = std::make_shared<PartFrameList>(PartFrameList::kHead);
    for (std::shared_ptr<PartFrame>& f : head->frames) {
        f = std::make_shared<PartFrame>();
        f->imageId = 30;
        f->dx = f->dy = 7;   // the header takes no frame offsets
    }
    WorldScreen::partFrameLists = {nullptr, head};
    {
        tsupport::IconDraws icons{40, &painter};
        c->head = 1;
        panel->otherChar = c;
        panel->initLayout(0);
        panel->slideX = 0;   // slid in
        paint(*panel);
        EXPECT_EQ(icons.drawn(), (std::vector<tsupport::DrawnIcon>{{30, 25, 49, 0}}));
    }
    WorldScreen::partFrameLists = savedParts;

    // No partner: no header at all.
    headerOf(nullptr);
    EXPECT_FALSE(drew(UiText::power2 + ": 0"));

    // A region outside the race names shows no region line; a disciple mode outside the commands
    // shows the label alone.
    TileMap::planetId = 9;
    panel->type = 4;
    panel->initLayout(0);
    paint(*panel);
    EXPECT_TRUE(drew(UiText::questPlace + ": "));
    Char::getStaticChar()->discipleMode = 40;
    panel->type = 21;
    panel->tabLabelsByType[21] = UiText::discipleTabs;
    panel->initLayout(0);
    panel->currentTab = 1;
    paint(*panel);
    EXPECT_TRUE(drew(UiText::status + " :"));
    TileMap::planetId = 0;
}

// The hero's own header: a level the server's name list does not reach draws no level line, and
// the rest of the panel (its tabs) is still painted.
TEST_F(PanelPaintTest, TheHerosLevelPastItsNamesDrawsTheRestOfThePanel) {
    hero->isMe = true;
    hero->name = "Rowan";
    hero->exp = 1250;
    panel->type = 0;
    panel->initLayout(0);
    for (const std::vector<std::string>& names : {std::vector<std::string>{}, std::vector<std::string>{"Novice", "Adept"}}) {
        hero->levelNames = names;
        hero->level = 1;
        hero->levelPercent = 1234;
        paint(*panel);
        EXPECT_TRUE(drew("Rowan")) << names.size();
        EXPECT_EQ(drew("Adept+12.34%"), !names.empty());
        EXPECT_TRUE(drew(UiText::mainTabs.at(0).at(0))) << names.size();
    }
}

}  // namespace
