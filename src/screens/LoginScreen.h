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
    static bool isGuest;   // the current login is a guest login
    // Set while the message handler logs in from the resource exchange; no input meanwhile.
    static bool isLoggingIn;
    // A login was accepted and the client waits for the four data parts (data, map, skill,
    // item); the handler clears each part's flag when it has arrived.
    static bool waitingForData;
    static bool pendingPartA, pendingPartB, pendingPartC, pendingPartD;
    static std::string serverName;   // the chosen server's name

    // Logs in with the stored account or guest; comes with the login screen.
    virtual void loadSavedAccount() {}

    // Stores or clears the remembered account once the server accepted a login; comes with the
    // login screen.
    virtual void onTextCommand() {}

    // Closes the screen's dialogs and resets its text field; comes with the login screen.
    void onBack() {}
};
