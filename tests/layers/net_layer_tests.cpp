// The network layer links with device and the engine alone: a frame written and read back.
#include <gtest/gtest.h>

#include "net/FrameWriter.h"
#include "net/NetMessage.h"
#include "net/SessionReader.h"
#include "net/StreamKey.h"

TEST(NetLayer, AFrameWrittenAndReadBack) {
    NetMessage out(-43);
    out.writer().writeByte(1);
    out.writer().writeShort(513);
    out.writer().writeUTF("pearl");
    // The writing and the reading side hold separate keys, as two ends of a connection would, so
    // the decoding cannot lean on any state that encode left in this one.
    StreamKey sendKey;
    const std::vector<uint8_t> frame = FrameWriter::encode(sendKey, out);

    StreamKey readKey;
    SessionReader::BufferSource source(frame.data(), frame.size());
    SessionReader reader(readKey, true, source);
    const std::shared_ptr<NetMessage> in = reader.readMessage();
    ASSERT_TRUE(in);
    EXPECT_EQ(in->command, -43);
    EXPECT_EQ(in->reader().readByte(), 1);
    EXPECT_EQ(in->reader().readShort(), 513);
    EXPECT_EQ(in->reader().readUTF(), "pearl");
    // An empty source shows that the reader took exactly the bytes encode wrote, with no tail left
    // over.
    EXPECT_EQ(source.remaining(), 0u);
}
