/*
 * Runs the account form: it draws the two fields, turns keys, pointer and commands into actions,
 * and sends the login and registration requests. Commands created with the relay arrive in
 * perform(), while loginCommand and a few dialog buttons go to the canvas or the game panel. A
 * login reads the stored "acc" and "pass" records, not the fields, so typed text must be stored
 * before loadSavedAccount() can use it; registration takes the fields directly. update() drives
 * the timed work: the registration timeout, the wait for data parts and the relogin countdown.
 */
#include "screens/LoginScreen.h"

#include <charconv>
#include <exception>
#include <string>

#include "device/MainPlatform.h"
#include "device/NoOpHooks.h"
#include "device/RecordStore.h"
#include "device/Settings.h"
#include "device/SysUtil.h"
#include "device/TextUtil.h"
#include "device/Vector.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"
#include "screens/ServerListScreen.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/MessageDialog.h"
#include "ui/NativeKeyboard.h"
#include "ui/PopupBox.h"
#include "ui/SoundManager.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/effects/EffectObject.h"

std::shared_ptr<Image> LoginScreen::logoImage;
std::string LoginScreen::serverName;
bool LoginScreen::isLoggingIn = false;
int32_t LoginScreen::waitSeconds = 0;
int64_t LoginScreen::reloginTick = 0;
int64_t LoginScreen::reloginStart = 0;
// update() reads "waiting with no part pending" as "everything arrived". Whoever sets this flag
// must have the four part flags set by the next update(), or the follow-up request goes out too
// early.
bool LoginScreen::waitingForData = false;
bool LoginScreen::pendingPartA = false;
bool LoginScreen::pendingPartB = false;
bool LoginScreen::pendingPartC = false;
bool LoginScreen::pendingPartD = false;

namespace {

// Shifts A to Z alone, whatever the locale, so the bytes of accented letters pass through
// unchanged.
std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A whole number as a 64-bit parse takes it: an optional sign, then digits only.
bool isWholeNumber(const std::string& text) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars takes a leading minus but no plus, so the plus is stepped over by hand. A minus
    // behind it is refused, otherwise "+-5" would parse as -5.
    if (*first == '+') {
        ++first;
        if (first == last || *first == '-') return false;
    }
    long long value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // Both tests are needed: "12a" parses without an error but stops at the 'a', and a run of 20
    // nines reaches the end but overflows 64 bits.
    return ec == std::errc() && end == last;
}

// Searching backwards from position 0 can match at index 0 and nowhere else, so the rest of the
// text is not scanned.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::shared_ptr<ActionListener> canvasListener() { return GameCanvas::instance; }

// A failure to open the link is logged and goes no further, so the caller's next steps, such as
// closing its dialog, still run.
void openLink(const std::string& url) {
    try {
        GameApp::platformRequest(url);
    } catch (const std::exception& e) {
        NoOpHooks::logError(std::string("link not opened: ") + e.what());
    }
}

void showMainMenu() {
    if (GameCanvas::serverListScreen) GameCanvas::serverListScreen->switchToMe();
}

// The number of stars follows utf16Length(), the same measure the account length rule uses, rather
// than the byte count of the string.
std::string masked(const std::string& password) {
    return std::string(static_cast<size_t>(TextUtil::utf16Length(password)), '*');
}

}  // namespace

// The server index is part of the record name, so index 3 reads "userAo3" and a guest of one
// server is not found on another. selectedServer must be set before this is called.
std::string LoginScreen::guestNameRecord() { return "userAo" + std::to_string(ServerListScreen::selectedServer); }

std::string LoginScreen::guestPasswordRecord() {
    return "passAo" + std::to_string(ServerListScreen::selectedServer);
}

// shared_from_this() cannot be used inside a constructor, so commands made here are given the
// relay, which points back to this screen.
LoginScreen::LoginScreen() : relay_(std::make_shared<ScreenRelay<LoginScreen>>(this)) {
    WorldScreen::camX = 100;
    WorldScreen::camY = 200;
    // The remainder is 0 to 8 and both 5 and 6 become 4, so type 4 comes up for three of the nine
    // remainders and types 5 and 6 are never chosen.
    int32_t type = static_cast<int32_t>(SysUtil::currentTimeMillis() % 9);
    if (type == 5 || type == 6) type = 4;
    TileMap::backdropType = type;
    WorldScreen::initLayout(true, -1, -1);
    MainPlatform::closeKeyBoard();

    const int32_t w = GameCanvas::width;
    // The offsets go with the frame width in paint(). With a width of 240 and a halfWidth of 120,
    // formX is 28, the frame covers 28 to 208 and the 160 wide fields cover 38 to 198.
    formX = GameCanvas::halfWidth - (w < 185 ? 76 : 92);
    formY = GameCanvas::halfHeight - 30;
    fieldWidth = w < 200 ? 140 : 160;

    accountField = std::make_shared<TextField>();
    accountField->setInputMode(TextField::INPUT_ANY);
    passwordField = std::make_shared<TextField>();
    passwordField->setInputMode(TextField::INPUT_PASSWORD);
    for (const std::shared_ptr<TextField>& field : {accountField, passwordField}) {
        field->w = fieldWidth;
        field->h = GameScreen::rowHeight + 2;
        field->x = formX + 10;
    }
    accountField->y = formY + 20;
    passwordField->y = formY + 55;
    accountField->setFocus(true);

    // Only a stored 2 turns the switch off; onTextCommand() writes 1 or 2.
    remember = RecordStore::loadByte("check") != 2;
    accountField->setText(RecordStore::loadString("acc").value_or(""));
    passwordField->setText(RecordStore::loadString("pass").value_or(""));

    const std::shared_ptr<ActionListener> self = relay_;
    loginCommand = std::make_shared<Command>(w < 201 ? UiText::logIn2 : UiText::logIn, canvasListener(),
                                             kActionLogin, std::any());
    rememberCommand = std::make_shared<Command>(UiText::remember, self, kActionRemember, std::any());
    forgotCommand = std::make_shared<Command>(UiText::forgetPwd, self, kActionForgot, std::any());
    registerCommand = std::make_shared<Command>(UiText::register_, self, kActionRegister, std::any());
    menuCommand = std::make_shared<Command>(UiText::menu, self, kActionMenu, std::any());
    cancelCommand = std::make_shared<Command>(UiText::cancel, self, kActionCancel, std::any());
    okCommand = std::make_shared<Command>(UiText::ok, self, kActionOk, std::any());
    // paint() uses the same condition to move the site link to the bottom of the screen. Change
    // both together, so that the link and this command stay at the same end.
    const bool lowHotline = SysUtil::distributor == 1 && !GameCanvas::isTouch;
    hotlineCommand = std::make_shared<Command>("Gọi hotline", self, kActionHotline, std::any(), w - 75,
                                               lowHotline ? GameCanvas::height - 20 : 8);
    placeCommands();
    focus = 0;
    center = okCommand;
    left = forgotCommand;
}

// Commands may be held by menus or dialogs longer than the screen lives. They share the relay, so
// clearing its pointer keeps them from reaching a destroyed screen.
LoginScreen::~LoginScreen() { relay_->screen = nullptr; }

// OK and Register share one spot, as do Forgot and Cancel, because setSoftKeys() shows one pair at
// a time. With halfWidth 120 the pair stands at x 36 and 123. Without touch the commands keep the
// positions they were constructed with.
void LoginScreen::placeCommands() {
    if (!GameCanvas::isTouch) return;
    const int32_t half = GameCanvas::halfWidth;
    const int32_t row = formY + 110;
    auto place = [](const std::shared_ptr<Command>& c, int32_t x, int32_t y) {
        c->x = x;
        c->y = y;
    };
    // Below 200 high the form's row would run into the soft keys: these stay soft keys.
    if (GameCanvas::height >= 200) {
        place(loginCommand, half + 8, row);
        place(menuCommand, half - GameScreen::commandWidth - 8, row);
        place(okCommand, half - 84, row);
        place(forgotCommand, half + 3, row);
    }
    place(cancelCommand, half + 3, row);
    place(registerCommand, half - 84, row);
}

// Any focus value other than 0 selects the password field, so focus must stay 0 or 1.
std::shared_ptr<TextField> LoginScreen::focusedField() const { return focus == 0 ? accountField : passwordField; }

// Both flags are derived from the one index, so the two fields cannot be focused together.
void LoginScreen::applyFocus() {
    accountField->setFocus(focus == 0);
    passwordField->setFocus(focus == 1);
}

void LoginScreen::focusAccountField() {
    focus = 0;
    accountField->setFocus(true);
    passwordField->setFocus(false);
}

// Derives the soft keys from registerMode and focus. update() and updateKey() call it again and
// again, so a key assigned elsewhere lasts only until the next call; to change the keys for good,
// change the mode.
void LoginScreen::setSoftKeys() {
    center = registerMode ? registerCommand : okCommand;
    left = registerMode ? cancelCommand : forgotCommand;
    if (!GameCanvas::isTouch) right = focusedField()->clearCommand;
}

void LoginScreen::switchToMe() {
    // Drops a registration wait left from an earlier visit, whose timeout in update() would
    // otherwise close the session under the newly shown form.
    waitingRegister = false;
    SoundManager::getInstance()->stopAllSounds();
    focus = 0;
    // On touch devices neither field starts focused, although focus still names the account field.
    accountField->setFocus(!GameCanvas::isTouch);
    passwordField->setFocus(false);
    GameCanvas::loadBackdrop(GameCanvas::currentBackdropType);
    GameScreen::switchToMe();
}

// The two records are written as a pair, so a name is never left beside another account's
// password. Empty strings stand for "nothing stored".
void LoginScreen::storeAccount(const std::string& account, const std::string& password) {
    RecordStore::saveString("acc", account);
    RecordStore::saveString("pass", password);
}

void LoginScreen::loadSavedAccount() {
    std::optional<std::string> account = RecordStore::loadString("acc");
    std::optional<std::string> password = RecordStore::loadString("pass");
    // A missing record and an empty one count the same here: onTextCommand() empties the records
    // instead of deleting them.
    if (!account || account->empty()) {
        const std::optional<std::string> guest = RecordStore::loadString(guestNameRecord());
        // isGuest is decided afresh on both branches, because it selects the login type sent below
        // and the menu entries and warnings shown later.
        isGuest = guest && !guest->empty();
        if (isGuest) {
            account = guest;
            password = Settings::quickPlayPassword;
        }
        // With no account record and no guest there is nothing to send. An account record that
        // exists but is empty gets past this line and is stopped by the next check.
        if (!account) return;
    } else {
        isGuest = false;
    }
    if (!password || GameApp::version.empty() || account->empty()) return;
    // A name without a password is not sent. The password field gets the focus instead, so the
    // user can complete the form.
    if (password->empty()) {
        focus = 1;
        applyFocus();
        if (!GameCanvas::isTouch) right = passwordField->clearCommand;
        return;
    }
    // The connection has to be started before the login request that is to travel over it.
    GameCanvas::connectToServer();
    RequestSender::getInstance()->login(*account, *password, GameApp::version, isGuest ? 1 : 0);
    // The connect runs on its own thread: connecting counts as connected here, and a connect
    // that fails later is reported by the canvas's failed-connection event.
    if (GameCanvas::session(true).isConnected()) {
        GameCanvas::showWaitingDialog();
    } else {
        GameCanvas::showMessageDialog(UiText::connectFailTryAgain);
    }
    // Returns the form to its plain account state behind the waiting dialog. A guest login leaves
    // registerMode as it is.
    focus = 0;
    if (!isGuest) {
        registerMode = false;
        accountField->setFocus(true);
        passwordField->setFocus(false);
        left = menuCommand;
    }
}

void LoginScreen::onTextCommand() {
    if (remember) {
        RecordStore::saveByte("check", 1);
        // The account name is matched without case; the password is kept as typed.
        storeAccount(lowerAscii(TextUtil::trim(accountField->text)), TextUtil::trim(passwordField->text));
    } else {
        RecordStore::saveByte("check", 2);
        // With the records emptied, the next form starts blank and loadSavedAccount() turns to the
        // guest of the chosen server.
        storeAccount("", "");
    }
}

// The rules run in a fixed order and the first failure decides the message, so the presence checks
// must come before the length and format checks. The language is a parameter, so the outcome does
// not depend on the current UI language.
LoginScreen::RegistrationCheck LoginScreen::checkRegistration(const std::string& account,
                                                              const std::string& password, int32_t language) {
    RegistrationCheck out;
    if (account.empty()) {
        out.error = UiText::didntEnterEmailOr;
        return out;
    }
    if (password.empty()) {
        out.error = UiText::didntEnterPassword;
        return out;
    }
    // "abcde" has 5 units and is refused; "abcdef" has 6 and goes on to the format rules.
    if (TextUtil::utf16Length(account) < kMinAccountLength) {
        out.error = UiText::accountNameMustBe;
        return out;
    }
    // In Indonesian a number is never taken for a phone, so digits alone fail the email rule. A
    // digit run too long for 64 bits is also judged as an email.
    out.isPhone = language != UiText::langIndonesian && isWholeNumber(account);
    if (out.isPhone) {
        // Bytes equal characters here, since isWholeNumber() admits just a sign and digits.
        // "0912345678" has 10 characters and starts with 0, so it passes; "0912345" has 7 and
        // fails.
        const size_t n = account.size();
        if (n < 8 || n > 12 || !(startsWith(account, "0") || startsWith(account, "84")))
            out.error = UiText::phoneNumberIsInvalid;
    } else if (account.find('@') == std::string::npos || account.find('.') == std::string::npos) {
        out.error = UiText::emailIsInvalidEnter;
    }
    return out;
}

// Nothing is sent from here. Accepting the dialog comes back through perform() as
// kActionSendRegister, and register_() then reads the fields again, so they have to keep their
// text while the dialog is open.
void LoginScreen::validateRegistration() {
    const std::string& account = accountField->text;
    const std::string& password = passwordField->text;
    const RegistrationCheck check = checkRegistration(account, password, UiText::language);
    if (check.error) {
        GameCanvas::showMessageDialog(*check.error);
        return;
    }
    // The confirmation shows the password as the field does: masked.
    const std::string text = UiText::checkAccountInformationCarefully +
                             (check.isPhone ? UiText::phoneNumber : UiText::email) + ": " + account + "\n" +
                             UiText::password + ": " + masked(password);
    auto accept = std::make_shared<Command>(UiText::accept, relay_, kActionSendRegister, std::any());
    auto no = std::make_shared<Command>(UiText::no, canvasListener(), GameCanvas::kActionCloseMessage, std::any());
    GameCanvas::showYesNoDialog(text, accept, no);
}

// Expects fields that have passed validateRegistration(); it checks nothing itself. The connection
// is started before the request is sent.
void LoginScreen::register_(const std::string& account) {
    const std::string password = passwordField->text;
    GameCanvas::showWaitingDialog(UiText::connecting);
    GameCanvas::connectToServer();
    GameCanvas::showWaitingDialog(UiText::registering);
    // The chosen server's guest name and password go along with the new account. Each is empty as
    // an optional when no such record exists.
    const std::optional<std::string> guestName = RecordStore::loadString(guestNameRecord());
    const std::optional<std::string> guestPassword = RecordStore::loadString(guestPasswordRecord());
    RequestSender::getInstance()->loginWithDetails(account, password, guestName, guestPassword, GameApp::version);
    // Stored as soon as the request is sent, without waiting for an answer, so a later
    // loadSavedAccount() uses the new account.
    storeAccount(account, password);
    waitingRegister = true;
    // The count is in update() calls, not seconds, and must be set again for each registration.
    registerTimeout = kRegisterWaitTicks;
}

// The list is built anew on each opening, so it follows the current isGuest and language.
void LoginScreen::showMenu() {
    Vector<std::shared_ptr<Command>> commands;
    commands.addElement(std::make_shared<Command>(UiText::registerNewAccount, relay_, kActionRegisterMode, std::any()));
    // Guests are not offered the server choice.
    if (!isGuest)
        commands.addElement(std::make_shared<Command>(UiText::selectServer, relay_, kActionSelectServer, std::any()));
    commands.addElement(std::make_shared<Command>(UiText::forgetPwd, relay_, kActionForgot, std::any()));
    commands.addElement(std::make_shared<Command>(UiText::websiteForum, relay_, kActionWebsite, std::any()));
    if (MainPlatform::isPC)
        commands.addElement(
            std::make_shared<Command>(UiText::exit, canvasListener(), GameCanvas::kActionExit, std::any()));
    if (GameCanvas::menu) GameCanvas::menu->startMenu(commands, 0);
}

// Takes the same path as the menu entry, so both enter registration mode identically.
void LoginScreen::onBack() { perform(kActionRegisterMode, {}); }

void LoginScreen::applySettings() {
    // A guest gets a question first and the function ends here with the session still open; the
    // answer goes to the game panel, not to this screen.
    if (isGuest) {
        const std::shared_ptr<ActionListener> panel = GameCanvas::panel;
        GameCanvas::showYesNoDialog(UiText::willLostAccountForever,
                                    std::make_shared<Command>(UiText::yes, panel, kActionKeepGuest, std::any()),
                                    std::make_shared<Command>(UiText::no, panel, kActionLeaveGuest, std::any()));
        return;
    }
    if (MainPlatform::isWindowsPhone) GameApp::loginFlag = true;
    if (GameCanvas::instance) {
        GameCanvas::instance->backToLoginPending = false;
        // shared_from_this() needs the screen to be owned by a shared_ptr and throws otherwise.
        GameCanvas::instance->resetToLoginScreen(shared_from_this());
    }
    GameCanvas::session(true).close();
}

void LoginScreen::update() {
    // Starting from 20, the counter reaches 0 on the 20th update and -1 on the 21st, which is when
    // the attempt is given up. Clearing waitingRegister makes that happen once.
    if (MainPlatform::isWindowsPhone && waitingRegister) {
        registerTimeout -= 1;
        if (registerTimeout < 0) {
            GameCanvas::endDialog();
            GameCanvas::session(true).close();
            showMainMenu();
            waitingRegister = false;
        }
    }
    // Set on each update, so a change of language shows without rebuilding the fields.
    accountField->hint = UiText::language == UiText::langIndonesian ? UiText::email
                                                                     : UiText::phoneNumber + "/" + UiText::email;
    passwordField->hint = UiText::password;
    accountField->update();
    passwordField->update();
    if (NativeKeyboard::platformKeyboard && NativeKeyboard::platformKeyboard->active())
        GraphicsContext::yOffset = kKeyboardShift;
    // The size is read again on each pass and the shared_ptr holds the effect during its own
    // update(), so the list may change meanwhile. Catching inside the loop lets the other effects
    // go on when one throws.
    for (int32_t i = 0; i < EffectObject::effects.size(); ++i) {
        try {
            if (const std::shared_ptr<EffectObject> effect = EffectObject::effects.elementAt(i)) effect->update();
        } catch (const std::exception& e) {
            NoOpHooks::logError(std::string("login effect: ") + e.what());
        }
    }
    // The flag is cleared before the request goes out, so it is sent once per wait.
    if (waitingForData && !pendingPartA && !pendingPartB && !pendingPartC && !pendingPartD) {
        waitingForData = false;
        SysUtil::freeMemory();
        RequestSender::getInstance()->requestCommandNeg38();
    }
    reloginStep();
    WorldScreen::camX += 1;
    // The camera runs from 100 to three screen widths further and then jumps back: at width 240 it
    // reaches 820, and the next step returns it to 100.
    if (WorldScreen::camX > 3 * GameCanvas::width + 100) WorldScreen::camX = 100;
    // While a chat popup is up the soft keys are left as they are, so this form does not overwrite
    // the popup's.
    if (!ChatPopup::current) setSoftKeys();
}

void LoginScreen::reloginStep() {
    if (waitSeconds <= 0) return;
    const int64_t now = SysUtil::currentTimeMillis();
    if (now - reloginTick <= 999) return;
    // Set to the current time rather than moved on by 1000, so a pause of five seconds takes one
    // second off the wait, not five.
    reloginTick = now;
    waitSeconds -= 1;
    if (waitSeconds > 0) return;
    // The old session is closed first because loadSavedAccount() connects again. waitSeconds is 0
    // by now, so later calls return at the top and the relogin is not repeated.
    GameCanvas::session(true).close();
    loadSavedAccount();
}

void LoginScreen::updateKey() {
    const bool touch = GameCanvas::isTouch;
    // The hotline is handled before the isLoggingIn check and so still responds while a login
    // blocks the rest of the form.
    if (touch) {
        if (hotlineCommand->isPointerReleased()) hotlineCommand->perform();
    } else if (SysUtil::distributor == 1 && GameCanvas::isKeyPressed(13)) {
        GameCanvas::consumeKey(13);
        hotlineCommand->perform();
    }
    if (isLoggingIn) return;
    if (!touch) right = focusedField()->clearCommand;

    const bool pc = MainPlatform::isPC;
    const int32_t up = pc ? 21 : 2;
    const int32_t down = pc ? 22 : 8;
    // With two fields, up and down both mean "the other one". The three keys are consumed together
    // so that one press flips the focus once.
    if (GameCanvas::isKeyPressed(up) || GameCanvas::isKeyPressed(down) || GameCanvas::isKeyPressed(16)) {
        GameCanvas::consumeKey(up);
        GameCanvas::consumeKey(down);
        GameCanvas::consumeKey(16);
        focus = focus == 0 ? 1 : 0;
    }
    // A guest who is not registering has no use for the fields, so focus keys and taps leave them
    // alone.
    const bool guestOutsideRegister = isGuest && !registerMode;
    const int32_t focusKeys[3] = {pc ? 37 : 18, pc ? 38 : 24, 32};
    if (GameCanvas::isKeyPressed(focusKeys[0]) || GameCanvas::isKeyPressed(focusKeys[1]) ||
        GameCanvas::isKeyPressed(focusKeys[2])) {
        GameCanvas::clearKeyPressed();
        if (!guestOutsideRegister) applyFocus();
    }
    setSoftKeys();
    // A release outside both rectangles keeps the current focus.
    if (GameCanvas::pointerUp && !guestOutsideRegister) {
        auto inside = [](const std::shared_ptr<TextField>& f) {
            return GameCanvas::isPointerHoldIn(f->x, f->y, f->w, f->h);
        };
        if (inside(accountField)) {
            focus = 0;
        } else if (inside(passwordField)) {
            focus = 1;
        }
    }
    if (pc && GameCanvas::isKeyPressed(25)) {
        // One press, one action: the base would otherwise take it as the centre key too.
        GameCanvas::consumeKey(25);
        // The local copy keeps the command alive while it runs, even if its action replaces the
        // right key.
        if (const std::shared_ptr<Command> c = right) c->perform();
    }
    // The base handles the soft keys set above, so it runs after them; the clearing comes last, so
    // that no press is left for the next update.
    GameScreen::updateKey();
    GameCanvas::clearKeyPressed();
}

// The character goes to the field that focus names, then to the base for its own handling.
void LoginScreen::keyPress(int32_t keyCode) {
    focusedField()->keyPressed(keyCode);
    GameScreen::keyPress(keyCode);
}

// Paints from back to front: backdrop, version and link, form, then the base on top.
void LoginScreen::paint(GraphicsContext& g) {
    const int32_t w = GameCanvas::width;
    const int32_t h = GameCanvas::height;
    GameCanvas::paintBackdrop(g);
    if (const std::shared_ptr<BitmapFont> font = BitmapFont::regularWhite) {
        font->drawString(g, "v" + GameApp::version, w - 2, 17, BitmapFont::RIGHT);
        const bool top = SysUtil::distributor != 1 || GameCanvas::isTouch;
        font->drawString(g, ServerListScreen::siteLinkText, w - 2, top ? 2 : h - 15, BitmapFont::RIGHT);
    }
    // Returning here also skips the base painting, so neither form nor soft keys are drawn by this
    // screen under a chat popup or notice.
    if (ChatPopup::current || ChatPopup::notice) return;
    if (!GameCanvas::currentDialog) {
        PopupBox::paintFrame(g, formX, formY - 10, w >= 200 ? 180 : 160, 105, 0, true);
        // Repeats the constructor's offsets so the fields follow a changed formX or formY. Keep
        // the two places equal, or the fields jump on the first paint.
        accountField->x = formX + 10;
        accountField->y = formY + 20;
        passwordField->x = formX + 10;
        passwordField->y = formY + 55;
        if (h > 160) {
            // The logo's centre lies 50 above the account field, or 45 on screens lower than 221.
            // With formY at 130 the field is at 150 and the logo at 100.
            const int32_t logoY = accountField->y - 50 + (h < 221 ? 5 : 0);
            g.drawImage(logoImage, GameCanvas::halfWidth, logoY, GraphicsContext::HCENTER | GraphicsContext::VCENTER);
        }
        accountField->paint(g);
        passwordField->paint(g);
        if (w <= 175) {
            if (const std::shared_ptr<BitmapFont> font = BitmapFont::boldWhite) {
                font->drawString(g, UiText::acc + ":", accountField->x - 35, accountField->y + 7, BitmapFont::LEFT);
                font->drawString(g, UiText::pwd + ":", passwordField->x - 35, passwordField->y + 7, BitmapFont::LEFT);
                font->drawString(g, UiText::server + ":" + serverName, GameCanvas::halfWidth, passwordField->y + 32,
                                 BitmapFont::CENTER);
            }
        }
    }
    GameScreen::paint(g);
}

void LoginScreen::perform(int32_t actionId, const std::any& param) {
    switch (actionId) {
        case kActionHotline:
            if (SysUtil::distributor == 4) openLink(Settings::homePage);
            break;
        case kActionOpenLink: {
            // The pointer form of any_cast gives null for a parameter of another type instead of
            // throwing; the dialog is closed either way.
            const std::string* url = std::any_cast<std::string>(&param);
            if (url) openLink(*url);
            GameCanvas::endDialog();
            break;
        }
        case kActionCloseRegister:
            GameCanvas::endDialog();
            registerMode = false;
            break;
        // isGuest is set here only when a stored guest name is sent. With none stored, login2() is
        // sent and the flag keeps its value.
        case kActionGuest: {
            GameCanvas::showWaitingDialog();
            const std::optional<std::string> guest = RecordStore::loadString(guestNameRecord());
            if (!guest || guest->empty()) {
                RequestSender::getInstance()->login2("");
            } else {
                isGuest = true;
                GameCanvas::connectToServer();
                RequestSender::getInstance()->sendClientInfo();
                RequestSender::getInstance()->login(*guest, "", GameApp::version, 1);
            }
            break;
        }
        case kActionForgot:
            GameCanvas::showMessageDialog(UiText::toRecoverPasswordVisit);
            break;
        case kActionSelectServer:
            ServerListScreen::reloadServerText();
            showMainMenu();
            break;
        case kActionWebsite:
            openLink(Settings::operatorSite);
            break;
        case kActionRemember:
            // Changes the switch in memory; the "check" record follows in onTextCommand().
            remember = !remember;
            break;
        case kActionRegister:
            validateRegistration();
            break;
        case kActionMenu:
            showMenu();
            break;
        case kActionRegisterMode:
            GameCanvas::endDialog();
            registerMode = true;
            focusAccountField();
            break;
        case kActionOk:
            // Stored before the server list takes over, because loadSavedAccount() reads the
            // records and not these fields.
            storeAccount(TextUtil::trim(accountField->text), TextUtil::trim(passwordField->text));
            if (GameCanvas::serverListScreen) {
                if (ServerListScreen::dataReady) {
                    GameCanvas::serverListScreen->switchToMe();
                } else {
                    GameCanvas::serverListScreen->resetLogin();
                }
            }
            break;
        case kActionSendRegister:
            register_(accountField->text);
            break;
        case kActionCancel:
            // A guest who cancels registering is logged in again with what is stored; anyone else
            // returns to the plain form.
            if (isGuest) {
                loadSavedAccount();
            } else {
                registerMode = false;
                focusAccountField();
                left = menuCommand;
            }
            break;
        case kActionHighGraphics:
        case kActionLowGraphics:
            // Both graphics actions share this branch and differ in the stored byte: 1 for low, 0
            // for high. The dialog's command then exits the game, as the setting is for the next
            // start.
            RecordStore::saveByte("lowGraphic", actionId == kActionLowGraphics ? 1 : 0);
            GameCanvas::showDialog(UiText::restartGameToUpdate, GameCanvas::kActionExit, {});
            break;
        default:
            break;
    }
}
