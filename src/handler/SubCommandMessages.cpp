// The two sub-command families: -30 (the hero and other characters) and -29 (login phase).
#include <exception>
#include <string>

#include "engine/Log.h"
#include "handler/GameMessageHandler.h"
#include "handler/MessageHandlerTable.h"
#include "handler/SubCommandFamily.h"
#include "net/NetMessage.h"
#include "screens/ServerListScreen.h"

namespace {

// Reads the sub-command byte and calls its row's handler with the reader just past that byte; a
// value without a row is passed over without a log line. Exceptions end here as a log entry and do
// not reach the caller.
template <class Table>
void runSubCommand(NetMessage& message, const char* family) {
    // Declared outside the try so both catch blocks can print it; a logged 0 can also mean that
    // the byte itself could not be read.
    int32_t sub = 0;
    try {
        sub = message.reader().readByte();
        if (typename Table::Handler handler = Table::find(sub)) handler(message);
    } catch (const std::exception& e) {
        engine::log::write(std::string(family) + " " + std::to_string(sub) + " FAILED: " + e.what());
    } catch (...) {
        engine::log::write(std::string(family) + " " + std::to_string(sub) + " FAILED");
    }
    // Runs after success, a missing row and a failure alike, so no early return may go above it.
    message.cleanup();
}

// -29/2: the server list in its text form, then a byte nobody reads.
void serverList(NetMessage& message) {
    // Stored before it is parsed, so the text stays in serverText even when parsing throws.
    ServerListScreen::serverText = message.reader().readUTF();
    ServerListScreen::parseServerText(ServerListScreen::serverText);
    message.reader().readByte();
}

const MessageHandlerTable::Rows rows{{-30, &GameMessageHandler::onSubCommand},
                                     {-29, &GameMessageHandler::onLoginPhaseCommand}};
const LoginPhaseTable::Rows loginPhaseRows{{2, &serverList}};

}  // namespace

void GameMessageHandler::onSubCommand(NetMessage& message) { runSubCommand<SubCommandTable>(message, "SUB COMMAND"); }

void GameMessageHandler::onLoginPhaseCommand(NetMessage& message) {
    runSubCommand<LoginPhaseTable>(message, "LOGIN PHASE");
}
