#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "handler/GameMessageHandler.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "support/Harness.h"

namespace {

using Bytes = std::vector<int8_t>;

// What the recording handler saw: the code of every message handed to it, and the first
// payload byte it applied before any failure.
std::vector<int> seen;
std::vector<int> applied;

constexpr int8_t kThrowsStd = 0;      // reads past its payload's end
constexpr int8_t kThrowsOther = 64;   // throws something that is no std::exception
constexpr int8_t kNoRow = -27;        // left empty: the session consumes it itself

void recordingHandler(NetMessage& m) {
    seen.push_back(m.command);
    applied.push_back(m.reader().readByte());
    if (m.command == kThrowsStd) m.reader().readInt();   // one byte left: throws
    if (m.command == kThrowsOther) throw 42;
}

class DispatchTable : public ::testing::Test {
protected:
    void SetUp() override {
        seen.clear();
        applied.clear();
        for (int code = -128; code <= 127; ++code) {
            saved_[static_cast<uint8_t>(code)] =
                MessageHandlerTable::replace(static_cast<int8_t>(code), code == kNoRow ? nullptr : &recordingHandler);
        }
        engine::log::setTarget(logs_.file("error.log"));
        engine::log::setEnabled(true);
    }

    void TearDown() override {
        engine::log::setTarget("");
        for (int code = -128; code <= 127; ++code)
            MessageHandlerTable::replace(static_cast<int8_t>(code), saved_[static_cast<uint8_t>(code)]);
    }

    std::string logText() const {
        std::ifstream in(logs_.file("error.log"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    tsupport::TempDir logs_{"tessera-dispatch"};
    MessageHandlerTable::Handler saved_[MessageHandlerTable::kCodeCount]{};
};

TEST_F(DispatchTable, EveryCodeReachesItsOneHandlerAndAFailureEndsOnlyItsMessage) {
    auto handler = GameMessageHandler::getInstance();
    std::vector<int> expected;
    for (int code = -128; code <= 127; ++code) {
        // Payload: one byte holding the code's low bits and one spare byte.
        auto m = std::make_shared<NetMessage>(code, Bytes{static_cast<int8_t>(code + 1), 7});
        EXPECT_NO_THROW(handler->onMessage(m)) << code;
        if (code != kNoRow) expected.push_back(code);
    }
    EXPECT_EQ(seen, expected);
    // What a failing handler applied before its failure stays applied.
    ASSERT_EQ(applied.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(applied[i], static_cast<int8_t>(expected[i] + 1));

    const std::string log = logText();
    EXPECT_NE(log.find("MESSAGE 0 FAILED"), std::string::npos) << log;
    EXPECT_NE(log.find("MESSAGE 64 FAILED"), std::string::npos) << log;
    EXPECT_EQ(log.find("MESSAGE 1 FAILED"), std::string::npos) << log;
}

TEST_F(DispatchTable, UnknownCodeAndMissingMessagePassWithoutEffect) {
    auto handler = GameMessageHandler::getInstance();
    handler->onMessage(std::make_shared<NetMessage>(kNoRow, Bytes{1, 2, 3}));
    handler->onMessage(nullptr);
    handler->onMessage(std::make_shared<NetMessage>(5, Bytes{9}));
    EXPECT_EQ(seen, std::vector<int>{5});
    EXPECT_EQ(logText(), "");
}

void otherHandler(NetMessage&) {}

// Rows registered the way handler files register theirs, at static initialisation, under
// codes that no server message uses.
constexpr int8_t kFreeCodeA = -49;
constexpr int8_t kFreeCodeB = 9;
const MessageHandlerTable::Rows registeredRows{{kFreeCodeA, &otherHandler}, {kFreeCodeB, &otherHandler}};

TEST(DispatchRows, RegisteredRowsAreFoundAndACodeTakesOneHandlerOnly) {
    EXPECT_EQ(MessageHandlerTable::find(kFreeCodeA), &otherHandler);
    EXPECT_EQ(MessageHandlerTable::find(kFreeCodeB), &otherHandler);
    EXPECT_THROW(MessageHandlerTable::add(kFreeCodeA, &recordingHandler), std::logic_error);
    EXPECT_EQ(MessageHandlerTable::find(kFreeCodeA), &otherHandler);
    EXPECT_THROW(MessageHandlerTable::add(3, nullptr), std::logic_error);
    EXPECT_EQ(MessageHandlerTable::find(3), nullptr);
    EXPECT_THROW((MessageHandlerTable::Rows{{4, &otherHandler}, {4, &recordingHandler}}), std::logic_error);
}

}  // namespace
