// The canvas's dialog operations, its action handler, the connection events the listener
// raises, and the return to the login flow.
#include <any>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/MainPlatform.h"
#include "device/NoOpHooks.h"
#include "device/RecordStore.h"
#include "device/SysUtil.h"
#include "device/TextUtil.h"
#include "device/Vector.h"
#include "engine/Engine.h"
#include "gfx/GraphicsContext.h"
#include "handler/GameMessageHandler.h"
#include "net/AuxSession.h"
#include "net/Session_ME.h"
#include "panel/GamePanel.h"
#include "panel/ListPanel.h"
#include "screens/LoginScreen.h"
#include "screens/LogoScreen.h"
#include "screens/ServerListScreen.h"
#include "ui/BubbleManager.h"
#include "ui/ChatInput.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/HintArrow.h"
#include "ui/InputDialog.h"
#include "ui/MessageDialog.h"
#include "ui/SoundManager.h"
#include "ui/TextField.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WeatherEffects.h"
#include "world/WorldScreen.h"
#include "world/objects/PanelTextEntry.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/items/ItemInstance.h"

namespace {

// One of the session singletons as the canvas sees it.
template <class S>
class SingletonSession : public GameCanvas::SessionPort {
public:
    // An attempt still in progress counts as connected, so connectToServer() and
    // connectSecondSession() do not start a second connect while the first is pending.
    bool isConnected() override { return S::connected || S::connecting; }
    void connect(const std::string& host, int32_t port) override { S::getInstance()->connect(host, port); }
    void close() override { S::getInstance()->close(); }
    void processMessages() override { S::getInstance()->processMessages(); }
    void clearSendQueue() override { S::getInstance()->clearSendQueue(); }
};

// Both ports stay empty until session() first needs them or useSessions() supplies them, and every
// canvas operation here shares the same pair.
std::shared_ptr<GameCanvas::SessionPort> mainPort;
std::shared_ptr<GameCanvas::SessionPort> auxPort;


// A command's parameter as a number; any integer type a caller boxed serves.
int32_t intOf(const std::any& param) {
    // The pointer form of any_cast yields null on a mismatch instead of throwing, and it matches
    // the exact stored type without converting. Each signed width therefore needs its own test,
    // and a parameter of another type, or an empty one, reaches the throw at the end.
    if (const auto* v = std::any_cast<int32_t>(&param)) return *v;
    if (const auto* v = std::any_cast<int16_t>(&param)) return *v;
    if (const auto* v = std::any_cast<int8_t>(&param)) return *v;
    // A 64-bit value keeps only its low 32 bits: 4294967301 (2^32 + 5) comes out as 5.
    if (const auto* v = std::any_cast<int64_t>(&param)) return static_cast<int32_t>(*v);
    throw std::bad_any_cast();
}

// Values outside the 16-bit range wrap rather than fail: 70000 becomes 70000 - 65536 = 4464.
int16_t shortOf(const std::any& param) { return static_cast<int16_t>(intOf(param)); }

std::string textOf(const std::any& param) {
    if (const auto* v = std::any_cast<std::string>(&param)) return *v;
    // A string literal put straight into std::any is stored as const char*, so this form has to be
    // accepted too. A null pointer gives an empty string, because building a std::string from null
    // is undefined.
    if (const auto* v = std::any_cast<const char*>(&param)) return *v ? *v : "";
    throw std::bad_any_cast();
}

// A command's parameter as an item array.
std::vector<std::shared_ptr<ItemInstance>> itemsOf(const std::any& param) {
    // The array is copied but its elements are shared pointers, so the result refers to the same
    // item objects as the parameter.
    if (const auto* v = std::any_cast<std::vector<std::shared_ptr<ItemInstance>>>(&param)) return *v;
    if (const auto* v = std::any_cast<Vector<std::shared_ptr<ItemInstance>>>(&param))
        return std::vector<std::shared_ptr<ItemInstance>>(v->begin(), v->end());
    throw std::bad_any_cast();
}

std::string inputText() {
    // The local copy of the pointer keeps the dialog alive while its field is read. A missing
    // dialog or field gives an empty string, the same as no input. Handlers call this before
    // endDialog(), which runs clearInput() on the dialog.
    const std::shared_ptr<InputDialog> dialog = GameCanvas::inputDialog;
    return dialog && dialog->field ? dialog->field->text : std::string();
}

// Without a menu the answer is 0, which callers cannot tell from the first row being selected.
int32_t menuIndex() { return GameCanvas::menu ? GameCanvas::menu->selected : 0; }

RequestSender& requests() { return *RequestSender::getInstance(); }

void requestMenu(int32_t menuId, int32_t index, int32_t value) { requests().requestMenu(menuId, index, value); }

// The template id of the NPC the own hero has in focus; none without a focus or a template.
std::optional<int32_t> focusedNpcId() {
    const std::shared_ptr<Npc>& npc = Char::getMyChar()->npcFocus;
    if (!npc || !npc->template_) return std::nullopt;
    return npc->template_->id;
}

void engineLog(const std::string& line) {
    // The line is dropped when no engine exists, so connection events can be handled without one.
    if (engine::Engine::exists()) engine::Engine::get().log(line);
}

bool isCurrent(const std::shared_ptr<GameScreen>& screen) {
    // The null test matters: without it, a login or server list screen not yet created would
    // compare equal to an empty currentScreen and count as being shown.
    return screen && GameCanvas::currentScreen == screen;
}

std::shared_ptr<LoginScreen> ensureLoginScreen() {
    // Created on first need and then kept in the static, so later calls return the same screen
    // with whatever state it holds.
    if (!GameCanvas::loginScreen) GameCanvas::loginScreen = std::make_shared<LoginScreen>();
    return GameCanvas::loginScreen;
}

void dropReceivedMessages() {
    GameCanvas::session(true).processMessages();
    GameCanvas::session(false).processMessages();
}

// After a lost or failed connection no stale request may go out ahead of the next
// connection's client information.
void dropQueuedRequests() {
    GameCanvas::session(true).clearSendQueue();
    GameCanvas::session(false).clearSendQueue();
}

}  // namespace

// --- dialogs -------------------------------------------------------------------------------------

std::shared_ptr<Command> GameCanvas::canvasCommand(const std::string& caption, int32_t id, const std::any& param) {
    // The canvas instance goes in as the command's target together with the id and parameter, so
    // the ids passed here have to be ones that perform() understands. The parameter must be boxed
    // in the type that the matching case unpacks.
    return std::make_shared<Command>(caption, instance, id, param);
}

void GameCanvas::dropKeyboard() {
    // The show functions below call this before they test for a message dialog, so the offset is
    // zeroed and the keyboard closed even when there is no dialog to show.
    GraphicsContext::yOffset = 0;
    MainPlatform::closeKeyBoard();
}

void GameCanvas::showMessageDialog(const std::string& text) {
    dropKeyboard();
    if (!messageDialog) return;
    // setInfo() takes the left, centre and right commands in that order; a plain message fills
    // only the centre.
    messageDialog->setInfo(text, nullptr, canvasCommand(UiText::ok, kActionCloseMessage, {}), nullptr);
    messageDialog->show();
}

// The number is ignored, but passing it picks the waiting variant: showMessageDialog(text, 0)
// offers Cancel and sets the waiting flag, while showMessageDialog(text) offers OK.
void GameCanvas::showMessageDialog(const std::string& text, int32_t /*n*/) { showWaitingDialog(text); }

void GameCanvas::showWaitingDialog(const std::string& text) {
    dropKeyboard();
    if (!messageDialog) return;
    messageDialog->setInfo(text, nullptr, canvasCommand(UiText::cancel, kActionCloseMessage, {}), nullptr);
    messageDialog->show();
    // Set last, so that neither setInfo() nor show() can overwrite it.
    messageDialog->waiting = true;
}

void GameCanvas::showWaitingDialog() {
    dropKeyboard();
    // This overload opens no dialog and only raises the map loading flag, which onDisconnected()
    // and onConnectFailed() lower again so that a lost connection does not leave it set.
    Char::loadingMap = true;
}

void GameCanvas::showDialog(const std::string& text, int32_t id, const std::any& param) {
    dropKeyboard();
    if (!messageDialog) return;
    // OK carries the caller's action instead of a plain close. tryNextDefaultServer(), for
    // instance, passes kActionExit, so confirming its message ends the application.
    messageDialog->setInfo(text, nullptr, canvasCommand(UiText::ok, id, param), nullptr);
    messageDialog->show();
}

void GameCanvas::showYesNoDialog(const std::string& text, const std::shared_ptr<Command>& leftCommand,
                                 const std::shared_ptr<Command>& rightCommand) {
    dropKeyboard();
    if (!messageDialog) return;
    messageDialog->setInfo(text, leftCommand, nullptr, rightCommand);
    messageDialog->show();
}

void GameCanvas::showYesNoDialogIds(const std::string& text, int32_t yesId, const std::any& yesParam, int32_t noId,
                                    const std::any& noParam) {
    dropKeyboard();
    if (!messageDialog) return;
    // The centre answers the fire key with Yes; its empty caption keeps it unpainted.
    messageDialog->setInfo(text, canvasCommand(UiText::yes, yesId, yesParam), canvasCommand("", yesId, yesParam),
                           canvasCommand(UiText::no, noId, noParam));
    messageDialog->show();
}

void GameCanvas::endDialog() {
    // Private code entry lowers the field's limit to kPrivateCodeLength. Restoring it here keeps
    // the next use of the shared input dialog from being cut to that length.
    if (inputDialog && inputDialog->field) inputDialog->field->maxLength = kInputMaxLength;
    if (inputDialog) inputDialog->clearInput();
    // Only the reference to the current dialog is dropped; messageDialog and inputDialog stay in
    // place to be filled and shown again.
    currentDialog = nullptr;
    TopNotice::clearNotice();
}

// --- sessions ------------------------------------------------------------------------------------

void GameCanvas::useSessions(std::shared_ptr<SessionPort> mainSession, std::shared_ptr<SessionPort> auxSession) {
    // Replacing a port releases this file's hold on the old one, so a reference obtained earlier
    // from session() must not be used afterwards unless the caller owns that port. Passing null
    // makes the next session() call build the singleton adapter again.
    mainPort = std::move(mainSession);
    auxPort = std::move(auxSession);
}

GameCanvas::SessionPort& GameCanvas::session(bool isMain) {
    if (isMain) {
        if (!mainPort) mainPort = std::make_shared<SingletonSession<Session_ME>>();
        return *mainPort;
    }
    if (!auxPort) auxPort = std::make_shared<SingletonSession<AuxSession>>();
    return *auxPort;
}

void GameCanvas::connectToServer() {
    SessionPort& s = session(true);
    // The address is read only at the moment of connecting. GameApp::serverHost and serverPort
    // must be set beforehand, and changing them does not redirect a connection that is already up
    // or pending.
    if (!s.isConnected()) s.connect(GameApp::serverHost, GameApp::serverPort);
}

void GameCanvas::connectSecondSession() {
    SessionPort& s = session(false);
    if (s.isConnected()) return;
    NoOpHooks::logDebug("IP2= " + GameApp::auxHost + " PORT 2= " + std::to_string(GameApp::auxPort));
    s.connect(GameApp::auxHost, GameApp::auxPort);
}

// --- actions -------------------------------------------------------------------------------------

void GameCanvas::perform(int32_t actionId, const std::any& param) {
    // The type expected in param depends on the action. A mismatch throws std::bad_any_cast to the
    // caller of perform(), except in the URL case, which catches it. Ids with no case of their own
    // are ignored.
    switch (actionId) {
        case 999:
            emptyStaticCanvasHook();
            endDialog();
            break;
        case 888394:
        case 888395:
        case 888396:
        case 888397:   // the server's yes/no question: Yes too only closes it
            endDialog();
            break;
        case kActionOpenUrl:
            try {
                // The parameter is unpacked inside the try as well, so one that holds no text is
                // swallowed like a failed request, and the dialog still closes below.
                GameApp::platformRequest(textOf(param));
            } catch (const std::exception&) {
                // A link that does not open leaves nothing to tell the player.
            }
            currentDialog = nullptr;
            break;
        case kActionCloseMessage:
            // Input is cleared only when the input dialog itself is being closed. Closing a
            // message leaves the input dialog's text alone, whereas endDialog() clears it
            // whichever dialog is current.
            if (inputDialog && currentDialog == inputDialog) inputDialog->clearInput();
            TopNotice::clearNotice();
            currentDialog = nullptr;
            break;
        case 8884:
            endDialog();
            if (loginScreen) loginScreen->switchToMe();
            break;
        case kActionExit:
            GameApp::exitApp();
            break;
        case 8886:
            endDialog();
            requests().requestCommand53(textOf(param));
            break;
        case 8887:
            endDialog();
            requests().requestCommand76(intOf(param));
            break;
        case 8888:
            requests().requestCommand77(intOf(param));
            endDialog();
            break;
        case 8889:
            endDialog();
            requests().requestCommand17(textOf(param));
            break;
        case 9000:
            endDialog();
            LogoScreen::logoImage = nullptr;
            SmallImageCache::loadBigImages();
            SysUtil::freeMemory();
            // Both flags are raised before doLogin() below, so the login starts with the data
            // already marked as present.
            ServerListScreen::dataReady = true;
            ServerListScreen::downloadDone = true;
            WorldScreen::initHudMetrics();
            // No login is started from here while the login screen is showing. A login screen that
            // does not exist yet counts as not showing, so the server list then goes ahead.
            if (!isCurrent(loginScreen) && serverListScreen) serverListScreen->doLogin();
            break;
        case 9999:
            endDialog();
            connectToServer();
            // Sent whether connectToServer() opened a connection or found one already there.
            RequestSender::getInstance()->sendClientInfo();
            ensureLoginScreen()->loadSavedAccount();
            break;
        case 88810:
            endDialog();
            requests().requestCommand37(intOf(param));
            break;
        case 88811:
            endDialog();
            requests().requestCommand50();
            break;
        case 88814:
            endDialog();
            requests().requestCommand13(itemsOf(param));
            break;
        case 88817:
        case 88822: {
            const std::optional<int32_t> npc = focusedNpcId();
            // The request carries the NPC's template id, the selected row and 0 as the third
            // value. With no NPC in focus nothing is sent.
            if (npc) requestMenu(*npc, menuIndex(), 0);
            break;
        }
        case 88818:
            // The typed text must be read before endDialog() clears the input, so the order of
            // these two lines matters.
            requests().requestCommand88(shortOf(param), inputText());
            endDialog();
            break;
        case 88819:
            requests().requestCommand27(shortOf(param));
            break;
        case 88820: {
            const std::optional<int32_t> npc = focusedNpcId();
            if (!npc) break;
            const auto& texts = std::any_cast<const std::vector<std::string>&>(param);
            // Entry 0 is not offered as a choice; the sub-choices start at entry 1. With fewer
            // than two entries there is nothing to choose, so the request goes out at once with 0
            // as its last value.
            if (texts.size() < 2) {
                requestMenu(*npc, menuIndex(), 0);
                break;
            }
            Vector<std::shared_ptr<Command>> commands;
            // The outer row is boxed into each command now, because menuIndex() will refer to the
            // submenu once it opens. Example: row 2 with texts {A, B, C} opens a menu of B and C;
            // choosing C runs 88821 with param 2 and index 1, which sends (npc, 2, 1).
            for (size_t i = 1; i < texts.size(); ++i)
                commands.addElement(canvasCommand(texts[i], 88821, std::any(menuIndex())));
            if (menu) menu->startMenu(commands, 3);
            break;
        }
        case 88821: {
            const std::optional<int32_t> npc = focusedNpcId();
            // Here param is the row of the first menu, saved when the submenu was built, and
            // menuIndex() is the row chosen in the submenu.
            if (npc) requestMenu(*npc, intOf(param), menuIndex());
            break;
        }
        case 88823:
            showMessageDialog(UiText::sentMessageWaitFor);
            break;
        case 88824:
            showMessageDialog(UiText::messageCanNotBe);
            break;
        case 88825:
            showMessageDialog(UiText::messageDelivered, 0);
            break;
        case 88826:
            showMessageDialog(UiText::canNotSendMessage, 0);
            break;
        case 88827:
            showMessageDialog(UiText::congratulationHaveJustSend);
            break;
        case 88828:
            showMessageDialog(UiText::messageSendingFailed);
            break;
        case 88829: {
            const std::string text = inputText();
            // Empty input sends nothing and shows no notice.
            if (!text.empty()) {
                requests().sendRequestTextInt(text, intOf(param));
                TopNotice::showNotice();
            }
            break;
        }
        case kActionPrivateCode:
            if (!inputDialog) break;
            inputDialog->setNotice(UiText::enterPrivatePassword,
                                   canvasCommand(UiText::accept, kActionPrivateCodeAccept, {}),
                                   TextField::INPUT_NUMERIC);
            // The code is a secret: masked, digits only, on a secure number pad.
            inputDialog->field->setSecretNumeric(true);
            // This shorter limit stays on the shared field until endDialog() puts kInputMaxLength
            // back.
            inputDialog->field->maxLength = kPrivateCodeLength;
            break;
        case 88837: {
            const std::string text = TextUtil::trim(inputText());
            endDialog();
            // Text that is not a number is only traced; the dialog is already closed and the
            // player gets no message.
            if (const std::optional<int32_t> value = TextUtil::parseInt(text)) {
                requests().sendRequestInt(*value);
            } else {
                NoOpHooks::logTrace("Loi tai 88837 ");
            }
            break;
        }
        case kActionPrivateCodeCancel: {
            // The copy is taken before endDialog() because the code is needed afterwards for both
            // checks and for the question.
            const std::string code = inputText();
            endDialog();
            if (TextUtil::utf16Length(code) < kPrivateCodeLength) {
                showMessageDialog(UiText::passwordMustBe6);
            } else if (!TextUtil::parseInt(code)) {
                showMessageDialog(UiText::enterNumberForPrivate);
            } else {
                // The input is cleared by now, so the code travels inside the Yes command as a
                // std::string, the form textOf() expects in kActionPrivateCodeCancelYes. Choosing
                // No only closes the question.
                showYesNoDialogIds(UiText::doWantToCancel, kActionPrivateCodeCancelYes, std::any(code),
                                   kActionCloseMessage, {});
            }
            break;
        }
        case kActionPrivateCodeAccept: {
            const std::string code = inputText();
            endDialog();
            // The length is checked on the text, not on the parsed number, because a number cannot
            // hold leading zeros: 001234 has six characters but the value 1234.
            if (TextUtil::utf16Length(code) < kPrivateCodeLength) {
                showMessageDialog(UiText::passwordMustBe6);
            } else if (const std::optional<int32_t> value = TextUtil::parseInt(code)) {
                requests().sendRequestIntD(*value);
            } else {
                showMessageDialog(UiText::enterNumberForPrivate);
            }
            break;
        }
        case kActionPrivateCodeCancelYes: {
            const std::string code = textOf(param);
            endDialog();
            // kActionPrivateCodeCancel has already checked that the code parses before asking, so
            // the test here only guards the unwrapping, and a code that does not parse sends
            // nothing.
            if (const std::optional<int32_t> value = TextUtil::parseInt(code)) requests().sendRequestIntB(*value);
            break;
        }
        case 888392:
            requestMenu(4, menuIndex(), 0);
            break;
        case 888393:
            ensureLoginScreen()->loadSavedAccount();
            MainPlatform::closeKeyBoard();
            break;
        case 101023:
        default:
            break;
    }
}

// --- connection events -----------------------------------------------------------------------------

void GameCanvas::handleConnected(bool fromMain) {
    // The auxiliary connection only announces itself; the selected server, stored address and
    // connection state below belong to the main connection.
    if (!fromMain) {
        RequestSender::getInstance()->setClientType();
        RequestSender::getInstance()->requestCommand126();
        return;
    }
    const int32_t selected = ServerListScreen::selectedServer;
    // The chosen entry gives the address; one outside the table leaves the address connected to.
    const bool inTable = selected >= 0 && static_cast<size_t>(selected) < ServerListScreen::serverHosts.size() &&
                         static_cast<size_t>(selected) < ServerListScreen::serverPorts.size();
    if (inTable) {
        GameApp::serverHost = ServerListScreen::serverHosts[static_cast<size_t>(selected)];
        GameApp::serverPort = ServerListScreen::serverPorts[static_cast<size_t>(selected)];
    }
    NoOpHooks::logTrace("Connect ok");
    ServerListScreen::connectionState = 2;
    // The index is stored only when it names a table row, while the address on the next line is
    // stored in either case. With three servers, a selection of 3 keeps the present address and
    // leaves the saved index unchanged.
    if (inTable) RecordStore::saveByte("svselect", selected);
    RecordStore::saveServerAddress(GameApp::serverHost + ":" + std::to_string(GameApp::serverPort));
    // Client information has to lead on a new main connection. dropQueuedRequests() empties the
    // send queues after a loss or failure so that nothing older goes ahead of it.
    RequestSender::getInstance()->sendClientInfo();
    RequestSender::getInstance()->requestCommand126B();
}

void GameCanvas::handleDisconnected(bool fromMain) {
    engineLog("disconnect");
    dropQueuedRequests();
    // Losing the main connection is handled on whatever screen is showing. Losing the auxiliary
    // one matters only on the server list or login screen, and only while resourceOverMain is
    // false.
    if (fromMain) {
        onDisconnected(true);
        return;
    }
    if (isCurrent(serverListScreen) && !RequestSender::resourceOverMain) serverListScreen->switchToMe();
    if (isCurrent(loginScreen) && !RequestSender::resourceOverMain) onDisconnected(false);
}

void GameCanvas::handleConnectFail(bool fromMain) {
    engineLog("connect fail");
    dropQueuedRequests();
    if (fromMain) {
        onConnectFailed(true);
        return;
    }
    // Unlike a disconnect, a failed auxiliary connect re-enters the server list only when
    // retryOnFail is also set.
    if (isCurrent(serverListScreen) && ServerListScreen::retryOnFail && !RequestSender::resourceOverMain)
        serverListScreen->switchToMe();
    if (isCurrent(loginScreen) && !RequestSender::resourceOverMain) onConnectFailed(false);
}

void GameCanvas::onDisconnected(bool fromMain) {
    GameMessageHandler::connectFailPending.clear();
    // Runs before the flags below are set, so their values stand whatever the message processing
    // changes.
    dropReceivedMessages();
    Char::loadingMap = false;
    // Only the main connection drives this state: handleConnected() sets it to 2 for the main
    // session alone, so an auxiliary loss must not reset it.
    if (fromMain) ServerListScreen::connectionState = 0;
    backToLoginPending = true;
    const bool onLoginFlow = isCurrent(serverListScreen) || isCurrent(loginScreen);
    // The message is left out only when both conditions hold: a Windows Phone client on the server
    // list or login screen. The same client on another screen still gets it, as do other clients
    // everywhere.
    if (!(MainPlatform::typeClient == MainPlatform::WINDOWSPHONE && onLoginFlow)) showMessageDialog(UiText::connectFailTryAgain);
}

void GameCanvas::onConnectFailed(bool fromMain) {
    // While the logo screen is up, a failure leads to another default server instead of the login
    // flow, and the return leaves the login flags and connection state untouched.
    if (LogoScreen::instance && currentScreen == LogoScreen::instance) {
        tryNextDefaultServer();
        return;
    }
    dropReceivedMessages();
    ServerListScreen::isBusy = false;
    LoginScreen::isLoggingIn = false;
    // An existing login screen is kept and the return to it is marked as pending. Otherwise one is
    // created here and the pending flag is left as it was.
    if (loginScreen) {
        backToLoginPending = true;
    } else {
        loginScreen = std::make_shared<LoginScreen>();
    }
    const int32_t selected = ServerListScreen::selectedServer;
    // A selection outside the table leaves the earlier server name in place, and the message below
    // then uses that name.
    if (selected >= 0 && static_cast<size_t>(selected) < ServerListScreen::serverNames.size())
        LoginScreen::serverName = ServerListScreen::serverNames[static_cast<size_t>(selected)];
    // The server list gets no message, only the closing of any open dialog; other screens are told
    // which server was lost.
    if (isCurrent(serverListScreen)) {
        endDialog();
    } else {
        showDialog(UiText::lostConnection + LoginScreen::serverName, kActionLostConnection, {});
    }
    Char::loadingMap = false;
    if (fromMain) ServerListScreen::connectionState = 0;
}

void GameCanvas::tryNextDefaultServer() {
    // Servers 0 and 2, each once, then give up. A default the table does not hold is passed over.
    static constexpr int32_t kDefaults[2] = {0, 2};
    std::optional<std::array<bool, 2>>& tried = ServerListScreen::fallbackTried;
    // Each failure on the logo screen comes back here and moves one step on. With three or more
    // servers and nothing tried yet, the first call connects to 0, the second to 2, and the third
    // finds both marked and shows the restart message. If fallbackTried holds no value, that
    // message comes at once.
    if (tried) {
        for (size_t i = 0; i < 2; ++i) {
            if ((*tried)[i]) continue;
            (*tried)[i] = true;
            const int32_t index = kDefaults[i];
            // The default has already been marked as tried, so one missing from the table is not
            // looked at again. With two servers, index 2 is skipped this way and the loop ends in
            // the restart message.
            if (static_cast<size_t>(index) >= ServerListScreen::serverHosts.size()) continue;
            // The selection is updated along with the address because handleConnected() looks the
            // address up again from selectedServer; an old selection would overwrite the host that
            // was really reached.
            ServerListScreen::selectedServer = index;
            GameApp::serverHost = ServerListScreen::serverHosts[static_cast<size_t>(index)];
            // If the port table is shorter than the host table, the port already in GameApp is
            // kept.
            if (static_cast<size_t>(index) < ServerListScreen::serverPorts.size())
                GameApp::serverPort = ServerListScreen::serverPorts[static_cast<size_t>(index)];
            RecordStore::saveByte("svselect", index);
            connectToServer();
            return;
        }
    }
    showDialog(UiText::errorRestartGame, kActionExit, {});
}

// --- back to the login flow ------------------------------------------------------------------------

void GameCanvas::resetToLoginScreen(const std::shared_ptr<GameScreen>& screen) {
    // The steps share one try, so an exception in any of them is traced and the rest are skipped,
    // including closing the sessions and switching screens. Keep that in mind when adding a step
    // that can throw.
    try {
        SoundManager::getInstance()->stopAllSounds();
        LoginScreen::isLoggingIn = false;
        TileMap::loadedBackdropType = 0;
        TileMap::loadedBackdropVariant = 0;
        Char::clearMyChar();
        WorldScreen::clearPendingObject();
        WorldScreen::clearWorldLists();
        TopNotice::clearNotice();
        ChatPopup::current = nullptr;
        GameMessageHandler::holdMessages = false;
        WorldScreen::initLayout(true, -1, -1);
        WorldScreen::camX = 100;
        if (panel) {
            panel->scrollY = panel->scrollTargetY = 0;
            // A touch device starts with no row selected (-1); with keys the first row is selected
            // so that there is a place to move from.
            panel->selectedRow = isTouch ? -1 : 0;
            panel->init();
        }
        PanelTextEntry::messages.removeAllElements();
        EffectTable::effects.removeAllElements();
        EffectTemplate::usedIds.removeAllElements();
        WeatherEffects::list.removeAllElements();
        if (panel) panel->combineItems.removeAllElements();
        if (WorldScreen::infoBubbles) WorldScreen::infoBubbles->clear();
        if (WorldScreen::chatBubbles) {
            WorldScreen::chatBubbles->clear();
            WorldScreen::chatBubbles->replyCommand = nullptr;
            WorldScreen::chatBubbles->isVisible = true;   // a map change may have hidden them
        }
        HintArrow::setVisible(false);
        // The second panel is let go entirely, while the main panel is kept, reset above and
        // merely hidden below.
        panel2 = nullptr;
        if (menu) menu->showing = false;
        if (panel) {
            // The chat input and list panel carry their own shown flags, so hiding the panel alone
            // would leave theirs set.
            panel->isShown = false;
            if (panel->chatInput) panel->chatInput->isShown = false;
            if (panel->listPanel) panel->listPanel->isShown = false;
        }
        // Both connections are closed before the new screen takes over, so any connection that
        // screen opens is not closed by this reset.
        session(true).close();
        session(false).close();
        // A null screen still gets the full reset, but the current screen stays as it is.
        if (screen) screen->switchToMe();
    } catch (const std::exception& e) {
        NoOpHooks::logTrace(std::string("Loi tai doResetToLoginScr ") + e.what());
    }
}
