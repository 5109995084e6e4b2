// The emblem choice list: lookups by id, and adding an emblem asks the server for its frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/AuxSession.h"
#include "net/ISession.h"
#include "net/NetMessage.h"
#include "net/Session_ME.h"
#include "world/RequestSender.h"
#include "world/objects/EffectFrameSet.h"

namespace {

// Keeps every message in place of sending it, and reports itself connected so that a sender which
// checks the connection is not held back.
class RecordingSession : public ISession {
public:
    bool isConnected() override { return true; }
    void setHandler(std::shared_ptr<MessageListener>) override {}
    void connect(const std::string&, int32_t) override {}
    void sendMessage(std::shared_ptr<NetMessage> message) override { sent.push_back(message); }
    void close() override {}
    std::vector<std::shared_ptr<NetMessage>> sent;
};

std::shared_ptr<EffectFrameSet> emblem(int32_t id, const std::string& name) {
    auto e = std::make_shared<EffectFrameSet>();
    e->id = id;
    e->name = name;
    return e;
}

class EmblemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // From here on RequestSender sends through the two recorders, which lets a test see which
        // session a request was given to.
        RequestSender::getInstance()->useSessions(main, aux);
        EffectFrameSet::emblems.removeAllElements();
    }
    void TearDown() override {
        // RequestSender is a shared instance, so the real sessions must be put back or later tests
        // would go on sending to these recorders.
        RequestSender::getInstance()->useSessions(Session_ME::getInstance(), AuxSession::getInstance());
        EffectFrameSet::emblems.removeAllElements();
    }
    // Member initialisers run before SetUp, so both sessions exist by the time they are handed
    // over.
    std::shared_ptr<RecordingSession> main = std::make_shared<RecordingSession>();
    std::shared_ptr<RecordingSession> aux = std::make_shared<RecordingSession>();
};

TEST_F(EmblemTest, AddAsksForTheFramesOnTheMainSessionAndAppends) {
    // Two emblems share id 200: adding must neither replace nor refuse a duplicate, and must send
    // a request for it too.
    const auto first = emblem(200, "Dragon"), second = emblem(200, "Copy"), other = emblem(3, "Star");
    EffectFrameSet::addTemplate(first);
    EffectFrameSet::addTemplate(other);
    EffectFrameSet::addTemplate(second);
    ASSERT_EQ(main->sent.size(), 3u);
    EXPECT_TRUE(aux->sent.empty());
    EXPECT_EQ(main->sent[0]->command, -62);
    const auto payload = main->sent[0]->getData();
    // The id goes out as a single byte, so 200 is sent as 200 - 256 = -56.
    EXPECT_EQ(payload, (std::vector<int8_t>{static_cast<int8_t>(200)})) << "the id as a signed byte";

    EXPECT_EQ(EffectFrameSet::emblems.size(), 3);
    EXPECT_EQ(EffectFrameSet::getTemplate(200), first) << "the first of that id";
    // The lookup goes by id alone, and an unknown id gives false or null, not an exception.
    EXPECT_TRUE(EffectFrameSet::hasTemplate(3));
    EXPECT_FALSE(EffectFrameSet::hasTemplate(4));
    EXPECT_EQ(EffectFrameSet::getTemplate(4), nullptr);
    EXPECT_FALSE(first->frames.has_value()) << "frames come with the server's answer";
}

}  // namespace
