// The canvas frame: layers in their fixed order through the canvas's own graphics context,
// a failing layer costs that frame only, the age badge.
#include "canvas_fixture.h"
#include "engine/RecordingPainter.h"
#include "gfx/Image.h"
#include "screens/LoginScreen.h"
#include "ui/CountdownNotice.h"
#include "ui/UiText.h"
#include "world/MapTableScreen.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectObject.h"

namespace canvastest {
namespace {

constexpr int32_t kCover = -1;   // the loading cover's full-screen fill

class RecordingCountdown : public CountdownNotice {
public:
    // The fixed id 8 sits between the menu's 7 and the first popup's 9 in the expected lists
    // below.
    void paint(GraphicsContext& g) override { mark(g, 8); }
};

class PaintTest : public CanvasTest {
protected:
    void SetUp() override {
        // The host starts before the recording painter is put in, so nothing painted during the
        // start reaches the records.
        CanvasTest::SetUp();
        GraphicsContext::setPainter(&painter);
    }
    void TearDown() override {
        // The painter is a member of this fixture, so the static pointer to it has to be dropped
        // before the fixture is destroyed.
        GraphicsContext::setPainter(nullptr);
        CanvasTest::TearDown();
    }
    void paint() {
        // Cleared first, so marks() describes this one frame and not those before it.
        painter.clearRecords();
        canvas().paint(Main::g);
    }
    // The layer marks and the cover, in paint order.
    std::vector<int32_t> marks() const {
        // Fills are recorded as textures, so layers are recognised by shape alone. At zoom 2 a 2 x
        // 2 square at (14, 2) reads as 14 / 2 = 7, and a fill of 1024 x 600 reads as the cover.
        // Anything of another size or height on the screen is ignored, so ordinary drawing does
        // not disturb the list.
        const int32_t z = GraphicsContext::zoomLevel;
        std::vector<int32_t> out;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture)) {
            if (r.screen.w == z && r.screen.h == z && r.screen.y == z) out.push_back(static_cast<int32_t>(r.screen.x) / z);
            if (r.screen.w == GameCanvas::width * z && r.screen.h == GameCanvas::height * z) out.push_back(kCover);
        }
        return out;
    }
    // In device pixels: the logical canvas of 512 x 300 at zoom 2.
    engine::RecordingPainter painter{1024, 600};
};

// The ids rise in paint order, so a sorted result means the right order. Id 7 is missing from the
// first frame although the menu is showing, because an open dialog takes its place.
TEST_F(PaintTest, LayersPaintInTheirFixedOrder) {
    auto main = std::make_shared<RecordingPanel>(log, "panel", 2);
    main->isShown = true;
    main->chatInput = std::make_shared<RecordingChatInput>(4);
    auto second = std::make_shared<RecordingPanel>(log, "panel2", 3);
    second->isShown = true;
    second->chatInput = std::make_shared<RecordingChatInput>(5);
    GameCanvas::panel = main;
    GameCanvas::panel2 = second;
    GameCanvas::currentDialog = std::make_shared<RecordingDialog>(log, 6);
    auto menu = std::make_shared<RecordingMenu>(log, 7);
    menu->showing = true;
    GameCanvas::menu = menu;
    WorldScreen::getInstance()->countdown = std::make_shared<RecordingCountdown>();
    auto speech = std::make_shared<RecordingPopup>(log, "speech", 9);
    auto notice = std::make_shared<RecordingPopup>(log, "notice", 10);
    auto other = std::make_shared<RecordingPopup>(log, "other", 11);
    ChatPopup::current = speech;
    ChatPopup::notice = notice;
    // The two named popups sit in the effect list too and still paint once.
    EffectObject::effects.addElement(notice);
    // The list order is notice, other, speech, yet the expected marks are 9, 10, 11: the two named
    // popups come first and only the remaining one is drawn from the list.
    EffectObject::effects.addElement(other);
    EffectObject::effects.addElement(speech);
    Char::loadingMap = true;

    paint();
    EXPECT_EQ(marks(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, kCover}));

    // Without a dialog the menu takes its slot; without the cover nothing ends the list.
    GameCanvas::currentDialog = nullptr;
    Char::loadingMap = false;
    // Hiding the main panel also removes the marks 3 and 5 of the second panel and its chat input,
    // although that panel is still flagged as shown.
    main->isShown = false;
    paint();
    EXPECT_EQ(marks(), (std::vector<int32_t>{1, 7, 8, 9, 10, 11}));
}

// The screen is the first layer, so its exception also keeps the panel's mark 2 out of that frame.
// The canvas logs the error without passing it on, and the next paint is complete again.
TEST_F(PaintTest, FailingLayerCostsThatFrameOnly) {
    captureLog();
    auto main = std::make_shared<RecordingPanel>(log, "panel", 2);
    main->isShown = true;
    GameCanvas::panel = main;
    screen->throwsInPaint = true;
    paint();
    EXPECT_TRUE(marks().empty());
    EXPECT_NE(logText().find("LOI PAINT GAMECANVAS: screen paint failed"), std::string::npos);
    screen->throwsInPaint = false;
    paint();
    EXPECT_EQ(marks(), (std::vector<int32_t>{1, 2}));
}

TEST_F(PaintTest, CanvasPaintsThroughItsOwnContextAndTheHostResetsOnlyItsOwn) {
    ASSERT_TRUE(canvas().graphics);
    ASSERT_NE(canvas().graphics, Main::g);
    // If the canvas drew through this context, the shift would move the screen's mark from (2, 2)
    // to (8, 8) and marks() would no longer recognise it.
    Main::g->translate(3, 3);
    // Needed here because h.frame() does not go through the fixture's paint(), which clears the
    // records itself.
    painter.clearRecords();
    h.frame();   // the host's repaint: the canvas paints, then Main::g is reset
    EXPECT_EQ(marks(), (std::vector<int32_t>{1}));
    EXPECT_EQ(Main::g->getTranslateX(), 0);
    // The canvas context keeps the clip its paint set; only per-frame resets touch it.
    EXPECT_TRUE(canvas().graphics->clipOn);
}

struct BadgeRow {
    const char* name;
    int8_t language;
    bool shown, mapLoading;
    int which;   // 0 login screen, 1 map-table screen, 2 another screen
    // In logical pixels, like the value it is compared with.
    int32_t expectedY;   // -1: not drawn
};

TEST_F(PaintTest, AgeBadgeOnTheLoginFlowInVietnameseOnly) {
    GameCanvas::ageBadge = Image::createImage(4, 4);
    GameCanvas::loginScreen = std::make_shared<LoginScreen>();
    auto mapTable = std::make_shared<MapTableScreen>();
    const BadgeRow rows[] = {
        {"login", 0, true, false, 0, 5},      {"map table", 0, true, false, 1, 20},
        {"other screen", 0, true, false, 2, -1}, {"english", 1, true, false, 0, -1},
        {"not asked for", 0, false, false, 0, -1}, {"map loading", 0, true, true, 0, -1},
    };
    const int32_t z = GraphicsContext::zoomLevel;
    for (const BadgeRow& r : rows) {
        SCOPED_TRACE(r.name);
        // Set directly instead of through setLanguage, so no texts are loaded and only the number
        // that the badge depends on changes.
        UiText::language = r.language;
        GameCanvas::showAgeBadge = r.shown;
        GameCanvas::isMapLoading = r.mapLoading;
        // The casts give all three branches one pointer type, which the conditional expression
        // needs.
        GameCanvas::currentScreen = r.which == 0   ? std::static_pointer_cast<GameScreen>(GameCanvas::loginScreen)
                                    : r.which == 1 ? std::static_pointer_cast<GameScreen>(mapTable)
                                                   : std::static_pointer_cast<GameScreen>(screen);
        paint();
        // Stays -1 when no record carries the badge's texture, which is what the rows without a
        // badge expect. When it is drawn, a device y of 10 at zoom 2 becomes 10 / 2 = 5.
        int32_t drawnY = -1;
        for (const engine::PaintRecord& rec : painter.of(engine::PaintRecord::Kind::Texture)) {
            if (rec.textureId == GameCanvas::ageBadge->texture->id()) {
                EXPECT_EQ(rec.screen.x, 5 * z);
                drawnY = static_cast<int32_t>(rec.screen.y) / z;
            }
        }
        EXPECT_EQ(drawnY, r.expectedY);
    }
}

}  // namespace
}  // namespace canvastest
