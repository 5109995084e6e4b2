// The resource version exchange (-74) and the world-data tables (-87), both before the login.
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/ByteReader.h"
#include "device/FormatUtil.h"
#include "device/GameMath.h"
#include "device/RecordStore.h"
#include "device/SysUtil.h"
#include "gfx/GraphicsContext.h"
#include "handler/GameMessageHandler.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "screens/LoginScreen.h"
#include "screens/LogoScreen.h"
#include "screens/ServerListScreen.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"

namespace {

using Bytes = std::vector<int8_t>;
// The read-ahead limit given to mark() in onUpdateData, which later returns to that mark.
constexpr int32_t kMarkLimit = 100000;
// The world-data tables of -87, in the order they arrive.
constexpr const char* kDataRecords[] = {"LM_dart", "LM_arrow", "LM_effect", "LM_image", "LM_part", "LM_skill"};

RequestSender& requests() { return *RequestSender::getInstance(); }

// Stops with an exception when the screen is not there, so callers can use the reference without a
// test.
ServerListScreen& serverList() {
    if (!GameCanvas::serverListScreen) throw std::runtime_error("no server list screen");
    return *GameCanvas::serverListScreen;
}

void showServerListUnlessLogin() {
    // The first test matters when both pointers are null: they would compare equal and pass for an
    // open login screen.
    const bool loginCurrent = GameCanvas::currentScreen && GameCanvas::currentScreen == GameCanvas::loginScreen;
    if (!loginCurrent) serverList().switchToMe();
}

// The stored resource version counts only as a whole decimal number other than -1; anything
// else (missing, empty, not a number) means the resources are out of date.
bool resourcesCurrent(int32_t version) {
    const std::optional<std::string> stored = RecordStore::loadString("ResVersion");
    if (!stored || stored->empty()) return false;
    int32_t value = 0;
    const char* end = stored->data() + stored->size();
    // The end pointer shows whether the whole text was used. "12a" parses as 12 but stops before
    // the end, so it is refused; a number too large for the type comes back as an error.
    const auto [at, error] = std::from_chars(stored->data(), end, value);
    if (error != std::errc() || at != end) return false;
    // A stored -1 never counts as current, even if the server sends -1.
    return value != -1 && value == version;
}

void checkVersion(ByteReader& r) {
    const int32_t version = r.readInt();
    if (resourcesCurrent(version)) {
        SmallImageCache::loadBigImages();
        LogoScreen::logoImage = nullptr;
        ServerListScreen::dataReady = true;
        showServerListUnlessLogin();
    } else {
        // Data that is out of date is marked as not ready before the login is reset.
        ServerListScreen::dataReady = false;
        serverList().resetLogin();
    }
}

void beginDownload(ByteReader& r) {
    ServerListScreen::downloadText = UiText::downloading;
    // The total must arrive before the first file, since storeFile divides by it.
    ServerListScreen::downloadTotal = r.readShort();
    requests().requestResource(2);
}

// One file. The server's path names the record only through its last piece, and the record
// store's escaping keeps any name inside its own folder.
void storeFile(ByteReader& r) {
    GameMessageHandler::resourceUpdating = true;
    GameCanvas::endDialog();
    const int32_t received = ServerListScreen::downloadReceived;
    ServerListScreen::downloadReceived = received + 1;
    // A zero total would make the division below fail.
    if (ServerListScreen::downloadTotal == 0) throw std::domain_error("resource file before its total");
    // The count before this file is used, and the added 100 stands for the file itself: 3 received
    // earlier out of 8 gives 400 / 8 = 50 percent. The division drops fractions.
    ServerListScreen::downloadPercent = (received * 100 + 100) / ServerListScreen::downloadTotal;
    const std::vector<std::string> pieces = GameMath::split(r.readUTF(), "/", 0);
    // At zoom level 2, the path "img/a.png" is stored as "x2a.png", so each zoom level has its own
    // copies.
    const std::string name = "x" + std::to_string(GraphicsContext::zoomLevel) + pieces.back();
    const int32_t length = r.readInt();
    // Checked before the buffer is made: a negative length would turn into a huge size, and one
    // above the bytes left could not be filled.
    if (length < 0 || length > r.available()) throw std::length_error("resource file longer than its message");
    Bytes bytes(static_cast<size_t>(length));
    r.read(bytes, 0, length);
    RecordStore::saveData(name, bytes);
}

void finishDownload(ByteReader& r) {
    GameMessageHandler::resourceUpdating = false;
    // The version is saved only at the end of the download. If it breaks off earlier, the old
    // number stays stored, and the next version check still finds the resources out of date.
    RecordStore::saveString("ResVersion", std::to_string(r.readInt()));
    requests().requestResource(3);
    GameCanvas::endDialog();
    LogoScreen::logoImage = nullptr;
    SmallImageCache::loadBigImages();
    SysUtil::freeMemory();
    // These flags are set after the images are loaded, and the screen changes last.
    ServerListScreen::dataReady = true;
    ServerListScreen::downloadDone = true;
    WorldScreen::initHudMetrics();
    showServerListUnlessLogin();
}

void onResourceVersion(NetMessage& m) {
    // While messages are held, the whole message is dropped, before its type byte is read.
    if (ServerListScreen::holdResourceMessages) return;
    ByteReader& r = m.reader();
    switch (r.readByte()) {
    case 0: checkVersion(r); break;
    case 1: beginDownload(r); break;
    case 2: storeFile(r); break;
    case 3: finishDownload(r); break;
    default: break;
    }
}

void onUpdateData(NetMessage& m) {
    ByteReader& r = m.reader();
    // The mark is set before anything is read, so the reset below puts the reader back at the
    // start of the table data.
    r.mark(kMarkLimit);
    GameMessageHandler::readUpdateData(r, true);
    r.reset();
    // Runs only if readUpdateData did not throw, so a failed update leaves the earlier stored
    // version number.
    RecordStore::saveByte("LMdataVersion", WorldScreen::dataVersion);
    LoginScreen::pendingPartA = false;
    // The world-data step, if one is set, and the request that follows wait until all the versions
    // agree.
    if (GameMessageHandler::allVersionsEqual()) {
        if (GameMessageHandler::worldDataStep) GameMessageHandler::worldDataStep();
        requests().sendRequestEmpty();
    }
}

const MessageHandlerTable::Rows rows{{-74, &onResourceVersion}, {-87, &onUpdateData}};

}  // namespace

// With save false, only the version byte is read and the tables stay unread in the message. With
// save true, the six blocks are stored under their names in arrival order.
void GameMessageHandler::readUpdateData(ByteReader& r, bool save) {
    WorldScreen::dataVersion = r.readByte();
    if (!save) return;
    for (const char* record : kDataRecords) {
        std::optional<Bytes> block = FormatUtil::readByteArray(r);
        // A bad length ends the loop, since the start of the next block is then unknown. Blocks
        // saved before it stay saved.
        if (!block) throw std::length_error(std::string("bad length of ") + record);
        RecordStore::saveData(record, *block);
    }
    // Reached only once every table has been stored.
    RecordStore::deleteRecord("LMdata");
}
