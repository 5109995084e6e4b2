#pragma once
// The account form: account and password fields under the language's logo, a "Remember"
// switch and a small menu. Also where the client waits while a login is under way, and the
// owner of the stored-account records and of the login and registration requests.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/ActionListener.h"
#include "ui/GameScreen.h"
#include "ui/WeakListener.h"

class Command;
class GraphicsContext;
class Image;
class TextField;

class LoginScreen : public GameScreen, public ActionListener {
public:
    // Action ids of the form's own vocabulary.
    static constexpr int32_t kActionHotline = 13;
    static constexpr int32_t kActionOpenLink = 1000;
    static constexpr int32_t kActionCloseRegister = 1001;
    static constexpr int32_t kActionGuest = 1002;
    static constexpr int32_t kActionForgot = 1003;
    static constexpr int32_t kActionSelectServer = 1004;
    static constexpr int32_t kActionWebsite = 1005;
    static constexpr int32_t kActionRemember = 2001;
    static constexpr int32_t kActionRegister = 2002;
    static constexpr int32_t kActionMenu = 2003;
    static constexpr int32_t kActionRegisterMode = 2004;
    static constexpr int32_t kActionOk = 2008;
    static constexpr int32_t kActionSendRegister = 4000;
    static constexpr int32_t kActionCancel = 10021;
    static constexpr int32_t kActionHighGraphics = 10041;
    static constexpr int32_t kActionLowGraphics = 10042;
    static constexpr int32_t kActionLogin = 888393;   // on the canvas
    static constexpr int32_t kActionKeepGuest = 10019;   // on the game panel
    static constexpr int32_t kActionLeaveGuest = 10020;  // on the game panel

    static constexpr int32_t kMinAccountLength = 6;   // "longer than 5"
    static constexpr int32_t kRegisterWaitTicks = 20;
    static constexpr int32_t kKeyboardShift = 50;

    // --- class-wide ------------------------------------------------------------------------------
    static std::shared_ptr<Image> logoImage;   // switched with the language; none when missing
    static std::string serverName;             // the chosen server's name
    // Set while the message handler logs in from the resource exchange; the screen takes no
    // input and the canvas paints its loading cover meanwhile.
    static bool isLoggingIn;
    // Seconds shown after "Please wait" on the loading cover when at least 1; the server sets
    // it before a relogin and update() counts it down (see reloginStep).
    static int32_t waitSeconds;
    // A login was accepted and the client waits for the four data parts (data, map, skill,
    // item); the handler clears each part's flag when it has arrived.
    static bool waitingForData;
    static bool pendingPartA, pendingPartB, pendingPartC, pendingPartD;

    // --- per instance --------------------------------------------------------------------------
    std::shared_ptr<TextField> accountField;
    std::shared_ptr<TextField> passwordField;
    int32_t focus = 0;   // 0 account field, 1 password field
    int32_t fieldWidth = 160;
    bool remember = true;
    bool registerMode = false;
    bool isGuest = false;   // the current login is a guest login
    bool waitingRegister = false;
    int32_t registerTimeout = 0;
    int32_t formX = 0, formY = 0;

    std::shared_ptr<Command> loginCommand, rememberCommand, forgotCommand, registerCommand, menuCommand,
        cancelCommand, okCommand, hotlineCommand;

    LoginScreen();
    ~LoginScreen() override;
    LoginScreen(const LoginScreen&) = delete;
    LoginScreen& operator=(const LoginScreen&) = delete;

    // Logs in with the stored account, or the server's guest when no account is stored.
    virtual void loadSavedAccount();
    // Stores or clears the remembered account once the server accepted a login.
    virtual void onTextCommand();
    // Sends the registration with the form's password.
    void register_(const std::string& account);
    // Checks the form; when it passes, asks for confirmation (action 4000).
    void validateRegistration();
    void showMenu();
    // Closes the dialog and enters registration mode.
    void onBack();
    // Logs out: a guest is warned first.
    void applySettings();

    void update() override;
    void updateKey() override;
    void keyPress(int32_t keyCode) override;
    void paint(GraphicsContext& g) override;
    void switchToMe() override;
    void perform(int32_t actionId, const std::any& param) override;

    // Record names of the chosen server's guest account.
    static std::string guestNameRecord();
    static std::string guestPasswordRecord();

    // The registration rules: the message of the first failing one, none when all pass.
    // isPhone tells which kind the account was taken for.
    struct RegistrationCheck {
        std::optional<std::string> error;
        bool isPhone = false;
    };
    static RegistrationCheck checkRegistration(const std::string& account, const std::string& password,
                                               int32_t language);

    // --- sys ---
    // When the relogin wait last counted down and when the server started it (ms).
    static int64_t reloginTick;
    static int64_t reloginStart;
    // One second off the wait once more than 999 ms passed since the last count; the last
    // second closes the main session and logs in with the stored account.
    void reloginStep();

private:
    std::shared_ptr<ScreenRelay<LoginScreen>> relay_;

    std::shared_ptr<TextField> focusedField() const;
    void applyFocus();
    void setSoftKeys();
    void placeCommands();
    void focusAccountField();
    static void storeAccount(const std::string& account, const std::string& password);
};
