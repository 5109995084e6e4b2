#pragma once
// Where the sessions hand state over to the application. The sessions call these on the main
// thread only (a session thread posts the call and the next update runs it), so the
// application's fields never see a session thread.
#include <cstdint>
#include <functional>
#include <string>

class SessionHooks {
public:
    // Message -27 named the second session's address (GameApp's auxHost, auxPort and auxEnabled);
    // fromMain is the receiving session's isMain. By default: when fromMain and the flag is
    // set, the second session connects to that address unless it is connecting or connected.
    static std::function<void(const std::string& host, int32_t port, int8_t flag, bool fromMain)> onSecondAddress;
    // The main session's connection state for the server list: -1 connecting, 0 closed.
    // By default nothing.
    static std::function<void(int32_t state)> onConnectState;

    // The main session's connect to host:port failed; cause says why in a person's words.
    // By default nothing.
    static std::function<void(const std::string& host, int32_t port, const std::string& cause)> onUnreachable;

    // While this answers true, update hands no received message on (the message handler's
    // holdMessages). A plain pointer: the handler's static set-up fills it before main runs.
    // None: nothing is held.
    static bool (*holdsMessages)();

    static void secondAddress(const std::string& host, int32_t port, int8_t flag, bool fromMain);
    static void connectState(int32_t state);
    static void unreachable(const std::string& host, int32_t port, const std::string& cause);
};
