#pragma once
// The second (resource) session to the address the game server names.
#include <atomic>
#include <memory>

class AuxSession {
public:
    static std::shared_ptr<AuxSession> getInstance();

    static bool isMain;                    // passed with every connection event
    static std::atomic<bool> connected;    // from the start of a connect until closed or lost

    bool isConnected() const { return connected; }
    // Closes the socket and stops the session's threads; raises no callback.
    void close();
    // Main thread, once per GUI event: hands the queued received messages to the listener.
    void update();

private:
    static std::shared_ptr<AuxSession> instance;
};
