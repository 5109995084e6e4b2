// The wire format: client frames, server frames with 2- and 3-byte lengths, the stream key
// with its chaining and its separate send and receive positions, message -27.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "device/ByteWriter.h"
#include "net/FrameWriter.h"
#include "net/NetMessage.h"
#include "net/SessionReader.h"
#include "net/StreamKey.h"

namespace {

using Bytes = std::vector<int8_t>;
using Wire = std::vector<uint8_t>;

std::shared_ptr<NetMessage> decode(StreamKey& key, bool mainSession, const Wire& wire, size_t* left = nullptr) {
    SessionReader::BufferSource source(wire.data(), wire.size());
    SessionReader reader(key, mainSession, source);
    auto m = reader.readMessage();
    if (left) *left = source.remaining();
    return m;
}

Bytes payloadOf(NetMessage& m) {
    Bytes out;
    while (m.reader().available() > 0) out.push_back(m.reader().readByte());
    return out;
}

// A stream of n bytes, all zero, without holding them.
class ZeroSource : public SessionReader::Source {
public:
    explicit ZeroSource(Wire head, size_t zeros) : head_(std::move(head)), zeros_(zeros) {}
    void readExactly(uint8_t* buffer, size_t n) override {
        for (size_t i = 0; i < n; ++i) {
            if (pos_ < head_.size()) {
                buffer[i] = head_[pos_];
            } else if (pos_ - head_.size() < zeros_) {
                buffer[i] = 0;
            } else {
                throw std::out_of_range("end of stream");
            }
            ++pos_;
        }
    }

private:
    Wire head_;
    size_t zeros_;
    size_t pos_ = 0;
};

TEST(NetMessage, CommandKeepsLowByteAndPayloadRoundTrips) {
    NetMessage out(0x1FF);   // an int keeps its low 8 bits
    EXPECT_EQ(out.command, -1);
    EXPECT_TRUE(out.getData().empty());
    out.writer().writeInt(0x01020304);
    EXPECT_EQ(out.getData(), (Bytes{1, 2, 3, 4}));
    EXPECT_THROW(out.reader(), std::logic_error);

    NetMessage in(-27, Bytes{0, 0, 1, 2});
    EXPECT_EQ(in.readInt(), 258);
    EXPECT_THROW(in.readInt(), std::out_of_range);
    EXPECT_THROW(in.writer(), std::logic_error);
}

TEST(StreamKey, ChainsEachByteWithTheChainedOneBefore) {
    EXPECT_EQ(StreamKey::chain({1, 2, 4, 8}), (Bytes{1, 3, 7, 15}));
    EXPECT_EQ(StreamKey::chain({0x55}), (Bytes{0x55}));
    StreamKey key;
    EXPECT_THROW(key.setKey({}), std::invalid_argument);
    EXPECT_FALSE(key.keyReceived());
}

TEST(FrameWriter, UnkeyedFramesAreCommandLengthAndPayload) {
    StreamKey key;
    NetMessage request(-27);
    EXPECT_EQ(FrameWriter::encode(key, request), (Wire{0xE5, 0x00, 0x00}));

    NetMessage m(7);
    Bytes payload(300, 9);
    m.writer().write(payload, 0, 300);
    Wire frame = FrameWriter::encode(key, m);
    ASSERT_EQ(frame.size(), 303u);
    EXPECT_EQ(frame[0], 7);
    EXPECT_EQ(frame[1], 0x01);   // 300, high byte first
    EXPECT_EQ(frame[2], 0x2C);
    EXPECT_EQ(key.sendKeyPos(), 0);
}

TEST(FrameWriter, EmptyPayloadGoesOutAsLengthZeroScrambled) {
    StreamKey key;
    key.setKey(StreamKey::chain({0x11, 0x22}));   // chained: 11 33
    NetMessage m(5);
    EXPECT_EQ(FrameWriter::encode(key, m), (Wire{0x05 ^ 0x11, 0x00 ^ 0x33, 0x00 ^ 0x11}));
    EXPECT_EQ(key.sendKeyPos(), 1);
    EXPECT_EQ(key.recvKeyPos(), 0);
}

TEST(FrameWriter, OneByteKeyScramblesEveryByte) {
    StreamKey key;
    key.setKey(StreamKey::chain({0x5A}));
    NetMessage m(1);
    m.writer().writeByte(0x5A);
    m.writer().writeByte(0);
    EXPECT_EQ(FrameWriter::encode(key, m), (Wire{0x01 ^ 0x5A, 0x00 ^ 0x5A, 0x02 ^ 0x5A, 0x00, 0x5A}));
}

TEST(FrameWriter, PayloadTooLongToFrameIsRefusedBeforeUsingTheKey) {
    StreamKey key;
    key.setKey({1, 2, 3});
    NetMessage fits(1), tooLong(1);
    Bytes big(65536, 1);
    fits.writer().write(big, 0, 65535);
    tooLong.writer().write(big, 0, 65536);
    EXPECT_THROW(FrameWriter::encode(key, tooLong), std::length_error);
    EXPECT_EQ(key.sendKeyPos(), 0);
    EXPECT_EQ(FrameWriter::encode(key, fits).size(), 65538u);
}

TEST(StreamKey, SendAndReceivePositionsAdvanceSeparately) {
    const Bytes chained = StreamKey::chain({3, 5, 9, 17});   // 03 06 0F 1E
    const size_t n = chained.size();
    StreamKey key;
    key.setKey(chained);
    for (int i = 0; i < 10; ++i) key.writeKey(int8_t{0});
    for (int i = 0; i < 3; ++i) key.readKey(int8_t{0});
    EXPECT_EQ(key.writeKey(int8_t{0}), chained[10 % n]);
    EXPECT_EQ(key.readKey(int8_t{0}), chained[3 % n]);
}

TEST(SessionReader, TwoByteLengthFramesWithAndWithoutKey) {
    {
        StreamKey key;   // before the key: read as they stand
        auto m = decode(key, true, {0x0A, 0x00, 0x02, 0x7F, 0x80});
        ASSERT_TRUE(m);
        EXPECT_EQ(m->command, 10);
        EXPECT_EQ(payloadOf(*m), (Bytes{127, -128}));
    }
    {
        StreamKey key;
        key.setKey({0x0F});
        auto m = decode(key, true, {0x0A ^ 0x0F, 0x00 ^ 0x0F, 0x00 ^ 0x0F});
        ASSERT_TRUE(m);
        EXPECT_EQ(m->command, 10);
        EXPECT_EQ(m->reader().available(), 0);
        EXPECT_EQ(key.recvKeyPos(), 0);
        EXPECT_EQ(key.sendKeyPos(), 0);
    }
}

TEST(SessionReader, LargeCommandSetsDifferBySession) {
    const std::vector<int8_t> large{11, 66, -87, -74, -67, -66, -32};
    for (int c = -128; c < 128; ++c) {
        const auto cmd = static_cast<int8_t>(c);
        const bool inSet = std::find(large.begin(), large.end(), cmd) != large.end();
        EXPECT_EQ(SessionReader::isLargeCommand(cmd, true), inSet) << c;
        EXPECT_EQ(SessionReader::isLargeCommand(cmd, false), inSet && cmd != 66) << c;
    }
}

struct LargeCase {
    int8_t command;
    bool mainSession;
    Wire lengthBytes;
    size_t expectedLength;
};

TEST(SessionReader, LengthBytesByCommandAndSession) {
    const std::vector<LargeCase> cases = {
        {66, true, {0x80, 0x80, 0x80}, 0},                 // three -128s: 0
        {66, true, {0x85, 0x81, 0x80}, 5 + 256},           // low byte first, digit = s + 128
        {-32, false, {0x80, 0x80, 0x81}, 65536},
        {66, false, {0x00, 0x05}, 5},                      // not large on the second session
        {11, true, {0x7F, 0x7F, 0x7F}, 16777215},          // three 127s
    };
    for (const auto& c : cases) {
        StreamKey key;
        key.setKey({0x33});
        Wire head{static_cast<uint8_t>(c.command)};
        head.insert(head.end(), c.lengthBytes.begin(), c.lengthBytes.end());
        for (auto& b : head) b ^= 0x33;
        ZeroSource source(head, c.expectedLength);
        SessionReader reader(key, c.mainSession, source);
        auto m = reader.readMessage();
        ASSERT_TRUE(m) << int(c.command);
        EXPECT_EQ(m->command, c.command);
        EXPECT_EQ(m->reader().available(), static_cast<int32_t>(c.expectedLength)) << int(c.command);
        // the payload's zeros came through the key too
        if (c.expectedLength > 0) {
            EXPECT_EQ(m->reader().readByte(), 0x33);
        }
    }
}

TEST(SessionReader, ShortFramesReturnNothing) {
    const std::vector<Wire> shortFrames = {
        {},                       // nothing at all
        {0x01},                   // command only
        {0x01, 0x00},             // half a length
        {0x01, 0x00, 0x03, 1, 2}, // payload one byte short
        {66, 0x80, 0x80},         // 3-byte length cut
        {66, 0x82, 0x80, 0x80, 1},
        {0x01, 0xFF, 0xFF},       // declares 65535, has none
    };
    for (const auto& wire : shortFrames) {
        StreamKey key;
        EXPECT_EQ(decode(key, true, wire), nullptr) << wire.size();
    }
}

TEST(SessionReader, KeyMessageChainsKeyAndReadsAddress) {
    ByteWriter w;
    w.writeByte(3);
    w.writeByte(0x01);
    w.writeByte(0x02);
    w.writeByte(0x04);
    w.writeUTF("10.0.0.9");
    w.writeInt(14446);
    w.writeByte(1);
    NetMessage m(-27, w.getData());
    StreamKey key;
    SessionReader::BufferSource none(nullptr, 0);
    SessionReader reader(key, true, none);
    const auto k = reader.readKeyMessage(m);
    EXPECT_TRUE(k.usable);
    EXPECT_TRUE(k.keyTaken);
    ASSERT_TRUE(k.hasAddress);
    EXPECT_EQ(k.host, "10.0.0.9");
    EXPECT_EQ(k.port, 14446);
    EXPECT_EQ(k.flag, 1);
    EXPECT_TRUE(key.keyReceived());
    // chained key 01 03 07
    EXPECT_EQ(key.writeKey(int8_t{0}), 0x01);
    EXPECT_EQ(key.writeKey(int8_t{0}), 0x03);
    EXPECT_EQ(key.writeKey(int8_t{0}), 0x07);
}

TEST(SessionReader, KeyMessageEdgeCases) {
    struct Case {
        Bytes payload;
        bool usable, keyTaken, hasAddress;
    };
    const std::vector<Case> cases = {
        {{0}, false, false, false},           // count 0: no key to go on with
        {{-3, 1, 2, 3}, false, false, false}, // negative count
        {{2, 9, 9}, true, true, false},       // ends after the key: key in force, address kept
        {{2, 9}, true, false, false},         // ends inside the key: nothing taken in
        {{}, true, false, false},             // no count at all
    };
    for (const auto& c : cases) {
        NetMessage m(-27, c.payload);
        StreamKey key;
        SessionReader::BufferSource none(nullptr, 0);
        SessionReader reader(key, true, none);
        const auto k = reader.readKeyMessage(m);
        EXPECT_EQ(k.usable, c.usable) << c.payload.size();
        EXPECT_EQ(k.keyTaken, c.keyTaken) << c.payload.size();
        EXPECT_EQ(k.hasAddress, c.hasAddress) << c.payload.size();
        EXPECT_EQ(key.keyReceived(), c.keyTaken);
    }
}

TEST(SessionReader, ReplacedKeyKeepsPositionsGoing) {
    StreamKey key;
    key.setKey({1, 2, 3, 4, 5});
    for (int i = 0; i < 2; ++i) key.readKey(int8_t{0});
    for (int i = 0; i < 4; ++i) key.writeKey(int8_t{0});
    key.setKey({10, 20, 30, 40, 50, 60});
    EXPECT_EQ(key.readKey(int8_t{0}), 30);
    EXPECT_EQ(key.writeKey(int8_t{0}), 50);
    // a shorter replacement than the position reached starts it again from the first byte
    key.setKey({7, 8});
    EXPECT_EQ(key.writeKey(int8_t{0}), 7);
    EXPECT_EQ(key.writeKey(int8_t{0}), 8);
    EXPECT_EQ(key.writeKey(int8_t{0}), 7);
}

TEST(SessionReader, ConsecutiveFramesShareTheReceivePosition) {
    const Bytes chained = StreamKey::chain({0x21, 0x42, 0x13});
    StreamKey serverKey;
    serverKey.setKey(chained);
    // server side: scramble two frames with its send position
    Wire wire{0x01, 0x00, 0x01, 0xAA, 66, 0x81, 0x80, 0x80, 0xBB};
    serverKey.writeKey(wire.data(), wire.size());
    StreamKey clientKey;
    clientKey.setKey(chained);
    SessionReader::BufferSource source(wire.data(), wire.size());
    SessionReader reader(clientKey, true, source);
    auto a = reader.readMessage();
    auto b = reader.readMessage();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(payloadOf(*a), (Bytes{static_cast<int8_t>(0xAA)}));
    EXPECT_EQ(b->command, 66);
    EXPECT_EQ(payloadOf(*b), (Bytes{static_cast<int8_t>(0xBB)}));
    EXPECT_EQ(clientKey.recvKeyPos(), static_cast<int32_t>(wire.size() % chained.size()));
}

}  // namespace
