#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "device/Settings.h"
#include "device/SysUtil.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Threads.h"
#include "gfx/GraphicsContext.h"
#include "host/Main.h"
#include "net/AuxSession.h"
#include "net/ISession.h"
#include "net/NetMessage.h"
#include "net/Session_ME.h"
#include "requests_fixture.h"
#include "support/Harness.h"
#include "support/WireBytes.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"

namespace {

using tsupport::Bytes;
using tsupport::int32;
using tsupport::operator+;
using tsupport::utf;

using requeststest::RecordingSession;

class Requests : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setCurrentThreadName("Main");
        engine::files::setDataFolder(root_.file("data"));
        engine::files::setConfigFolder(root_.file("config"));
        engine::log::setTarget(root_.file("error.log"));
        engine::log::setEnabled(true);
        sender_.useSessions(main_, aux_);
        AuxSession::connected = false;
        AuxSession::connecting = false;
        RequestSender::resourceOverMain = false;
        GraphicsContext::zoomLevel = 2;
        GameCanvas::width = 512;
        GameCanvas::height = 300;
        GameCanvas::isTouch = true;
        Main::typeClient = 4;
        SysUtil::distributor = 4;
    }

    void TearDown() override {
        engine::log::setTarget("");
        engine::files::setDataFolder("");
        engine::files::setConfigFolder("");
    }

    // The one message the main session got: its command and payload.
    std::pair<int, Bytes> onlyMain() {
        EXPECT_TRUE(aux_->sent.empty());
        if (main_->sent.size() != 1) {
            ADD_FAILURE() << main_->sent.size() << " messages on the main session";
            return {0, {}};
        }
        return {main_->sent[0]->command, main_->sent[0]->getData()};
    }

    std::string logText() const {
        std::ifstream in(root_.file("error.log"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    tsupport::TempDir root_{"tessera-requests"};
    std::shared_ptr<RecordingSession> main_ = std::make_shared<RecordingSession>();
    std::shared_ptr<RecordingSession> aux_ = std::make_shared<RecordingSession>();
    RequestSender sender_;
};

const Bytes kClientInfoTail = Bytes{2, 0} + int32(512) + int32(300) + Bytes{1, 1} + utf("Pc platform xxx|1.0.2");

TEST_F(Requests, LoginAccountAndClientInformationAsBytes) {
    // "Việt" is 6 bytes of UTF-8: the count is of bytes, not characters.
    const std::string viet = "Vi\xE1\xBB\x87t";
    struct Case {
        std::string name;
        std::function<void(RequestSender&)> send;
        int command;
        Bytes payload;
    } cases[] = {
        {"login with password", [](RequestSender& s) { s.login("user", "pw", "1.0.2", 0); }, -29,
         Bytes{0} + utf("user") + utf("pw") + utf("1.0.2") + Bytes{0}},
        {"login as quick account", [&](RequestSender& s) { s.login(viet, "", "1.0.2", 1); }, -29,
         Bytes{0} + utf(viet) + utf("") + utf("1.0.2") + Bytes{1}},
        {"login kind keeps its low 8 bits", [](RequestSender& s) { s.login("", "", "", 257); }, -29,
         Bytes{0} + utf("") + utf("") + utf("") + Bytes{1}},
        {"details without quick name: two texts",
         [](RequestSender& s) { s.loginWithDetails("acc", "pw", std::nullopt, std::nullopt, "1.0.2"); }, -29,
         Bytes{1} + utf("acc") + utf("pw")},
        {"details with empty quick name: two texts",
         [](RequestSender& s) { s.loginWithDetails("acc", "pw", std::string(), std::string("qp"), "1.0.2"); }, -29,
         Bytes{1} + utf("acc") + utf("pw")},
        {"details with quick name: the fixed text for the password",
         [](RequestSender& s) { s.loginWithDetails("acc", "pw", std::string("guest7"), std::string("secret"), "v"); },
         -29, Bytes{1} + utf("acc") + utf("pw") + utf("guest7") + utf("a")},
        {"details: the stored quick password never matters",
         [](RequestSender& s) { s.loginWithDetails("acc", "pw", std::string("guest7"), std::nullopt, "v"); }, -29,
         Bytes{1} + utf("acc") + utf("pw") + utf("guest7") + utf("a")},
        {"client information", [](RequestSender& s) { s.sendClientInfo(); }, -29, Bytes{2, 4} + kClientInfoTail},
        {"quick account asked for", [](RequestSender& s) { s.login2(""); }, -101, utf("") + Bytes{1}},
        {"data check complete", [](RequestSender& s) { s.requestCommandNeg38(); }, -38, Bytes{}},
        {"account form",
         [&](RequestSender& s) { s.requestCommand42("1", "22", "", viet, "5", "6", "7", "8", "9"); }, 42,
         utf("1") + utf("22") + utf("") + utf(viet) + utf("5") + utf("6") + utf("7") + utf("8") + utf("9")},
        {"no input fields", [](RequestSender& s) { s.sendInputs({}); }, -125, Bytes{0}},
        {"input fields", [](RequestSender& s) { s.sendInputs({"x", "", "yz"}); }, -125,
         Bytes{3} + utf("x") + utf("") + utf("yz")},
        {"card code", [](RequestSender& s) { s.sendCardCode("123", "4567"); }, -28,
         Bytes{16} + utf("123") + utf("4567")},
        {"captcha letter", [](RequestSender& s) { s.sendCaptchaChar(u'A'); }, -85, Bytes{0, 0x41}},
        {"captcha character keeps its low 8 bits", [](RequestSender& s) { s.sendCaptchaChar(u'\u1EA0'); }, -85,
         Bytes{0, static_cast<int8_t>(0xA0)}},
    };
    for (const Case& c : cases) {
        main_->sent.clear();
        c.send(sender_);
        const auto [command, payload] = onlyMain();
        EXPECT_EQ(command, c.command) << c.name;
        EXPECT_EQ(payload, c.payload) << c.name;
    }
}

TEST_F(Requests, ClientTypeRecordReplacesTheTypeOfItsSession) {
    RecordStore::saveByte("clienttype", 6);
    sender_.sendClientInfo();
    EXPECT_EQ(onlyMain(), (std::pair<int, Bytes>{-29, Bytes{2, 6} + kClientInfoTail}));
    EXPECT_EQ(Main::typeClient, 6);
    EXPECT_EQ(SysUtil::distributor, 4);

    RecordStore::saveByte("clienttype", 7);
    sender_.setClientType();
    ASSERT_EQ(aux_->sent.size(), 1u);
    EXPECT_EQ(aux_->sent[0]->command, -29);
    EXPECT_EQ(aux_->sent[0]->getData(), (Bytes{2, 7} + kClientInfoTail));
    EXPECT_EQ(SysUtil::distributor, 7);
    EXPECT_EQ(Main::typeClient, 6);
}

TEST_F(Requests, ClientTypeWithoutRecordKeepsTheTypeAndAlwaysGoesToTheSecondSession) {
    SysUtil::distributor = 3;
    sender_.setClientType();   // the second session is neither connected nor connecting
    ASSERT_EQ(aux_->sent.size(), 1u);
    EXPECT_EQ(aux_->sent[0]->getData(), (Bytes{2, 3} + kClientInfoTail));
    EXPECT_TRUE(main_->sent.empty());
    EXPECT_EQ(sender_.session, std::static_pointer_cast<ISession>(main_));
    sender_.requestCommandNeg38();
    EXPECT_EQ(main_->sent.size(), 1u);
}

TEST_F(Requests, AFailedBuildOrHandOverSendsNothingAndKeepsPasswordsOutOfTheLog) {
    // Too long for the string form: dropped before anything is handed over.
    sender_.login(std::string(40000, 'x'), "hunter2", "1.0.2", 0);
    EXPECT_TRUE(main_->sent.empty());

    main_->refuse = true;
    EXPECT_NO_THROW(sender_.login("user", "hunter2", "1.0.2", 0));
    EXPECT_NO_THROW(sender_.loginWithDetails("user", "hunter2", std::string("q"), std::string("qsecret"), "v"));
    aux_->refuse = true;
    EXPECT_NO_THROW(sender_.setClientType());
    EXPECT_EQ(sender_.session, std::static_pointer_cast<ISession>(main_));
    const std::string log = logText();
    EXPECT_EQ(log.find("hunter2"), std::string::npos) << log;
    EXPECT_EQ(log.find("qsecret"), std::string::npos) << log;
}

TEST(RequestSenderInstance, IsOneObjectOnTheMainSession) {
    auto a = RequestSender::getInstance();
    EXPECT_EQ(a, RequestSender::getInstance());
    EXPECT_EQ(a->session, std::static_pointer_cast<ISession>(Session_ME::getInstance()));
}

}  // namespace
