#include "screens/ServerListScreen.h"

#include <stdexcept>

#include "device/ByteReader.h"
#include "device/ByteWriter.h"
#include "device/GameMath.h"
#include "device/RecordStore.h"
#include "gfx/WebTextRequest.h"
#include "screens/LoginScreen.h"
#include "screens/LogoScreen.h"
#include "ui/Command.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"

std::function<void(int32_t)> MainMenuSeam::closeDialogAfter;
std::function<void()> MainMenuSeam::rebuildButtons;
std::function<bool()> MainMenuSeam::hasClearDataCommand;
std::function<void()> MainMenuSeam::checkClearDataCommand;

std::string ServerListScreen::siteLinkText;
bool ServerListScreen::isLoading = false;
bool ServerListScreen::isBusy = false;
std::vector<std::string> ServerListScreen::serverNames;
std::vector<std::string> ServerListScreen::serverHosts;
std::vector<int16_t> ServerListScreen::serverPorts;
std::vector<int8_t> ServerListScreen::serverLanguages;
std::array<int32_t, 3> ServerListScreen::languageServerCounts{};
int8_t ServerListScreen::defaultServer = -1;
int32_t ServerListScreen::selectedServer = 0;
std::optional<std::array<bool, 2>> ServerListScreen::fallbackTried;
int32_t ServerListScreen::connectionState = -1;
bool ServerListScreen::retryOnFail = false;
bool ServerListScreen::dataReady = false;
bool ServerListScreen::downloadDone = false;
std::string ServerListScreen::serverText;
std::shared_ptr<Command> ServerListScreen::serverTextCallback = [] {
    auto c = std::make_shared<Command>();
    c->onText = [](const std::string& text) { ServerListScreen::onServerText(text); };
    return c;
}();
bool ServerListScreen::holdResourceMessages = false;
std::string ServerListScreen::downloadText;
int32_t ServerListScreen::downloadTotal = 0;
int32_t ServerListScreen::downloadReceived = 0;
int32_t ServerListScreen::downloadPercent = 0;

namespace {

std::string trimmed(const std::string& text) {
    size_t a = 0, b = text.size();
    while (a < b && static_cast<unsigned char>(text[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(text[b - 1]) <= ' ') --b;
    return text.substr(a, b - a);
}

// A decimal number with an optional sign and white space around it, within [low, high].
int32_t numberIn(const std::string& field, int32_t low, int32_t high, const char* what) {
    const std::string t = trimmed(field);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    if (i == t.size()) throw std::invalid_argument(std::string("server text: no ") + what);
    int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') throw std::invalid_argument(std::string("server text: bad ") + what);
        v = v * 10 + (t[i] - '0');
        if (v > 100000) throw std::invalid_argument(std::string("server text: ") + what + " out of range");
    }
    if (negative) v = -v;
    if (v < low || v > high) throw std::invalid_argument(std::string("server text: ") + what + " out of range");
    return static_cast<int32_t>(v);
}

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

ServerListScreen::Table ServerListScreen::readServerText(const std::string& text) {
    const std::vector<std::string> fields = GameMath::split(trimmed(text), ",", 0);
    if (fields.size() < 3) throw std::invalid_argument("server text: fewer than three fields");
    if (fields.size() - 2 > 127) throw std::invalid_argument("server text: more than 127 servers");
    Table t;
    const size_t n = fields.size();
    t.uiLanguage = static_cast<int8_t>(numberIn(fields[n - 2], -128, 127, "UI language"));
    for (size_t i = 0; i + 2 < n; ++i) {
        const std::vector<std::string> parts = GameMath::split(trimmed(fields[i]), ":", 0);
        if (parts.size() < 4) throw std::invalid_argument("server text: entry with fewer than four parts");
        const int32_t language = numberIn(parts[3], 0, 2, "language");
        t.names.push_back(parts[0]);
        t.hosts.push_back(parts[1]);
        t.ports.push_back(static_cast<int16_t>(numberIn(parts[2], -32768, 32767, "port")));
        t.languages.push_back(static_cast<int8_t>(language));
        t.counts[static_cast<size_t>(language)] += 1;
    }
    t.defaultServer = static_cast<int8_t>(numberIn(fields[n - 1], -128, 127, "default server"));
    return t;
}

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
        if (language < 0 || language > 2) throw std::out_of_range("server list record: bad language");
        t.languages.push_back(language);
        t.counts[static_cast<size_t>(language)] += 1;
    }
    t.defaultServer = r.readByte();
    return t;
}

std::vector<int8_t> ServerListScreen::writeListRecord() {
    ByteWriter w;
    w.writeByte(UiText::language);
    w.writeByte(static_cast<int32_t>(serverNames.size()));
    for (size_t i = 0; i < serverNames.size(); ++i) {
        w.writeUTF(serverNames[i]);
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
    fallbackTried = std::array<bool, 2>{false, false};
    saveServerList();
    GameCanvas::endDialog();
}

void ServerListScreen::saveServerList() {
    try {
        RecordStore::saveData(kListRecord, writeListRecord());
        LogoScreen::restoreServer();
    } catch (const std::exception&) {
        // the table stays as parsed
    }
}

void ServerListScreen::loadServerList() {
    try {
        const std::optional<std::vector<int8_t>> bytes = RecordStore::loadData(kListRecord);
        if (!bytes) {
            parseServerText(serverText);
            return;
        }
        commit(readListRecord(*bytes));
        LogoScreen::restoreServer();
    } catch (const std::exception&) {
        // an unreadable list: no restore
    }
}

void ServerListScreen::reloadServerText() {
    if (!GameCanvas::serverListScreen) GameCanvas::serverListScreen = std::make_shared<ServerListScreen>();
    WebTextRequest::deliver(serverText, serverTextCallback);
}

void ServerListScreen::onServerText(const std::optional<std::string>& text) {
    if (!text) return;
    try {
        parseServerText(*text);
    } catch (const std::exception&) {
        // a malformed text keeps the table in force
    }
}

void ServerListScreen::selectServer() {
    const int32_t index = selectedServer;
    if (index < 0 || static_cast<size_t>(index) >= serverHosts.size() ||
        static_cast<size_t>(index) >= serverPorts.size() || static_cast<size_t>(index) >= serverNames.size() ||
        static_cast<size_t>(index) >= serverLanguages.size())
        throw std::out_of_range("selectServer: no such server");
    if (MainMenuSeam::closeDialogAfter) MainMenuSeam::closeDialogAfter(30);
    GameCanvas::showWaitingDialog(UiText::wait2);
    GameCanvas::SessionPort& main = GameCanvas::session(true);
    if (main.isConnected()) main.close();
    const size_t i = static_cast<size_t>(index);
    GameApp::serverHost = serverHosts[i];
    GameApp::serverPort = serverPorts[i];
    if (serverLanguages[i] != UiText::language) UiText::setLanguage(serverLanguages[i]);
    LoginScreen::serverName = serverNames[i];
    if (MainMenuSeam::rebuildButtons) MainMenuSeam::rebuildButtons();
    GameCanvas::connectToServer();
}
