/*
 * Holds the server table and runs the main menu with its data download view. A text or a stored
 * record is first read into a Table, and only a complete one is committed to the static columns,
 * after which LogoScreen::restoreServer() picks a server from them. selectServer() copies the
 * chosen row to the connection settings and connects. Buttons, soft keys and dialog answers are
 * commands that carry an action id, and perform() is where all of them arrive. dataReady,
 * downloading and downloadDone decide whether the menu or the download view is painted and takes
 * input, and update() advances the timed steps.
 */
#include "screens/ServerListScreen.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "device/ByteReader.h"
#include "device/ByteWriter.h"
#include "device/GameMath.h"
#include "device/MainPlatform.h"
#include "device/NoOpHooks.h"
#include "device/RecordStore.h"
#include "device/Settings.h"
#include "device/SysUtil.h"
#include "device/TextUtil.h"
#include "device/Vector.h"
#include "engine/Log.h"
#include "gfx/BitmapFont.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "screens/LoginScreen.h"
#include "screens/LogoScreen.h"
#include "screens/ServerListSubScreen.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "ui/WebTextRequest.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"

std::string ServerListScreen::siteLinkText;
bool ServerListScreen::isLoading = false;
bool ServerListScreen::isBusy = false;
// This list and the three below are columns of one table: the same index must mean the same server
// in each.
std::vector<std::string> ServerListScreen::serverNames;
std::vector<std::string> ServerListScreen::serverHosts;
std::vector<int16_t> ServerListScreen::serverPorts;
std::vector<int8_t> ServerListScreen::serverLanguages;
std::array<int32_t, 3> ServerListScreen::languageServerCounts{};
int8_t ServerListScreen::defaultServer = -1;
int32_t ServerListScreen::selectedServer = 0;
std::optional<std::array<bool, 2>> ServerListScreen::fallbackTried;
// -1 makes the status mark of the server button blink; any other value selects the row of the mark
// image to draw.
int32_t ServerListScreen::connectionState = -1;
bool ServerListScreen::autoReconnect = false;
int32_t ServerListScreen::reconnectTicks = 0;
bool ServerListScreen::retryOnFail = false;
bool ServerListScreen::dataReady = false;
bool ServerListScreen::downloadDone = false;
std::string ServerListScreen::serverText;
ServerListScreen::ListSource ServerListScreen::listSource = ServerListScreen::ListSource::settings;
// The callback reaches the table through a static method, so it works whether or not a screen
// object exists.
std::shared_ptr<Command> ServerListScreen::serverTextCallback = [] {
    auto c = std::make_shared<Command>();
    c->onText = [](const std::string& text) { ServerListScreen::onServerText(text); };
    return c;
}();
// Set while the download prompt waits for the player, and cleared when the download is started.
bool ServerListScreen::holdResourceMessages = false;
std::string ServerListScreen::downloadText;
int32_t ServerListScreen::downloadTotal = 0;
int32_t ServerListScreen::downloadReceived = 0;
int32_t ServerListScreen::downloadPercent = 0;
// Static, so the choice survives a new screen object. buildButtons() puts it back to 0 when the
// new list is too short for it.
int32_t ServerListScreen::selectedButton = 0;
std::shared_ptr<Command> ServerListScreen::clearDataCommand;
std::shared_ptr<Command> ServerListScreen::downloadCommand;
bool ServerListScreen::downloading = false;
// Updates left until the waiting dialog is closed; 0 means that nothing is counting.
int32_t ServerListScreen::dialogCloseCountdown = 0;

namespace {

// A decimal number with an optional sign and white space around it, within [low, high].
int32_t numberIn(const std::string& field, int32_t low, int32_t high, const char* what) {
    // A field that is no number and one that is out of range both throw, which rejects the whole
    // text and not just the one server.
    const std::optional<int32_t> v = TextUtil::parseInt(TextUtil::trim(field));
    if (!v) throw std::invalid_argument(std::string("server text: bad ") + what);
    if (*v < low || *v > high) throw std::invalid_argument(std::string("server text: ") + what + " out of range");
    return *v;
}

// The stored list keeps a name or host as a string form: a longer one could never be saved.
void storable(const std::string& part, const char* what) {
    if (part.size() > static_cast<size_t>(ByteWriter::kMaxUtfBytes))
        throw std::invalid_argument(std::string("server text: ") + what + " longer than " +
                                    std::to_string(ByteWriter::kMaxUtfBytes) + " bytes");
}

// Takes only a finished Table, so malformed input has already thrown by now and the columns are
// replaced together. The language is part of the table and changes with it.
void commit(const ServerListScreen::Table& t) {
    UiText::setLanguage(t.uiLanguage);
    ServerListScreen::serverNames = t.names;
    ServerListScreen::serverHosts = t.hosts;
    ServerListScreen::serverPorts = t.ports;
    ServerListScreen::serverLanguages = t.languages;
    ServerListScreen::languageServerCounts = t.counts;
    ServerListScreen::defaultServer = t.defaultServer;
}

}  // namespace

// Reads comma-separated entries of the form name:host:port:language, followed by the UI language
// and the default server. "A:h1:1000:0,B:h2:2000:2,0,1" gives two servers, UI language 0, default
// server 1 and language counts 1, 0, 1. It touches no static state, so a throw leaves the current
// table as it was.
ServerListScreen::Table ServerListScreen::readServerText(const std::string& text) {
    const std::vector<std::string> fields = GameMath::split(TextUtil::trim(text), ",", 0);
    // One server and the two closing numbers are the least that makes a table.
    if (fields.size() < 3) throw std::invalid_argument("server text: fewer than three fields");
    // The record stores the count in one signed byte: 128 servers would be read back as -128,
    // which readListRecord() refuses.
    if (fields.size() - 2 > 127) throw std::invalid_argument("server text: more than 127 servers");
    Table t;
    const size_t n = fields.size();
    t.uiLanguage = static_cast<int8_t>(numberIn(fields[n - 2], -128, 127, "UI language"));
    for (size_t i = 0; i + 2 < n; ++i) {
        const std::vector<std::string> parts = GameMath::split(TextUtil::trim(fields[i]), ":", 0);
        // Parts after the fourth are ignored, so an entry may carry more than this code reads.
        if (parts.size() < 4) throw std::invalid_argument("server text: entry with fewer than four parts");
        storable(parts[0], "name");
        storable(parts[1], "host");
        // The range matters because the value is used below as an index into the three language
        // counters.
        const int32_t language = numberIn(parts[3], 0, 2, "language");
        t.names.push_back(parts[0]);
        t.hosts.push_back(parts[1]);
        // Ports are kept as signed 16-bit values, so one above 32767 has to be written in its
        // negative form: 40000 is refused, -25536 is accepted.
        t.ports.push_back(static_cast<int16_t>(numberIn(parts[2], -32768, 32767, "port")));
        t.languages.push_back(static_cast<int8_t>(language));
        t.counts[static_cast<size_t>(language)] += 1;
    }
    t.defaultServer = static_cast<int8_t>(numberIn(fields[n - 1], -128, 127, "default server"));
    return t;
}

// Mirrors writeListRecord() field by field: UI language, count, then name, host, port and language
// for each server, and last the default server. A change to one method needs the same change in
// the other, and records already stored keep the old layout.
ServerListScreen::Table ServerListScreen::readListRecord(const std::vector<int8_t>& bytes) {
    ByteReader r(bytes);
    Table t;
    t.uiLanguage = r.readByte();
    const int32_t k = r.readByte();
    if (k < 0) throw std::out_of_range("server list record: negative count");
    for (int32_t i = 0; i < k; ++i) {
        t.names.push_back(r.readUTF());
        t.hosts.push_back(r.readUTF());
        t.ports.push_back(r.readShort());
        const int8_t language = r.readByte();
        // Checked before it is used as an index, because a stored record can hold any byte here.
        if (language < 0 || language > 2) throw std::out_of_range("server list record: bad language");
        t.languages.push_back(language);
        // The counts are not stored but rebuilt from the rows, so they cannot disagree with them.
        t.counts[static_cast<size_t>(language)] += 1;
    }
    t.defaultServer = r.readByte();
    return t;
}

// Writes the committed columns and the language in force, so commit() must have run before.
std::vector<int8_t> ServerListScreen::writeListRecord() {
    ByteWriter w;
    w.writeByte(UiText::language);
    w.writeByte(static_cast<int32_t>(serverNames.size()));
    for (size_t i = 0; i < serverNames.size(); ++i) {
        w.writeUTF(serverNames[i]);
        // The name column sets the number of rows. A shorter column is padded, because a skipped
        // field would shift everything that follows when the record is read.
        w.writeUTF(i < serverHosts.size() ? serverHosts[i] : std::string());
        w.writeShort(i < serverPorts.size() ? serverPorts[i] : 0);
        w.writeByte(i < serverLanguages.size() ? serverLanguages[i] : 0);
    }
    w.writeByte(defaultServer);
    return w.getData();
}

void ServerListScreen::parseServerText(const std::string& text) {
    const Table parsed = readServerText(text);   // throws before anything changes
    commit(parsed);
    // A text equal to the one in the settings counts as the settings' list, even if it was
    // delivered through the callback.
    listSource = text == Settings::serverInfoText ? ListSource::settings : ListSource::server;
    // A new table starts with neither fallback tried.
    fallbackTried = std::array<bool, 2>{false, false};
    // Comes after commit(), because the record is written from the static columns and the server
    // is picked from them too.
    saveServerList();
    GameCanvas::endDialog();
}

void ServerListScreen::saveServerList() {
    // The record only spares the next start a parse: a list it cannot hold still picks the server.
    try {
        RecordStore::saveData(kListRecord, writeListRecord());
    } catch (const std::exception& e) {
        engine::log::writeOnce("server list not saved", std::string("CANNOT SAVE THE SERVER LIST: ") + e.what());
    }
    try {
        // Picking a server also connects to it, so accepting a text can move the player to another
        // server. An empty table makes it throw.
        LogoScreen::restoreServer();
    } catch (const std::exception&) {
        // the table stays as parsed
    }
}

// Prefers the stored record and falls back to the text held in serverText. The fallback goes
// through parseServerText(), which writes a new record, so a damaged one is replaced on the way.
void ServerListScreen::loadServerList() {
    try {
        const std::optional<std::vector<int8_t>> bytes = RecordStore::loadData(kListRecord);
        if (bytes) {
            commit(readListRecord(*bytes));
            listSource = ListSource::record;
            // Inside the try on purpose: a record with 0 servers reads without error, but
            // restoreServer() then throws, and the text below gets its turn.
            LogoScreen::restoreServer();
            return;
        }
    } catch (const std::exception& e) {
        // a damaged stored list would leave no server on every later start: the settings' list
        // replaces it
        engine::log::write(std::string("SERVER LIST RECORD DAMAGED: ") + e.what());
    }
    try {
        parseServerText(serverText);
    } catch (const std::exception& e) {
        engine::log::write(std::string("SERVER LIST TEXT: ") + e.what());
    }
}

// Sends the text already held through the callback, so it passes the same checks in onServerText()
// as any other delivery.
void ServerListScreen::reloadServerText() {
    if (!GameCanvas::serverListScreen) GameCanvas::serverListScreen = std::make_shared<ServerListScreen>();
    WebTextRequest::deliver(serverText, serverTextCallback);
}

void ServerListScreen::onServerText(const std::optional<std::string>& text) {
    // No text means there is nothing to replace the table with, so the current one stays.
    if (!text) return;
    try {
        parseServerText(*text);
    } catch (const std::exception&) {
        // a malformed text keeps the table in force
    }
}

// Switches the connection to the row selectedServer names. Throws std::out_of_range before
// anything is changed if any of the four columns lacks that row; reconnectStep() relies on exactly
// that exception type.
void ServerListScreen::selectServer() {
    const int32_t index = selectedServer;
    if (index < 0 || static_cast<size_t>(index) >= serverHosts.size() ||
        static_cast<size_t>(index) >= serverPorts.size() || static_cast<size_t>(index) >= serverNames.size() ||
        static_cast<size_t>(index) >= serverLanguages.size())
        throw std::out_of_range("selectServer: no such server");
    // update() counts this down and closes the waiting dialog after 30 updates, whatever became of
    // the connection by then.
    dialogCloseCountdown = 30;
    GameCanvas::showWaitingDialog(UiText::wait2);
    GameCanvas::SessionPort& main = GameCanvas::session(true);
    // The old session is closed before the address changes, so the connect at the end starts from
    // a closed one.
    if (main.isConnected()) main.close();
    const size_t i = static_cast<size_t>(index);
    GameApp::serverHost = serverHosts[i];
    GameApp::serverPort = serverPorts[i];
    if (serverLanguages[i] != UiText::language) UiText::setLanguage(serverLanguages[i]);
    LoginScreen::serverName = serverNames[i];
    // Follows the language and the selection, because the captions are built from both.
    if (GameCanvas::serverListScreen) GameCanvas::serverListScreen->buildButtons();
    // Last, because host and port must already be those of the new server.
    GameCanvas::connectToServer();
}

// --- the main menu ---------------------------------------------------------------------------------

namespace {

// "Clear data" outlives any one menu object: it speaks to the canvas's menu of the moment.
class CanvasMenuListener : public ActionListener {
public:
    void perform(int32_t actionId, const std::any& param) override {
        // The local pointer keeps the menu alive during the call, even if the action replaces the
        // canvas's menu.
        if (const std::shared_ptr<ServerListScreen> menu = GameCanvas::serverListScreen) menu->perform(actionId, param);
    }
};

// A stored "ResVersion" counts only as a whole decimal number.
int32_t storedResourceVersion() {
    // "12" gives 12. "12a", "+12", an empty text and a number too large for 32 bits give 0, which
    // showMenu() treats as no data present.
    const std::optional<std::string> stored = RecordStore::loadString("ResVersion");
    if (!stored || stored->empty()) return 0;
    int32_t value = 0;
    const char* end = stored->data() + stored->size();
    const auto [at, error] = std::from_chars(stored->data(), end, value);
    if (error != std::errc() || at != end) return 0;
    return value;
}

// A missing record and an empty one look the same to the callers, which test only for empty.
std::string storedText(const std::string& record) { return RecordStore::loadString(record).value_or(""); }

// showMenu() drops the login screen, so it is made again on demand here. Callers can rely on it
// existing afterwards.
void showLoginScreen() {
    if (!GameCanvas::loginScreen) GameCanvas::loginScreen = std::make_shared<LoginScreen>();
    GameCanvas::loginScreen->switchToMe();
}

// A command without caption, used for the centre key so that it runs the same action as the button
// it stands for.
std::shared_ptr<Command> emptyCommand(const std::shared_ptr<ActionListener>& listener, int32_t actionId) {
    return std::make_shared<Command>("", listener, actionId, std::any());
}

int32_t textWidth(const std::shared_ptr<BitmapFont>& font, const std::string& text) {
    // Without a font the width is 0, so layout code needs no test of its own.
    return font ? font->getWidth(text) : 0;
}

void drawText(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t align) {
    if (BitmapFont::regular) BitmapFont::regular->drawString(g, text, x, y, align);
}

}  // namespace

// Commands hold the relay and not the screen, because they can be kept by menus and dialogs that
// live longer than it does.
ServerListScreen::ServerListScreen() : relay_(std::make_shared<ScreenRelay<ServerListScreen>>(this)) {
    buildButtons();
    if (!GameCanvas::isTouch) {
        selectedButton = 0;
        // Needs the buttons, so it must follow buildButtons().
        setCentreCommand();
    }
    WorldScreen::initLayout(true, -1, -1);
    WorldScreen::camX = 100;
    WorldScreen::camY = 200;
    const bool lowHotline = SysUtil::distributor == 1 && !GameCanvas::isTouch;
    hotlineCommand = std::make_shared<Command>("Gọi hotline", relay_, kActionHotline, std::any(),
                                               GameCanvas::width - 75, lowHotline ? GameCanvas::height - 20 : 8);
}

// Commands may still hold the relay after this; they then find no screen instead of a pointer to a
// destroyed one.
ServerListScreen::~ServerListScreen() { relay_->screen = nullptr; }

// Four fixed rows, or three on a PC with zoom above 1, where the options row is dropped, plus one
// more if an account or guest is stored. A PC at zoom 2 with an account has 4 rows.
int32_t ServerListScreen::rowCount(int32_t account) {
    const bool noOptions = MainPlatform::isPC && GraphicsContext::zoomLevel > 1;
    return (noOptions ? 3 : 4) + account;
}

// Must stay the same formula as y0 in buildButtons(). With halfHeight 120 and 4 buttons the first
// one is at 88.
int32_t ServerListScreen::firstButtonY() const {
    return GameCanvas::halfHeight - 15 * static_cast<int32_t>(menuButtons.size()) + 28;
}

// An index outside the table gives an empty name instead of a throw, because captions are also
// built while no server is chosen.
std::string ServerListScreen::selectedServerName() {
    const int32_t i = selectedServer;
    if (i < 0 || static_cast<size_t>(i) >= serverNames.size()) return std::string();
    return serverNames[static_cast<size_t>(i)];
}

// Rebuilds the whole list from the stored account, the language and the selected server. Must run
// again after any of them changes, since the captions are plain copies. It does not touch the
// centre key; setCentreCommand() and refreshCaptions() do that.
void ServerListScreen::buildButtons() {
    const std::string account = storedText("acc");
    // an account login leaves the guest record empty: that is no guest
    const bool guestExists = !storedText(LoginScreen::guestNameRecord()).empty();
    hasAccount = (!account.empty() || guestExists) ? 1 : 0;
    const std::string firstPlay = guestExists ? UiText::continue_ : UiText::newGame;
    std::string play = firstPlay;
    if (hasAccount == 1 && !account.empty()) {
        play = UiText::playAcc + ": " + account;
        // Length is counted in UTF-16 units, not bytes, so accented letters do not shorten the
        // caption early. A caption that reaches the limit is cut to one unit less, and three dots
        // are added.
        if (TextUtil::utf16Length(play) >= kCaptionLimit) play = TextUtil::substring(play, 0, kCaptionLimit - 1) + "...";
    }
    std::vector<std::pair<std::string, int32_t>> rows{{play, kActionPlay}};
    if (hasAccount == 1) rows.emplace_back(UiText::newGame, kActionNewGuest);
    rows.emplace_back(UiText::changeAccount, kActionChangeAccount);
    rows.emplace_back(UiText::server + ": " + selectedServerName(), kActionServerGrid);
    rows.emplace_back(UiText::option, kActionOptions);
    // Cuts the options row where it is not offered, which works only because that row is added
    // last. rowCount() must not exceed the rows built above, or blank ones would be appended.
    rows.resize(static_cast<size_t>(rowCount(hasAccount)));

    menuButtons.clear();
    const int32_t n = static_cast<int32_t>(rows.size());
    const int32_t x = (GameCanvas::width - kButtonWidth) / 2;
    const int32_t y0 = GameCanvas::halfHeight - 15 * n + 28;
    for (int32_t i = 0; i < n; ++i) {
        auto c = std::make_shared<Command>(rows[static_cast<size_t>(i)].first, relay_, rows[static_cast<size_t>(i)].second,
                                           std::any(), x, y0 + kButtonGap * i);
        c->makeWide();
        menuButtons.push_back(c);
    }
    // The list can be shorter than before, for instance once the account is gone, and the old
    // selection would then point past its end.
    if (selectedButton < 0 || selectedButton >= n) selectedButton = 0;
}

// Without game data the centre key belongs to the download button; otherwise it follows the
// selected menu row.
void ServerListScreen::setCentreCommand() {
    if (!dataReady) {
        center = downloadCommand;
        return;
    }
    const int32_t i = selectedButton;
    if (i < 0 || static_cast<size_t>(i) >= menuButtons.size()) return;
    center = emptyCommand(relay_, menuButtons[static_cast<size_t>(i)]->actionId);
}

// Renews the captions that depend on language and server without rebuilding the buttons. The play
// and new game captions are left alone; those come from buildButtons().
void ServerListScreen::refreshCaptions() {
    for (const std::shared_ptr<Command>& c : menuButtons) {
        if (c->actionId == kActionServerGrid) c->caption = UiText::server + ": " + selectedServerName();
        if (c->actionId == kActionChangeAccount) c->caption = UiText::changeAccount;
        if (c->actionId == kActionOptions) c->caption = UiText::option;
    }
    const int32_t i = selectedButton;
    if (i >= 0 && static_cast<size_t>(i) < menuButtons.size())
        center = emptyCommand(relay_, menuButtons[static_cast<size_t>(i)]->actionId);
}

// The shared way into the menu: switchToMe() comes with a connect, doLogin() without one and with
// backdrop 0.
void ServerListScreen::showMenu(bool connect, int32_t backdropType) {
    if (connect) GameCanvas::connectToServer();
    WorldScreen::camX = 0;
    WorldScreen::camY = 0;
    buildButtons();
    // Dropped so that the next use starts from a fresh login screen.
    GameCanvas::loginScreen = nullptr;
    // A positive stored version is taken as proof that the data was downloaded. Without it
    // dataReady keeps its value and no backdrop is loaded.
    if (storedResourceVersion() > 0) {
        dataReady = true;
        GameCanvas::loadBackdrop(backdropType);
    }
    downloadDone = true;
    refreshCaptions();
    SysUtil::clearFlag();
    GameScreen::switchToMe();
}

void ServerListScreen::switchToMe() { showMenu(true, GameCanvas::currentBackdropType); }

void ServerListScreen::doLogin() { showMenu(false, 0); }

// Goes back to the state before any download: progress at 0, no data ready, and a new download
// button.
void ServerListScreen::resetLogin() {
    WorldScreen::camX = 0;
    WorldScreen::camY = 0;
    buildButtons();
    downloadPercent = 0;
    downloadReceived = 0;
    dataReady = false;
    downloading = false;
    downloadDone = false;
    if (!dataReady) {
        downloadCommand = std::make_shared<Command>(UiText::download, relay_, kActionDownload, std::any());
        downloadCommand->isFocused = true;
        downloadCommand->x = GameCanvas::halfWidth - downloadCommand->w / 2;
        // Normally 45 below the middle, but never closer than 26 to the lower edge: height 240
        // gives 165, height 128 gives 102 instead of 109.
        downloadCommand->y = std::min(GameCanvas::halfHeight + 45, GameCanvas::height - 26);
    }
    if (!GameCanvas::isTouch) {
        selectedButton = 0;
        // Must follow the creation of downloadCommand: with dataReady false the centre key takes
        // that very command.
        setCentreCommand();
    }
    GameScreen::switchToMe();
}

// Also the way back after a cancelled download. Because downloading is false again afterwards, the
// next press on download sends a new request.
void ServerListScreen::showDownloadPrompt() {
    downloadPercent = 0;
    downloadReceived = 0;
    holdResourceMessages = true;
    resetLogin();
    downloading = false;
    if (downloadCommand) downloadCommand->isFocused = true;
    center = emptyCommand(relay_, kActionDownload);
}

// Makes the command once and keeps it. Until then the pointer is null, so the label is not painted
// and taps have no effect.
void ServerListScreen::checkPending() {
    if (clearDataCommand) return;
    clearDataCommand = std::make_shared<Command>("", std::make_shared<CanvasMenuListener>(), kActionClearData,
                                                 std::any(), GameCanvas::width - 78, GameCanvas::height - 26);
}

void ServerListScreen::checkClearDataCommand() {
    // The copy keeps the command alive while it runs, even if the action clears the static
    // pointer.
    const std::shared_ptr<Command> c = clearDataCommand;
    if (c && c->isPointerReleased()) c->perform();
}

void ServerListScreen::update() {
    if (dialogCloseCountdown > 0) {
        dialogCloseCountdown -= 1;
        // Runs only on the step from 1 to 0, so a dialog opened later is not closed by a finished
        // countdown.
        if (dialogCloseCountdown == 0) GameCanvas::endDialog();
    }
    // Set afresh on every update, so a change of selectedButton or a rebuilt list needs no care
    // for the old focus.
    for (size_t i = 0; i < menuButtons.size(); ++i)
        menuButtons[i]->isFocused = static_cast<int32_t>(i) == selectedButton;
    WorldScreen::camX += 1;
    // The button goes once the download has ended, although the menu is not ready yet; the
    // painting and input code therefore test for null.
    if (!dataReady && (downloadDone || downloadPercent == 100)) downloadCommand = nullptr;
    reconnectStep();
}

// A timed sequence, one tick per update: at kReconnectTick it switches server, and from
// kReloginTick on it loads the saved account and sends the request. The wait between them gives
// the connection time to come up.
void ServerListScreen::reconnectStep() {
    if (!autoReconnect) return;
    reconnectTicks += 1;
    // Compared for equality, so the switch is tried once per sequence and not on every later tick.
    if (reconnectTicks == kReconnectTick) {
        try {
            selectServer();
        } catch (const std::out_of_range&) {
            // The table changed under the switch: the player picks a server from the menu.
            autoReconnect = false;
            reconnectTicks = 0;
            return;
        }
    }
    if (reconnectTicks < kReloginTick) return;
    // Reset before the final steps, so the sequence ends here and a later one counts from 0.
    autoReconnect = false;
    reconnectTicks = 0;
    if (!GameCanvas::loginScreen) GameCanvas::loginScreen = std::make_shared<LoginScreen>();
    GameCanvas::loginScreen->loadSavedAccount();
    RequestSender::getInstance()->requestCommandNeg38();
}

bool ServerListScreen::isTableEntry(const std::string& host, int32_t port) {
    // Accepts a port in signed or unsigned form: 40000 and -25536 become the same 16-bit value
    // below and match the same row. Anything wider is refused first, since the cast would fold it
    // onto some other port.
    if (port < INT16_MIN || port > UINT16_MAX) return false;
    const auto wirePort = static_cast<int16_t>(port);
    // Only rows present in both columns are compared.
    const size_t n = std::min(serverHosts.size(), serverPorts.size());
    for (size_t i = 0; i < n; ++i)
        if (serverHosts[i] == host && serverPorts[i] == wirePort) return true;
    return false;
}

// Touch and keys are separate paths. In both, the menu buttons react only when the data is ready.
void ServerListScreen::updateKey() {
    if (GameCanvas::isTouch) {
        // Tested before the data check, so clearing the data and the hotline also work in the
        // download view.
        checkClearDataCommand();
        if (hotlineCommand && hotlineCommand->isPointerReleased()) hotlineCommand->perform();
        if (!dataReady) {
            const std::shared_ptr<Command> c = downloadCommand;
            if (c && isCommandReleased(c)) c->perform();
            GameScreen::updateKey();
            return;
        }
        // A button's action may rebuild the list.
        const std::vector<std::shared_ptr<Command>> buttons = menuButtons;
        for (const std::shared_ptr<Command>& c : buttons) {
            if (c->isPointerReleased()) {
                c->perform();
                // One release runs one button; going on would let the same release reach another
                // one.
                break;
            }
        }
    } else if (dataReady) {
        const int32_t n = static_cast<int32_t>(menuButtons.size());
        if (n > 0 && GameCanvas::isKeyPressed(8)) {
            GameCanvas::consumeKey(8);
            // Wraps around: with 4 buttons, down from 3 goes to 0, and up from 0 goes to 3.
            selectedButton = selectedButton + 1 >= n ? 0 : selectedButton + 1;
            // The centre key has a command of its own, which must be renewed whenever the
            // selection moves or it would run the former row.
            setCentreCommand();
        }
        if (n > 0 && GameCanvas::isKeyPressed(2)) {
            GameCanvas::consumeKey(2);
            selectedButton = selectedButton - 1 < 0 ? n - 1 : selectedButton - 1;
            setCentreCommand();
        }
    }
    // The base class comes last, after the keys handled here have been consumed.
    GameScreen::updateKey();
}

void ServerListScreen::paint(GraphicsContext& g) {
    const int32_t w = GameCanvas::width, h = GameCanvas::height;
    if (dataReady) {
        GameCanvas::paintBackdrop(g);
    } else {
        g.setColor(0x000000);
        g.fillRect(0, 0, w, h);
    }
    drawText(g, "v" + GameApp::version + "(" + std::to_string(GraphicsContext::zoomLevel) + ")", w - 2, 17,
             BitmapFont::RIGHT);
    // The link goes to the lower corner only for distributor 1 on a device without touch, and not
    // during a download.
    const bool linkAtTop = (downloading && !dataReady) || SysUtil::distributor != 1 || GameCanvas::isTouch;
    drawText(g, siteLinkText, w - 2, linkAtTop ? 2 : h - 15, BitmapFont::RIGHT);
    if (clearDataCommand) drawText(g, UiText::clearData, w - 2, h - 15, BitmapFont::RIGHT);
    // An open dialog hides the menu and the download view, while the backdrop and the corner texts
    // stay.
    if (!GameCanvas::currentDialog) {
        if (dataReady) {
            paintMenu(g);
        } else if (!downloadDone) {
            paintDownload(g);
        }
    }
    GameScreen::paint(g);
}

void ServerListScreen::paintMenu(GraphicsContext& g) {
    const int32_t n = static_cast<int32_t>(menuButtons.size());
    // The logo sits above the first button and moves up as rows are added, but not beyond y 25.
    // With halfHeight 120 and 4 rows it is at 45; halfHeight 80 with 5 rows would give -10, so 25
    // is used.
    g.drawImage(LoginScreen::logoImage, GameCanvas::halfWidth, std::max(25, GameCanvas::halfHeight - 15 * n - 15),
                DrawConstants::VCENTER_HCENTER);
    for (const std::shared_ptr<Command>& c : menuButtons) c->paint(g);
    GameCanvas::resetClip(g);
    for (const std::shared_ptr<Command>& c : menuButtons) {
        if (c->actionId != kActionServerGrid) continue;
        // The caption is centred, so half the remaining width is its left edge; the mark goes 10
        // pixels before it.
        const int32_t x = (GameCanvas::width - textWidth(BitmapFont::boldBrown, c->caption)) / 2 - 10;
        if (connectionState == -1) {
            // Shown in ticks 11 to 19 of every 20, which makes it blink.
            if (GameCanvas::gameTick % 20 >= 11) g.drawRegion(WorldScreen::imgStat, 0, 14, 7, 7, 0, x, c->y + 10, 0);
        } else {
            // The image holds the states one below the other, 7 pixels each, so state 1 starts at
            // y 7.
            g.drawRegion(WorldScreen::imgStat, 0, 7 * connectionState, 7, 7, 0, x, c->y + 9, 0);
        }
    }
}

void ServerListScreen::paintDownload(GraphicsContext& g) {
    const int32_t hw = GameCanvas::halfWidth, hh = GameCanvas::halfHeight;
    g.drawImage(LoginScreen::logoImage, hw, hh - 32, DrawConstants::VCENTER_HCENTER);
    const std::shared_ptr<Command> c = downloadCommand;
    if (downloading) {
        if (c) c->paint(g);
        drawText(g, UiText::downloading + std::to_string(downloadPercent) + "%", hw, hh + 24, BitmapFont::CENTER);
        // The percent comes from the server's counts: the fill never leaves the bar.
        const float fill = static_cast<float>(std::clamp(downloadPercent, 0, 100));
        const float x = static_cast<float>(hw - 50), y = static_cast<float>(hh + 45);
        // The frame is drawn twice at the same place: first the empty bar at full width, then the
        // filled one over it, as wide as the percentage.
        WorldScreen::paintTiledFrame(WorldScreen::imgLine00, WorldScreen::imgLine01, WorldScreen::imgLine02, x, y, 100,
                                     100.0f, g);
        WorldScreen::paintTiledFrame(WorldScreen::imgLine20, WorldScreen::imgLine21, WorldScreen::imgLine22, x, y, 100,
                                     fill, g);
        GameCanvas::resetClip(g);
    } else {
        drawText(g, UiText::downloadDataToPlay, hw, hh + 24, BitmapFont::CENTER);
        if (c) c->paint(g);
    }
}

void ServerListScreen::askNewGuest() {
    // The connect is started first, because the guest request goes out over that session.
    GameCanvas::connectToServer();
    RequestSender::getInstance()->login2("");
}

void ServerListScreen::guestStep() {
    const std::optional<std::string> guest = RecordStore::loadString(LoginScreen::guestNameRecord());
    // Without a stored guest name there is nobody to log in as, so a new guest is requested with
    // an empty name.
    if (!guest || guest->empty()) {
        RequestSender::getInstance()->login2("");
        return;
    }
    if (GameCanvas::loginScreen) GameCanvas::loginScreen->isGuest = true;
    GameCanvas::connectToServer();
    RequestSender::getInstance()->sendClientInfo();
    RequestSender::getInstance()->login(*guest, "", GameApp::version, 1);
}

// Every command made by this screen ends here, so an action id means the same thing from a button,
// a soft key, a menu row or a dialog.
void ServerListScreen::perform(int32_t actionId, const std::any& param) {
    switch (actionId) {
        case kActionConnect:
            GameCanvas::connectToServer();
            break;
        case kActionCancelDownload:
        case kActionCancel:
            showDownloadPrompt();
            break;
        case kActionDownload: {
            holdResourceMessages = false;
            auto cancel = std::make_shared<Command>(UiText::cancel, relay_, kActionCancel, std::any());
            cancel->x = GameCanvas::halfWidth - cancel->w / 2;
            cancel->y = GameCanvas::isTouch ? GameCanvas::halfHeight + 65 : GameCanvas::height - cancel->h - 1;
            // Cancel takes the place of the download button in the same field, so painting and
            // touch input handle it without a case of their own.
            downloadCommand = cancel;
            right = nullptr;
            center = emptyCommand(relay_, kActionCancel);
            // While a download is running, only the buttons are renewed and no second request is
            // sent.
            if (!downloading) {
                RequestSender::getInstance()->requestResource(1);
                if (!GameCanvas::isTouch) cancel->isFocused = true;
                downloading = true;
            }
            break;
        }
        case kActionPlay: {
            // Comes first because loadSavedAccount() below needs the login screen to exist.
            showLoginScreen();
            if (!storedText("acc").empty() || !storedText(LoginScreen::guestNameRecord()).empty()) {
                if (GameCanvas::loginScreen) GameCanvas::loginScreen->loadSavedAccount();
            } else {
                askNewGuest();
                // The connect runs on its own thread: connecting counts here, and a connect that
                // fails later comes back as the canvas's failed-connection event.
                if (GameCanvas::session(true).isConnected()) {
                    GameCanvas::showWaitingDialog();
                } else {
                    GameCanvas::showMessageDialog(UiText::connectFailTryAgain);
                }
            }
            LoginScreen::serverName = selectedServerName();
            break;
        }
        case kActionNewGuest:
            showLoginScreen();
            askNewGuest();
            GameCanvas::showWaitingDialog();
            LoginScreen::serverName = selectedServerName();
            break;
        case kActionServerMenu: {
            reloadServerText();
            // A single server leaves nothing to choose, so no menu opens.
            if (serverNames.size() <= 1 || !GameCanvas::menu) break;
            Vector<std::shared_ptr<Command>> commands;
            for (size_t i = 0; i < serverNames.size(); ++i)
                commands.addElement(std::make_shared<Command>(serverNames[i], relay_, kActionServerEntry, std::any()));
            GameCanvas::menu->startMenu(commands, 0);
            // With keys, the menu opens on the server in use. This works because the rows were
            // added in table order, which kActionServerEntry relies on as well.
            if (!GameCanvas::isTouch && selectedServer >= 0 && static_cast<size_t>(selectedServer) < serverNames.size())
                GameCanvas::menu->selected = selectedServer;
            break;
        }
        case kActionServerEntry: {
            if (!GameCanvas::menu) break;
            const int32_t index = GameCanvas::menu->selected;
            // Checked before it replaces the choice in force.
            if (index < 0 || static_cast<size_t>(index) >= serverNames.size())
                throw std::out_of_range("server menu: no such server");
            selectedServer = index;
            selectServer();
            break;
        }
        case kActionChangeAccount:
            showLoginScreen();
            break;
        case kActionOptions: {
            if (!GameCanvas::menu) break;
            Vector<std::shared_ptr<Command>> commands;
            commands.addElement(std::make_shared<Command>(UiText::lowGraphics, relay_, kActionLowGraphics, std::any()));
            commands.addElement(std::make_shared<Command>(UiText::highGraphics, relay_, kActionHighGraphics, std::any()));
            GameCanvas::menu->startMenu(commands, 0);
            // The rows are low, then high: anything but a stored 1 marks the second row.
            if (RecordStore::loadByte("lowGraphic") != 1) GameCanvas::menu->selected = 1;
            break;
        }
        case kActionLowGraphics:
        case kActionHighGraphics:
            // Only the setting is stored here; the dialog asks for a restart so that it takes
            // effect.
            RecordStore::saveByte("lowGraphic", actionId == kActionLowGraphics ? 1 : 0);
            GameCanvas::showDialog(UiText::restartGameToUpdate, GameCanvas::kActionExit, {});
            break;
        case kActionGuest:
            showLoginScreen();
            guestStep();
            GameCanvas::showWaitingDialog(UiText::wait2);
            break;
        case kActionLeave:
            GameApp::exitApp();
            break;
        case kActionHotline:
            // Ignored while the data is still being fetched.
            if (downloading && !dataReady) break;
            if (SysUtil::distributor == 4) {
                try {
                    GameApp::platformRequest(Settings::homePage);
                } catch (const std::exception& e) {
                    NoOpHooks::logError(std::string("home page not opened: ") + e.what());
                }
            }
            break;
        case kActionClearData:
            // Clearing needs a confirmation, because the account, the guest name, the resource
            // version and the server list are all kept in the record store.
            GameCanvas::showYesNoDialog(UiText::whenGameHaveData,
                                        std::make_shared<Command>(UiText::yes, relay_, kActionClearYes, std::any()),
                                        std::make_shared<Command>(UiText::no, relay_, kActionClearNo, std::any()));
            break;
        case kActionClearYes:
            RecordStore::clearAll();
            GameCanvas::showDialog(UiText::restartGameToUpdate, GameCanvas::kActionExit, {});
            break;
        case kActionClearNo:
            TopNotice::clearNotice();
            GameCanvas::endDialog();
            break;
        case kActionServerGrid:
            // Made on first use and then kept by the canvas, so later visits return to the same
            // object.
            if (!GameCanvas::serverListSubScreen)
                GameCanvas::serverListSubScreen = std::make_shared<ServerListSubScreen>();
            GameCanvas::serverListSubScreen->switchToMe();
            break;
        default:
            (void)param;
            break;
    }
}
