/*
 * Runs a real session against a fake server on this machine and checks that holdMessages delays
 * messages without losing or reordering them. serve() waits until the whole batch is queued; the
 * test then calls update() itself, so it decides when anything is delivered. Two rows of the
 * handler table are swapped for recorders that write to one shared list. The table, the hold flag
 * and the session outlive a test, so the fixture puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/Threads.h"
#include "handler/GameMessageHandler.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "net/Session_ME.h"
#include "support/FakeGameServer.h"

namespace {

using Bytes = std::vector<int8_t>;
using tsupport::FakeGameServer;

std::vector<std::pair<int, int>> delivered;   // command, first payload byte

void record(NetMessage& m) { delivered.emplace_back(m.command, m.reader().readByte()); }

// Like the teleport handler: holds the messages behind it.
void recordAndHold(NetMessage& m) {
    // The message is recorded before the flag goes up, so the one that causes the hold still
    // counts as delivered.
    record(m);
    GameMessageHandler::holdMessages = true;
}

class HeldMessages : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setCurrentThreadName("Main");
        delivered.clear();
        // replace() returns the handler it displaces, and TearDown needs it to restore the row.
        saved_[0] = MessageHandlerTable::replace(5, &record);
        saved_[1] = MessageHandlerTable::replace(6, &recordAndHold);
        GameMessageHandler::holdMessages = false;
        session_->setHandler(GameMessageHandler::getInstance());
    }
    void TearDown() override {
        session_->close();
        MessageHandlerTable::replace(5, saved_[0]);
        MessageHandlerTable::replace(6, saved_[1]);
        GameMessageHandler::holdMessages = false;
    }

    // A server that keys the session and sends the messages, then waits for the test.
    void serve(const std::vector<std::pair<int8_t, Bytes>>& messages) {
        server_.accept().expectKeyRequest().sendKey({0x5A, 0x13, -7});
        for (const auto& [command, payload] : messages) server_.send(command, payload);
        // The script stops here until finish() releases it, which keeps the connection open while
        // the test works on the queue.
        server_.waitFor("end");
        server_.start();
        session_->connect("127.0.0.1", server_.port());
        // Without this wait update() could run on half a batch and the counts below would depend
        // on timing. A failed ASSERT leaves serve() only, not the test that called it.
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return session_->incomingSize() == messages.size(); }));
    }

    void finish() {
        // The release has to come before waitDone(), as the server's script is still waiting for
        // it.
        server_.release("end");
        EXPECT_TRUE(server_.waitDone());
        EXPECT_TRUE(server_.failures().empty());
    }

    FakeGameServer server_;
    std::shared_ptr<Session_ME> session_ = Session_ME::getInstance();
    MessageHandlerTable::Handler saved_[2]{};
};

TEST_F(HeldMessages, NothingIsDispatchedWhileHeldThenAllInArrivalOrder) {
    GameMessageHandler::holdMessages = true;
    serve({{5, {1}}, {5, {2}}, {7, {3}}, {5, {4}}});
    session_->update();
    session_->update();
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(session_->incomingSize(), 4u);

    GameMessageHandler::holdMessages = false;
    session_->update();
    // Code 7 has no row here: taken off the queue without effect.
    EXPECT_EQ(delivered, (std::vector<std::pair<int, int>>{{5, 1}, {5, 2}, {5, 4}}));
    EXPECT_EQ(session_->incomingSize(), 0u);
    finish();
}

TEST_F(HeldMessages, AHandlerThatHoldsStopsTheDrainBehindItsMessage) {
    serve({{5, {1}}, {6, {2}}, {5, {3}}, {5, {4}}});
    // A single update delivers 1 and 2 and leaves two messages queued, so the flag is looked at
    // between messages and not just once at the start.
    session_->update();
    EXPECT_EQ(delivered, (std::vector<std::pair<int, int>>{{5, 1}, {6, 2}}));
    EXPECT_EQ(session_->incomingSize(), 2u);

    GameMessageHandler::holdMessages = false;
    session_->update();
    EXPECT_EQ(delivered, (std::vector<std::pair<int, int>>{{5, 1}, {6, 2}, {5, 3}, {5, 4}}));
    finish();
}

}  // namespace
