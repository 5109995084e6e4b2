// System commands: account form, server switch and relogin, adverts, notices, input forms,
// echoes, world events, image sources and the server's own records.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "device/SysUtil.h"
#include "gfx/ImageSource.h"
#include "handler/CountedRead.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "net/Session_ME.h"
#include "screens/AccountInfoScreen.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "screens/TitleListScreen.h"
#include "screens/TravelScreen.h"
#include "ui/ChatInput.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/TextField.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"

namespace {

constexpr int32_t kWorldEffectEvent = 100;
constexpr int32_t kHarvestEvent = 101;
constexpr int32_t kShortestImageSourceBytes = 3;   // an empty name's length, the version

// The four lists are read in parallel by one index, so the shortest sets the limit: with five
// hosts but four names, index 4 is refused. The negative test must come first, because the cast
// would turn -1 into a huge size_t.
bool isServerIndex(int32_t index) {
    if (index < 0) return false;
    const auto i = static_cast<size_t>(index);
    return i < ServerListScreen::serverHosts.size() && i < ServerListScreen::serverPorts.size() &&
           i < ServerListScreen::serverNames.size() && i < ServerListScreen::serverLanguages.size();
}

// The stored password goes out only to a server of the client's own table: the relogin order
// may come from any peer the session was pointed at.
bool mainSessionOnServerTable() {
    // Without a connection there is no peer to compare with the table, so the answer is no before
    // the session is asked for.
    if (!Session_ME::connected) return false;
    const std::shared_ptr<Session_ME> session = Session_ME::getInstance();
    return ServerListScreen::isTableEntry(session->host(), session->port());
}

// 42
void accountInfoForm(NetMessage& message) {
    const int8_t mode = message.reader().readByte();
    GameCanvas::endDialog();
    LoginScreen::isLoggingIn = false;
    Char::loadingMap = false;
    // A later form keeps its texts; only the first message's byte counts.
    if (!GameCanvas::accountScreen) GameCanvas::accountScreen = std::make_shared<AccountInfoScreen>(mode);
    // Also runs when the form already exists, so a repeated message brings the same form back to
    // the front.
    GameCanvas::accountScreen->switchToMe();
}

// 48: an index outside the table changes nothing.
void switchServer(NetMessage& message) {
    const int8_t index = message.reader().readByte();
    // Thrown before any state changes, so a bad index leaves the selection, the session and the
    // open dialog as they were. The byte is signed, so a sent 200 arrives as -56 and is refused
    // too.
    if (!isServerIndex(index)) throw std::out_of_range("SWITCH SERVER " + std::to_string(index));
    ServerListScreen::selectedServer = index;
    GameCanvas::resetToLoginScreen(GameCanvas::serverListScreen);
    GameCanvas::session(true).close();
    GameCanvas::endDialog();
    ServerListScreen::reconnectTicks = 0;
    // Set together with the zeroed tick count, after the old session has been closed, so the
    // reconnect count starts from the beginning for the newly selected server.
    ServerListScreen::autoReconnect = true;
}

// 93
void runningText(NetMessage& message) { WorldScreen::setRunningText(message.reader().readUTF()); }

// 114: what was read before the payload ended stays.
void advertSettings(NetMessage& message) {
    ByteReader& r = message.reader();
    // The fields are assigned one at a time: a payload that ends after the first byte leaves a new
    // adEnabled beside the old adInterval. The leading string is read only to move the reader past
    // it.
    try {
        r.readUTF();
        SysUtil::adEnabled = r.readByte();
        SysUtil::adInterval = r.readByte();
    } catch (const std::exception&) {
    }
}

// 121
void showAd(NetMessage& message) {
    ByteReader& r = message.reader();
    SysUtil::adPublicId = r.readUTF();
    SysUtil::adExtra = r.readUTF();
    SysUtil::onHook4();
}

// 122
void reloginWait(NetMessage& message) {
    LoginScreen::waitSeconds = message.reader().readShort();
    // One clock reading goes into both fields, so they start out exactly equal; two separate calls
    // could differ by a millisecond or more.
    LoginScreen::reloginTick = LoginScreen::reloginStart = SysUtil::currentTimeMillis();
    GameCanvas::endDialog();
}

// -126
void spinText(NetMessage& message) {
    ByteReader& r = message.reader();
    const int8_t kind = r.readByte();
    if (kind == 1) {
        // Skipped to bring the reader to the two strings; without this read the string length
        // would be taken from the wrong byte.
        r.readByte();
        // Both strings go into locals because the order in which function arguments are evaluated
        // is unspecified; reading them inside the call could swap letters and caption.
        const std::string letters = r.readUTF();
        const std::string caption = r.readUTF();
        WorldScreen::getInstance()->setLetterEffect(letters, caption);
    } else if (kind == 0) {
        WorldScreen::getInstance()->setInfoText(r.readUTF());
    }
}

// The text-field mode of a form field's mode byte: numeric, free text, password.
std::optional<int32_t> fieldInputMode(int8_t mode) {
    // The first two numbers cross over: form mode 0 becomes input mode 1 and form mode 1 becomes
    // 0, while 2 stays 2. An unknown mode gives no value, which tells the caller to leave the
    // field as it is.
    switch (mode) {
        case 0: return 1;
        case 1: return 0;
        case 2: return 2;
        default: return std::nullopt;
    }
}

// -125
void inputForm(NetMessage& message) {
    ByteReader& r = message.reader();
    ChatInput::getInstance()->isShown = false;
    const std::string title = r.readUTF();
    // Each field is at least its text's length and its mode.
    const int32_t count = counted::checkedCount(r, r.readByte(), 3, "input form field");
    const std::shared_ptr<TitleListScreen> form = TitleListScreen::getInstance();
    // Must come before the loop, which fills entries of form->fields by index. If show provided
    // fewer than count fields, at() would throw instead of writing past the end.
    form->show(count, title);
    for (int32_t i = 0; i < count; ++i) {
        TextField& field = *form->fields.at(static_cast<size_t>(i));
        field.hint = r.readUTF();
        // Read even when the mode turns out to be unknown, so that the next field's text starts at
        // the right byte.
        const int8_t mode = r.readByte();
        if (const std::optional<int32_t> inputMode = fieldInputMode(mode)) field.setInputMode(*inputMode);
    }
}

// -121
void echoA(NetMessage&) { RequestSender::getInstance()->requestCommandNeg121(); }

// -120
void echoB(NetMessage&) { RequestSender::getInstance()->requestCommandNeg120(); }

// -117
void worldEvent(NetMessage& message) {
    // Every kind restarts the tick count and is stored as eventKind. Kind 100 also turns eventOn
    // on and kind 101 sets the harvest flag; no kind clears either flag here.
    const int8_t kind = message.reader().readByte();
    const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
    world->eventTicks = 0;
    world->eventKind = kind;
    if (kind == kWorldEffectEvent) world->eventOn = true;
    if (kind == kHarvestEvent) Npc::harvestEvent = true;
}

// -116
void autoFightPermit(NetMessage& message) { WorldScreen::autoFightAllowed = message.reader().readByte() == 1; }

// -111: a negative count, or more entries than the message can hold, ends it before the
// stored list is compared or replaced.
void imageSources(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t count = counted::checkedCount(r, r.readShort(), kShortestImageSourceBytes, "image source");
    // The old list is dropped only after the count has passed. If a later entry cannot be read,
    // the list keeps the entries before it, and the request and the save below are not reached.
    ImageSource::serverList = Vector<std::shared_ptr<ImageSource>>();
    for (int32_t i = 0; i < count; ++i) {
        std::string name = r.readUTF();
        const int8_t version = r.readByte();
        ImageSource::serverList.addElement(std::make_shared<ImageSource>(std::move(name), version));
    }
    // Both calls need the finished list, so they stay after the loop.
    ImageSource::requestChanged();
    ImageSource::save();
}

// -110: records named by the decimal id; the store escapes the name into a file name.
void serverData(NetMessage& message) {
    // Kind 0 stores bytes under an id and sends no answer; kind 1 looks an id up and sends back
    // what is stored. Other kinds do nothing.
    ByteReader& r = message.reader();
    const int8_t kind = r.readByte();
    if (kind == 0) {
        const int32_t id = r.readInt();
        // The length is checked against the payload before the buffer is allocated, and as a short
        // it cannot exceed 32767. A length of 0 skips the read but still saves an empty record
        // under the id.
        const int32_t length = counted::checkedCount(r, r.readShort(), 1, "server data");
        RecordStore::Bytes bytes(static_cast<size_t>(length));
        if (length > 0) r.read(bytes, 0, length);
        RecordStore::saveData(std::to_string(id), bytes);
    } else if (kind == 1) {
        const int32_t id = r.readInt();
        if (std::optional<RecordStore::Bytes> bytes = RecordStore::loadData(std::to_string(id))) {
            RequestSender::getInstance()->sendServerData(1, id, bytes);
        } else {
            // A missing record is still answered, with id -1 and no bytes, so the server can tell
            // it from a found one, which carries the requested id.
            RequestSender::getInstance()->sendServerData(1, -1, std::nullopt);
        }
    }
}

// -105
void travel(NetMessage& message) {
    ByteReader& r = message.reader();
    const int16_t duration = r.readShort();
    const int8_t vehicle = r.readByte();
    const std::shared_ptr<TravelScreen> screen = TravelScreen::getInstance();
    // The screen is a shared instance that may hold an earlier trip's values, so elapsed time and
    // the second mark are reset along with the new duration, before the screen is shown.
    screen->elapsedSeconds = 0;
    screen->durationSeconds = duration;
    screen->secondMark = SysUtil::currentTimeMillis();
    screen->vehicle = vehicle;
    screen->switchToMe();
}

// -102: only towards a server of the table; elsewhere the player logs in from the form.
void autoRelogin(NetMessage& message) {
    // Any byte other than 1 ends the handler before the saved account and password are loaded.
    if (message.reader().readByte() != 1) return;
    if (!mainSessionOnServerTable()) return;
    if (GameCanvas::loginScreen) GameCanvas::loginScreen->isGuest = false;
    // A value that was never saved becomes an empty string, so the login request is sent even
    // then.
    const std::string account = RecordStore::loadString("acc").value_or("");
    const std::string password = RecordStore::loadString("pass").value_or("");
    // The last argument is 0 for this login with a saved account and 1 in newAccountLogin; it
    // matches the isGuest value each of them sets.
    RequestSender::getInstance()->login(account, password, GameApp::version, 0);
    LoginScreen::isLoggingIn = true;
}

// -101
void newAccountLogin(NetMessage& message) {
    if (GameCanvas::loginScreen) GameCanvas::loginScreen->isGuest = true;
    // Connecting comes first because both requests below need a session to go out on.
    GameCanvas::connectToServer();
    const std::string account = message.reader().readUTF();
    // The key ends in the selected server's index, so each server keeps its own account: with
    // server 2 selected, the name is stored under "userAo2". A later message for the same server
    // uses the same key.
    RecordStore::saveString("userAo" + std::to_string(ServerListScreen::selectedServer), account);
    // Sent ahead of the login; keep this order when adding requests here.
    RequestSender::getInstance()->sendClientInfo();
    RequestSender::getInstance()->login(account, "", GameApp::version, 1);
}

// -89
void cornerBadge(NetMessage& message) { GameCanvas::showAgeBadge = message.reader().readByte() == 1; }

// The handlers have internal linkage and are reached only through these rows, so a new one does
// nothing until it is listed. The keys are signed bytes: command 130 on the wire is written as
// -126.
const MessageHandlerTable::Rows rows{
    {42, &accountInfoForm},  {48, &switchServer},     {93, &runningText},      {114, &advertSettings},
    {121, &showAd},          {122, &reloginWait},     {-126, &spinText},       {-125, &inputForm},
    {-121, &echoA},          {-120, &echoB},          {-117, &worldEvent},     {-116, &autoFightPermit},
    {-111, &imageSources},   {-110, &serverData},     {-105, &travel},         {-102, &autoRelogin},
    {-101, &newAccountLogin}, {-89, &cornerBadge}};

}  // namespace
