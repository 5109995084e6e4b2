#pragma once
// The login screen.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameScreen.h"

class Image;

class LoginScreen : public GameScreen {
public:
    static int32_t waitSeconds;   // the login wait counter the loading cover shows
    static bool isWaiting;   // a login request is waiting for its answer
    static std::shared_ptr<Image> logoImage;   // switched with the language; none when missing
    static bool isGuest;   // logged in with a stored guest account and no account name
    static bool isLoggingIn;   // the message handler logs in; the screen takes no input
    static std::string serverName;   // the chosen server's name

    // Logs in with the stored account or guest; comes with the login screen.
    virtual void loadSavedAccount() {}

    // Closes the screen's dialogs and resets its text field; comes with the login screen.
    void onBack() {}
};
