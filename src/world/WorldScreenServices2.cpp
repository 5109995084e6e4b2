// The world screen's small services for the message handler: markers, the countdown, the
// running text, the letter effect, the boxes, character flags and the zone list.
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "device/GameMath.h"
#include "device/SysUtil.h"
#include "engine/Log.h"
#include "gfx/BitmapFont.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CountdownNotice.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/TransportAnimation.h"
#include "world/WorldScreen.h"
#include "world/objects/ByteIntPair.h"
#include "world/objects/IntPair.h"
#include "world/objects/chars/Char.h"

// Parallel lists: one index is one zone in all of them, so openUiZone resizes them together.
std::vector<int32_t> WorldScreen::zoneIds, WorldScreen::zoneStates, WorldScreen::zonePlayers,
    WorldScreen::zoneMaxPlayers, WorldScreen::zoneTopRanks, WorldScreen::zoneTopRanks2;
std::vector<std::string> WorldScreen::zoneTopNames, WorldScreen::zoneTopNames2;

// Only slots 0 and 1 are used. The result is false when both are busy, and the marker is then
// dropped.
bool WorldScreen::addMarker(int32_t x, int32_t y, int32_t dx) {
    // Must come before the slot test, which reads index 0.
    if (markerAge.size() < static_cast<size_t>(kMarkerSlots)) initMarkerArrays();
    const size_t slot = markerAge[0] == -1 ? 0 : 1;
    if (markerAge[slot] != -1) return false;
    markerAge[slot] = 0;
    markerDx[slot] = dx;
    markerX[slot] = x;
    markerY[slot] = y;
    return true;
}

void WorldScreen::startCountdown() {
    countdownSeconds = kCountdownSeconds;
    // Both marks start from a single clock reading, so they cannot differ at the start.
    countdownStart = countdownSecondMark = SysUtil::currentTimeMillis();
}

void WorldScreen::setRunningText(const std::string& text) {
    std::string queued = text;
    // Only the first text of a run sets the width and starts at the right edge; one arriving
    // during a run joins the queue without moving the text on screen.
    if (!runningTextOn) {
        // Measured before the leading "!" goes.
        runningTextWidth = BitmapFont::boldYellow ? BitmapFont::boldYellow->getWidth(text) : 0;
        runningTextX = GameCanvas::width;
        runningTextOn = true;
    }
    // A leading "!" also raises runningTextShown, which makes paint dim the world. "!Hello" is
    // queued as "Hello", while textPages keeps the text with its mark.
    if (!queued.empty() && queued[0] == '!') {
        queued.erase(0, 1);
        runningTextShown = true;
    }
    runningTexts.addElement(queued);
    // Drops the oldest page before adding, so a list within the limit never grows beyond
    // kTextPagesKept.
    if (static_cast<size_t>(textPages.size()) > kTextPagesKept - 1) textPages.removeElementAt(0);
    textPages.addElement({text, std::to_string(SysUtil::currentTimeMillis())});
}

// Sets up one entry per byte of the text, so a character that takes several bytes in UTF-8 fills
// several entries. Each begins with a random shown value and its byte as target.
void WorldScreen::setLetterEffect(const std::string& text, const std::string& result) {
    const size_t n = text.size();
    letterTarget.assign(n, 0);
    letterShown.assign(n, 0);
    // The delay starts at 1, unlike the other lists, which start at zero.
    letterDelay.assign(n, 1);
    letterExtra.assign(n, 0);
    letterTick.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        letterTarget[i] = static_cast<unsigned char>(text[i]);
        letterShown[i] = GameMath::random(0, 11);
    }
    letterResult = result;
    letterIndex = 0;
    letterLife = kLetterLife;
    letterSecondStart = letterNow = SysUtil::currentTimeMillis();
}

void WorldScreen::setInfoText(const std::string& text) {
    letterText = text;
    // Without the font the whole text becomes a single line, so letterTextLines is filled either
    // way.
    letterTextLines = BitmapFont::boldWhite ? BitmapFont::boldWhite->splitToWidth(text, 500)
                                            : std::vector<std::string>{text};
}

// A notice that is still up is replaced by the new one, and its question goes unanswered.
void WorldScreen::showCountdown(const std::string& text, std::shared_ptr<Command> first,
                                std::shared_ptr<Command> second) {
    countdown = std::make_shared<CountdownNotice>();
    countdown->show(text, std::move(first), std::move(second));
}

// Yes and no share one pair, because perform sends both numbers back with either answer.
void WorldScreen::showConfirm(const std::string& text, int32_t a, int32_t b) {
    const std::shared_ptr<IntPair> pair = std::make_shared<IntPair>(a, b);
    showCountdown(text, std::make_shared<Command>(UiText::yes, 12002, pair),
                  std::make_shared<Command>(UiText::no, 12003, pair));
}

// Kind 3 is accepted through action 2000 and kind 4 through 2005. Any other kind, or a character
// not in charList, shows nothing; closing only removes the notice.
void WorldScreen::showInviteDialog(int32_t charId, int32_t /*ignored*/, const std::string& text, int32_t kind) {
    const std::shared_ptr<Char> c = findCharacter(charId);
    if (!c || (kind != 3 && kind != 4)) return;
    showCountdown(text, std::make_shared<Command>(UiText::ok, kind == 4 ? 2005 : 2000, c),
                  std::make_shared<Command>(UiText::close, 2009, c));
}

// The character travels in the command, so the yes answer does not depend on the hero's focus.
void WorldScreen::confirmCharAction(int32_t charId) {
    const std::shared_ptr<Char> c = findCharacter(charId);
    if (!c) return;
    showCountdown(c->name + UiText::wantToTradeWith, std::make_shared<Command>(UiText::yes, 11114, c),
                  std::make_shared<Command>(UiText::no, 2009, c));
}

// Gives the character the icon that flagTable holds for this flag. If the table is empty or lacks
// the flag, it asks the server and leaves the icon unchanged for now.
void WorldScreen::setCharFlag(int32_t charId, int32_t flag) {
    auto ask = [flag] {
        if (const std::shared_ptr<RequestSender> sender = RequestSender::getInstance())
            sender->requestService(2, static_cast<int8_t>(flag));
    };
    if (flagTable.size() == 0) {
        ask();
        return;
    }
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // The hero is matched by id first, as findCharacter looks only in charList.
    const std::shared_ptr<Char> c = charId == hero->charId ? hero : findCharacter(charId);
    if (!c) return;
    bool found = false;
    for (int32_t i = 0; i < flagTable.size(); ++i) {
        const std::shared_ptr<ByteIntPair> entry = flagTable.elementAt(i);
        // Both sides are compared as unsigned bytes, so an entry stored as -1 matches a flag given
        // as 255. The loop does not stop at a match; if a flag is listed twice, the later entry
        // wins.
        if (entry && static_cast<uint8_t>(entry->flag) == static_cast<uint8_t>(flag)) {
            c->cflagIcon = entry->imageId;
            found = true;
        }
    }
    if (!found) ask();
}

void WorldScreen::openUiZone(NetMessage& message) {
    ChatPopup::notice = nullptr;
    try {
        ByteReader& r = message.reader();
        const int32_t n = r.readByte();
        // Thrown before any list is touched, so the previous zones stay in place and the panel
        // below opens with them.
        if (n < 0) throw std::invalid_argument("negative zone count " + std::to_string(n));
        const size_t count = static_cast<size_t>(n);
        // Everything is reset to defaults before reading. If the message ends early, the rows not
        // reached hold zeros and empty names instead of values from the last zone list.
        for (auto* v : {&zoneIds, &zoneStates, &zonePlayers, &zoneMaxPlayers, &zoneTopRanks, &zoneTopRanks2})
            v->assign(count, 0);
        zoneTopNames.assign(count, "");
        zoneTopNames2.assign(count, "");
        for (size_t i = 0; i < count; ++i) {
            zoneIds[i] = r.readByte();
            zoneStates[i] = r.readByte();
            zonePlayers[i] = r.readByte();
            zoneMaxPlayers[i] = r.readByte();
            // The two names and ranks follow only when this byte is 1. The reads must keep the
            // message's order, or each later zone is read from the wrong place.
            if (r.readByte() == 1) {
                zoneTopNames[i] = r.readUTF();
                zoneTopRanks[i] = r.readInt();
                zoneTopNames2[i] = r.readUTF();
                zoneTopRanks2[i] = r.readInt();
            }
        }
    } catch (const std::exception& e) {
        engine::log::write(std::string("Loi ham OPEN UIZONE ") + e.what());
    }
    // Reached after a failed read too, so the player still gets the panel with whatever was filled
    // in.
    if (const std::shared_ptr<GamePanel> panel = GameCanvas::panel) {
        panel->openZoneList();
        panel->show();
    }
}

// A null entry is a free slot. A bag with no slots at all counts as filled.
bool WorldScreen::isAllSlotsFilled() {
    for (const std::shared_ptr<ItemInstance>& item : Char::getMyChar()->bagItems) {
        if (!item) return false;
    }
    return true;
}

bool WorldScreen::isMapAbove62() { return TileMap::mapId > 62; }

// Both ends count: map 62 belongs here, and 63 is the first one isMapAbove62 accepts.
bool WorldScreen::isMapRange53to62() { return TileMap::mapId >= 53 && TileMap::mapId <= 62; }
