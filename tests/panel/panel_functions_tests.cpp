// The functions tab by label, the options and settings lists with their switches and records,
// and the notice list on a recording painter with the manual clock.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "panel_fixture.h"
#include "screens/LoginScreen.h"
#include "ui/BubbleManager.h"
#include "ui/ChatInput.h"
#include "ui/SoundManager.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/objects/TaskInfo.h"

namespace {

// Keeps the texts shown as the hero's information bubbles.
class RecordingBubbles : public BubbleManager {
public:
    // Overrides the display call, so a text is kept in order of arrival and nothing is drawn.
    void showChat(const std::string& text, int32_t /*type*/) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

constexpr int32_t kX = 2, kY = 80, kW = 172;   // the fixture's list rectangle

// The lists, switches and managers these tests touch are static and outlive a test. SetUp saves
// them and starts from known values; TearDown puts them back.
class PanelFunctionsTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        savedBubbles = WorldScreen::infoBubbles;
        WorldScreen::infoBubbles = bubbles;
        savedLogin = GameCanvas::loginScreen;
        // A fresh login screen, because the registration row and the account change depend on its
        // guest flag.
        GameCanvas::loginScreen = std::make_shared<LoginScreen>();
        savedScale = engine::Engine::get().timeScale();
        savedNotices = WorldScreen::noticeList;
        savedRows = GamePanel::functionTabRows;
        savedOptions = GamePanel::optionsList;
        WorldScreen::noticeList.clear();
        GamePanel::showItemStars = false;
        WorldScreen::autoHitOn = false;
        WorldScreen::isAnalog = false;
    }
    // Runs after a failed ASSERT as well, so a test may change the platform flags, the time scale
    // or the clock without cleaning up itself. The base TearDown comes last.
    void TearDown() override {
        WorldScreen::infoBubbles = savedBubbles;
        GameCanvas::loginScreen = savedLogin;
        engine::Engine::get().setTimeScale(savedScale);
        WorldScreen::noticeList = savedNotices;
        GamePanel::functionTabRows = savedRows;
        GamePanel::optionsList = savedOptions;
        GamePanel::showItemStars = false;
        WorldScreen::autoHitOn = false;
        WorldScreen::isAnalog = false;
        Main::isPC = true;
        Main::isWindowsPhone = false;
        engine::Clock::useReal();
        PanelTest::TearDown();
    }

    // The main panel's functions tab laid out afresh, fired on the row with that label.
    void fireFunctionRow(const std::string& label) {
        panel->type = 0;
        panel->currentTab = 0;
        panel->layoutFunctionsTab();
        // Starts at -1 so that a label missing from the rows is noticed below and no leftover row
        // is fired.
        panel->selectedRow = -1;
        for (size_t i = 0; i < GamePanel::functionTabRows.size(); ++i)
            if (GamePanel::functionTabRows[i] == label) panel->selectedRow = static_cast<int32_t>(i);
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_GE(panel->selectedRow, 0) << label;
        panel->fireFunctionsTab();
    }
    bool inputShownWith(const std::string& title) const {
        return panel->chatInput && panel->chatInput->isShown && panel->chatInput->title == title;
    }

    // Takes the list painter as a member pointer, so one helper serves the options, settings and
    // notices. Old records are dropped first, so a label found afterwards was painted by this
    // call.
    void paintWith(void (GamePanel::*paintList)(GraphicsContext&)) {
        painter.clearRecords();
        GraphicsContext& g = *GameCanvas::instance->graphics;
        // Moves the origin back to zero, because an offset left by an earlier paint would shift
        // the measured positions.
        g.translate(-g.getTranslateX(), -g.getTranslateY());
        ((*panel).*paintList)(g);
    }
    std::optional<engine::PaintRecord> label(const std::string& text) const {
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Label))
            if (r.text == text) return r;
        return std::nullopt;
    }
    // Turns the recorded screen position back into canvas units: at zoom level 2, a label at 172
    // gives 86, which is kY + 6. A label that was not painted gives -1, so a check for at least 0
    // means that it is present.
    int32_t labelY(const std::string& text) const {
        const auto r = label(text);
        return r ? static_cast<int32_t>(r->screen.y / static_cast<float>(GraphicsContext::zoomLevel)) : -1;
    }

    std::shared_ptr<RecordingBubbles> bubbles = std::make_shared<RecordingBubbles>();
    std::shared_ptr<BubbleManager> savedBubbles;
    std::shared_ptr<LoginScreen> savedLogin;
    float savedScale = 1;
    decltype(WorldScreen::noticeList) savedNotices;
    decltype(GamePanel::functionTabRows) savedRows, savedOptions;
};

// Rows are found by label and not by index, because the disciple row comes and goes and shifts the
// others. Each label has to change the panel type, send a request or both leave the type alone and
// show a notice, as its table entry says.
TEST_F(PanelFunctionsTest, TheFunctionsTabActsByTheRowsLabel) {
    struct Case {
        std::string label;
        int32_t typeAfter;
        int command;   // the request it sends, 0 none
        bool notice;
    };
    // Entries that only send a request keep type 0, the one set before firing; the others switch
    // to the type of the list they open.
    const Case cases[] = {
        {"Th\u00f4ng b\u00e1o server", 26, 0, false},
        {"Ch\u1ee9c n\u0103ng", 27, 0, false},
        {UiText::disciple, 0, -107, true},
        {UiText::changeFlag, 0, -103, true},
        {UiText::changeZone, 0, 29, false},
        {UiText::account, 20, 0, false},
        {UiText::option, 19, 0, false},
    };
    // With and without the disciple row: the rows move, the actions follow the labels.
    for (const bool disciple : {true, false}) {
        // The flag is read when the tab is laid out, which fireFunctionRow does anew for each
        // case.
        hero->discipleMenuFlag = disciple;
        for (const Case& c : cases) {
            if (!disciple && c.label == UiText::disciple) continue;
            SCOPED_TRACE(c.label + (disciple ? " with disciple" : ""));
            session->sent.clear();
            // The notice and the close guard would otherwise carry over from the disciple and flag
            // cases into the next one.
            TopNotice::isShown = false;
            panel->closeGuardTicks = 0;
            ASSERT_NO_FATAL_FAILURE(fireFunctionRow(c.label));
            EXPECT_EQ(panel->type, c.typeAfter);
            if (c.typeAfter == 19 || c.typeAfter == 20) { EXPECT_EQ(panel->slideX, 0); }   // no slide
            ASSERT_EQ(session->sent.size(), c.command ? 1u : 0u);
            if (c.command) { EXPECT_EQ(session->sent[0].command, c.command); }
            EXPECT_EQ(TopNotice::isShown, c.notice);
            // Only the disciple row sets the guard, to 20 ticks; the others leave it at 0.
            EXPECT_EQ(panel->closeGuardTicks, c.label == UiText::disciple ? 20 : 0);
            EXPECT_FALSE(GameCanvas::currentDialog);
        }
    }
    // The rows left by the last pass: no disciple, and no registration row since the login is not
    // a guest's.
    const auto rows = GamePanel::functionTabRows;
    EXPECT_EQ(std::count(rows.begin(), rows.end(), UiText::disciple), 0);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), UiText::registerToProtectAccount), 0);

    // An exhausted hero cannot change zone.
    session->sent.clear();
    hero->status = 14;
    ASSERT_NO_FATAL_FAILURE(fireFunctionRow(UiText::changeZone));
    // The refusal replaces the request: a dialog opens and nothing is sent.
    EXPECT_TRUE(session->sent.empty());
    EXPECT_TRUE(GameCanvas::currentDialog);
    GameCanvas::currentDialog = nullptr;

    // The registration row: a guest past the first task only.
    GameCanvas::loginScreen->isGuest = true;
    // The registration row needs both the guest login and a task far enough on; task id 2 is
    // enough. It is added as the last row.
    hero->task = std::make_shared<TaskInfo>();
    hero->task->taskId = 2;
    panel->layoutFunctionsTab();
    EXPECT_EQ(GamePanel::functionTabRows.back(), UiText::registerToProtectAccount);
    // Changing a guest account asks first.
    ASSERT_NO_FATAL_FAILURE(fireFunctionRow(UiText::changeAccount));
    // For a guest, a dialog opens before anything else happens to the account.
    EXPECT_TRUE(GameCanvas::currentDialog);
    GameCanvas::currentDialog = nullptr;
}

// The two balances are added: 2 + 2 = 4 is refused, 3 + 2 = 5 is enough. Reaching five exactly
// therefore opens the input.
TEST_F(PanelFunctionsTest, WorldChatNeedsFiveGemsOverBothBalances) {
    hero->gems = 2;
    hero->lockedGems = 2;
    ASSERT_NO_FATAL_FAILURE(fireFunctionRow(UiText::worldChat));
    EXPECT_TRUE(GameCanvas::currentDialog);
    EXPECT_FALSE(inputShownWith(UiText::chatOnWorldChannel));
    // Taken down so that the check after the second try sees only what that try did.
    GameCanvas::currentDialog = nullptr;

    hero->gems = 3;
    Main::isWindowsPhone = true;   // the platform keyboard takes the title
    ASSERT_NO_FATAL_FAILURE(fireFunctionRow(UiText::worldChat));
    EXPECT_FALSE(GameCanvas::currentDialog);
    ASSERT_TRUE(inputShownWith(UiText::chatOnWorldChannel));
    EXPECT_EQ(panel->chatInput->textField->hint, UiText::chat);
    EXPECT_EQ(panel->chatInput->textField->inputMode, TextField::INPUT_ANY);
    EXPECT_TRUE(panel->chatInput->textField->focused);
    EXPECT_EQ(panel->chatInput->textField->keyboardTitle, UiText::chatOnWorldChannel);
    // Opening the input costs no request; only the typed message could lead to one.
    EXPECT_TRUE(session->sent.empty());
}

// The second row depends on the platform, so the list is laid out again after the flags change.
// Sound and joystick are each fired twice to check that they switch both ways.
TEST_F(PanelFunctionsTest, OptionsSwitchSoundAndTheScreenOrTheJoystick) {
    // Desktop: row 1 asks about the screen size.
    panel->type = 19;
    GameCanvas::isTouch = false;
    panel->layoutOptions();
    // Without touch the first row is selected for the keys; with touch no row is, which is -1.
    EXPECT_EQ(panel->selectedRow, 0);
    ASSERT_EQ(GamePanel::optionsList.size(), 2u);
    panel->selectedRow = 1;
    panel->fireOptions();
    EXPECT_TRUE(GameCanvas::currentDialog);
    EXPECT_FALSE(WorldScreen::isAnalog);
    GameCanvas::currentDialog = nullptr;

    // Phone: row 1 switches the joystick and records it, both ways.
    Main::isPC = false;
    GameCanvas::isTouch = true;
    panel->layoutOptions();
    EXPECT_EQ(panel->selectedRow, -1);
    EXPECT_EQ(GamePanel::optionsList[1], UiText::turnOnAnalog);
    panel->selectedRow = 1;
    panel->fireOptions();
    EXPECT_TRUE(WorldScreen::isAnalog);
    EXPECT_EQ(GamePanel::optionsList[1], UiText::turnOffAnalog);
    // The switch, the row's text and the stored record have to change together, or the next start
    // would load a different state than the one shown.
    EXPECT_EQ(RecordStore::loadByte("analog"), 1);
    panel->fireOptions();
    EXPECT_FALSE(WorldScreen::isAnalog);
    EXPECT_EQ(GamePanel::optionsList[1], UiText::turnOnAnalog);
    EXPECT_EQ(RecordStore::loadByte("analog"), 0);
    EXPECT_FALSE(GameCanvas::currentDialog);

    // Row 0 flips the sound and its row's text.
    const bool soundWas = GameCanvas::isSoundOn;
    panel->selectedRow = 0;
    panel->fireOptions();
    // Compared with the earlier value, since the sound may be on or off when the test begins. The
    // second fire brings that value back.
    EXPECT_NE(GameCanvas::isSoundOn, soundWas);
    EXPECT_EQ(GamePanel::optionsList[0], GameCanvas::isSoundOn ? UiText::turnOffSound : UiText::turnOnSound);
    panel->fireOptions();
    EXPECT_EQ(GameCanvas::isSoundOn, soundWas);

    // The painter: one centred row per entry, the selected one highlighted.
    paintWith(&GamePanel::paintOptions);
    // The text sits 6 below the top of its row and rows are 24 high: 80 + 6 = 86 for the first,
    // 110 for the second.
    EXPECT_EQ(labelY(GamePanel::optionsList[0]), kY + 6);
    EXPECT_EQ(labelY(GamePanel::optionsList[1]), kY + 24 + 6);
}

// Each settings row shows its current value in its label, so the labels are painted once with the
// switches off and once with them on.
TEST_F(PanelFunctionsTest, TheSettingsRowsAndTheirPaint) {
    panel->type = 27;
    engine::Engine::get().setTimeScale(2);
    paintWith(&GamePanel::paintSettings);
    // The 2 in brackets is the engine's time scale set above. The three rows follow at 86, 110 and
    // 134.
    EXPECT_EQ(labelY("T\u1ed1c \u0111\u1ed9 Game (2)"), kY + 6);
    EXPECT_EQ(labelY("T\u1ef1 \u0111\u1ed9ng \u0111\u00e1nh Ak (\u0110ang t\u1eaft)"), kY + 30);
    EXPECT_EQ(labelY("Hi\u1ec7n s\u1ed1 sao pha l\u00ea (\u0110ang t\u1eaft)"), kY + 54);

    // Row 0 asks for the speed in free text; the platform keyboard takes the title.
    Main::isWindowsPhone = true;
    panel->selectedRow = 0;
    panel->fireSettings();
    ASSERT_TRUE(inputShownWith(UiText::gameSpeedLabel));
    EXPECT_EQ(panel->chatInput->textField->hint, "1");
    EXPECT_EQ(panel->chatInput->textField->inputMode, TextField::INPUT_ANY);
    EXPECT_EQ(panel->chatInput->textField->keyboardTitle, UiText::gameSpeedLabel);
    // Hidden by hand, so that the next check proves a new opening and not the old input.
    panel->chatInput->isShown = false;

    // Row 1: off asks for the interval in digits; on switches off at once.
    panel->selectedRow = 1;
    panel->fireSettings();
    ASSERT_TRUE(inputShownWith(UiText::attackSpeedMillis));
    EXPECT_EQ(panel->chatInput->textField->hint, "500");
    EXPECT_EQ(panel->chatInput->textField->inputMode, TextField::INPUT_NUMERIC);
    EXPECT_EQ(panel->chatInput->textField->keyboardTitle, UiText::attackSpeedMillis);
    Main::isWindowsPhone = false;
    // Asking for the interval does not switch the automatic hits on yet.
    EXPECT_FALSE(WorldScreen::autoHitOn);
    panel->chatInput->isShown = false;
    WorldScreen::autoHitOn = true;
    panel->fireSettings();
    EXPECT_FALSE(WorldScreen::autoHitOn);
    EXPECT_FALSE(panel->chatInput->isShown);
    // Compares the whole list, so this is also the only bubble so far: opening the two inputs
    // announced nothing.
    EXPECT_EQ(bubbles->shown, std::vector<std::string>{"T\u1ef1 \u0111\u1ed9ng \u0111\u00e1nh \u0111\u00e3 t\u1eaft"});

    // Row 2 flips the stars, says so and records the new value.
    panel->selectedRow = 2;
    // The same row is fired again further down; the flag, the record and the bubble must agree
    // each time.
    panel->fireSettings();
    EXPECT_TRUE(GamePanel::showItemStars);
    EXPECT_EQ(RecordStore::loadByte("isPaintStarItem"), 1);
    EXPECT_EQ(bubbles->shown.back(), "Hi\u1ec7n th\u1ecb s\u1ed1 sao pha l\u00ea \u0111\u00e3 b\u1eadt");
    WorldScreen::autoHitOn = true;
    paintWith(&GamePanel::paintSettings);
    EXPECT_GE(labelY("T\u1ef1 \u0111\u1ed9ng \u0111\u00e1nh Ak (\u0110ang b\u1eadt)"), 0);
    EXPECT_GE(labelY("Hi\u1ec7n s\u1ed1 sao pha l\u00ea (\u0110ang b\u1eadt)"), 0);
    panel->fireSettings();
    EXPECT_FALSE(GamePanel::showItemStars);
    EXPECT_EQ(RecordStore::loadByte("isPaintStarItem"), 0);
    EXPECT_EQ(bubbles->shown.back(), "Hi\u1ec7n th\u1ecb s\u1ed1 sao pha l\u00ea \u0111\u00e3 t\u1eaft");
}

// An empty list paints one centred message and no pictures. With entries, the last one added is
// painted on top and the first at the bottom, each with its age.
TEST_F(PanelFunctionsTest, NoticesNewestFirstWithTheirAge) {
    panel->type = 26;
    panel->rowHeight = 36;
    paintWith(&GamePanel::paintNotices);
    // Falls back to 0 when the font is not loaded, so the expected centre can still be worked out.
    const int32_t lineHeight = BitmapFont::regular ? BitmapFont::regular->getHeight() : 0;
    // The plain fonts' glyphs sit a pixel above the asked y.
    EXPECT_NEAR(labelY("Kh\u00f4ng c\u00f3 th\u00f4ng b\u00e1o"), kY + 224 / 2 - lineHeight / 2 + 24, 1);
    EXPECT_EQ(painter.of(engine::PaintRecord::Kind::Label).size(), 1u);
    EXPECT_TRUE(painter.of(engine::PaintRecord::Kind::Texture).empty());   // no rows, no arrows

    // A fixed time makes the ages exact: 1000000 - 995000 = 5000 ms gives 5s, and 1000000 - 880000
    // = 120000 ms gives 2ph.
    engine::Clock::useManual(1000000);
    WorldScreen::noticeList = {{"a", "880000"}, {"b", "995000"}, {"c", "later"}};
    paintWith(&GamePanel::paintNotices);
    const int32_t first = labelY("c (0s tr\u01b0\u1edbc)");   // a time that is not a number: age 0
    EXPECT_NEAR(first, kY, 1);
    // The rows are measured from the first label, so the font's one-pixel offset cancels out and
    // the spacing of 36 can be checked exactly.
    EXPECT_EQ(labelY("b (5s tr\u01b0\u1edbc)"), first + 36);
    EXPECT_EQ(labelY("a (2ph tr\u01b0\u1edbc)"), first + 72);
    (void)kX;
    (void)kW;
}

}  // namespace
