// The picture messages: icons and their length table, named images, background items, monster
// and effect data with their images and frame tables, emblem frames, and the item-image
// versions. Payloads through the dispatcher; pictures made in code.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "device/SysUtil.h"
#include "gfx/FrameStrip.h"
#include "handler/image_messages_fixture.h"
#include "world/ImageExport.h"
#include "world/objects/CharEffectPainter.h"
#include "world/objects/monsters/MonsterVariantB.h"

namespace imagetest {
namespace {

// Kinds of picture block a payload can carry, shared by the payload builders and the parameter
// tables below. A new kind falls into the default of blockBytes and goes out with empty bytes
// until it gets a case there; one that breaks the length field itself needs a branch in writeBlock
// and in backgroundPayload, which writes its own count.
enum class Block { good, damaged, oversized, lengthPastEnd, missing };

// Only the first three kinds have bytes of their own. The other two give an empty result here,
// because writeBlock and backgroundPayload deal with them before they would call this.
Bytes blockBytes(Block kind) {
    switch (kind) {
        case Block::good: return pngBytes(3, 5, {200, 10, 10, 255});
        case Block::damaged: return damagedPng();
        case Block::oversized: return oversizedPng();
        default: return {};
    }
}

void writeBlock(ByteWriter& w, Block kind) {
    // With nothing written, the reader meets the end of the payload, or the next field, where the
    // length should be.
    if (kind == Block::missing) return;
    if (kind == Block::lengthPastEnd) {
        // The length announces 1000 bytes and one follows, so 999 are absent.
        w.writeInt(1000);
        w.writeByte(1);
        return;
    }
    block(w, blockBytes(kind));
}

// --- image from bytes ----------------------------------------------------------------------

TEST_F(ImageMessagesTest, ImageFromBytesGivesNoneForWhatIsNoUsablePicture) {
    const auto good = GameMessageHandler::imageFromBytes(pngBytes(3, 5));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->width, 3);
    EXPECT_EQ(good->height, 5);
    // The first two entries differ: an optional that holds nothing, and one that holds an empty
    // array. Both must give none, like the damaged picture, the oversized one and three bytes that
    // are no picture.
    for (const std::optional<Bytes>& bad :
         {std::optional<Bytes>{}, std::optional<Bytes>{Bytes{}}, std::optional<Bytes>{damagedPng()},
          std::optional<Bytes>{oversizedPng()}, std::optional<Bytes>{Bytes{1, 2, 3}}})
        EXPECT_FALSE(GameMessageHandler::imageFromBytes(bad));
}

// --- -67 icon --------------------------------------------------------------------------------

struct IconCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and keep to
    // letters, digits and underscores.
    const char* name;
    int zoom;
    Block kind;
    // Kept apart from storedExpected because a good picture at zoom level 1 is used but not
    // stored.
    bool imageExpected;
    bool storedExpected;
};

class IconMessageTest : public ImageMessagesTest, public ::testing::WithParamInterface<IconCase> {};

// The record's name holds the zoom level, so the level is set first. The draw then creates entry 5
// and its request, and only after that does the answer find an entry to fill.
TEST_P(IconMessageTest, FillsTheWaitingEntryAndStoresOnlyWhatDecodedAboveZoomOne) {
    const IconCase& c = GetParam();
    GraphicsContext::zoomLevel = c.zoom;
    announceIcons(8);
    SmallImageCache::drawIcon(g, 5, 0, 0, 0, 0);   // the placeholder entry, asked for
    ASSERT_TRUE(SmallImageCache::slots[5]);
    ByteWriter w;
    w.writeInt(5);
    writeBlock(w, c.kind);

    dispatch(-67, w.getData());

    // The entry survives each kind of block; for a bad one only its image stays null. That is why
    // slots[5] can be read directly here.
    const std::shared_ptr<Image> image = SmallImageCache::slots[5]->image;
    EXPECT_EQ(image != nullptr, c.imageExpected);
    if (c.imageExpected) {
        EXPECT_EQ(image->width, 3);
    }
    // The key is the zoom level followed by the icon's name: at level 2 it is "2Small5".
    EXPECT_EQ(RecordStore::loadData(std::to_string(c.zoom) + "Small5").has_value(), c.storedExpected);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, IconMessageTest,
    ::testing::Values(IconCase{"zoom1Used", 1, Block::good, true, false},
                      IconCase{"zoom2Stored", 2, Block::good, true, true},
                      IconCase{"damaged", 2, Block::damaged, false, false},
                      IconCase{"oversized", 2, Block::oversized, false, false},
                      IconCase{"lengthPastEnd", 2, Block::lengthPastEnd, false, false},
                      IconCase{"noBlock", 2, Block::missing, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageMessagesTest, AnIconWithoutEntryEndsAtTheLookup) {
    GraphicsContext::zoomLevel = 2;
    announceIcons(8);
    // Eight icons give slots 0 to 7. The ids are one below the table, a slot inside it that was
    // never drawn and so has no entry, the first id past the end, and one far beyond.
    for (int32_t id : {-1, 3, 8, 100000}) {
        ByteWriter w;
        w.writeInt(id);
        block(w, pngBytes(2, 2));
        dispatch(-67, w.getData());
        EXPECT_FALSE(RecordStore::loadData(SmallImageCache::recordName(id)).has_value()) << id;
    }
    // The answer must neither create an entry for icon 3 nor grow the table to reach the larger
    // ids.
    EXPECT_FALSE(SmallImageCache::slots[3]);
    EXPECT_EQ(SmallImageCache::slots.size(), 8u);
}

TEST_F(ImageMessagesTest, ADamagedIconDrawsNothingIsSweptAndAskedForAgain) {
    GraphicsContext::zoomLevel = 2;
    announceIcons(8);
    SmallImageCache::drawIcon(g, 5, 0, 0, 0, 0);
    ByteWriter w;
    w.writeInt(5);
    block(w, damagedPng());
    dispatch(-67, w.getData());
    // Drops the draws recorded so far, so that the check for an empty list below covers only the
    // draw that follows the damaged answer.
    painter.clearRecords();

    GameCanvas::gameTick = 1000;
    SmallImageCache::drawIcon(g, 5, 0, 0, 0, 0);
    EXPECT_TRUE(draws().empty());
    // The sweep runs from update and goes by gameTick. By the end of three calls at rising ticks
    // the entry without a picture must be gone; while it stays, a draw asks for nothing new.
    for (int32_t tick : {1000, 2000, 3000}) {
        GameCanvas::gameTick = tick;
        SmallImageCache::update();
    }
    EXPECT_FALSE(SmallImageCache::slots[5]);
    SmallImageCache::drawIcon(g, 5, 0, 0, 0, 0);
    // The two requests come from the draw before the answer and the draw after the sweep. The draw
    // at tick 1000 found the entry still there; had it asked too, there would be three fives.
    EXPECT_EQ(requestsOf(-67), (std::vector<int32_t>{5, 5}));
}

// --- -77 small image versions -----------------------------------------------------------------

TEST_F(ImageMessagesTest, SmallImageVersionsReplaceTheTableSoADrawnIconAsksAgain) {
    announceIcons(8);
    // Slot 2 starts with a real picture, so finding it empty later proves that the slots were
    // rebuilt and not merely resized from 8 to 3.
    SmallImageCache::slots[2] = std::make_shared<CharEffectPainter>(Image::createBlank(2, 2), 2);
    ByteWriter w;
    w.writeShort(3);
    for (int8_t v : {4, 5, 6}) w.writeByte(v);

    dispatch(-77, w.getData());

    EXPECT_EQ(SmallImageCache::sizeChecks, (std::vector<int8_t>{4, 5, 6}));
    EXPECT_EQ(SmallImageCache::slotCount, 3);
    ASSERT_EQ(SmallImageCache::slots.size(), 3u);
    EXPECT_FALSE(SmallImageCache::slots[2]);
    // The emptied slot behaves like one that was never loaded: the draw sends a request for icon
    // 2.
    SmallImageCache::drawIcon(g, 2, 0, 0, 0, 0);
    EXPECT_EQ(requestsOf(-67), std::vector<int32_t>{2});
}

struct CountCase {
    const char* name;
    int16_t n;
    // Version bytes written after the count. With -1 even the count is left out, and n is not
    // used.
    int bytesPresent;
};

class BadCountTest : public ImageMessagesTest, public ::testing::WithParamInterface<CountCase> {};

// Both version commands get the same bad payload, and both tables must keep their old content as a
// whole. A handler that resized or filled a table before it knew the count was good would fail
// here.
TEST_P(BadCountTest, VersionTablesStayWhenTheCountIsNegativeOrShort) {
    const CountCase& c = GetParam();
    announceIcons(4);
    // Four values match the four announced icons, and 9 and 7 differ from the 1 that the payload
    // carries, so even a partly copied table would show.
    SmallImageCache::sizeChecks = std::vector<int8_t>{9, 9, 9, 9};
    EffectData::imageVersions = {7, 7};
    for (int8_t command : {-77, -93}) {
        ByteWriter w;
        if (c.bytesPresent >= 0) w.writeShort(c.n);
        for (int i = 0; i < c.bytesPresent; ++i) w.writeByte(1);
        dispatch(command, w.getData());
    }
    EXPECT_EQ(SmallImageCache::sizeChecks, (std::vector<int8_t>{9, 9, 9, 9}));
    EXPECT_EQ(SmallImageCache::slotCount, 4);
    EXPECT_EQ(SmallImageCache::slots.size(), 4u);
    EXPECT_EQ(EffectData::imageVersions, (std::vector<int8_t>{7, 7}));
}

// "short" announces five versions and brings three; "huge" announces the largest 16-bit count with
// two bytes behind it.
INSTANTIATE_TEST_SUITE_P(Counts, BadCountTest,
                         ::testing::Values(CountCase{"negative", -1, 3}, CountCase{"short", 5, 3},
                                           CountCase{"huge", 32767, 2}, CountCase{"noCount", 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageMessagesTest, EffectVersionsFillTheItemImageVersionCheck) {
    ByteWriter w;
    w.writeShort(3);
    // The -2 shows that versions keep their sign on the way into the table.
    for (int8_t v : {1, -2, 3}) w.writeByte(v);
    dispatch(-93, w.getData());
    EXPECT_EQ(EffectData::imageVersions, (std::vector<int8_t>{1, -2, 3}));
}

// The icon stored at zoom level 2 reads back without a request once the length table agrees.
TEST_F(ImageMessagesTest, AStoredIconWithAMatchingLengthCheckIsReadBackWithoutARequest) {
    GraphicsContext::zoomLevel = 2;
    announceIcons(8);
    SmallImageCache::drawIcon(g, 5, 0, 0, 0, 0);
    const Bytes png = pngBytes(3, 5);
    ByteWriter icon;
    icon.writeInt(5);
    block(icon, png);
    // At zoom level 2 this answer both fills the entry and writes the record that the second half
    // of the test depends on.
    dispatch(-67, icon.getData());
    ASSERT_TRUE(RecordStore::loadData("2Small5"));

    ByteWriter table;
    table.writeShort(8);
    // The check value of an icon is its byte count modulo 127, which stays within 0 to 126 and so
    // fits a signed byte. A picture of 300 bytes would give 300 - 254 = 46. The other icons get 0.
    for (int i = 0; i < 8; ++i) table.writeByte(i == 5 ? static_cast<int8_t>(png.size() % 127) : 0);
    // The table message also empties the slots, so the next draw cannot use the picture in memory
    // and has to go to the record.
    dispatch(-77, table.getData());
    SmallImageCache::drawIcon(g, 5, 0, 0, 0, 0);

    // The one request is from the first draw. A second 5 would mean that the record was not found
    // or its length was rejected.
    EXPECT_EQ(requestsOf(-67), std::vector<int32_t>{5});
    ASSERT_TRUE(SmallImageCache::slots[5]);
    ASSERT_TRUE(SmallImageCache::slots[5]->image);
    EXPECT_EQ(SmallImageCache::slots[5]->image->width, 3);
}

// --- -63 and -62 emblem frames -----------------------------------------------------------------

Bytes emblemPayload(int id, int n, const std::vector<int16_t>& values) {
    // The count n is passed separately from the values, so a test can announce more or fewer
    // frames than it sends. The id goes out as one byte: 200 has the same bits as -56.
    ByteWriter w;
    w.writeByte(id);
    w.writeByte(n);
    for (int16_t v : values) w.writeShort(v);
    return w.getData();
}

TEST_F(ImageMessagesTest, BagFramesSentTwiceKeepTheLater) {
    dispatch(-63, emblemPayload(200, 2, {10, 11}));
    dispatch(-63, emblemPayload(200, 3, {20, 21, 22}));
    // The key "200" shows that the id byte is read as unsigned; read as signed it would be "-56".
    const auto set = EffectFrameSet::emblemsById.get(std::string("200"));
    ASSERT_TRUE(set);
    EXPECT_EQ(set->id, 200);
    EXPECT_EQ(set->frames, (std::vector<int16_t>{20, 21, 22}));
}

// Three messages that must store nothing: a count of zero, a negative count although values
// follow, and three frames announced with two sent.
TEST_F(ImageMessagesTest, BagFramesWithoutFramesOrCutShortStoreNothing) {
    dispatch(-63, emblemPayload(1, 0, {}));
    dispatch(-63, emblemPayload(2, -3, {5, 5, 5}));
    dispatch(-63, emblemPayload(3, 3, {5, 5}));
    EXPECT_EQ(EffectFrameSet::emblemsById.size(), 0);
}

TEST_F(ImageMessagesTest, BagIconsFillAKnownEmblemAndListEachIconOnce) {
    // Unlike -63, which stores a new set, -62 only fills an emblem that is already in the list, so
    // the test has to put one there.
    auto emblem = std::make_shared<EffectFrameSet>();
    emblem->id = 7;
    EffectFrameSet::emblems.addElement(emblem);

    dispatch(-62, emblemPayload(7, 4, {12, 0, -1, 13}));
    dispatch(-62, emblemPayload(7, 2, {13, 12}));

    // The second message replaces the frames instead of adding to them. Over both messages, 0 and
    // -1 are left out of the request list, and the repeated 12 and 13 are not listed twice.
    EXPECT_EQ(emblem->frames, (std::vector<int16_t>{13, 12}));
    EXPECT_EQ(SmallImageCache::requestList.size(), 2);
    EXPECT_TRUE(SmallImageCache::requestList.contains("12"));
    EXPECT_TRUE(SmallImageCache::requestList.contains("13"));
}

TEST_F(ImageMessagesTest, BagIconsForAnUnknownEmblemABadCountOrCutShortChangeNothing) {
    auto emblem = std::make_shared<EffectFrameSet>();
    emblem->id = 7;
    emblem->frames = std::vector<int16_t>{1};
    EffectFrameSet::emblems.addElement(emblem);
    // The four messages name an emblem that is not in the list, then send a count of 0, a count of
    // -1, and three icons with only two present. In the last one not even the 5 and 6 that could
    // be read may reach the request list.
    dispatch(-62, emblemPayload(8, 1, {5}));
    dispatch(-62, emblemPayload(7, 0, {5}));
    dispatch(-62, emblemPayload(7, -1, {5}));
    dispatch(-62, emblemPayload(7, 3, {5, 6}));
    EXPECT_EQ(emblem->frames, std::vector<int16_t>{1});
    EXPECT_EQ(SmallImageCache::requestList.size(), 0);
}

// --- 66 image by name ----------------------------------------------------------------------------

Bytes byNamePayload(const std::string& name, int8_t version, Block kind) {
    // The version byte doubles as the number of frames stacked in the picture, as the next test
    // shows.
    ByteWriter w;
    w.writeUTF(name);
    w.writeByte(version);
    writeBlock(w, kind);
    return w.getData();
}

TEST_F(ImageMessagesTest, ImageByNameFeedsTheAnimationFramesAndItsRecord) {
    GraphicsContext::zoomLevel = 1;
    ByteWriter w;
    w.writeUTF("aura");
    w.writeByte(3);
    // Twelve rows of pixels split into 3 frames give a frame height of 12 / 3 = 4.
    block(w, pngBytes(4, 12));
    dispatch(66, w.getData());

    const std::shared_ptr<FrameStrip> strip = SysUtil::makeAnimImage("aura");
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->frameWidth, 4);
    EXPECT_EQ(strip->frameHeight, 4);
    EXPECT_EQ(strip->frameCount, 3);
    // The animation finds the picture in the cache, so no request may go out.
    EXPECT_TRUE(allSent().empty());
    // The record is written at zoom level 1 too, unlike that of an icon or a background image.
    const auto stored = ImageCache::loadStored("aura");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->sizeCode, 3);
}

TEST_F(ImageMessagesTest, ImageByNameKeepsNoRecordOfWhatDidNotDecode) {
    for (Block kind : {Block::damaged, Block::oversized, Block::lengthPastEnd, Block::missing}) {
        // The enum value makes a separate name for each kind, "n1" to "n4", so an entry left by
        // one round cannot satisfy the checks of the next.
        const std::string name = "n" + std::to_string(static_cast<int>(kind));
        dispatch(66, byNamePayload(name, 2, kind));
        const auto entry = ImageCache::images.get(name);
        ASSERT_TRUE(entry) << name;
        // The entry must exist, but without an image: the answer is remembered in memory while
        // nothing goes to disk.
        EXPECT_FALSE(entry->image) << name;
        EXPECT_FALSE(RecordStore::loadData(ImageCache::recordName(name)).has_value()) << name;
    }
}

TEST_F(ImageMessagesTest, ImageByNameCutShortIsCaughtInside) {
    const Bytes full = byNamePayload("abc", 2, Block::good);
    // writeUTF puts a two-byte length before the name. The cuts leave nothing at all, then the
    // length and one letter, then the whole name (2 + 3 = 5 bytes) without its version.
    for (size_t cut : {size_t{0}, size_t{3}, size_t{5}}) {
        ImageCache::images.clear();
        const Bytes part(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
        // A read past the end has to be handled within the dispatch; an exception that came out of
        // it would fail the test.
        EXPECT_NO_THROW(dispatch(66, part));
        EXPECT_FALSE(ImageCache::images.get(std::string("abc")));
    }
}

TEST_F(ImageMessagesTest, HostileImageNamesStayRecordsOfTheDataFolder) {
    GraphicsContext::zoomLevel = 2;
    // Names with parent steps and separators of both kinds, an absolute path, an empty name and
    // one of 300 characters. Each must still work as a record key that reads back its picture.
    const std::vector<std::string> names{"../x", "a/b", "", std::string(300, 'q'), "/etc/passwd", "..\\y"};
    for (const std::string& name : names) dispatch(66, byNamePayload(name, 1, Block::good));

    for (const std::string& name : names) {
        const auto stored = ImageCache::loadStored(name);
        ASSERT_TRUE(stored) << name;
        EXPECT_TRUE(stored->image) << name;
    }
    namespace fs = std::filesystem;
    // Places that "../x" and "a/b" could reach if the names were used as paths unchanged.
    EXPECT_FALSE(fs::exists(fs::path(dataDir()) / "x"));
    EXPECT_FALSE(fs::exists(fs::path(recordsDir()) / "a"));
    EXPECT_FALSE(fs::exists(fs::path(dataDir()).parent_path() / "x"));
    // The walk covers the whole test root: each entry must be a directory, lie directly in the
    // records folder, or be the error log. That also catches places the three checks above do not
    // name.
    for (const auto& entry : fs::recursive_directory_iterator(root.path()))
        EXPECT_TRUE(entry.is_directory() || entry.path().parent_path() == fs::path(recordsDir()) ||
                    entry.path().filename() == "error.log")
            << entry.path();
}

// --- -32 background item image ------------------------------------------------------------------

Bytes backgroundPayload(int16_t id, Block kind) {
    // Writes the count and the bytes itself instead of calling writeBlock. Its lengthPastEnd form
    // announces 500 bytes and sends one.
    ByteWriter w;
    w.writeShort(id);
    if (kind == Block::lengthPastEnd) {
        w.writeInt(500);
        w.writeByte(1);
    } else if (kind != Block::missing) {
        const Bytes bytes = blockBytes(kind);
        w.writeInt(static_cast<int32_t>(bytes.size()));
        for (int8_t b : bytes) w.writeByte(b);
    }
    return w.getData();
}

struct BackgroundCase {
    const char* name;
    int zoom;
    // Works together with mapId: with low graphics on, the image is ignored on map 1 but taken on
    // maps 51 and 103.
    bool lowGraphics;
    int mapId;
    Block kind;
    bool imageExpected;
    bool storedExpected;
};

class BackgroundImageTest : public ImageMessagesTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundImageTest, PutsTheImageStoresItAboveZoomOneAndBlendsTheItems) {
    const BackgroundCase& c = GetParam();
    GraphicsContext::zoomLevel = c.zoom;
    GameCanvas::lowGraphics = c.lowGraphics;
    TileMap::mapId = c.mapId;
    TileMap::tileSetId = 20;
    // The item has to be placed before the message, because blending works on the items present.
    // The same 7 and 1 come back below in the blend key and the blend record name.
    placeItem(7, 1);

    dispatch(-32, backgroundPayload(7, c.kind));

    EXPECT_EQ(EffectData::images.containsKey(std::string("7")), c.imageExpected);
    EXPECT_EQ(RecordStore::loadData(std::to_string(c.zoom) + "bgItem7").has_value(), c.storedExpected);
    // The tinted variant comes at zoom levels above 1 only.
    const bool blendExpected = c.imageExpected && c.zoom >= 2;
    // The tinted variant follows the plain image: in "zoom1Used" the image is there without a
    // variant, in "zoom2Stored" both are there, and a bad block gives neither. At zoom 2 the
    // variant also gets a record of its own.
    EXPECT_EQ(EffectData::images.containsKey(ImageExport::blendKey(7, 1)), blendExpected);
    EXPECT_EQ(RecordStore::loadData(ImageExport::blendRecordName(7, 1)).has_value(), blendExpected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundImageTest,
    ::testing::Values(BackgroundCase{"zoom1Used", 1, false, 1, Block::good, true, false},
                      BackgroundCase{"zoom2Stored", 2, false, 1, Block::good, true, true},
                      BackgroundCase{"lowGraphicsIgnored", 2, true, 1, Block::good, false, false},
                      BackgroundCase{"lowGraphicsMap51", 2, true, 51, Block::good, true, true},
                      BackgroundCase{"lowGraphicsMap103", 2, true, 103, Block::good, true, true},
                      BackgroundCase{"damaged", 2, false, 1, Block::damaged, false, false},
                      BackgroundCase{"oversized", 2, false, 1, Block::oversized, false, false},
                      BackgroundCase{"countPastEnd", 2, false, 1, Block::lengthPastEnd, false, false},
                      BackgroundCase{"noCount", 2, false, 1, Block::missing, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageMessagesTest, ABackgroundImageWithANegativeCountReadsNothing) {
    GraphicsContext::zoomLevel = 2;
    ByteWriter w;
    w.writeShort(7);
    // A complete picture follows, so only the negative count can be the reason that nothing is
    // kept.
    w.writeInt(-4);
    for (int8_t b : pngBytes(2, 2)) w.writeByte(b);
    dispatch(-32, w.getData());
    EXPECT_FALSE(EffectData::images.containsKey(std::string("7")));
    EXPECT_FALSE(RecordStore::loadData("2bgItem7").has_value());
}

TEST_F(ImageMessagesTest, TheDrawnBackgroundItemShowsTheSentImage) {
    GraphicsContext::zoomLevel = 1;
    const std::shared_ptr<EffectData> item = placeBackgroundItem(7, 2, 40, 60, 400, 400);
    dispatch(-32, backgroundPayload(7, Block::good));

    item->paint(g);

    const auto drawn = draws();
    // An assert and not an expect, since drawn[0] is read next.
    ASSERT_EQ(drawn.size(), 1u);
    // Comparing texture ids ties the draw to the very image stored under "7", not merely to some
    // picture.
    EXPECT_EQ(drawn[0].textureId, EffectData::images.get(std::string("7"))->texture->id());
}

// --- 11 monster image ---------------------------------------------------------------------------

Bytes monsterPayload(int t, int dataId, const Bytes& data, Block image, int tableFlag, const Bytes& table) {
    // Order in the payload: template id, data id, data block, image block, table flag, table
    // bytes. The flag and the table are separate arguments, so a test can raise the flag and still
    // send a broken or empty table.
    ByteWriter w;
    w.writeByte(t);
    w.writeByte(dataId);
    block(w, data);
    writeBlock(w, image);
    w.writeByte(tableFlag);
    for (int8_t b : table) w.writeByte(b);
    return w.getData();
}

// Rows {1, 2}, {3}, {} as the frame table sends them.
Bytes frameTable() { return {3, 2, 1, 2, 1, 3, 0}; }

struct EncodingCase {
    // Used twice, as the data id in the message and as the encoding of the data block, so the two
    // agree in each case.
    int flag;
    int w, h, srcX;
};

class MonsterImageEncodingTest : public ImageMessagesTest, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(MonsterImageEncodingTest, TheDataIdPicksThePartEncoding) {
    const EncodingCase& c = GetParam();
    makeTemplates(5);
    const auto reader = waitingReader(3);
    auto mine = std::make_shared<Monster>();
    mine->templateId = 3;
    // A second monster of another template, whose width must stay 9: only monsters of the template
    // in the message take the new size.
    auto other = std::make_shared<Monster>();
    other->templateId = 4;
    other->w = 9;
    WorldScreen::monsterList.addElement(mine);
    WorldScreen::monsterList.addElement(other);

    dispatch(11, monsterPayload(3, c.flag, effectData(c.flag, c.w, c.h, c.srcX), Block::good, 0, {}));

    EXPECT_EQ(reader->width, c.w);
    EXPECT_EQ(reader->height, c.h);
    ASSERT_EQ(reader->parts.size(), 1u);
    EXPECT_EQ(reader->parts[0]->srcX, c.srcX);
    EXPECT_EQ(mine->w, c.w);
    EXPECT_EQ(mine->h, c.h);
    EXPECT_EQ(other->w, 9);
    ASSERT_TRUE(reader->image);
    EXPECT_FALSE(reader->waiting());
    // The table flag is 0 here, so no frame table may appear under the template's key.
    EXPECT_FALSE(GameMessageHandler::frameTables.containsKey(std::string("3")));
}

// The numbers tell the encodings apart: 200, 150 and 250 do not fit a signed byte, and 300 does
// not fit an unsigned one either. Reading with the wrong size or sign would change them.
INSTANTIATE_TEST_SUITE_P(Flags, MonsterImageEncodingTest,
                         ::testing::Values(EncodingCase{0, 20, 30, 5}, EncodingCase{1, 200, 150, 250},
                                           EncodingCase{2, 40, 50, 300}),
                         [](const auto& info) { return "flag" + std::to_string(info.param.flag); });

TEST_F(ImageMessagesTest, MonsterImageWithItsFrameTable) {
    makeTemplates(5);
    waitingReader(3);
    dispatch(11, monsterPayload(3, 0, effectData(0, 10, 10), Block::good, 1, frameTable()));
    const auto rows = GameMessageHandler::frameTables.get(std::string("3"));
    ASSERT_TRUE(rows);
    // The first 3 is the row count, and each row starts with its own length: 2 brings 1 and 2, 1
    // brings 3, and 0 brings an empty row that keeps its place.
    EXPECT_EQ(*rows, (GameMessageHandler::FrameRows{{1, 2}, {3}, {}}));
}

TEST_F(ImageMessagesTest, ABrokenFrameTableIsDroppedAndTheRestStays) {
    // In order: a negative row count; 100 rows announced with one present; a second row of length
    // -3; a second row of four values with one present; no row count at all.
    const std::vector<Bytes> broken{{-1}, {100, 1, 1}, {2, 1, 5, -3}, {2, 1, 5, 4, 1}, {}};
    for (const Bytes& table : broken) {
        // New templates and a new reader for each round, so that the height and image checked at
        // its end come from its own message.
        makeTemplates(5);
        const auto reader = waitingReader(3);
        GameMessageHandler::frameTables.clear();
        dispatch(11, monsterPayload(3, 0, effectData(0, 10, 12), Block::good, 1, table));
        EXPECT_FALSE(GameMessageHandler::frameTables.containsKey(std::string("3")));
        EXPECT_EQ(reader->height, 12);
        EXPECT_TRUE(reader->image);
    }
}

TEST_F(ImageMessagesTest, MonsterImageMissesEndAtTheLookup) {
    makeTemplates(5);
    for (int t : {5, 60, -1, 2}) {   // outside the table, then a template without reader
        dispatch(11, monsterPayload(t, 0, effectData(0, 10, 10), Block::good, 1, frameTable()));
        EXPECT_FALSE(GameMessageHandler::frameTables.containsKey(std::to_string(t))) << t;
    }
    // The message must not create a reader for a template that has none.
    EXPECT_FALSE(Monster::templates[2]->effectData);
}

TEST_F(ImageMessagesTest, ADamagedMonsterImageLeavesNoImageButEndsTheWait) {
    makeTemplates(5);
    const auto reader = waitingReader(3);
    dispatch(11, monsterPayload(3, 0, effectData(0, 10, 10), Block::damaged, 0, {}));
    EXPECT_FALSE(reader->image);
    // The wait ends although there is no image. Waiting and having an image are separate states,
    // and code that needs the picture has to check the image.
    EXPECT_FALSE(reader->waiting());
    EXPECT_EQ(reader->width, 10);
}

TEST_F(ImageMessagesTest, AMonsterImageOneFieldShortKeepsWhatWasApplied) {
    makeTemplates(5);
    const auto reader = waitingReader(3);
    // The table is empty, so the flag is the last byte and popping it removes exactly that field.
    // Data and image come before it and stay applied.
    Bytes payload = monsterPayload(3, 0, effectData(0, 10, 10), Block::good, 0, {});
    payload.pop_back();   // the table flag
    dispatch(11, payload);
    EXPECT_TRUE(reader->image);
    EXPECT_EQ(reader->width, 10);
}

TEST_F(ImageMessagesTest, AFrameTableLetsAWaitingVariantMonsterAnimate) {
    makeTemplates(5);
    waitingReader(3);
    auto m = std::make_shared<MonsterVariantB>();
    m->templateId = 3;
    m->status = Monster::STATUS_STAND;
    WorldScreen::monsterList.addElement(m);
    m->update();
    // The reader is there but no table has arrived, so the monster updates without one.
    EXPECT_FALSE(m->frameTables);

    // Builds the smallest table the variant takes: kMinRows rows of one frame each. The frame is
    // the row number plus 4, so row 0 shows 4 and row 1 shows 5, and the frame drawn tells which
    // row was used.
    Bytes table{static_cast<int8_t>(MonsterVariantB::kMinRows)};
    for (size_t row = 0; row < MonsterVariantB::kMinRows; ++row) {
        table.push_back(1);
        table.push_back(static_cast<int8_t>(row + 4));
    }
    dispatch(11, monsterPayload(3, 0, effectData(0, 10, 14), Block::good, 1, table));
    // The message only stores the table under the template's key; the monster picks it up in its
    // next update.
    m->update();

    ASSERT_TRUE(m->frameTables);
    EXPECT_EQ(m->frame, 4);   // the stand row's only frame
    EXPECT_EQ(m->h, 14);
}

// --- the template trim ----------------------------------------------------------------------------

TEST_F(ImageMessagesTest, TheTrimNeitherCountsNorDropsWaitingReaders) {
    makeTemplates(20);
    // Nine readers with an image and six still waiting make fifteen. The trim must leave them all
    // alone, since only the nine count.
    for (int t = 0; t < 9; ++t) {
        waitingReader(t)->image = Image::createBlank(1, 1);
    }
    for (int t = 9; t < 15; ++t) waitingReader(t);
    Monster::trimTemplateData();
    for (int t = 0; t < 15; ++t) EXPECT_TRUE(Monster::templates[t]->effectData) << t;

    // A new reader that is not waiting is the tenth to count. The trim then drops all ten, 0 to 8
    // and 15, and keeps the six waiting ones, whose answers are still to come.
    Monster::templates[15]->effectData = std::make_shared<EffectDataReader>();   // ten held now
    Monster::trimTemplateData();
    for (int t = 0; t < 9; ++t) EXPECT_FALSE(Monster::templates[t]->effectData) << t;
    EXPECT_FALSE(Monster::templates[15]->effectData);
    for (int t = 9; t < 15; ++t) EXPECT_TRUE(Monster::templates[t]->effectData) << t;
}

// Two maps of six unpackaged templates each: every monster of the second gets its answer.
TEST_F(ImageMessagesTest, AfterAChangeBetweenTwoSixTemplateMapsEveryMonsterHasItsData) {
    GraphicsContext::zoomLevel = 2;
    makeTemplates(12);
    // The constructor of each monster asks for its template's data, so building a map is what
    // sends the requests.
    const auto buildMap = [](int first) {
        WorldScreen::monsterList.removeAllElements();
        for (int t = first; t < first + 6; ++t)
            WorldScreen::monsterList.addElement(std::make_shared<Monster>(t, false, false, false, false, false, t, 0,
                                                                          100, 0, 100, 50, 50, 5, 0));
    };
    const auto answerAll = [](int first) {
        for (int t = first; t < first + 6; ++t)
            dispatch(11, monsterPayload(t, 0, effectData(0, 16, 24), Block::good, 0, {}));
    };
    buildMap(0);
    answerAll(0);
    // Built while the data of the first map is still held, which is the moment when a trim could
    // take readers that the second map waits for.
    buildMap(6);
    // Each of the twelve templates is asked for once, in order of creation.
    EXPECT_EQ(requestsOf(11), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    answerAll(6);

    // buildMap empties the list first, so only the monsters of templates 6 to 11 are checked here.
    for (const std::shared_ptr<Monster>& m : WorldScreen::monsterList) {
        const auto data = Monster::templates[static_cast<size_t>(m->templateId)]->effectData;
        ASSERT_TRUE(data) << m->templateId;
        EXPECT_TRUE(data->image) << m->templateId;
        EXPECT_EQ(m->w, 16);
        EXPECT_EQ(m->h, 24);
    }
}

// --- -66 effect image ------------------------------------------------------------------------------

Bytes effectPayload(int16_t id, const Bytes& data, Block image) {
    // The id is a short here, where the monster message has a byte, and no table flag follows the
    // image.
    ByteWriter w;
    w.writeShort(id);
    block(w, data);
    writeBlock(w, image);
    return w.getData();
}

TEST_F(ImageMessagesTest, AnEffectImageMakesTheWaitingEffectPlay) {
    GraphicsContext::zoomLevel = 2;
    // Creating the effect puts a waiting reader for 140 into the cache, and the message later
    // fills that same reader. Until then paint draws nothing.
    EffectTemplate effect(140, 100, 100, 1, -1, 1);
    const auto reader = EffectTemplate::findData(140);
    ASSERT_TRUE(reader);
    ASSERT_TRUE(reader->waiting());
    effect.paint(g);
    EXPECT_TRUE(draws().empty());

    dispatch(-66, effectPayload(140, effectData(0, 3, 5, 0), Block::good));

    EXPECT_FALSE(reader->waiting());
    EXPECT_TRUE(reader->hasSequence);
    effect.update();
    effect.paint(g);
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(draws()[0].textureId, reader->image->texture->id());
}

TEST_F(ImageMessagesTest, AnEffectImageWithoutReaderEndsAtTheLookup) {
    dispatch(-66, effectPayload(141, effectData(0, 3, 5), Block::good));
    EXPECT_FALSE(EffectTemplate::findData(141));
    // An answer that nobody waits for must not leave an entry in the cache.
    EXPECT_EQ(EffectTemplate::dataCache.size(), 0);
}

TEST_F(ImageMessagesTest, AnEffectImageThatIsDamagedOrCutShortLeavesNoImage) {
    EffectTemplate effect(142, 100, 100, 1, -1, 1);
    const auto reader = EffectTemplate::findData(142);
    dispatch(-66, effectPayload(142, effectData(0, 3, 5), Block::damaged));
    EXPECT_FALSE(reader->image);
    Bytes shortPayload = effectPayload(142, effectData(0, 3, 5), Block::good);
    // The image block comes last, so cutting ten bytes shortens the picture while its length field
    // still announces all of it.
    shortPayload.resize(shortPayload.size() - 10);
    dispatch(-66, shortPayload);
    EXPECT_FALSE(reader->image);
}

}  // namespace
}  // namespace imagetest
