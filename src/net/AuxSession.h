#pragma once
// The second (resource) session to the address the game server names in its key message.
#include "net/SessionBase.h"

class AuxSession : public SessionBase<AuxSession> {
public:
    static constexpr bool kMainSession = false;
    static constexpr const char* kConnectorName = "AuxSessionConnect";
    static constexpr const char* kSenderName = "AuxSessionSender";
    static constexpr const char* kReaderName = "AuxSessionReader";
};
