/*
 * Creates the shared sender and passes finished messages to the main or the second session. The
 * header's build makes and fills a message, calls handOver here and cleans up afterwards. handOver
 * changes session for a single send and then puts the main one back.
 */
#include "world/RequestSender.h"

#include <stdexcept>

#include "net/AuxSession.h"
#include "net/Session_ME.h"

std::shared_ptr<RequestSender> RequestSender::instance;

namespace {

// The image caches below the game ask their images of the sender.
[[maybe_unused]] const bool imageRequestsSet =
    (ImageRequests::sender = []() -> ImageRequests* { return RequestSender::getInstance().get(); }, true);

}  // namespace

int64_t RequestSender::echoBSentAt = 0;
int64_t RequestSender::echoASentAt = 0;
int64_t RequestSender::echoBRoundTrip = 0;
int64_t RequestSender::echoARoundTrip = 0;
bool RequestSender::resourceOverMain = false;

std::shared_ptr<RequestSender> RequestSender::getInstance() {
    if (!instance) instance = std::make_shared<RequestSender>();
    return instance;
}

RequestSender::RequestSender() { useSessions(Session_ME::getInstance(), AuxSession::getInstance()); }

// session is set here as well, because handOver leaves it untouched for Route::main.
void RequestSender::useSessions(std::shared_ptr<ISession> mainSession, std::shared_ptr<ISession> auxSession) {
    mainSession_ = std::move(mainSession);
    auxSession_ = std::move(auxSession);
    session = mainSession_;
}

std::shared_ptr<NetMessage> RequestSender::newMessageNeg30(int8_t subCommand) { return newFamilyMessage(-30, subCommand); }

std::shared_ptr<NetMessage> RequestSender::newMessageNeg28(int8_t subCommand) { return newFamilyMessage(-28, subCommand); }

std::shared_ptr<NetMessage> RequestSender::newMessageNeg29(int8_t subCommand) { return newFamilyMessage(-29, subCommand); }

std::shared_ptr<NetMessage> RequestSender::newFamilyMessage(int32_t family, int8_t subCommand) {
    // Inside build this throw is caught, so a wrong family drops the request.
    if (family != -30 && family != -29 && family != -28)
        throw std::logic_error("no sub-command family " + std::to_string(family));
    auto message = std::make_shared<NetMessage>(family);
    message->writer().writeByte(subCommand);
    return message;
}

// The resource route falls back to the main session while the second is missing or still
// connecting; the aux route has no fallback.
void RequestSender::handOver(const std::shared_ptr<NetMessage>& message, Route route) {
    if (route == Route::aux) {
        session = auxSession_;
    } else if (route == Route::resource) {
        if (AuxSession::connected && !AuxSession::connecting) {
            session = auxSession_;
        } else {
            session = mainSession_;
            // Only the resource lists mark that the second session was not there for them.
            if (message->command == -74 || message->command == -111) resourceOverMain = true;
        }
    }
    // The main session is the one between requests, also when the hand-over throws.
    struct Restore {
        // Being a destructor, this also runs when the null check or sendMessage below throws, so
        // the next request starts from the main session.
        RequestSender& sender;
        ~Restore() { sender.session = sender.mainSession_; }
    } restore{*this};
    if (!session) throw std::logic_error("no session to send to");
    session->sendMessage(message);
}
