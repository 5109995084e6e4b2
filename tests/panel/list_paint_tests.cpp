// The list painters on a recording painter: the item lists, the skills, clan and functions tabs
// and the smaller lists; fills by place and colour, texts by font, icons by id and place.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/FormatUtil.h"
#include "device/GameMath.h"
#include "device/SysUtil.h"
#include "device/TextEntryRecord.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "panel_fixture.h"
#include "support/IconDraws.h"
#include "ui/ChatBubble.h"
#include "ui/TextPopup.h"
#include "ui/UiText.h"
#include "world/objects/EffectFrameSet.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/IntTriple.h"
#include "world/objects/LabelLookup.h"
#include "world/objects/PanelTextEntry.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/TextPairRecord.h"
#include "world/objects/TextRecord.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/PartFrameList.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

// A fill or an image draw in logical pixels; colour only for fills.
struct Draw {
    uint64_t texture;
    int32_t x, y, w, h;
    std::optional<int32_t> colour;
};

using Icon = tsupport::DrawnIcon;

constexpr int32_t kX = 2, kY = 80, kW = 172;   // the fixture's list rectangle

class ListPaintTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        savedTemplates = WorldScreen::itemOptionTemplates;
        savedParts = WorldScreen::partFrameLists;
        savedDefs = WorldScreen::effectDefs;
        savedDistributor = SysUtil::distributor;
        iconDraws.emplace(4400, &painter);
        WorldScreen::itemOptionTemplates.clear();
        for (int32_t id = 0; id < 110; ++id)
            WorldScreen::itemOptionTemplates.push_back(
                std::make_shared<ItemOptionTemplate>(id, id == 72 ? "+#" : "o" + std::to_string(id) + " #", 0));
        // Part 1: a head whose frames are icon 500 + frame at offsets (3, 4); rightwards, so the
        // lists' clip at the content's left edge leaves the small test icons in sight.
        auto head = std::make_shared<PartFrameList>(PartFrameList::kHead);
        for (size_t i = 0; i < head->frames.size(); ++i) {
            head->frames[i] = std::make_shared<PartFrame>();
            head->frames[i]->imageId = static_cast<int16_t>(500 + i);
            head->frames[i]->dx = 3;
            head->frames[i]->dy = 4;
        }
        WorldScreen::partFrameLists = {nullptr, head};
        GamePanel::showItemStars = false;
        for (std::shared_ptr<Image>* img : {&WorldScreen::imgSkillSlot, &WorldScreen::imgButtonL, &WorldScreen::imgButtonLFocus,
                                            &WorldScreen::imgButtonL2, &WorldScreen::imgButtonLFocus2, &GamePanel::imgMoney,
                                            &GamePanel::imgNew, &GamePanel::imgLockedGold, &GamePanel::imgDiamond})
            if (!*img) *img = image(8, 8);
    }
    void TearDown() override {
        WorldScreen::itemOptionTemplates = savedTemplates;
        WorldScreen::partFrameLists = savedParts;
        WorldScreen::effectDefs = savedDefs;
        iconDraws.reset();
        SysUtil::distributor = savedDistributor;
        GamePanel::showItemStars = false;
        PanelTest::TearDown();
    }

    static std::shared_ptr<ItemInstance> item(const std::string& name, std::vector<std::pair<int32_t, int32_t>> options,
                                              int32_t quantity = 1, int16_t iconId = 40) {
        auto it = std::make_shared<ItemInstance>();
        it->template_ = std::make_shared<ItemTemplate>(1, 0, 0, name, "", 0, 0, iconId, 0, false);
        it->quantity = quantity;
        if (!options.empty()) {
            it->options.emplace();
            for (const auto& [id, param] : options) it->options->push_back(std::make_shared<ItemOption>(id, param));
        }
        return it;
    }

    void paintWith(const std::function<void(GraphicsContext&)>& f) {
        painter.clearRecords();
        GraphicsContext& g = *GameCanvas::instance->graphics;
        g.translate(-g.getTranslateX(), -g.getTranslateY());
        f(g);
        icons = iconDraws->drawn();
    }

    std::vector<Draw> draws() const {
        const float z = static_cast<float>(GraphicsContext::zoomLevel);
        std::vector<Draw> out;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture)) {
            const engine::Rect s = tsupport::coveredRect(r.screen);
            Draw d{r.textureId, static_cast<int32_t>(s.x / z), static_cast<int32_t>(s.y / z),
                   static_cast<int32_t>(s.w / z), static_cast<int32_t>(s.h / z), std::nullopt};
            for (const auto& [key, tex] : GraphicsContext::textureCache)
                if (tex->id() == r.textureId) d.colour = tsupport::fillRgb(*tex);
            out.push_back(d);
        }
        return out;
    }
    // The colour of the fill that covers exactly that rectangle, none when there is none.
    std::optional<int32_t> fillAt(int32_t x, int32_t y, int32_t w, int32_t h) const {
        std::optional<int32_t> found;
        for (const Draw& d : draws())
            if (d.colour && d.x == x && d.y == y && d.w == w && d.h == h) found = d.colour;
        return found;
    }
    std::vector<Draw> drawsOf(const std::shared_ptr<Image>& img) const {
        std::vector<Draw> out;
        for (const Draw& d : draws())
            if (img && img->texture && d.texture == img->texture->id()) out.push_back(d);
        return out;
    }
    // The label of that text, if drawn.
    std::optional<engine::PaintRecord> label(const std::string& text) const {
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Label))
            if (r.text == text) return r;
        return std::nullopt;
    }
    bool drewIn(const std::string& text, const std::shared_ptr<BitmapFont>& font) const {
        const auto r = label(text);
        return r && font && r->color == font->color;
    }
    int32_t labelY(const std::string& text) const {
        const auto r = label(text);
        return r ? static_cast<int32_t>(r->screen.y / static_cast<float>(GraphicsContext::zoomLevel)) : -1;
    }
    bool iconDrawn(int32_t id) const {
        for (const Icon& i : icons)
            if (i.id == id) return true;
        return false;
    }
    static bool near(std::optional<int32_t> a, int32_t b) { return a && tsupport::nearRgb(*a, b); }

    std::vector<Icon> icons;   // drawn for real by the last paintWith
    std::optional<tsupport::IconDraws> iconDraws;
    std::vector<std::shared_ptr<ItemOptionTemplate>> savedTemplates;
    std::vector<std::shared_ptr<PartFrameList>> savedParts;
    std::vector<std::shared_ptr<EffectDef>> savedDefs;
    int32_t savedDistributor = 0;
};

TEST_F(ListPaintTest, ItemLists) {
    // The bag: 7 worn, 20 bag slots; worn item 0 upgraded (+3) with option 34, bag slot 0 with a
    // hidden first option, bag slot 1 a stack.
    hero->bodyItems.assign(7, nullptr);
    hero->bagItems.assign(20, nullptr);
    hero->bodyItems[0] = item("Ao", {{72, 3}, {34, 1}});
    hero->bagItems[0] = item("Gang", {{102, 1}, {5, 9}, {6, 1}});
    hero->bagItems[1] = item("Dau", {}, 12);
    GameCanvas::panel->type = 0;
    shapeList(*panel, 27, 7);
    paintWith([&](GraphicsContext& g) { panel->paintBagList(g); });
    EXPECT_TRUE(near(fillAt(kX + 36, kY + 7 * 24, kW - 36, 23), 0xEFECE7));   // row 7: bag slot 0
    EXPECT_TRUE(near(fillAt(kX + 36, kY + 6 * 24, kW - 36, 23), 0xE7DFD2));   // row 6: worn
    EXPECT_TRUE(near(fillAt(kX, kY + 7 * 24, 34, 23), 0xB49F84));
    EXPECT_TRUE(near(fillAt(kX, kY, 34, 23), 0x2382D0));                      // option 34's cell
    EXPECT_TRUE(drewIn("Ao [+3]", BitmapFont::regularGreen2));
    EXPECT_TRUE(drewIn(",o5 9", BitmapFont::regularBlue));                    // only the second option
    EXPECT_TRUE(drewIn("x12", BitmapFont::regularYellow));
    EXPECT_FALSE(label("0 sao"));
    ASSERT_FALSE(icons.empty());
    EXPECT_EQ(icons[0].x, kX + 17);   // centred on the point
    EXPECT_EQ(icons[0].y, kY + 11);

    // Selected: the option cell's selected colour; stars shown with none sent read "0 sao".
    panel->selectedRow = 0;
    GamePanel::showItemStars = true;
    paintWith([&](GraphicsContext& g) { panel->paintBagList(g); });
    EXPECT_TRUE(near(fillAt(kX, kY, 34, 23), 0x45EFFF));
    EXPECT_TRUE(near(fillAt(kX + 36, kY, kW - 36, 23), 0xF9FF4A));
    EXPECT_TRUE(label("0 sao"));

    // The box: the upgrade option's text in brackets before the name; the stack's icon moves left.
    hero->boxItems = {item("Ao", {{72, 3}, {34, 1}}), item("Dau", {}, 12)};
    shapeList(*panel, 2, 2);
    paintWith([&](GraphicsContext& g) { panel->paintBoxList(g); });
    EXPECT_TRUE(label(" [+3]Ao"));
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].x, kX + 17);
    EXPECT_EQ(icons[1].x, kX + 9);
    EXPECT_TRUE(drewIn("x12", BitmapFont::regularYellow));

    // Combine: two items and the button row; with none, the centred info block.
    panel->combineItems.removeAllElements();
    panel->combineItems.addElement(item("Ao", {{72, 3}}));
    panel->combineItems.addElement(item("Da", {}));
    shapeList(*panel, 3, 12);
    paintWith([&](GraphicsContext& g) { panel->paintCombineList(g); });
    EXPECT_TRUE(label("Ao [+3]"));
    EXPECT_EQ(drawsOf(WorldScreen::imgButtonL).size(), 1u);
    EXPECT_TRUE(drewIn(UiText::upgrade, BitmapFont::boldBrown));
    panel->combineItems.removeAllElements();
    panel->combineInfoLines = std::vector<std::string>{"first", "second", "third"};
    paintWith([&](GraphicsContext& g) { panel->paintCombineList(g); });
    ASSERT_TRUE(label("first") && label("third"));
    EXPECT_EQ(labelY("third") - labelY("first"), 28);
    EXPECT_TRUE(drewIn("second", BitmapFont::boldBrown));
    panel->combineInfoLines.reset();
    paintWith([&](GraphicsContext& g) { panel->paintCombineList(g); });
    EXPECT_TRUE(painter.of(engine::PaintRecord::Kind::Label).empty());

    // A trade with nothing offered: the money row and the two status rows.
    panel->tradeGiveItems.removeAllElements();
    panel->tradeMoneyGive = 1500;
    panel->tradeLocked = panel->tradeOtherLocked = panel->tradeDone = false;
    shapeList(*panel, 3, 13);
    paintWith([&](GraphicsContext& g) { panel->paintTradeSide(g, 1); });
    EXPECT_TRUE(drewIn(UiText::transactionAmount, BitmapFont::regularGreen));
    EXPECT_TRUE(label(FormatUtil::formatMoney(1500) + " " + UiText::gold));
    EXPECT_TRUE(label(UiText::you + UiText::didntLockTransaction));
    EXPECT_TRUE(label(UiText::opponent + UiText::didntLockTransaction));
    EXPECT_TRUE(label(UiText::lock));
    panel->tradeLocked = panel->tradeOtherLocked = true;
    paintWith([&](GraphicsContext& g) { panel->paintTradeSide(g, 1); });
    EXPECT_TRUE(near(fillAt(kX + 36, kY, kW - 36, 23), 0xD1C9BB));
    EXPECT_TRUE(label(UiText::done));
    EXPECT_TRUE(label(UiText::opponent + UiText::lockedTransaction));
}

TEST_F(ListPaintTest, Shops) {
    hero->bodyItems.clear();
    hero->bagItems = {item("BagThing", {})};
    auto sold = item("Sold", {{5, 1}});
    sold->buyType = 2;
    sold->goldPrice = 100;
    auto selling = item("Selling", {{5, 1}});
    selling->buyType = 1;
    selling->goldPrice = 100;
    auto gems = item("Gems", {});
    gems->buyType = 1;
    gems->goldPrice = -1;
    gems->gemPrice = 7;
    hero->shopItems = {{item("Sword", {{5, 2}})}, {}, {}, {}, {sold, selling, gems}};

    // A plain shop's last tab without a second panel is the bag.
    shapeList(*panel, 1, 1);
    panel->shopMode = 0;
    panel->tabLabels = {{"a"}, {"b"}};
    panel->currentTab = 1;
    paintWith([&](GraphicsContext& g) { panel->paintShopList(g); });
    EXPECT_TRUE(label("BagThing"));
    panel->currentTab = 0;
    paintWith([&](GraphicsContext& g) { panel->paintShopList(g); });
    EXPECT_TRUE(label("Sword"));
    EXPECT_TRUE(label("o5 2"));

    // A paged shop's tab 4: sale states and their price lines.
    panel->shopMode = 2;
    panel->tabLabels = {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}};
    panel->currentTab = 4;
    panel->rowCount = 3;
    paintWith([&](GraphicsContext& g) { panel->paintShopList(g); });
    EXPECT_TRUE(drewIn(UiText::sold, BitmapFont::boldBlue));
    EXPECT_TRUE(drewIn(UiText::selling, BitmapFont::regularGreen));
    EXPECT_EQ(std::count_if(painter.records.begin(), painter.records.end(),
                            [](const engine::PaintRecord& r) { return r.text == "o5 1"; }),
              1);   // the sold entry has no option line
    const std::vector<Draw> money = drawsOf(GamePanel::imgMoney);
    ASSERT_EQ(money.size(), 2u);
    EXPECT_EQ(money[0].y, kY + 11 + 6 - 4);        // sold: y + 11
    EXPECT_EQ(money[1].y, kY + 24 + 13 + 6 - 4);   // selling for money: y + 13
    const std::vector<Draw> locked = drawsOf(GamePanel::imgLockedGold);
    ASSERT_EQ(locked.size(), 1u);
    EXPECT_EQ(locked[0].y, kY + 48 + 11 + 6 - 4);
    EXPECT_TRUE(drewIn(GameMath::formatMoneyLong(7), BitmapFont::boldRed));

    // Tabs the server's lists do not hold show the empty text.
    hero->shopItems.resize(1);
    paintWith([&](GraphicsContext& g) { panel->paintShopList(g); });
    EXPECT_TRUE(label(UiText::noItemsToBuy));
    panel->shopMode = 0;
    panel->currentTab = 3;
    paintWith([&](GraphicsContext& g) { panel->paintShopList(g); });
    EXPECT_TRUE(label(UiText::noItemsToBuy));
}

TEST_F(ListPaintTest, SkillsTab) {
    auto cls = std::make_shared<ServerRecordA>();
    for (int32_t k = 0; k < 7; ++k) {
        auto t = std::make_shared<IconTemplate>();
        t->id = static_cast<int8_t>(k);
        t->name = "skill" + std::to_string(k);
        t->iconId = 900 + k;
        t->maxPoint = 7;
        for (int32_t l = 0; l < 7; ++l) {
            auto r = std::make_shared<IconRecord>();
            r->template_ = t;
            r->point = l + 1;
            r->powerRequired = 1000 * (l + 1);
            t->levels.push_back(r);
        }
        cls->skillTemplates.push_back(t);
    }
    hero->charClass = cls;
    hero->skills.removeAllElements();
    hero->skills.addElement(cls->skillTemplates[0]->levels[1]);   // level 2 of 7
    hero->skills.addElement(cls->skillTemplates[1]->levels[6]);   // the highest
    hero->baseCrit = 3;
    hero->baseDefense = 20;
    GamePanel::specialText.reset();
    sizeCanvas(240, 600);
    shapeList(*panel, 13, 0);
    panel->rowHeight = 30;
    panel->contentHeight = 13 * 30;
    paintWith([&](GraphicsContext& g) { panel->paintSkillsTab(g); });
    EXPECT_EQ(drawsOf(WorldScreen::imgSkillSlot).size(), 13u);
    EXPECT_TRUE(drewIn("skill0", BitmapFont::boldBlue));
    EXPECT_TRUE(drewIn("skill2", BitmapFont::boldGreen));   // not learnt
    EXPECT_EQ(labelY("skill0"), kY + 6 * 30 + 3);           // row 6 is the first class skill
    EXPECT_TRUE(label(UiText::level2 + " 3 " + UiText::need + " " + GameMath::formatMoneyLong(3000) + " " +
                      UiText::potential));
    EXPECT_TRUE(label(UiText::maximumLevelReached));
    EXPECT_TRUE(label(UiText::need2 + " " + GameMath::formatMoneyLong(1000) + " " + UiText::potentialPts));
    EXPECT_TRUE(label(UiText::critical + " " + UiText::base + ": 3%"));
    EXPECT_TRUE(label(FormatUtil::formatMoney(6250000000LL) + " " + UiText::potential + ": " + UiText::increase + " 0"));
    EXPECT_TRUE(label(FormatUtil::formatMoney(2500000) + " " + UiText::potential + ": " + UiText::increase + " 0"));
    // The special row without a text: its background and frame only.
    EXPECT_TRUE(near(fillAt(kX + 30, kY + 5 * 30, kW - 30, 29), 0xFFD084));
    EXPECT_FALSE(iconDrawn(GamePanel::specialIcon));
    for (int32_t id : {567, 568, 569, 719, 721, 900}) EXPECT_TRUE(iconDrawn(id)) << id;

    // A level record missing from the table draws no second line.
    cls->skillTemplates[0]->levels.resize(2);
    paintWith([&](GraphicsContext& g) { panel->paintSkillsTab(g); });
    EXPECT_FALSE(label(UiText::level2 + " 3 " + UiText::need + " " + GameMath::formatMoneyLong(3000) + " " +
                       UiText::potential));

    // The critical cost in 64 bits: it saturates where it would leave the range.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    const std::pair<int32_t, int64_t> costs[] = {
        {-4, 50000000}, {0, 50000000}, {3, 6250000000LL}, {16, 7629394531250000000LL}, {17, kMax}, {127, kMax}};
    for (const auto& [crit, cost] : costs) EXPECT_EQ(GamePanel::criticalCost(crit), cost) << crit;
    for (const std::shared_ptr<IconTemplate>& t : cls->skillTemplates) t->levels.clear();   // records point back
}

TEST_F(ListPaintTest, ClanAndFunctionsTabs) {
    // Three buttons of 34 in a list 172 wide start at x + 35.
    shapeList(*panel, 2, 0);
    panel->tabWidth = 34;
    panel->clanButtonLabels = {{"a"}, {"b", "b2"}, {"c"}};
    panel->clanSelectedButton = 1;
    panel->selectedRow = 0;
    panel->clanSubtitle = "sub";
    panel->clanViewMessages = true;
    panel->clanMembers = std::make_shared<Vector<std::shared_ptr<LabelLookup>>>();
    panel->clanMembers->addElement(std::make_shared<LabelLookup>());
    PanelTextEntry::messages.removeAllElements();
    paintWith([&](GraphicsContext& g) { panel->paintClanTab(g); });
    EXPECT_TRUE(near(fillAt(kX + 35, kY, 33, 23), 0xEFECE7));
    EXPECT_TRUE(near(fillAt(kX + 69, kY, 33, 23), 0xF9FF4A));
    EXPECT_TRUE(near(fillAt(kX + 103, kY, 33, 23), 0xEFECE7));
    EXPECT_TRUE(label("sub"));
    for (const std::string& line : UiText::areOnlyOneList) EXPECT_TRUE(drewIn(line, BitmapFont::boldBrown)) << line;

    // The functions tab: the mark blinks on the notice row while a notice is unread.
    GamePanel::functionTabRows = {"Khác", UiText::notification};
    auto notice = std::make_shared<TextPairRecord>();
    GamePanel::type23Rows.removeAllElements();
    GamePanel::type23Rows.addElement(notice);
    shapeList(*panel, 2, 0);
    const struct {
        int32_t tick;
        bool read;
        size_t marks;
    } rows[] = {{11, false, 1}, {10, false, 0}, {19, false, 1}, {20, false, 0}, {11, true, 0}};
    for (const auto& r : rows) {
        GameCanvas::gameTick = r.tick;
        notice->isRead = r.read;
        paintWith([&](GraphicsContext& g) { panel->paintFunctionsTab(g); });
        const std::vector<Draw> marks = drawsOf(GamePanel::imgNew);
        EXPECT_EQ(marks.size(), r.marks) << r.tick << " " << r.read;
        if (!marks.empty()) { EXPECT_EQ(marks[0].y, kY + 24 + 10 - 4); }
    }
    GamePanel::type23Rows.removeAllElements();
}

TEST_F(ListPaintTest, ClanListAsksForEachNewEmblemOnce) {
    EffectFrameSet::emblems.removeAllElements();
    for (int32_t id : {5, 5, 7}) {
        auto c = std::make_shared<InfoRecord>();
        c->emblemId = id;
        c->name = "clan" + std::to_string(id);
        panel->clanList.push_back(c);
    }
    panel->clanList.push_back(nullptr);
    shapeList(*panel, 6, 0);
    panel->clanViewList = true;
    for (int frame = 0; frame < 3; ++frame) paintWith([&](GraphicsContext& g) { panel->paintClanTab(g); });
    const std::vector<tsupport::Sent> asked = sentOf(-62);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(icons.empty());   // no frames yet: no icon
    // The answer fills the frames: the icon shows, and nothing more is asked.
    EffectFrameSet::getTemplate(5)->frames = std::vector<int16_t>{321};
    paintWith([&](GraphicsContext& g) { panel->paintClanTab(g); });
    EXPECT_EQ(sentOf(-62).size(), 2u);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].id, 321);
    EXPECT_EQ(icons[0].x, kX + 12);
    EffectFrameSet::emblems.removeAllElements();
}

TEST_F(ListPaintTest, SmallerLists) {
    // Zones: number -1 shows no number; a load outside the colours leaves the cell unfilled; a
    // zone the shorter arrays lack shows no number.
    WorldScreen::zoneStates = {0, 5, 1};
    WorldScreen::zoneIds = {-1, 3};
    WorldScreen::zonePlayers = {1, 2};
    WorldScreen::zoneMaxPlayers = {10, 20};
    WorldScreen::zoneTopNames = {"", "Top1"};
    WorldScreen::zoneTopRanks = {0, 4};
    WorldScreen::zoneTopNames2 = {"", "Top2"};
    WorldScreen::zoneTopRanks2 = {0, 9};
    shapeList(*panel, 3, 3);
    panel->rankColors = {0x00FF00, 0xFFFF00, 0xFF0000};
    paintWith([&](GraphicsContext& g) { panel->paintZones(g); });
    EXPECT_TRUE(near(fillAt(kX, kY, 34, 23), 0x00FF00));
    EXPECT_FALSE(fillAt(kX, kY + 24, 34, 23));
    EXPECT_TRUE(near(fillAt(kX, kY + 48, 34, 23), 0xFFFF00));
    EXPECT_FALSE(label("-1"));
    EXPECT_FALSE(label("1/10"));
    EXPECT_TRUE(label("3"));
    EXPECT_TRUE(label("2/20"));
    EXPECT_TRUE(label("Top1(Top 4)"));
    EXPECT_TRUE(label("Top2(Top 9)"));
    EXPECT_FALSE(label("(Top 0)"));

    // Rewards: a done, unclaimed reward is never lit and hides its button while selected.
    auto done = std::make_shared<TextEntryRecord>();
    done->title = "t";
    done->done = true;
    done->reward = 5;
    auto open = std::make_shared<TextEntryRecord>();
    open->title = "u";
    hero->rewardList = {done, open};
    shapeList(*panel, 2, 9);
    for (int32_t selected : {0, 1, -1}) {
        panel->selectedRow = selected;
        paintWith([&](GraphicsContext& g) { panel->paintRewards(g); });
        EXPECT_TRUE(near(fillAt(kX, kY, kW, 23), 0xE7DFD2)) << selected;
        EXPECT_TRUE(near(fillAt(kX, kY + 24, kW, 23), selected == 1 ? 0xF9FF4A : 0xE7DFD2)) << selected;
        EXPECT_EQ(drawsOf(WorldScreen::imgButtonL2).size(), selected == 0 ? 0u : 1u) << selected;
        EXPECT_TRUE(label(UiText::completeReward + "5 " + UiText::ruby));
    }

    // Messages: the switch row under the empty text; a null entry, one without speaker, one of
    // fewer than three parts.
    panel->logLines.removeAllElements();
    shapeList(*panel, 1, 8);
    paintWith([&](GraphicsContext& g) { panel->paintMessages(g); });
    EXPECT_TRUE(label(UiText::noMessage));
    EXPECT_TRUE(label(UiText::selectToDisableWorld));
    auto speaker = std::make_shared<Char>();
    speaker->head = 1;
    speaker->name = "Bo";
    auto whole = std::make_shared<TextPopup>("a|b|hello");
    whole->speaker = speaker;
    auto shortOne = std::make_shared<TextPopup>("x|tail");
    shortOne->speaker = speaker;
    shortOne->isPrivate = true;
    panel->logLines.addElement(whole);
    panel->logLines.addElement(nullptr);
    panel->logLines.addElement(std::make_shared<TextPopup>("nobody|x|y"));
    panel->logLines.addElement(shortOne);
    shapeList(*panel, 5, 8);
    paintWith([&](GraphicsContext& g) { panel->paintMessages(g); });
    EXPECT_TRUE(drewIn("hello", BitmapFont::regularBlue));
    EXPECT_TRUE(drewIn("tail", BitmapFont::regularRed));
    EXPECT_FALSE(label("y"));
    EXPECT_EQ(icons.size(), 2u);
    ASSERT_FALSE(icons.empty());
    // Anchored top-left: the icon (2 x 2 device pixels) has its centre, floored, 1 / zoom right
    // of and below the point.
    EXPECT_EQ(icons[0].x, kX + 3 + 1 / GraphicsContext::zoomLevel);
    EXPECT_EQ(icons[0].y, kY + 24 + 4 + 3 + 1 / GraphicsContext::zoomLevel);

    // Friends and enemies: no heads for client type 7; a head part outside the tables draws none.
    auto friendRow = std::make_shared<TextPopup>("hi");
    friendRow->speaker = speaker;
    friendRow->isConnected = true;
    panel->type11Rows.removeAllElements();
    panel->type11Rows.addElement(friendRow);
    panel->type16Rows.removeAllElements();
    panel->type16Rows.addElement(friendRow);
    for (int32_t distributor : {0, 7}) {
        SysUtil::distributor = distributor;
        shapeList(*panel, 1, 11);
        paintWith([&](GraphicsContext& g) { panel->paintFriends(g); });
        EXPECT_EQ(icons.size(), distributor == 7 ? 0u : 1u);
        EXPECT_TRUE(drewIn("Bo", BitmapFont::boldGreen));
        shapeList(*panel, 1, 16);
        paintWith([&](GraphicsContext& g) { panel->paintEnemies(g); });
        EXPECT_EQ(icons.size(), distributor == 7 ? 0u : 1u);
    }
    SysUtil::distributor = 0;
    speaker->head = 40;
    shapeList(*panel, 1, 11);
    paintWith([&](GraphicsContext& g) { panel->paintFriends(g); });
    EXPECT_TRUE(icons.empty());
    EXPECT_TRUE(label("hi"));

    // Ranking: the hero's row in red, the others green; the head at the row's bottom.
    auto mine = std::make_shared<TextRecord>();
    mine->playerId = hero->charId = 77;
    mine->name = "Me";
    mine->headPart = 1;
    auto other = std::make_shared<TextRecord>();
    other->playerId = 5;
    other->name = "You";
    panel->type15Rows.removeAllElements();
    panel->type15Rows.addElement(mine);
    panel->type15Rows.addElement(other);
    shapeList(*panel, 2, 15);
    paintWith([&](GraphicsContext& g) { panel->paintRanking(g); });
    EXPECT_TRUE(drewIn("Me", BitmapFont::boldRed));
    EXPECT_TRUE(drewIn("You", BitmapFont::boldGreen));
    ASSERT_EQ(icons.size(), 1u);
    // Anchored bottom-left: the centre, floored, lies 1 / zoom right of the point and one above it.
    EXPECT_EQ(icons[0].x, kX + 3 + 1 / GraphicsContext::zoomLevel);
    EXPECT_EQ(icons[0].y, kY + 22 - 1);

    // Type 25: a tab or row the server's lists lack draws the backgrounds only.
    hero->specTexts = {{"row text"}};
    hero->specIcons = {{61}};
    shapeList(*panel, 2, 25);
    panel->currentTab = 0;
    paintWith([&](GraphicsContext& g) { panel->paintType25(g); });
    EXPECT_TRUE(label("row text"));
    EXPECT_EQ(icons.size(), 1u);
    EXPECT_TRUE(near(fillAt(kX, kY + 24, 24, 23), 0x987B55));
    panel->currentTab = 3;
    paintWith([&](GraphicsContext& g) { panel->paintType25(g); });
    EXPECT_TRUE(icons.empty());
    EXPECT_TRUE(painter.of(engine::PaintRecord::Kind::Label).empty());

    // Flags: a stack's icon 8 pixels left of a single one's.
    panel->type18Rows.removeAllElements();
    panel->type18Rows.addElement(item("Flag", {{5, 1}}, 1, 70));
    panel->type18Rows.addElement(item("Flags", {{107, 1}}, 3, 71));
    panel->type18Rows.addElement(nullptr);
    shapeList(*panel, 3, 18);
    paintWith([&](GraphicsContext& g) { panel->paintType18(g); });
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].x - icons[1].x, 8);
    EXPECT_TRUE(label("o5 1"));
    EXPECT_FALSE(label("o107 1"));
}

// The lines come from the bubbles: a private line stands out in red, the others in blue.
TEST_F(ListPaintTest, PrivateChatLinesStandOutInTheMessageList) {
    panel->logLines.removeAllElements();
    auto speaker = std::make_shared<Char>();
    speaker->name = "Bo";
    auto bubble = std::make_shared<ChatBubble>();
    bubble->showChat("a|b|just us", ChatBubble::TYPE_CHAT, speaker, true);
    bubble->showChat("a|b|everyone", ChatBubble::TYPE_CHAT, speaker, false);
    ASSERT_EQ(panel->logLines.size(), 2);
    shapeList(*panel, 3, 8);
    paintWith([&](GraphicsContext& g) { panel->paintMessages(g); });
    EXPECT_TRUE(drewIn("just us", BitmapFont::regularRed));
    EXPECT_TRUE(drewIn("everyone", BitmapFont::regularBlue));
}

TEST_F(ListPaintTest, DisciplesSkillRowsWithoutTemplate) {
    auto pet = Char::getStaticChar();
    pet->bodyItems.clear();
    pet->skills.removeAllElements();
    auto text = std::make_shared<IconRecord>();
    text->moreInfo = "open at 10";
    pet->skills.addElement(text);
    shapeList(*panel, 1, 21);
    panel->rowHeight = 30;
    // No entry 98 in the effect table: no icon, the text all the same.
    WorldScreen::effectDefs.clear();
    paintWith([&](GraphicsContext& g) { panel->paintPetList(g); });
    EXPECT_TRUE(drewIn("open at 10", BitmapFont::regularGreen2));
    EXPECT_TRUE(icons.empty());
    WorldScreen::effectDefs.assign(99, nullptr);
    WorldScreen::effectDefs[98] = std::make_shared<EffectDef>();
    paintWith([&](GraphicsContext& g) { panel->paintPetList(g); });
    EXPECT_TRUE(icons.empty());
    auto frame = std::make_shared<IntTriple>();
    frame->imageId = 4321;
    WorldScreen::effectDefs[98]->frames.push_back(frame);
    paintWith([&](GraphicsContext& g) { panel->paintPetList(g); });
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].id, 4321);
    EXPECT_EQ(icons[0].x, kX + 17);
}

}  // namespace
