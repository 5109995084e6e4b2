#pragma once
// Any handler fixture with the real main session in place of the recording one: the session's
// messages go to the game handler, the requests out to a stand-in server the test opens itself.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "handler/GameMessageHandler.h"
#include "net/Session_ME.h"
#include "support/FakeGameServer.h"
#include "world/RequestSender.h"

namespace herotest {

template <class Base>
class WithServerSession : public Base {
protected:
    using FakeGameServer = tsupport::FakeGameServer;

    void SetUp() override {
        Base::SetUp();
        session->setHandler(GameMessageHandler::getInstance());
        RequestSender::getInstance()->useSessions(session, this->aux);
    }
    void TearDown() override {
        session->close();
        RequestSender::getInstance()->useSessions(this->main, this->aux);
        Base::TearDown();
    }

    // Hands arrived messages to their handlers until pred holds.
    bool pumpUntil(const std::function<bool()>& pred) {
        return FakeGameServer::waitUntil([&] {
            session->update();
            return pred();
        });
    }

    // The frames the client sent, without its key request.
    static std::vector<FakeGameServer::ClientFrame> requests(const FakeGameServer& server) {
        std::vector<FakeGameServer::ClientFrame> out;
        for (const auto& f : server.frames())
            if (f.command != -27) out.push_back(f);
        return out;
    }
    static void expectClean(FakeGameServer& server) {
        ASSERT_TRUE(server.waitDone());
        for (const auto& failure : server.failures()) ADD_FAILURE() << failure;
    }

    std::shared_ptr<Session_ME> session = Session_ME::getInstance();
};

}  // namespace herotest
