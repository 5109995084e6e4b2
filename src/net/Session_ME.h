#pragma once
// The main game session to the chosen game server.
#include <atomic>
#include <memory>

class Session_ME {
public:
    static std::shared_ptr<Session_ME> getInstance();

    static bool isMain;                    // passed with every connection event
    static std::atomic<bool> connected;    // from the start of a connect until closed or lost

    bool isConnected() const { return connected; }
    // Closes the socket and stops the session's threads; raises no callback.
    void close();
    // Main thread, once per GUI event: hands the queued received messages to the listener.
    void update();

private:
    static std::shared_ptr<Session_ME> instance;
};
