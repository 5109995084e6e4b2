// Pictures over the real main session against the stand-in server at zoom level 2: a draw
// asks, the server's answer is drawn where the asker draws, and what is stored is read back
// without asking again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/SysUtil.h"
#include "gfx/FrameStrip.h"
#include "handler/image_messages_fixture.h"
#include "net/Session_ME.h"
#include "support/FakeGameServer.h"
#include "world/ImageExport.h"
#include "world/objects/CharEffectPainter.h"

namespace imagetest {
namespace {

using tsupport::FakeGameServer;

const Bytes kKey{0x21, 0x43, 0x65};
constexpr engine::Rgba8 kRed{220, 20, 20, 255};

// Captures the expected bytes by value, because callers pass temporaries and the server runs the
// check later. It reads to the end of the payload, so missing and surplus bytes both fail.
std::function<bool(ByteReader&)> payloadIs(const Bytes& want) {
    return [want](ByteReader& r) {
        Bytes got;
        while (r.available() > 0) got.push_back(r.readByte());
        return got == want;
    };
}

Bytes shortBytes(int v) {
    ByteWriter w;
    w.writeShort(v);
    return w.getData();
}
Bytes intBytes(int v) {
    ByteWriter w;
    w.writeInt(v);
    return w.getData();
}

// Runs the real session against a scripted server. A test first lays out the server's steps, then
// calls connect, lets receive hand over the answers one by one, and ends with finish. Each script
// closes with a wait for "end", which keeps the server from finishing while the test is still
// drawing and checking.
class ImageRoadEndToEndTest : public ImageMessagesTest {
protected:
    void SetUp() override {
        ImageMessagesTest::SetUp();
        // Comes after the base set-up so that it holds for the test. Pictures are then twice the
        // logical size, and stored records have names beginning with 2.
        GraphicsContext::zoomLevel = 2;
        session_->setHandler(GameMessageHandler::getInstance());
        RequestSender::getInstance()->useSessions(session_, aux);
        // Queued here so that the key exchange precedes whatever steps a test adds.
        server_.accept().expectKeyRequest().sendKey(kKey);
    }
    void TearDown() override {
        // The session is a single shared instance, so it must be closed before the next test
        // connects it again.
        session_->close();
        ImageMessagesTest::TearDown();
    }

    void connect() {
        // The server has to be started first, since the port is asked for in the next call.
        server_.start();
        session_->connect("127.0.0.1", server_.port());
    }
    // Hands the next n server messages to their handlers.
    void receive(size_t n) {
        // Waits for the messages to be queued; the handlers run only in the update below. A failed
        // assertion leaves this helper but not the calling test.
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return session_->incomingSize() >= n; }));
        session_->update();
    }
    void finish() {
        // Lets the server pass its last wait; only then can it complete and its list of failures
        // be final.
        server_.release("end");
        EXPECT_TRUE(server_.waitDone());
        EXPECT_TRUE(server_.failures().empty());
    }
    // Counts what the server has received from the client. Calling it after finish makes sure that
    // no frame is still to come.
    int framesOf(int8_t command) const {
        int n = 0;
        for (const auto& f : server_.frames()) n += f.command == command ? 1 : 0;
        return n;
    }

    FakeGameServer server_;
    std::shared_ptr<Session_ME> session_ = Session_ME::getInstance();
};

TEST_F(ImageRoadEndToEndTest, AnIconIsAskedForDrawnInItsColourStoredAndReadBack) {
    ByteWriter table;
    // A count, then one byte for each icon id from 0 to 7.
    table.writeShort(8);
    for (int i = 0; i < 8; ++i) table.writeByte(0);
    const Bytes png = pngBytes(8, 8, kRed);
    ByteWriter answer;
    answer.writeInt(5);
    block(answer, png);
    ByteWriter checks;
    checks.writeShort(8);
    // For icon 5 the byte is the picture's length modulo 127, so 300 bytes would give 46. It
    // always fits a signed byte, and it agrees with the copy the client has stored.
    for (int i = 0; i < 8; ++i) checks.writeByte(i == 5 ? static_cast<int8_t>(png.size() % 127) : 0);
    // The wait for "drawn" holds back the second table, which empties the icon's slot, until the
    // first picture has been checked.
    server_.send(-77, table.getData())
        .expect(-67, payloadIs(intBytes(5)), "icon request")
        .send(-67, answer.getData())
        .waitFor("drawn")
        .send(-77, checks.getData())
        .waitFor("end");
    connect();

    receive(1);
    SmallImageCache::drawIcon(g, 5, 30, 40, 0, 0);   // asks
    receive(1);
    // Drops whatever the asking draw recorded, so that exactly one draw is counted below.
    painter.clearRecords();
    SmallImageCache::drawIcon(g, 5, 30, 40, 0, 0);

    const auto drawn = draws();
    ASSERT_EQ(drawn.size(), 1u);
    const std::shared_ptr<Image> icon = SmallImageCache::slots.at(5)->image;
    ASSERT_TRUE(icon);
    EXPECT_EQ(drawn[0].textureId, icon->texture->id());
    EXPECT_EQ(icon->texture->getPixel(3, 3), kRed);
    // Logical 30, 40 becomes 60, 80 at zoom level 2.
    EXPECT_FLOAT_EQ(drawn[0].screen.x, 60.f);
    EXPECT_FLOAT_EQ(drawn[0].screen.y, 80.f);
    EXPECT_TRUE(RecordStore::loadData("2Small5"));

    server_.release("drawn");
    receive(1);
    // The second table has emptied the slot, so the next draw must restore the icon from the
    // stored record.
    ASSERT_FALSE(SmallImageCache::slots.at(5));
    SmallImageCache::drawIcon(g, 5, 30, 40, 0, 0);
    ASSERT_TRUE(SmallImageCache::slots.at(5));
    EXPECT_EQ(SmallImageCache::slots.at(5)->image->texture->getPixel(3, 3), kRed);
    finish();
    // One request in the whole run proves that the second picture did not come from the server.
    EXPECT_EQ(framesOf(-67), 1);
}

TEST_F(ImageRoadEndToEndTest, AnUnpackagedMonsterIsAskedForAndDrawnAtItsFirstFrameSize) {
    // Creates templates 0 to 3, so the monster's template 3 exists but has no effect data yet.
    makeTemplates(4);
    ByteWriter answer;
    answer.writeByte(3);
    answer.writeByte(0);
    block(answer, effectData(0, 16, 24, 0));
    // Twice the 16 x 24 of the effect data, as pictures come at zoom level 2 while part sizes are
    // logical.
    block(answer, pngBytes(32, 48, kRed));
    answer.writeByte(0);
    server_.expect(11, payloadIs({3}), "monster data request").send(11, answer.getData()).waitFor("end");
    connect();

    // Creating the monster is what sends the request; nothing is painted before the answer
    // arrives.
    auto monster = std::make_shared<Monster>(1, false, false, false, false, false, 3, 0, 100, 0, 100, 100, 100, 2, 0);
    WorldScreen::monsterList.addElement(monster);
    receive(1);
    // The size is already in place once the answer is handled, before any painting.
    EXPECT_EQ(monster->w, 16);
    EXPECT_EQ(monster->h, 24);
    WorldScreen::camX = 0;
    WorldScreen::camY = 0;
    WorldScreen::viewWidth = 400;
    WorldScreen::viewHeight = 300;
    monster->frame = 0;
    painter.clearRecords();
    monster->paint(g);

    const auto drawn = draws();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].textureId, Monster::templates[3]->effectData->image->texture->id());
    // The source rectangle is in picture pixels: 16 x 24 doubled is 32 x 48.
    EXPECT_EQ(cachetest::sourceOf(drawn[0]), (cachetest::Source{0, 0, 32, 48}));
    finish();
}

TEST_F(ImageRoadEndToEndTest, AnEffectWaitingForItsDataPlaysOnceTheAnswerCame) {
    ByteWriter answer;
    answer.writeShort(140);
    block(answer, effectData(0, 3, 5, 0));
    block(answer, pngBytes(6, 10, kRed));
    server_.expect(-66, payloadIs(shortBytes(140)), "effect data request").send(-66, answer.getData()).waitFor("end");
    connect();

    EffectTemplate effect(140, 100, 100, 1, -1, 1);
    effect.update();
    effect.paint(g);
    // Painting without data must draw nothing and leave the effect alive, as the same object plays
    // after the answer.
    EXPECT_TRUE(draws().empty());
    receive(1);
    effect.update();
    effect.paint(g);

    const auto drawn = draws();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].textureId, EffectTemplate::findData(140)->image->texture->id());
    finish();
}

TEST_F(ImageRoadEndToEndTest, ANamedImageIsAskedForAndBecomesAnimationFrames) {
    ByteWriter answer;
    answer.writeUTF("wing");
    // The number of frames stacked in the picture.
    answer.writeByte(4);
    block(answer, pngBytes(10, 40, kRed));
    ByteWriter request;
    request.writeUTF("wing");
    server_.expect(66, payloadIs(request.getData()), "named image request").send(66, answer.getData()).waitFor("end");
    connect();

    // The first call finds no picture, returns null and sends the request; the caller has to try
    // again later.
    EXPECT_FALSE(SysUtil::makeAnimImage("wing"));
    receive(1);
    const std::shared_ptr<FrameStrip> strip = SysUtil::makeAnimImage("wing");
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->frameCount, 4);
    // The 10 x 40 picture holds four frames of 10 x 10 pixels, which is 5 x 5 in logical units at
    // zoom level 2.
    EXPECT_EQ(strip->frameWidth, 5);
    EXPECT_EQ(strip->frameHeight, 5);
    finish();
}

TEST_F(ImageRoadEndToEndTest, ABackgroundItemIsAskedForDrawnAndItsBlendStored) {
    TileMap::tileSetId = 20;
    TileMap::mapId = 1;
    const std::shared_ptr<EffectData> item = placeBackgroundItem(7, 1, 20, 30, 400, 300);
    const Bytes png = pngBytes(8, 6, kRed);
    ByteWriter answer;
    answer.writeShort(7);
    answer.writeInt(static_cast<int32_t>(png.size()));
    for (int8_t b : png) answer.writeByte(b);
    server_.expect(-32, payloadIs(shortBytes(7)), "background item request").send(-32, answer.getData()).waitFor("end");
    connect();

    // The test asks for the picture itself, so it is present before the item is painted for the
    // first time.
    RequestSender::getInstance()->requestCommandNeg32(7);
    receive(1);
    item->paint(g);

    const auto drawn = draws();
    ASSERT_EQ(drawn.size(), 1u);
    // The texture drawn must be the blended picture kept under its own key.
    const std::shared_ptr<Image> blend = EffectData::images.get(ImageExport::blendKey(7, 1));
    ASSERT_TRUE(blend);
    EXPECT_EQ(drawn[0].textureId, blend->texture->id());
    EXPECT_EQ(cachetest::sourceOf(drawn[0]), (cachetest::Source{0, 0, 8, 6}));
    // Both the picture as received and its blend are stored, each under its own name.
    EXPECT_TRUE(RecordStore::loadData("2bgItem7"));
    EXPECT_TRUE(RecordStore::loadData(ImageExport::blendRecordName(7, 1)));
    finish();
}

}  // namespace
}  // namespace imagetest
