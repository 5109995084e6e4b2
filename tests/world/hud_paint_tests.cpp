/*
 * Paints the in-game HUD into a recording painter and checks the recorded draws instead of pixels.
 * Each test sets the static state of the world screen, canvas and hero, calls one paint method,
 * and then reads back label texts or the draws of a known image. Images are recognised by texture
 * id, and their recorded rectangles are divided by the zoom level to compare in logical pixels.
 * Because that state is shared, the fixture sets a neutral baseline first, and loops clear the
 * records before every paint so that one case cannot satisfy the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/RecordingPainter.h"
#include "engine/Texture.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "panel/GamePanel.h"
#include "screens/TwoFieldInputScreen.h"
#include "ui/ChatInput.h"
#include "ui/ChatPopup.h"
#include "ui/CommandMenu.h"
#include "ui/Dialog.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"
#include "world/TileMap.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/NpcTemplate.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/SeedPlantNpc.h"
#include "world/objects/monsters/Monster.h"
#include "world_fixture.h"

namespace {

using worldtest::WorldTest;

// Fixture that owns the recording painter and puts the HUD into a state where nothing blocks its
// drawing: no dialog, popup, menu, panel, chat or joystick, and a hero whose task id is past the
// first one.
class HudPaintTest : public WorldTest {
protected:
    void SetUp() override {
        // A fatal failure in the base set-up stops here, before the code below dereferences a hero
        // that may not exist.
        ASSERT_NO_FATAL_FAILURE(WorldTest::SetUp());
        GraphicsContext::setPainter(&painter);
        resetPaintState();
        ChatPopup::current = ChatPopup::notice = nullptr;
        GameCanvas::currentDialog = nullptr;
        GameCanvas::panel = nullptr;
        GameCanvas::menu = nullptr;
        WorldScreen::chatOpen = WorldScreen::popupListOpen = false;
        WorldScreen::isAnalog = false;
        WorldScreen::controlsEnabled = false;
        Main::isPC = false;
        hero->task = std::make_shared<TaskInfo>();
        hero->task->taskId = 5;
        // Maps a task step to an NPC template id: step 0 leads to template 3 and step 1 to
        // template 9. The arrow test relies on this table having two entries.
        WorldScreen::npcTaskTable = {3, 9};
        // The arrow gets an image of its own so that its draws can be told from others by texture
        // id.
        WorldScreen::imgNpcArrow = image(13, 16);
        // Ten templates cover ids 0 to 9, which includes both entries of the task table. The names
        // follow the id, so template 4 is expected on screen as "npc4".
        Npc::templates.assign(10, nullptr);
        for (int32_t id = 0; id < 10; ++id) {
            Npc::templates[static_cast<size_t>(id)] = std::make_shared<NpcTemplate>();
            Npc::templates[static_cast<size_t>(id)]->id = id;
            Npc::templates[static_cast<size_t>(id)]->name = "npc" + std::to_string(id);
        }
    }
    void TearDown() override {
        // The graphics context holds a plain pointer to the fixture's painter, so it is detached
        // before the fixture and its painter are destroyed.
        GraphicsContext::setPainter(nullptr);
        resetPaintState();
        WorldTest::TearDown();
    }
    // Runs on both sides of a test, so a screen set by one test cannot change what a later one
    // paints.
    static void resetPaintState() {
        GameCanvas::currentScreen = nullptr;
    }
    // Texts of the recorded labels in drawing order. A text drawn twice, for example with a
    // shadow, appears twice.
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Label)) out.push_back(r.text);
        return out;
    }
    // Needs an exact match of the whole label, so "77" is not found inside a longer text.
    bool hasLabel(const std::string& text) const {
        const std::vector<std::string> l = labels();
        return std::find(l.begin(), l.end(), text) != l.end();
    }
    // Centres, in logical pixels, of the draws of that image.
    std::vector<std::pair<int32_t, int32_t>> centresOf(const std::shared_ptr<Image>& img) const {
        std::vector<std::pair<int32_t, int32_t>> out;
        const float z = static_cast<float>(GraphicsContext::zoomLevel);
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture)) {
            // Keeps the draws of this image's texture; the image must therefore have a texture, as
            // the fixture's own images do.
            if (r.textureId != img->texture->id()) continue;
            const engine::Rect c = engine::Rect{r.screen.x, r.screen.y, r.screen.w, r.screen.h};
            // Halving gives the centre and the cast drops the fraction, so a 13-pixel-wide image
            // can land up to one pixel off, which is why callers compare with a tolerance of 1.
            out.push_back({static_cast<int32_t>((c.x + c.w / 2) / z), static_cast<int32_t>((c.y + c.h / 2) / z)});
        }
        return out;
    }
    // Visible widths, in logical pixels, of the draws of that image.
    std::vector<int32_t> widthsOf(const std::shared_ptr<Image>& img) const {
        std::vector<int32_t> out;
        const float z = static_cast<float>(GraphicsContext::zoomLevel);
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture))
            if (r.textureId == img->texture->id()) out.push_back(static_cast<int32_t>(std::abs(r.screen.w) / z));
        return out;
    }
    // Adds an NPC to the world's shared list and returns it for further changes. The template id
    // must be one the fixture has filled, 0 to 9.
    std::shared_ptr<Npc> addNpc(int32_t templateId, int32_t x, int32_t y) {
        auto n = std::make_shared<Npc>(0, 0, x, y, templateId, 0);
        WorldScreen::npcList.addElement(n);
        return n;
    }
    engine::RecordingPainter painter{1024, 1024};
};

// Uses the hero's flash counter as a probe for how far paintHud got: it must stay 0 with a
// sub-screen open and reach 1 without one.
TEST_F(HudPaintTest, ASubScreenEndsTheHudAfterTheStatusPanel) {
    // A flashing hero counts a frame only when the HUD reaches its self-flash step.
    hero->invisible = true;
    WorldScreen::hudState = 1;
    for (const bool sub : {true, false}) {
        // Reset before each pass, since the counter would otherwise carry over and the expected 0
        // or 1 would depend on the order of the passes.
        hero->invisibleTicks = 0;
        WorldScreen::subScreenActive = sub;
        world->paintHud(*Main::g);
        EXPECT_EQ(hero->invisibleTicks, sub ? 0 : 1);
    }
    hero->endInvisible();   // the hero outlives the test
    WorldScreen::subScreenActive = false;
}

// Pins the edges of the formula: the rows fit one level per 500 points, so 9999 gives 19, and at
// 10000 the level starts again at 0.
TEST_F(HudPaintTest, BeanLevel) {
    const std::pair<int64_t, int32_t> rows[] = {{0, 0}, {499, 0}, {500, 1}, {9999, 19}, {10000, 0}};
    for (const auto& [e, c] : rows) EXPECT_EQ(WorldScreen::beanLevel(e), c) << e;
}

TEST_F(HudPaintTest, SkillBarStopConditions) {
    // One condition applied to the neutral state, and whether the bar may still paint under it.
    // The set function changes shared state, which the end of the loop must undo.
    struct Row {
        const char* what;
        std::function<void()> set;
        bool paints;
    };
    const Row rows[] = {
        {"nothing in the way", [] {}, true},
        {"no task at all", [&] { hero->task = nullptr; }, true},
        {"the first task", [&] { hero->task->taskId = 0; }, false},
        {"a dialog", [] { GameCanvas::currentDialog = std::make_shared<Dialog>(); }, false},
        {"a speech popup", [] { ChatPopup::current = std::make_shared<ChatPopup>(); }, false},
        {"the popup list", [] { WorldScreen::popupListOpen = true; }, false},
        {"the chat box", [] { WorldScreen::chatOpen = true; }, false},
        {"the chat input", [] { ChatInput::getInstance()->isShown = true; }, false},
        {"the two-field input", [] { GameCanvas::currentScreen = TwoFieldInputScreen::getInstance(); }, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.set();
        painter.clearRecords();
        world->paintSkillBar(*Main::g);
        // A blocked bar must leave no record at all, so even a single stray draw fails the row.
        EXPECT_EQ(!painter.records.empty(), r.paints);
        // Undoes every change a row can make. A new task object is needed because one row removes
        // the task and another sets its id to 0, and either would leak into the rows that follow.
        hero->task = std::make_shared<TaskInfo>();
        hero->task->taskId = 5;
        GameCanvas::currentDialog = nullptr;
        ChatPopup::current = nullptr;
        WorldScreen::popupListOpen = WorldScreen::chatOpen = false;
        ChatInput::getInstance()->isShown = false;
        GameCanvas::currentScreen = nullptr;
    }
}

// Places the task's NPC around the hero and checks which screen edge the arrow sits on. The larger
// of the two offsets decides: 2000 across and 10 down gives the right edge.
TEST_F(HudPaintTest, NpcArrowDirectionsBlinkViewAndStatus) {
    WorldScreen::camX = 1000;
    WorldScreen::camY = 500;
    hero->x = 1100;
    hero->y = 600;
    hero->task->stepIndex = 0;   // leads to template 3
    // The side arrows are expected 10 pixels below the middle of the view, while the up and down
    // arrows sit 10 pixels inside its edges.
    const int32_t vw = WorldScreen::viewWidth, vh = WorldScreen::viewHeight, mid = vh / 2 + 10;
    struct Row {
        const char* what;
        int32_t dx, dy, tick;
        bool drawn;
        std::pair<int32_t, int32_t> at;
    };
    const Row rows[] = {
        {"down", 10, 2000, 5, true, {vw / 2, vh - 10}},   {"up", 10, -2000, 5, true, {vw / 2, 10}},
        {"right", 2000, 10, 5, true, {vw - 10, mid}},     {"left", -2000, 10, 5, true, {10, mid}},
        {"blink off", 2000, 10, 4, false, {}},            {"in view", 20, 10, 5, false, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The list is emptied for every row, so the NPC from the previous row cannot attract the
        // arrow.
        WorldScreen::npcList.removeAllElements();
        addNpc(3, hero->x + r.dx, hero->y + r.dy);
        // The arrow blinks with the game tick: tick 5 shows it and tick 4 hides it for the same
        // NPC position.
        GameCanvas::gameTick = r.tick;
        painter.clearRecords();
        world->paintNpcArrow(*Main::g);
        const auto at = centresOf(WorldScreen::imgNpcArrow);
        // Must be a fatal check, because the lines below index the first element.
        ASSERT_EQ(at.size(), r.drawn ? 1u : 0u);
        if (r.drawn) {
            EXPECT_NEAR(at[0].first, r.at.first, 1);
            EXPECT_NEAR(at[0].second, r.at.second, 1);
        }
    }
    // status 15 hides it; a step past the table points at template 0
    GameCanvas::gameTick = 5;
    WorldScreen::npcList.removeAllElements();
    // Same place and tick that gave a right arrow above, so the status alone explains the missing
    // draw.
    addNpc(3, hero->x + 2000, hero->y)->status = 15;
    painter.clearRecords();
    world->paintNpcArrow(*Main::g);
    EXPECT_TRUE(centresOf(WorldScreen::imgNpcArrow).empty());
    // The task table has two entries, so index 7 lies beyond it. The NPC with template 0 is the
    // sole one in the list, and a single arrow proves the fallback chose it.
    hero->task->stepIndex = 7;
    WorldScreen::npcList.removeAllElements();
    addNpc(0, hero->x - 2000, hero->y);
    painter.clearRecords();
    world->paintNpcArrow(*Main::g);
    EXPECT_EQ(centresOf(WorldScreen::imgNpcArrow).size(), 1u);
}

// Checks whose name and numbers the status panel shows for each kind of focus, and that the hero's
// own name gives way as soon as something is focused.
TEST_F(HudPaintTest, FocusLines) {
    hero->name = "Hero";
    hero->exp = 1234;
    TileMap::mapId = 5;
    hero->pkType = 0;
    struct Row {
        const char* what;
        std::function<void()> set;
        std::vector<std::string> shown, hidden;
    };
    auto mob = std::make_shared<Monster>();
    mob->hp = 40;
    // With a maximum of 0 there is no meaningful ratio, and the row expects the current 40 to stay
    // hidden too.
    mob->maxHp = 0;
    auto other = std::make_shared<Char>();
    other->name = "Ann";
    other->hp = 77;
    auto npc = std::make_shared<Npc>(0, 0, 0, 0, 4, 0);
    npc->template_->type = 4;
    const Row rows[] = {
        {"hero", [] {}, {"Hero"}, {}},
        {"character", [&] { hero->charFocus = other; }, {"Ann", "77"}, {"Hero"}},
        {"monster without full hp", [&] { hero->mobFocus = mob; }, {}, {"40", "Hero"}},
        {"seed plant", [&] {
             hero->npcFocus = npc;
             world->seedPlant = std::make_shared<SeedPlantNpc>(0, 0, 0, 0, 4, 0);
             world->seedPlant->count = 2;
             world->seedPlant->maximum = 5;
         }, {"npc4", "2/5"}, {"Hero"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // At most one focus may be set per row. A leftover character focus, for instance, could
        // decide the panel before the monster is considered.
        hero->charFocus = nullptr;
        hero->mobFocus = nullptr;
        hero->npcFocus = nullptr;
        r.set();
        painter.clearRecords();
        world->paintStatusPanel(*Main::g);
        for (const std::string& s : r.shown) EXPECT_TRUE(hasLabel(s)) << s;
        for (const std::string& s : r.hidden) EXPECT_FALSE(hasLabel(s)) << s;
    }
}

// Gives each side more clan mates than fit and checks that the list stops after index rows, which
// makes rows + 1 names because counting starts at 0.
TEST_F(HudPaintTest, ClanMatesAtMostRowsPlusOneASide) {
    hero->clan = std::make_shared<InfoRecord>();
    hero->clanId = 7;
    hero->x = 1000;
    WorldScreen::camX = 500;   // both sides' mates are off the view
    // One line per 12 pixels in the height left after 160: a height of 320 gives 160 / 12 = 13.
    const int32_t rows = (GameCanvas::height - 160) / 12;
    // Five more than the row count ensures there are names beyond the limit for the cut-off to
    // drop.
    for (int32_t i = 0; i < rows + 5; ++i) {
        for (const int32_t x : {0, 2000}) {
            auto c = std::make_shared<Char>();
            c->clanId = 7;
            c->x = x;
            c->name = (x == 0 ? "L" : "R") + std::to_string(i);
            WorldScreen::charList.addElement(c);
        }
    }
    auto stranger = std::make_shared<Char>();
    // A clan id different from the hero's 7 must keep this character out of the list.
    stranger->clanId = -1;
    stranger->name = "stranger";
    WorldScreen::charList.addElement(stranger);
    painter.clearRecords();
    world->paintClanMates(*Main::g);
    EXPECT_TRUE(hasLabel("L" + std::to_string(rows)));
    EXPECT_FALSE(hasLabel("L" + std::to_string(rows + 1)));
    EXPECT_FALSE(hasLabel("stranger"));
}

TEST_F(HudPaintTest, ClockOnlyInEnglishAndRunningTextByRecord) {
    WorldScreen::subScreenActive = false;
    // Counts labels shaped like a clock time: a leading digit, an 'h' somewhere and a final 'm'.
    // The shape is tested because the actual time changes from run to run.
    auto clock = [&] {
        const std::vector<std::string> l = labels();
        return std::count_if(l.begin(), l.end(), [](const std::string& s) {
            return !s.empty() && s.back() == 'm' && s.find('h') != std::string::npos && std::isdigit(s[0]);
        });
    };
    for (const int8_t language : {int8_t{0}, int8_t{1}}) {
        UiText::language = language;
        painter.clearRecords();
        world->paintHud(*Main::g);
        EXPECT_EQ(clock() > 0, language == 1) << int(language);   // with its shadow
    }
    UiText::language = 0;
    WorldScreen::runningTexts.removeAllElements();
    // A single queued text is painted under both flag values, so the flag is the sole difference
    // between the two passes.
    WorldScreen::runningTexts.addElement("news");
    for (const bool on : {true, false}) {
        WorldScreen::serverChatOn = on;
        painter.clearRecords();
        WorldScreen::paintRunningText(*Main::g);
        EXPECT_EQ(hasLabel("news"), on);
    }
    WorldScreen::runningTexts.removeAllElements();
}

// Guards the division by the maximum: 0 would divide by zero and -5 would give a negative width,
// and neither may produce a draw of these bars.
TEST_F(HudPaintTest, BarsOfZeroOrNegativeMaximaDrawEmpty) {
    WorldScreen::imgHudPanel = image(160, 40);
    WorldScreen::imgHpBar = image(66, 10);
    WorldScreen::imgHpLost = image(66, 10);
    WorldScreen::imgMpBar = image(59, 6);
    WorldScreen::imgMpLost = image(59, 6);
    for (const int32_t most : {0, -5}) {
        hero->maxHp = hero->maxMp = most;
        hero->hp = hero->mp = 50;
        // The displayed values are kept apart from the hero's real ones, so both are set to 50 to
        // give the bars something to draw if the maximum were ignored.
        world->shownHp = world->shownMp = 50;
        painter.clearRecords();
        world->paintHpMpPanel(*Main::g, true, *hero);
        for (const auto& img : {WorldScreen::imgHpBar, WorldScreen::imgHpLost, WorldScreen::imgMpBar})
            EXPECT_TRUE(centresOf(img).empty()) << most;
    }
    hero->maxHp = 100;
    // Multiplied by the 66-pixel width this is 66000000000, more than 32 bits can hold, so a width
    // computed in 32 bits would go wrong.
    hero->hp = 1000000000;   // far past the maximum: the bar stays its full width
    painter.clearRecords();
    world->paintHpMpPanel(*Main::g, true, *hero);
    EXPECT_EQ(centresOf(WorldScreen::imgHpBar).size(), 1u);
}

TEST_F(HudPaintTest, AnotherCharactersKiBarByItsPercentAndTheHerosTimedTextAsAGauge) {
    WorldScreen::imgHudPanel = image(160, 40);
    for (std::shared_ptr<Image>* img : {&WorldScreen::imgHpBar, &WorldScreen::imgHpLost})
        *img = image(66, 10);
    for (std::shared_ptr<Image>* img : {&WorldScreen::imgMpBar, &WorldScreen::imgMpLost}) *img = image(59, 6);
    WorldScreen::imgSpPanel = image(60, 14);
    WorldScreen::imgSpBar = image(61, 10);
    hero->maxHp = hero->maxMp = hero->hp = hero->mp = 100;

    Char other;
    // A different id makes this character count as someone other than the hero, which selects the
    // percent-based KI bar.
    other.charId = hero->charId + 1;
    other.maxHp = other.hp = 100;
    other.maxMp = other.mp = 100;   // its own KI is not what the bar shows
    // Used here as a percent despite its name: 59 * 50 / 100 is 29 in whole numbers. The full 100
    // of 100 KI above would give 59, so the two sources cannot be confused.
    other.hpBarWidth = 50;
    painter.clearRecords();
    world->paintHpMpPanel(*Main::g, true, other);
    EXPECT_EQ(widthsOf(WorldScreen::imgMpBar), (std::vector<int32_t>{59 * 50 / 100}));
    EXPECT_TRUE(widthsOf(WorldScreen::imgSpBar).empty());   // no timed text running

    const struct {
        int16_t seconds, value, maximum;
        // Expected widths of the gauge draws. For 30 of 60 the 61-pixel bar is 30.5 wide, which
        // widthsOf cuts to 30; an empty list means the bar is not drawn.
        std::vector<int32_t> bar;
        // Null stands for no gauge at all, neither panel nor text. That differs from a maximum of
        // 0, where panel and text stay and the bar alone is missing.
        const char* label;
    } cases[] = {
        {5, 30, 60, {30}, "Power:30/60"},
        {1, 7, 0, {}, "Power:7/0"},   // a maximum of 0 draws an empty bar
        {0, 30, 60, {}, nullptr},
        {-1, 30, 60, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The argument order is value, maximum, seconds, unlike the order of the fields in the
        // case.
        hero->setTimedText("Power", c.value, c.maximum, c.seconds);
        painter.clearRecords();
        world->paintHpMpPanel(*Main::g, true, *hero);
        EXPECT_EQ(widthsOf(WorldScreen::imgSpBar), c.bar);
        EXPECT_EQ(centresOf(WorldScreen::imgSpPanel).size(), c.label ? 1u : 0u);
        // The check for null comes first because hasLabel takes a std::string, which must not be
        // built from a null pointer.
        if (c.label) { EXPECT_TRUE(hasLabel(c.label)); }
    }
}

}  // namespace
