// The character creation screen: the stored creation maps, the name check and the create
// request, keys and taps on the rows, back, and the popup box it places on small screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/RecordingPainter.h"
#include "engine/Resources.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "support/Harness.h"
#include "support/HostFixture.h"
#include "support/SessionStandIns.h"
#include "support/WireBytes.h"
#include "ui/Dialog.h"
#include "ui/GameCanvas.h"
#include "ui/MessageDialog.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/BackgroundTables.h"
#include "world/MapTableScreen.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectData.h"
#include "world/objects/effects/PartFrameList.h"

namespace {

namespace fs = std::filesystem;

// Fixture with a temporary resource folder and two recording sessions, so the screen reads maps
// the test has written and its requests can be inspected. Files and flags that affect construction
// must be set before the first call to screen().
class MapTableScreenTest : public tsupport::HostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(HostTest::SetUp());
        // Remembers the shared resource root, so that TearDown can put it back for the tests that
        // follow.
        savedRoot_ = engine::Resources::root();
        engine::Resources::setRoot(dir_.path());
        // Requests now land in the recording sessions, where tests read the command and payload.
        RequestSender::getInstance()->useSessions(session, aux);
        sizeCanvas(320, 240);
        clearDialogAndInput();
        GameCanvas::isTouch = true;
        // The stored maps depend on this flag: with low graphics none are loaded, and the map
        // tests would have nothing to show.
        GameCanvas::lowGraphics = false;
        GameCanvas::loginScreen = std::make_shared<LoginScreen>();
        Char::loadingMap = false;
        BackgroundTables::clear();
        TileMap::tiles.clear();
        TileMap::tileTypes.clear();
        TileMap::tilesWide = TileMap::tilesHigh = 0;
        TileMap::tileSetId = 0;
        TileMap::effectTemplates.removeAllElements();
        // Dropping the instance makes the next getInstance build a new screen, which reads the map
        // files again.
        MapTableScreen::instance = nullptr;
        MapTableScreen::focusRow = 0;
        // three maps told apart by their size: race r is (r + 2) x 1 tiles of number r + 1
        for (int32_t r = 0; r < 3; ++r) {
            // The format is a width byte, a height byte and then one byte per tile. Race 2 gives
            // 4, 1, 3, 3, 3, 3 in the file mymap/41.
            std::vector<uint8_t> grid{static_cast<uint8_t>(r + 2), 1};
            grid.insert(grid.end(), static_cast<size_t>(r + 2), static_cast<uint8_t>(r + 1));
            write("mymap/" + std::to_string(39 + r), grid);
            // Two zero bytes are an entry count of 0, meaning a map without scenery.
            write("mymap/mapTable" + std::to_string(39 + r), {0, 0});
        }
    }
    void TearDown() override {
        // The sender is shared and would otherwise keep using this test's sessions after the
        // fixture has gone.
        RequestSender::getInstance()->useSessions(nullptr, nullptr);
        engine::Resources::setRoot(savedRoot_);
        GraphicsContext::setPainter(nullptr);
        // The screen is released so that a later test does not receive one built from this
        // folder's maps.
        MapTableScreen::instance = nullptr;
        // The part lists and image sheets are static as well; the preview test fills them, and
        // they are emptied here even if it stops early.
        WorldScreen::partFrameLists.clear();
        SmallImageCache::bigImages.reset();
        SmallImageCache::regions.reset();
    }

    // Writes a resource under the "res" folder of the temporary root, creating parent folders as
    // needed. An existing file is replaced, which lets a test override the maps from SetUp.
    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const fs::path file = fs::path(dir_.path()) / "res" / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void remove(const std::string& name) { fs::remove(fs::path(dir_.path()) / "res" / name); }

    // Builds the screen on the first call of a test and returns that same one afterwards, so files
    // written later are not picked up by the construction.
    std::shared_ptr<MapTableScreen> screen() { return MapTableScreen::getInstance(); }

    // Text of the open message dialog with its wrapped lines joined by single spaces, so it can be
    // compared with the unwrapped message. Returns an empty string when another dialog or none is
    // open.
    static std::string dialogText() {
        if (!GameCanvas::messageDialog || GameCanvas::currentDialog != GameCanvas::messageDialog) return "";
        std::string out;
        for (const std::string& line : GameCanvas::messageDialog->lines) out += (out.empty() ? "" : " ") + line;
        return out;
    }

    // Fakes a finished tap by setting the position and both release flags; nothing happens until
    // the screen's updateKey reads them.
    static void tap(int32_t x, int32_t y) {
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
        GameCanvas::pointerUp = true;
        GameCanvas::pointerClick = true;
    }

    // The slot for "up" in the pressed-key table differs between the desktop and phone key sets,
    // so tests must ask instead of using a fixed number.
    static int32_t upKey() { return Main::isPC ? 21 : 2; }

    std::shared_ptr<tsupport::RecordingSession> session = std::make_shared<tsupport::RecordingSession>();
    std::shared_ptr<tsupport::RecordingSession> aux = std::make_shared<tsupport::RecordingSession>();

private:
    tsupport::TempDir dir_{"tessera-creation"};
    std::string savedRoot_;
};

struct NameCase {
    std::string name;
    // Points at the UiText string instead of copying it, so the comparison uses the text as it is
    // when the check runs.
    std::string* message;   // none: the request goes out
};

// The cases fix the accepted range at 5 to 15 units inclusive, with 4 and 16 as the nearest
// refusals. A refused name must open its message and send nothing.
TEST_F(MapTableScreenTest, NameLengthIsCheckedInUtf16UnitsBeforeTheRequest) {
    // The language is chosen first so that the message shown and the message expected come from
    // the same set of texts.
    UiText::setLanguage(UiText::langEnglish);
    std::string fifteenWide;
    // Fifteen such letters are 45 bytes but 15 units, so a check that counted bytes would refuse
    // this valid name.
    for (int i = 0; i < 15; ++i) fifteenWide += "\xe1\xbb\x85";   // one unit, three bytes
    const std::vector<NameCase> cases = {
        {"", &UiText::didntEnterCharacterName},
        {"Abcd", &UiText::characterNameCanNot},
        {"Abcde", nullptr},
        {"Abcdefghijklmno", nullptr},
        {"Abcdefghijklmnop", &UiText::characterNameCanNot2},
        {"Tu\xe1\xba\xa5n", &UiText::characterNameCanNot},   // 4 units, 6 bytes
        {fifteenWide, nullptr},
    };
    const auto s = screen();
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both results of the previous case are cleared, since an old request or dialog could make
        // this one pass or fail wrongly.
        session->sent.clear();
        GameCanvas::currentDialog = nullptr;
        MapTableScreen::nameField->setText(c.name);
        s->perform(MapTableScreen::kCreate, {});
        if (c.message) {
            EXPECT_EQ(dialogText(), *c.message);
            EXPECT_TRUE(session->sent.empty());
        } else {
            ASSERT_EQ(session->sent.size(), 1u);
            EXPECT_EQ(session->sent[0].command, -28);
        }
    }
}

// The head id depends on race and hair style together, so the three cases vary both at once.
TEST_F(MapTableScreenTest, CreateRequestCarriesNameRaceAndHeadOfRaceAndHairStyle) {
    struct Case {
        int32_t race, hair, head;
    };
    const auto s = screen();
    for (const Case& c : {Case{2, 1, 27}, Case{0, 0, 64}, Case{1, 2, 32}}) {
        session->sent.clear();
        MapTableScreen::race = c.race;
        MapTableScreen::hairStyle = c.hair;
        MapTableScreen::nameField->setText("Hero1");
        s->perform(MapTableScreen::kCreate, {});
        ASSERT_EQ(session->sent.size(), 1u);
        EXPECT_EQ(session->sent[0].command, -28);
        // Expected bytes: a leading 2, the name length as two bytes with the high one first (0,
        // 5), the five letters, then one byte each for race and head.
        tsupport::Bytes want{2, 0, 5, 'H', 'e', 'r', 'o', '1', static_cast<int8_t>(c.race),
                             static_cast<int8_t>(c.head)};
        EXPECT_EQ(session->sent[0].payload, want) << c.race << "/" << c.hair;
    }
}

// A tap on the row both focuses row 1 and chooses a race. A tap one pixel left of it must leave
// race and focus at the 0 set before.
TEST_F(MapTableScreenTest, RaceRowTapPicksByColumnAndATapLeftOfTheRowChangesNothing) {
    const auto s = screen();
    // Left edge of the row, half of its 234 pixels left of the centre: 160 - 117 = 43 on the
    // 320-pixel canvas.
    const int32_t cx = GameCanvas::width / 2 - 117;
    struct Case {
        int32_t x;
        int32_t race, row;
    };
    // The offsets fit columns of 78 pixels: 80 / 78 is 1 and 160 / 78 is 2. Offset 234 would be
    // column 3, and the case expects it to be held at race 2.
    for (const Case& c : {Case{cx + 160, 2, 1}, Case{cx - 1, 0, 0}, Case{cx + 80, 1, 1}, Case{cx + 234, 2, 1}}) {
        // Each case starts from race 0 and row 0, so the expected change cannot be left over from
        // the case before.
        MapTableScreen::race = 0;
        MapTableScreen::focusRow = 0;
        tap(c.x, 100);
        s->updateKey();
        EXPECT_EQ(MapTableScreen::race, c.race) << c.x - cx;
        EXPECT_EQ(MapTableScreen::focusRow, c.row) << c.x - cx;
    }
}

// The tap must change the map as well as the chosen race. Race 2 has the map of four tiles
// numbered 3, and 4 tiles of 24 pixels make the width of 96.
TEST_F(MapTableScreenTest, TappingTheRaceRowShowsThatRacesMap) {
    const auto s = screen();
    MapTableScreen::race = 0;
    tap(GameCanvas::width / 2 - 117 + 160, 100);
    s->updateKey();
    EXPECT_EQ(TileMap::tilesWide, 4);
    EXPECT_EQ(TileMap::tiles, (std::vector<int32_t>{3, 3, 3, 3}));
    EXPECT_EQ(TileMap::tileSetId, 9);
    EXPECT_EQ(TileMap::pixelWidth, 96);
}

// The steps build on each other: "up" wraps from row 0 to row 2, the hair row, which is why
// "right" then changes the hair style, and "down" wraps back to row 0.
TEST_F(MapTableScreenTest, KeysWrapTheRowsAndTheChoices) {
    const auto s = screen();
    const int32_t right = Main::isPC ? 24 : 6, down = Main::isPC ? 22 : 8;
    MapTableScreen::focusRow = 0;
    // The test never releases a key, so updateKey has to clear it; an "up" still pressed in the
    // next step would move the focus off the hair row.
    GameCanvas::keysPressed[static_cast<size_t>(upKey())] = true;
    s->updateKey();
    EXPECT_EQ(MapTableScreen::focusRow, 2);

    // The last of the three styles, 0 to 2, so one step to the right must wrap to 0.
    MapTableScreen::hairStyle = 2;
    GameCanvas::keysPressed[static_cast<size_t>(right)] = true;
    s->updateKey();
    EXPECT_EQ(MapTableScreen::hairStyle, 0);

    GameCanvas::keysPressed[static_cast<size_t>(down)] = true;
    s->updateKey();
    EXPECT_EQ(MapTableScreen::focusRow, 0);
}

TEST_F(MapTableScreenTest, LowGraphicsStoresNoMapAndLeavesTheTileMapAsItWas) {
    // Set before screen(), because the maps are loaded or skipped while the screen is being built.
    GameCanvas::lowGraphics = true;
    TileMap::tilesWide = 7;
    // Recognisable values that differ from the stored maps, whose widths are 2 to 4, so any
    // overwrite by selectRaceMap shows.
    TileMap::tiles = {5, 5, 5, 5, 5, 5, 5};
    const auto s = screen();
    for (int32_t r = 0; r < 3; ++r) {
        EXPECT_FALSE(BackgroundTables::hasMap(r));
        EXPECT_TRUE(BackgroundTables::effects[static_cast<size_t>(r)].empty());
    }
    s->selectRaceMap();
    EXPECT_EQ(TileMap::tilesWide, 7);
    EXPECT_EQ(TileMap::tiles, std::vector<int32_t>(7, 5));
}

TEST_F(MapTableScreenTest, MissingCreationMapIsCaughtAndTheScreenIsBuilt) {
    // File 40 belongs to race 1. It must be gone before the screen is built, as that is when the
    // read fails.
    remove("mymap/40");
    const auto s = screen();
    ASSERT_TRUE(s);
    EXPECT_TRUE(MapTableScreen::nameField);
    // The failure leaves the map stored before it intact, and the race without a file is reported
    // as having no map.
    EXPECT_TRUE(BackgroundTables::hasMap(0));
    EXPECT_FALSE(BackgroundTables::hasMap(1));
    TileMap::tilesWide = 9;
    MapTableScreen::race = 1;
    // Selecting a race without a stored map must do nothing, so the marker width of 9 survives.
    s->selectRaceMap();
    EXPECT_EQ(TileMap::tilesWide, 9);
}

// Each listed entry is matched with a template by id. An unknown id is passed over without ending
// the list or adding an empty entry.
TEST_F(MapTableScreenTest, SceneryListSkipsUnknownTemplatesAndPlacesKnownOnesByTile) {
    auto tmpl = std::make_shared<EffectData>();
    tmpl->id = 3;
    tmpl->imageId = 12;
    tmpl->layer = 3;
    // The template has to be registered before screen(), since the scenery list is resolved while
    // the screen is built.
    TileMap::effectTemplates.addElement(tmpl);
    // two entries: template 3 at tile (2, 1), template 4 unknown
    write("mymap/mapTable39", {0, 2, 0, 3, 0, 2, 0, 1, 0, 4, 0, 0, 0, 0});
    screen();
    const auto& list = BackgroundTables::effects[0];
    ASSERT_EQ(list.size(), 1u);
    // Tile positions become pixels at 24 per tile, so tile (2, 1) is placed at (48, 24).
    EXPECT_EQ(list[0]->x, 48);
    EXPECT_EQ(list[0]->y, 24);
    EXPECT_EQ(list[0]->layer, 3);
    // Resolving an entry also registers its image under the template's image id written as text.
    EXPECT_TRUE(EffectData::images.containsKey("12"));
}

TEST_F(MapTableScreenTest, SwitchingInClearsTheLoadingFlagAndShowsAStoredMap) {
    Char::loadingMap = true;
    const auto s = screen();
    s->switchToMe();
    EXPECT_FALSE(Char::loadingMap);
    EXPECT_EQ(GameCanvas::currentScreen, s);
    // Race r has a map r + 2 tiles wide, so this holds for whichever race the screen starts with.
    EXPECT_EQ(TileMap::tilesWide, MapTableScreen::race + 2);
}

// A normal account goes straight back to the server list. A guest is asked first and stays on the
// screen until the leave command is given.
TEST_F(MapTableScreenTest, BackLeavesForTheServerListUnlessAGuestDeclines) {
    UiText::setLanguage(UiText::langEnglish);
    const auto s = screen();
    s->switchToMe();
    s->perform(MapTableScreen::kBack, {});
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverListScreen);

    s->switchToMe();
    GameCanvas::loginScreen = std::make_shared<LoginScreen>();   // the menu let the last one go
    // The guest flag belongs to the login screen object, so it has to be set on the new one made
    // just above.
    GameCanvas::loginScreen->isGuest = true;
    s->perform(MapTableScreen::kBack, {});
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentScreen, s);
    // Declining closes the question and changes nothing else, which is why the same question can
    // be raised again below.
    s->perform(MapTableScreen::kStay, {});
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentScreen, s);

    s->perform(MapTableScreen::kBack, {});
    s->perform(MapTableScreen::kLeaveAccount, {});
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverListScreen);
}

// A request for 128 x 100 is replaced by 126 x 160 on the two shortest screens and kept at 176 x
// 220, so height matters as well as width.
TEST_F(MapTableScreenTest, PopupBoxOnSmallScreens) {
    struct Case {
        int32_t w, h;
        int32_t boxW, boxH;
    };
    GameCanvas::isTouch = false;
    for (const Case& c : {Case{128, 160, 126, 160}, Case{176, 208, 126, 160}, Case{176, 220, 128, 100}}) {
        sizeCanvas(c.w, c.h);
        WorldScreen::initLayout(0, 0);
        WorldScreen::placePopupBox(128, 100);
        EXPECT_EQ(WorldScreen::popupWidth, c.boxW) << c.w << "x" << c.h;
        EXPECT_EQ(WorldScreen::popupHeight, c.boxH) << c.w << "x" << c.h;
        // The replaced box is 160 high, exactly the height of the smallest canvas, so any offset
        // computed from a margin must not push it above the top.
        EXPECT_GE(WorldScreen::popupY, 0);
    }
    // the world screen's box with a pointer on a screen that is not narrow
    GameCanvas::isTouch = true;
    sizeCanvas(480, 320);
    WorldScreen::initLayout(0, 0);
    // The wide box depends on the world screen being current, with touch on and the chat closed;
    // all three are set before the box is placed.
    GameCanvas::currentScreen = WorldScreen::getInstance();
    WorldScreen::chatOpen = false;
    WorldScreen::placePopupBox(200, 100);
    // The requested 200 is widened to 310 and centred: half of 480 less half of 310 is 85.
    EXPECT_EQ(WorldScreen::popupWidth, 310);
    EXPECT_EQ(WorldScreen::popupX, 240 - 155);
}

TEST_F(MapTableScreenTest, NarrowScreenPlacesTheFormInThePopupBox) {
    // Canvas size, layout and touch mode are settled before screen(), because the form is placed
    // while the screen is built.
    sizeCanvas(176, 220);
    WorldScreen::initLayout(0, 0);
    GameCanvas::isTouch = false;
    const auto s = screen();
    EXPECT_EQ(WorldScreen::popupY, 10);
    // The 128-pixel box is centred, giving 24, and the name field 45 pixels inside it therefore
    // starts at 69.
    EXPECT_EQ(WorldScreen::popupX, (176 - 128) / 2);
    EXPECT_EQ(s->previewY, 365);
    EXPECT_EQ(s->previewYOffset, 30);
    EXPECT_EQ(MapTableScreen::nameField->w, 60);
    EXPECT_EQ(MapTableScreen::nameField->x, WorldScreen::popupX + 45);
    EXPECT_TRUE(MapTableScreen::nameField->focused);
    // With the field focused, the right-hand command has to be the one that clears its text.
    EXPECT_EQ(s->right, MapTableScreen::nameField->clearCommand);
}

// Part ids of race 1, hair style 0: head 9, leg 13, body 12; pose 0 shows head frame 0, leg
// frame 1 and body frame 1. Each part's image sits on its own sheet, so a draw tells its part.
struct PreviewCase {
    const char* what;
    // The lists are indexed by part id, so 14 covers head 9, body 12 and leg 13, while 10 covers
    // the head alone.
    int32_t listCount;      // part lists the server sent
    // False gives the head a list that lacks the frame the pose asks for; the leg and body must
    // still be drawn.
    bool headHasFrames;
    std::vector<int32_t> sheets;   // drawn, in order
};

// A missing part must be skipped without stopping the others or reading past a list. The expected
// order is head, leg, body, so the body is painted last, over the other two.
TEST_F(MapTableScreenTest, PreviewDrawsHeadLegBodyAndSkipsPartsOutsideTheTemplates) {
    const std::vector<PreviewCase> cases = {
        {"all parts", 14, true, {0, 1, 2}},
        {"leg and body ids past the lists", 10, true, {0}},
        {"head frame past its list", 14, false, {1, 2}},
        {"no lists yet", 0, true, {}},
    };
    engine::RecordingPainter painter{1024, 600};
    GraphicsContext::setPainter(&painter);
    std::array<std::shared_ptr<Image>, SmallImageCache::kSheetCount> sheets;
    for (int i = 0; i < SmallImageCache::kSheetCount; ++i) sheets[i] = Image::createBlank(16, 16);
    SmallImageCache::bigImages = sheets;
    // All 103 image ids get a one-pixel region on sheet 4 at first. Just the three part images
    // then move to sheets 0, 1 and 2, so other small images cannot be mistaken for a part.
    std::vector<SmallImageCache::Region> regions(103, SmallImageCache::Region{4, 0, 0, 1, 1});
    regions[100] = {0, 0, 0, 8, 8};
    regions[101] = {1, 0, 0, 8, 8};
    regions[102] = {2, 0, 0, 8, 8};
    SmallImageCache::regions = regions;
    const auto s = screen();
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Null entries stand for part ids that have no list, and the reassignment drops the lists
        // of the previous case.
        WorldScreen::partFrameLists.assign(static_cast<size_t>(c.listCount), nullptr);
        // Builds a part list with one filled frame. The at() call throws if the index is outside
        // the frames that this part type has, so a wrong index shows up here and not in the
        // painting.
        const auto part = [](int32_t type, int32_t index, int16_t imageId) {
            auto list = std::make_shared<PartFrameList>(type);
            auto f = std::make_shared<PartFrame>();
            f->imageId = imageId;
            f->dx = 2;
            f->dy = 3;
            list->frames.at(static_cast<size_t>(index)) = f;
            return list;
        };
        if (c.listCount > 9) {
            // A list built with a type number one past kType3 takes the place of the head list,
            // and frame 0 is then not available in it.
            WorldScreen::partFrameLists[9] = c.headHasFrames ? part(PartFrameList::kHead, 0, 100)
                                                             : std::make_shared<PartFrameList>(PartFrameList::kType3 + 1);
        }
        if (c.listCount > 13) {
            WorldScreen::partFrameLists[13] = part(PartFrameList::kLeg, 1, 101);
            WorldScreen::partFrameLists[12] = part(PartFrameList::kBody, 1, 102);
        }
        // Race, hair style and pose together choose the part ids and frames, so they are fixed
        // again for each case.
        MapTableScreen::race = 1;
        MapTableScreen::hairStyle = 0;
        s->pose = 0;
        WorldScreen::camX = 0;
        WorldScreen::camY = 200;   // the hero inside the 240-high canvas
        painter.clearRecords();
        s->paint(*Main::g);
        std::vector<int32_t> drawn;
        std::vector<engine::Rect> at;
        // Goes through the texture draws in painting order and notes the sheet each came from.
        // Draws from other textures, such as the background, are ignored.
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture))
            for (int32_t k = 0; k < 3; ++k)
                if (r.textureId == sheets[static_cast<size_t>(k)]->texture->id()) {
                    drawn.push_back(k);
                    at.push_back(r.screen);
                }
        EXPECT_EQ(drawn, c.sheets);
        // The position is checked when the head was drawn first, because at[0] belongs to the head
        // in those cases alone.
        if (!drawn.empty() && drawn[0] == 0) {
            // head row of frame 0: dx -13, 34 above the feet at (168, 350 + 45)
            const int32_t z = GraphicsContext::zoomLevel;
            // The frame's own offset of 2 is added to the row's -13: 168 - 13 + 2 = 157, times the
            // zoom because the painter records screen pixels.
            EXPECT_EQ(at[0].x, static_cast<float>((168 - 13 + 2) * z));
            // The frame offset 3 is added, and the camera's 200 subtracted: 350 + 45 + 3 - 34 -
            // 200 = 164 logical pixels from the top.
            EXPECT_EQ(at[0].y, static_cast<float>((350 + 45 + 3 - 34 - 200) * z));
        }
    }
}

}  // namespace
