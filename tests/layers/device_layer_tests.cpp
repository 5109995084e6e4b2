// The device layer links with the engine alone: a byte stream written and read back.
#include <gtest/gtest.h>

#include "device/ByteReader.h"
#include "device/ByteWriter.h"
#include "device/GameMath.h"

TEST(DeviceLayer, ByteStreamRoundTrip) {
    ByteWriter w;
    w.writeByte(-7);
    w.writeShort(-300);
    w.writeInt(123456789);
    w.writeUTF("Chức năng");
    ByteReader r(w.getData());
    EXPECT_EQ(r.readByte(), -7);
    EXPECT_EQ(r.readShort(), -300);
    EXPECT_EQ(r.readInt(), 123456789);
    EXPECT_EQ(r.readUTF(), "Chức năng");
}

TEST(DeviceLayer, MoneyWithoutTheGameHasNoUnit) {
    EXPECT_EQ(GameMath::formatMoney(2'500'000), "2,5");
}
