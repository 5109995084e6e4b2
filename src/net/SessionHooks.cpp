/*
 * Passes session events to the hooks the application has set. An unset hook does nothing, except
 * that a second address falls back to connecting the auxiliary session.
 */
#include "net/SessionHooks.h"

#include "net/AuxSession.h"

std::function<void(const std::string&, int32_t, int8_t, bool)> SessionHooks::onSecondAddress;
std::function<void(int32_t)> SessionHooks::onConnectState;
std::function<void(const std::string&, int32_t, const std::string&)> SessionHooks::onUnreachable;
// A constant initial value, set before dynamic initialisation, so it cannot overwrite a handler
// stored during static set-up.
bool (*SessionHooks::holdsMessages)() = nullptr;

void SessionHooks::secondAddress(const std::string& host, int32_t port, int8_t flag, bool fromMain) {
    if (onSecondAddress) {
        onSecondAddress(host, port, flag, fromMain);
        return;
    }
    // Reached only without a hook: a flag of 1 from the main session connects, 0 does not.
    if (fromMain && flag != 0) AuxSession::getInstance()->connect(host, port);
}

void SessionHooks::connectState(int32_t state) {
    if (onConnectState) onConnectState(state);
}

void SessionHooks::unreachable(const std::string& host, int32_t port, const std::string& cause) {
    if (onUnreachable) onUnreachable(host, port, cause);
}
