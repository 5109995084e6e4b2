/*
 * Takes each server message through counting, table lookup and handler call, and keeps connection
 * events until they are collected. onMessage contains a handler's exceptions, so one bad message
 * does not stop those after it. The connection callbacks only set atomic flags, one per event kind
 * and session; takeConnectionEvent later empties them one at a time. Code that treats an event as
 * a plain bool depends on lastIsMain to know the session.
 */
#include "handler/GameMessageHandler.h"

#include <array>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "handler/MessageHandlerTable.h"
#include "handler/MessageTally.h"
#include "net/NetMessage.h"
#include "net/SessionHooks.h"

namespace {
// One counter per command byte. The signed code is cast to unsigned for the index, so -53 uses
// slot 203.
std::array<uint64_t, 256> tally{};
}  // namespace

void MessageTally::count(int8_t command) { ++tally[static_cast<uint8_t>(command)]; }
uint64_t MessageTally::handled(int8_t command) { return tally[static_cast<uint8_t>(command)]; }

std::shared_ptr<GameMessageHandler> GameMessageHandler::instance;
std::atomic<bool> GameMessageHandler::lastIsMain{false};
GameMessageHandler::PendingEvent GameMessageHandler::connectedPending;
GameMessageHandler::PendingEvent GameMessageHandler::connectFailPending;
GameMessageHandler::PendingEvent GameMessageHandler::disconnectedPending;
// References to the events above, not copies: raising or clearing under either name acts on the
// same flags.
GameMessageHandler::PendingEvent& GameMessageHandler::connectedFlag = connectedPending;
GameMessageHandler::PendingEvent& GameMessageHandler::connectFailedFlag = connectFailPending;
GameMessageHandler::PendingEvent& GameMessageHandler::disconnectedFlag = disconnectedPending;
bool GameMessageHandler::holdMessages = false;
bool GameMessageHandler::resourceUpdating = false;
HashMap<std::string, std::shared_ptr<GameMessageHandler::FrameRows>> GameMessageHandler::frameTables;

namespace {

// The sessions keep received messages back while holdMessages is set.
[[maybe_unused]] const bool holdHookSet =
    (SessionHooks::holdsMessages = [] { return GameMessageHandler::holdMessages; }, true);

}  // namespace

GameMessageHandler::PendingEvent& GameMessageHandler::PendingEvent::operator=(bool raised) {
    if (raised) {
        raise(lastIsMain.load());
    } else {
        clear();
    }
    return *this;
}

std::shared_ptr<GameMessageHandler> GameMessageHandler::getInstance() {
    if (!instance) instance = std::make_shared<GameMessageHandler>();
    return instance;
}

// Each call hands out at most one event and leaves the others pending, so the caller has to call
// again to get the rest.
std::optional<GameMessageHandler::PendingConnection> GameMessageHandler::takeConnectionEvent() {
    struct Kind {
        PendingEvent& pending;
        ConnectionEvent event;
    };
    const Kind kinds[] = {{connectedPending, ConnectionEvent::connected},
                          {disconnectedPending, ConnectionEvent::disconnected},
                          {connectFailPending, ConnectionEvent::connectFail}};
    for (const Kind& kind : kinds) {
        for (bool isMain : {true, false}) {
            // take clears the flag as it reads it, so the same raise is not reported twice.
            if (kind.pending.take(isMain)) return PendingConnection{kind.event, isMain};
        }
    }
    return std::nullopt;
}

void GameMessageHandler::onMessage(const std::shared_ptr<NetMessage>& message) {
    if (!message) return;
    // Counted before the lookup, so commands without a handler and those whose handler fails are
    // included.
    MessageTally::count(message->command);
    try {
        if (MessageHandlerTable::Handler handler = MessageHandlerTable::find(message->command)) {
            handler(*message);
        }
    } catch (const std::exception& e) {
        engine::log::write("MESSAGE " + std::to_string(message->command) + " FAILED: " + e.what());
    } catch (...) {
        engine::log::write("MESSAGE " + std::to_string(message->command) + " FAILED");
    }
    // Reached on every path for a non-null message, because both catches swallow the failure.
    message->cleanup();
}

// lastIsMain is written first so flag-style readers see the session with its event.
void GameMessageHandler::onConnectOK(bool isMain) {
    lastIsMain = isMain;
    connectedPending.raise(isMain);
}

void GameMessageHandler::onConnectFail(bool isMain) {
    lastIsMain = isMain;
    connectFailPending.raise(isMain);
}

void GameMessageHandler::onDisconnected(bool isMain) {
    lastIsMain = isMain;
    disconnectedPending.raise(isMain);
}
