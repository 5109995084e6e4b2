/*
 * Keeps the player's race, hair style and focused row in static fields that input, painting and
 * the create request share. getInstance builds the screen once, and its constructor reads the
 * three home maps into BackgroundTables. switchToMe then picks a random look and selectRaceMap
 * copies the matching map into TileMap, which paint draws behind the preview hero. After that a
 * race change has to go through selectRaceMap too, or the hero would stand in another race's map.
 * paintRows also sets the row positions, and perform turns the commands into a creation request or
 * a way back to the server list.
 */
#include "world/MapTableScreen.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "device/GameMath.h"
#include "device/MainPlatform.h"
#include "device/NoOpHooks.h"
#include "device/TextUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/DrawConstants.h"
#include "gfx/ErrorLog.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "gfx/ResourceBytesLoader.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "ui/NativeKeyboard.h"
#include "ui/SoftKeyBar.h"
#include "ui/TextField.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "ui/WeakListener.h"
#include "world/BackgroundTables.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectData.h"
#include "world/objects/effects/PartFrameList.h"

std::shared_ptr<MapTableScreen> MapTableScreen::instance;
bool MapTableScreen::returnFlag = false;
std::shared_ptr<TextField> MapTableScreen::nameField;
int32_t MapTableScreen::race = 1;
int32_t MapTableScreen::hairStyle = 0;
int32_t MapTableScreen::focusRow = 0;

namespace {

constexpr int32_t kTopLeft = 0;
// Three buttons of 78 fill the tap width: 3 * 78 = 234. updateKey divides by the gap to find the
// button, so change both together.
constexpr int32_t kTapWidth = 234, kButtonGap = 78;

bool keyboardOpen() { return TextField::nativeKeyboard && TextField::nativeKeyboard->active; }

// Picks the key slot for the platform, since desktop and phone keep their direction keys at
// different indexes of keysPressed.
int32_t key(int32_t desktop, int32_t phone) { return MainPlatform::isPC ? desktop : phone; }

// Reads and clears the press in one step, so it acts once and GameScreen::updateKey, which runs
// later, no longer sees it.
bool takeKey(int32_t code) {
    bool& k = GameCanvas::keysPressed[static_cast<size_t>(code)];
    const bool was = k;
    k = false;
    return was;
}

// Adding 3 first keeps a step below zero in range: -1 gives 2, and 3 gives 0.
int32_t wrap3(int32_t v) { return (v + 3) % 3; }

std::shared_ptr<Image> loadSceneryImage(int16_t imageId) {
    const std::string name = "/mapBackGround/" + std::to_string(imageId) + ".png";
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (std::shared_ptr<Image> image = GameCanvas::loadImage(name)) return image;
            break;
        } catch (const std::exception&) {
            // tried once more
        }
    }
    RequestSender::getInstance()->requestCommandNeg32(imageId);
    return Image::createFromRgb({0}, 1, 1, false);
}

}  // namespace

// Construction takes two steps because build needs a shared_ptr to the screen. instance is set
// last, so if build throws it stays empty and the next call starts again.
std::shared_ptr<MapTableScreen> MapTableScreen::getInstance() {
    if (!instance) {
        auto screen = std::make_shared<MapTableScreen>();
        screen->build();
        instance = screen;
    }
    return instance;
}

MapTableScreen::MapTableScreen() {
    // Failure to read the maps is logged and the screen still opens. A throw from loadCreationMaps
    // also skips the scenery lists, but slots filled before it keep their maps.
    try {
        if (!GameCanvas::lowGraphics) loadCreationMaps(creationMapIds);
        loadCreationMapTables(creationMapIds);
    } catch (const std::exception& e) {
        NoOpHooks::logTrace(std::string("Tao char loi ") + e.what());
    }
    const int32_t W = GameCanvas::width;
    if (W <= 200) {
        // The position is assigned after placePopupBox so that these values stand. A width of 176
        // gives popupX (176 - 128) / 2 = 24.
        WorldScreen::placePopupBox(128, 100);
        WorldScreen::popupY = 10;
        WorldScreen::popupX = (W - 128) / 2;
        // The two shifts cancel out where paint draws the hero: 350 + 45 and 365 + 30 are both
        // 395. What moves is the point given to initLayout, and the hero inside the small popup,
        // which uses previewYOffset alone.
        previewY += 15;
        previewYOffset -= 15;
    }
    race = 1;
    hairStyle = 0;
}

// The screen holds its commands and they refer back to it, so the link back is weak to avoid an
// ownership cycle. shared_from_this needs an existing owner, which rules out calling this from the
// constructor.
std::shared_ptr<ActionListener> MapTableScreen::listener() {
    return std::make_shared<WeakListener<MapTableScreen>>(std::static_pointer_cast<MapTableScreen>(shared_from_this()));
}

// The commands need the screen owned before they can name it.
void MapTableScreen::build() {
    const int32_t W = GameCanvas::width;
    const bool small = W < 200;
    nameField = std::make_shared<TextField>();
    nameField->w = small ? 60 : 160;   // the login screen's account field on these screens
    // the standard field height is the large bold font's line height + 8
    nameField->h = GameScreen::rowHeight + 2;
    if (small) {
        nameField->x = WorldScreen::popupX + 45;
        nameField->y = WorldScreen::popupY + 12;
    } else {
        nameField->x = W / 2 - nameField->w / 2;
        nameField->y = 35;
    }
    nameField->setFocus(!GameCanvas::isTouch);
    nameField->setInputMode(TextField::INPUT_ANY);
    nameField->hint = UiText::characterName;
    center = std::make_shared<Command>(UiText::newCharacter, listener(), kCreate, std::any{});
    left = std::make_shared<Command>(UiText::back, listener(), kBack, std::any{});
    // The clear command sits on the right soft key while the name row has focus; updateKey removes
    // it on the other rows and puts it back.
    if (!GameCanvas::isTouch) right = nameField->clearCommand;
    // Remembers the built position because paintRows rewrites nameField->y on each pass through
    // the large layout, and on a PC restores it from here.
    fieldY = nameField->y;
}

// A map resource is its width, its height, then one value per tile, row lengths given by the
// width. Slot i belongs to race i. A slot is written after its whole grid has been read, so a
// throw leaves that slot as it was and the earlier ones filled.
void MapTableScreen::loadCreationMaps(const std::array<int32_t, 3>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::string path = "/mymap/" + std::to_string(ids[i]);
        const std::shared_ptr<ResourceBytesLoader> in = ErrorLog::loadResource(path);
        if (!in) throw std::runtime_error("no creation map " + path);
        const int32_t wide = in->read();
        const int32_t high = in->read();
        // This is what remains after the two size values. The grid takes this length, so anything
        // beyond wide * high stays zero.
        const int32_t length = in->available();
        if (length < wide * high) throw std::runtime_error("creation map too short " + path);
        std::vector<int32_t> grid(static_cast<size_t>(length), 0);
        for (int32_t k = 0; k < wide * high; ++k) grid[static_cast<size_t>(k)] = in->read();
        BackgroundTables::tilesWide[i] = wide;
        BackgroundTables::tilesHigh[i] = high;
        // Has to come before the move below, which gives the grid's contents away and with them
        // the size needed here.
        BackgroundTables::tileTypes[i].assign(grid.size(), 0);
        BackgroundTables::tiles[i] = std::move(grid);
        // A tile is 24 pixels square, so a map of 30 by 10 tiles measures 720 by 240.
        BackgroundTables::pixelWidth[i] = 24 * wide;
        BackgroundTables::pixelHeight[i] = 24 * high;
    }
}

// Reads a count and then three shorts per item: template id, column and row. Errors are caught
// here, so a bad list costs scenery but not the grids already loaded; items read before the error
// stay, and the remaining lists are not read.
void MapTableScreen::loadCreationMapTables(const std::array<int32_t, 3>& ids) {
    if (GameCanvas::lowGraphics) return;
    try {
        for (size_t i = 0; i < ids.size(); ++i) {
            const std::string path = "/mymap/mapTable" + std::to_string(ids[i]);
            // Emptied first so that loading again does not double the scenery.
            BackgroundTables::effects[i].clear();
            const std::shared_ptr<ResourceBytesLoader> in = ErrorLog::loadResource(path);
            if (!in) throw std::runtime_error("no scenery list " + path);
            const int16_t n = in->readShort();
            for (int32_t j = 0; j < n; ++j) {
                const int16_t id = in->readShort();
                const int16_t column = in->readShort();
                const int16_t row = in->readShort();
                const std::shared_ptr<EffectData> item = EffectData::fromTemplate(id, column, row);
                // An id without a template is skipped after all three of its shorts are read,
                // which keeps the stream in step for the next item.
                if (!item) continue;
                item->useImage(loadSceneryImage);
                BackgroundTables::effects[i].push_back(item);
            }
        }
    } catch (const std::exception& e) {
        NoOpHooks::logTrace(std::string("LOI TAI loadMapTableFromResource") + e.what());
    }
}

// When the slot is empty TileMap keeps whatever map it had, and the race choice itself still
// stands.
void MapTableScreen::selectRaceMap() {
    if (!BackgroundTables::hasMap(race)) return;
    const size_t r = static_cast<size_t>(race);
    TileMap::tiles = BackgroundTables::tiles[r];
    // a copy: world code that sets tile flags must not reach the stored map
    TileMap::tileTypes = BackgroundTables::tileTypes[r];
    TileMap::pixelWidth = BackgroundTables::pixelWidth[r];
    TileMap::pixelHeight = BackgroundTables::pixelHeight[r];
    TileMap::tilesWide = BackgroundTables::tilesWide[r];
    TileMap::tilesHigh = BackgroundTables::tilesHigh[r];
    // The table holds the tile set minus one, which is also the backdrop type: race 1 gives tile
    // set 5 and backdrop 4. The new id must be in place before loadTileImagesIfChanged, which
    // takes no argument.
    TileMap::tileSetId = raceTileSets[r] + 1;
    TileMap::loadTileImagesIfChanged();
    GameCanvas::loadBackdrop(raceTileSets[r]);
    WorldScreen::initLayout(previewX, previewY);
}

void MapTableScreen::switchToMe() {
    LoginScreen::isLoggingIn = false;
    if (GameCanvas::menu) GameCanvas::menu->showing = false;
    GameCanvas::endDialog();
    GameScreen::switchToMe();
    race = GameMath::random(0, 3);
    hairStyle = GameMath::random(0, 3);
    // Needs the race drawn just above. loadingMap is cleared after it because paint draws nothing
    // while that flag is set, so the first frame already shows the chosen map.
    selectRaceMap();
    Char::loadingMap = false;
    if (nameField) nameField->setFocus(true);
}

void MapTableScreen::update() {
    // The tick runs from 0 to 30 and starts over. Pose 0 shows on ticks 0 to 4, 15 to 19 and 30,
    // pose 1 on the rest.
    animTick = animTick + 1 > 30 ? 0 : animTick + 1;
    pose = animTick % 15 > 4 ? 1 : 0;
    if (nameField) {
        nameField->update();
        // Repeated on each update, so the field cannot keep the focus while the race or hair row
        // is selected.
        if (focusRow != 0) nameField->setFocus(false);
    }
}

void MapTableScreen::keyPress(int32_t keyCode) {
    if (nameField) nameField->keyPressed(keyCode);
}

// Up and down are taken first, then the left and right keys act on the row that is now focused. On
// the name row they are left untaken. Taps come next and may change the row again, and the base
// class handles what is left before all key state is cleared.
void MapTableScreen::updateKey() {
    const int32_t up = key(21, 2), down = key(22, 8), leftKey = key(23, 4), rightKey = key(24, 6);
    if (takeKey(up)) focusRow = focusRow == 0 ? 2 : focusRow - 1;
    if (takeKey(down)) focusRow = focusRow == 2 ? 0 : focusRow + 1;
    if (focusRow == 0) {
        if (!GameCanvas::isTouch && nameField) right = nameField->clearCommand;
        if (nameField) nameField->update();
    } else if (focusRow == 1) {
        right = nullptr;
        int32_t step = 0;
        if (takeKey(leftKey)) step = -1;
        if (takeKey(rightKey)) step = 1;
        // The map is switched on an actual step, not on each pass. The hair row below needs no
        // such call, since hair changes just the hero's head.
        if (step != 0) {
            race = wrap3(race + step);
            selectRaceMap();
        }
    } else {
        right = nullptr;
        if (takeKey(leftKey)) hairStyle = wrap3(hairStyle - 1);
        if (takeKey(rightKey)) hairStyle = wrap3(hairStyle + 1);
    }
    if (GameCanvas::pointerUp) {
        const int32_t W = GameCanvas::width, H = GameCanvas::height;
        const int32_t cx = W / 2 - 117;
        const bool wide = W > H;
        // Turns the tap into a column. With a width of 320, cx is 43, so a tap at x 150 gives 107
        // / 78 = 1, the middle button. The clamp covers the right edge, where 234 / 78 would give
        // 3.
        const auto pick = [cx]() { return std::clamp((GameCanvas::pointerX - cx) / kButtonGap, 0, 2); };
        // The name band runs from y 15 to 95 and overlaps the top of the race band; being tested
        // first, it wins there.
        if (GameCanvas::isPointerHoldIn(cx, 15, kTapWidth, 80)) {
            focusRow = 0;
            if (nameField) nameField->setFocus(true);
        } else if (wide ? GameCanvas::isPointerHoldIn(cx, 70, kTapWidth, 45)
                        : GameCanvas::isPointerHoldIn(cx, 80, kTapWidth, 65)) {
            focusRow = 1;
            const int32_t chosen = pick();
            if (chosen != race) {
                race = chosen;
                selectRaceMap();
            }
        } else if (wide ? GameCanvas::isPointerHoldIn(cx, 115, kTapWidth, 65)
                        : GameCanvas::isPointerHoldIn(cx, 145, kTapWidth, 65)) {
            focusRow = 2;
            hairStyle = pick();
        }
    }
    // While the native keyboard is open the base class gets no input, matching paint, which leaves
    // out the base class's drawing then.
    if (!keyboardOpen()) GameScreen::updateKey();
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
}

// Draws head, legs and body in that order, so later parts cover earlier ones. Race 1 with hair 2
// gives parts 32, 13 and 12. The order must match the rows of Char::partOffsets, whose dy counts
// upwards and is therefore subtracted. A part without a frame is skipped and the others are still
// drawn.
void MapTableScreen::paintHero(GraphicsContext& g, int32_t x, int32_t y, int32_t heroPose) {
    const size_t r = static_cast<size_t>(std::clamp(race, 0, 2));
    const size_t h = static_cast<size_t>(std::clamp(hairStyle, 0, 2));
    const std::array<int32_t, 3> parts{headIds[r][h], legIds[r], bodyIds[r]};
    const auto& rows = Char::partOffsets[static_cast<size_t>(heroPose == 1 ? 1 : 0)];
    for (size_t k = 0; k < 3; ++k) {
        const auto& e = rows[k];
        const std::shared_ptr<PartFrame>& f = Char::partFrame(parts[k], e.index);
        if (!f) continue;
        SmallImageCache::drawSmallImage(g, f->imageId, x + e.dx + f->dx, y + f->dy - e.dy, 0, kTopLeft);
    }
}

// paint asks for layer 1 behind the tiles and layer 3 in front of the hero; items on other layers
// do not appear here. An imageId of -1 marks an item with no image to draw.
void MapTableScreen::paintScenery(GraphicsContext& g, int32_t layer) {
    if (GameCanvas::lowGraphics) return;
    for (const std::shared_ptr<EffectData>& e : BackgroundTables::effects[static_cast<size_t>(std::clamp(race, 0, 2))])
        if (e && e->layer == layer && e->imageId != -1) e->paint(g);
}

void MapTableScreen::paint(GraphicsContext& g) {
    if (Char::loadingMap) return;
    GameCanvas::paintBackdrop(g);
    // From here to the opposite translate, positions are in map coordinates. Both calls must use
    // the same camera values, or the rows and the name field would be drawn out of place.
    g.translate(-WorldScreen::camX, -WorldScreen::camY);
    paintScenery(g, 1);
    TileMap::paint(g);
    g.drawImage(TileMap::imgShadow, previewX, previewY + previewYOffset, DrawConstants::VCENTER_HCENTER);
    paintHero(g, previewX, previewY + previewYOffset, pose);
    paintScenery(g, 3);
    g.translate(WorldScreen::camX, WorldScreen::camY);
    // Runs before the field is painted because it may move the field for this frame.
    paintRows(g);
    if (nameField) nameField->paint(g);
    // Opens the clip to the whole canvas again, so the server line is not cut by a clip set during
    // earlier painting.
    g.setClip(0, 0, GameCanvas::width, GameCanvas::height);
    if (BitmapFont::boldWhite)
        BitmapFont::boldWhite->drawString(g, UiText::server + " " + LoginScreen::serverName, 5, 5, BitmapFont::LEFT);
    if (!keyboardOpen()) GameScreen::paint(g);
}

namespace {

// An index outside the list gives an empty text instead of a bad read. The empty string is static,
// so the returned reference stays valid.
const std::string& listAt(const TextList& list, int32_t i) {
    static const std::string none;
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : none;
}

const std::string& hairName(int32_t r, int32_t h) {
    static const std::string none;
    const TextTable& t = UiText::hairStyleNames;
    return r >= 0 && static_cast<size_t>(r) < t.size() ? listAt(t[static_cast<size_t>(r)], h) : none;
}

void label(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t align) {
    if (BitmapFont::boldBrown) BitmapFont::boldBrown->drawString(g, text, x, y, align);
}

}  // namespace

// Has two layouts: below a width of 200 a popup box with three labelled lines, otherwise two rows
// of three buttons. The larger one also recomputes raceRowY, rowGap and the name field's y as it
// draws.
void MapTableScreen::paintRows(GraphicsContext& g) {
    const int32_t W = GameCanvas::width, H = GameCanvas::height;
    const bool w128 = W == 128;
    // The arrows shift by one pixel on three ticks out of seven, those with remainder 4, 5 or 6.
    const int32_t blink = GameCanvas::gameTick % 7 > 3 ? 1 : 0;
    const int32_t px = WorldScreen::popupX, py = WorldScreen::popupY;
    if (W < 200) {
        SoftKeyBar::paintBox(px, py, WorldScreen::popupWidth, WorldScreen::popupHeight, g);
        paintHero(g, W / 2, (w128 ? 90 : 120) + py + previewYOffset, 0);
        // The lines sit 30 apart, or 20 at a width of 128. Labels are drawn 5 higher, at 30, 60
        // and 90 or at 30, 50 and 70, which is where the race and hair values below are placed.
        int32_t u = 35;
        for (int32_t row = 0; row < 3; ++row) {
            label(g, listAt(UiText::createCharRowLabels, row), px + 20, py + u - 5, BitmapFont::LEFT);
            if (row == focusRow) {
                g.drawRegion(WorldScreen::imgNpcArrow, 0, 0, 13, 16, 2, px + 10 + blink, py + u,
                             DrawConstants::VCENTER_HCENTER);
                g.drawRegion(WorldScreen::imgNpcArrow, 0, 0, 13, 16, 0, px + WorldScreen::popupWidth - 10 - blink,
                             py + u, DrawConstants::VCENTER_HCENTER);
            }
            u += w128 ? 20 : 30;
        }
        label(g, listAt(UiText::raceNameList, race), px + 70, py + (w128 ? 50 : 60), BitmapFont::LEFT);
        label(g, hairName(race, hairStyle), px + 55, py + (w128 ? 70 : 90), BitmapFont::LEFT);
        return;
    }
    const bool wide = W > H;
    raceRowY = wide ? 100 : 110;
    rowGap = wide ? 45 : 60;
    // On a wide phone canvas with a shifted drawing origin, the rows are placed from the popup's
    // top and the body part's own offset, and packed closer at 35.
    if (!MainPlatform::isPC && GraphicsContext::yOffset != 0 && wide) {
        const size_t r = static_cast<size_t>(std::clamp(race, 0, 2));
        const std::shared_ptr<PartFrame>& body = Char::partFrame(bodyIds[r], Char::partOffsets[0][2].index);
        raceRowY = py + (body ? body->dy : 0) + previewYOffset + (w128 ? 75 : 105);
        rowGap = 35;
    }
    if (nameField)
        nameField->y = MainPlatform::isPC ? fieldY : raceRowY - rowGap - nameField->h + 5;
    // Row numbers match focusRow, 1 for race and 2 for hair. At a width of 320 the buttons are
    // centred on 82, 160 and 238, the middles of the columns that updateKey computes.
    for (int32_t row = 1; row <= 2; ++row) {
        const int32_t y = raceRowY + (row - 1) * rowGap;
        const int32_t chosen = row == 1 ? race : hairStyle;
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t x = W / 2 + (k - 1) * kButtonGap;
            g.drawImage(k == chosen ? WorldScreen::imgButtonLFocus : WorldScreen::imgButtonL, x, y,
                        DrawConstants::VCENTER_HCENTER);
            label(g, row == 1 ? listAt(UiText::raceNameList, k) : hairName(race, k), x, y - 5, BitmapFont::CENTER);
        }
        if (row == focusRow)
            g.drawRegion(WorldScreen::imgNpcArrow, 0, 0, 13, 16, 4, W / 2 + (chosen - 1) * kButtonGap,
                         y - 20 + blink, DrawConstants::VCENTER_HCENTER);
    }
}

void MapTableScreen::perform(int32_t actionId, const std::any& /*param*/) {
    switch (actionId) {
        case kCreate: {
            const std::string name = nameField ? nameField->text : std::string();
            // The length is counted in UTF-16 units, not bytes, so an accented letter in one unit
            // counts once. Empty is tested first to get its own message; lengths 5 to 15 are
            // accepted, both ends included.
            const int32_t n = TextUtil::utf16Length(name);
            if (n == 0) {
                GameCanvas::showMessageDialog(UiText::didntEnterCharacterName);
            } else if (n < kMinNameLength) {
                GameCanvas::showMessageDialog(UiText::characterNameCanNot);
            } else if (n > kMaxNameLength) {
                GameCanvas::showMessageDialog(UiText::characterNameCanNot2);
            } else {
                TopNotice::showNotice();
                const size_t r = static_cast<size_t>(std::clamp(race, 0, 2));
                const size_t h = static_cast<size_t>(std::clamp(hairStyle, 0, 2));
                // The request carries the head's part id, not the hair index: race 0 with hair 1
                // sends 30.
                RequestSender::getInstance()->requestCommandNeg28(name, race, headIds[r][h]);
            }
            break;
        }
        case kBack:
            // A guest is asked before leaving. Both answers are commands that come back to this
            // method, as kLeaveAccount or kStay, and the session stays open until the first is
            // chosen.
            if (GameCanvas::loginScreen && GameCanvas::loginScreen->isGuest) {
                GameCanvas::showYesNoDialog(UiText::willLostAccountForever,
                                            std::make_shared<Command>(UiText::yes, listener(), kLeaveAccount, std::any{}),
                                            std::make_shared<Command>(UiText::no, listener(), kStay, std::any{}));
            } else {
                GameCanvas::session(true).close();
                if (GameCanvas::serverListScreen) GameCanvas::serverListScreen->switchToMe();
            }
            break;
        case kLeaveAccount:
            GameCanvas::session(true).close();
            // Unlike the direct way back above, this path starts from the question dialog, which
            // has to be closed too.
            GameCanvas::endDialog();
            if (GameCanvas::serverListScreen) GameCanvas::serverListScreen->switchToMe();
            break;
        case kStay:
            GameCanvas::endDialog();
            break;
        default:
            break;
    }
}
