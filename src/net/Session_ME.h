#pragma once
// The main game session to the chosen game server.
#include "net/SessionBase.h"

class Session_ME : public SessionBase<Session_ME> {
public:
    static constexpr bool kMainSession = true;   // the main session's large commands; server list state
    static constexpr const char* kConnectorName = "SessionConnect";
    static constexpr const char* kSenderName = "SessionSender";
    static constexpr const char* kReaderName = "SessionReader";
};
