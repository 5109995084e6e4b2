/*
 * Checks the device helpers that sit on global state: connection flags, the clock, box drawing and
 * resource loading. Each test drives a static function and then reads the state it changed, a
 * recorded draw or the loaded bytes. The clock and the painter are replaced for a test and put
 * back before it ends, since both outlive it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "device/ByteReader.h"
#include "device/SysUtil.h"
#include "engine/Clock.h"
#include "engine/RecordingPainter.h"
#include "engine/Resources.h"
#include "gfx/ErrorLog.h"
#include "gfx/GraphicsContext.h"
#include "gfx/ResourceBytesLoader.h"
#include "handler/GameMessageHandler.h"
#include "support/Harness.h"

namespace {

// Each event is checked to leave the next flag down, so the flags must be clear on entry.
TEST(SysUtilTest, ConnectionEventsRaiseTheHandlerFlags) {
    EXPECT_EQ(SysUtil::distributor, 4);
    SysUtil::setMessageFlagB();
    EXPECT_TRUE(GameMessageHandler::connectedFlag);
    EXPECT_FALSE(GameMessageHandler::disconnectedFlag);
    SysUtil::onDisconnected();
    EXPECT_TRUE(GameMessageHandler::disconnectedFlag);
    EXPECT_FALSE(GameMessageHandler::connectFailedFlag);
    SysUtil::onConnectFailed();
    EXPECT_TRUE(GameMessageHandler::connectFailedFlag);
    SysUtil::serverFlag = 7;
    SysUtil::clearFlag();
    EXPECT_EQ(SysUtil::serverFlag, 0);
}

TEST(SysUtilTest, ClockIsTheEngineUtcClock) {
    engine::Clock::useManual(1'700'000'000'123);
    EXPECT_EQ(SysUtil::currentTimeMillis(), 1'700'000'000'123);
    EXPECT_EQ(SysUtil::currentTimeMillis(), SysUtil::currentTimeUtcMillis());
    engine::Clock::advance(5);
    EXPECT_EQ(SysUtil::currentTimeMillis(), 1'700'000'000'128);
    engine::Clock::useReal();
}

// A width of 30 is drawn as 40, while the height stays 40.
TEST(SysUtilTest, FillArcBoxIsHalfBlackAndTenPixelsWider) {
    engine::RecordingPainter rec;
    GraphicsContext::zoomLevel = 1;
    GraphicsContext::setPainter(&rec);
    GraphicsContext g;
    SysUtil::fillArcBox(g, 10, 20, 30, 40);
    // The recorder is a local, so the global painter pointer must let go of it before the test
    // returns.
    GraphicsContext::setPainter(nullptr);
    const auto draws = rec.of(engine::PaintRecord::Kind::Texture);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].screen, (engine::Rect{10, 20, 40, 40}));
    EXPECT_FLOAT_EQ(g.alpha, 0.5f);
    EXPECT_FLOAT_EQ(g.red + g.green + g.blue, 0.0f);
}

TEST(SysUtilTest, ByteResourcesByPath) {
    tsupport::TempDir root("tessera-res");
    std::filesystem::create_directories(root.file("res/data"));
    // The temporary stream closes at the end of this statement, so both bytes are on disk before
    // the reader opens the file.
    std::ofstream(root.file("res/data/table"), std::ios::binary) << '\x01' << '\xFF';
    engine::Resources::setRoot(root.path());

    ByteReader reader(std::string("res/data/table"));
    EXPECT_EQ(reader.readByte(), 1);
    EXPECT_EQ(reader.readByte(), -1);
    EXPECT_THROW(ByteReader(std::string("res/data/missing")), std::runtime_error);

    // This loader looks below "res" itself, and a missing file gives null where the ByteReader
    // constructor throws.
    auto loader = ErrorLog::loadResource("/data/table");
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->available(), 2);
    EXPECT_EQ(ErrorLog::loadResource("/data/missing"), nullptr);
    EXPECT_EQ(ErrorLog::loadResource("/../../etc/passwd"), nullptr);
}

}  // namespace
