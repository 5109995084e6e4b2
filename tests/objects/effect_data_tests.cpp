// Effect data in its three encodings: what a read keeps, how frame 0 is measured, and how a
// frame is drawn by flip mode and layer.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "device/ByteReader.h"
#include "effect_fixture.h"

namespace efftest {
namespace {

// Encodes small effect sets to bytes, reads them back through EffectDataReader and checks the
// stored parts, frames, size and sequence, then the boxes drawn. Data passes through in a fixed
// order: parts, frames with the measuring of frame 0, then the sequence, so a failed read can
// leave the earlier stages new and the later ones old. The third number of a placed part has two
// readings: measuring takes it as a position in the part list, painting as a part id. Painting
// also needs an image, which the tests assign by hand.
class EffectDataTest : public EffectTest {};

TEST_F(EffectDataTest, ReadsPartsFramesAndMeasuresFrameZero) {
    struct Case {
        const char* name;
        SetSpec set;
        int32_t width, height;
    };
    // The anchor always belongs to the box. A part 30 wide at 10 ends at 40, so the width is 40
    // and not 30; one at -50 ends at -20, but the box still runs to 0 and is 50 wide. With two
    // parts the far edges are 20 + 5 and 30 + 5, giving 25 x 35.
    const Case cases[] = {
        // the box starts at the anchor, so positive offsets widen it
        {"offset part", {{{0, 0, 0, 30, 40}}, {{{10, 20, 0}}}, {0}}, 40, 60},
        {"left of anchor", {{{0, 0, 0, 30, 40}}, {{{-50, -10, 0}}}, {0}}, 50, 40},
        {"two parts", {{{0, 0, 0, 10, 10}, {1, 0, 0, 5, 5}}, {{{0, 0, 0}, {20, 30, 1}}}, {0}}, 25, 35},
        {"empty frame 0", {{{0, 0, 0, 30, 40}}, {{}, {{0, 0, 0}}}, {0, 1}}, 0, 0},
        {"no frames", {{{0, 0, 0, 30, 40}}, {}, {}}, 0, 0},
        // positions, not ids: position 0 is the 10 x 10 part whatever its id
        {"ids not positions", {{{5, 0, 0, 10, 10}, {0, 0, 0, 30, 40}}, {{{0, 0, 0}}}, {0}}, 10, 10},
    };
    for (const Case& c : cases) {
        EffectDataReader r;
        r.readData(encode(c.set));
        EXPECT_EQ(r.width, c.width) << c.name;
        EXPECT_EQ(r.height, c.height) << c.name;
        EXPECT_EQ(r.parts.size(), c.set.parts.size()) << c.name;
        EXPECT_EQ(r.frames.size(), c.set.frames.size()) << c.name;
        EXPECT_TRUE(r.hasSequence) << c.name;
        EXPECT_EQ(r.sequence.size(), c.set.sequence.size()) << c.name;
    }
}

TEST_F(EffectDataTest, EncodingsReadSourcePositionsTheirOwnWay) {
    struct Case {
        const char* name;
        Enc enc;
        int32_t srcX, written;
        int32_t w;   // 200 written as the width
    };
    // The byte written for 200 reads as 200 - 256 = -56 when signed. The wide form enlarges only
    // the source position to two bytes; the width stays a single unsigned byte, so 200 survives
    // there.
    const Case cases[] = {
        {"signed", Enc::Signed, -56, 200, -56},
        {"unsigned", Enc::Unsigned, 200, 200, 200},
        {"unsigned top", Enc::Unsigned, 255, 255, 200},
        {"wide", Enc::Wide, 200, 200, 200},
        {"wide top", Enc::Wide, 32767, 32767, 200},
    };
    for (const Case& c : cases) {
        const SetSpec set{{{3, c.written, 7, 200, 9}}, {{{0, 0, 0}}}, {0}};
        const auto bytes = encode(set, c.enc);
        // A new reader for every case keeps values from an earlier encoding out of the checks.
        EffectDataReader r;
        ByteReader in(bytes);
        switch (c.enc) {
            case Enc::Signed: r.readFrom(in); break;
            case Enc::Unsigned: r.readFromUnsigned(in); break;
            case Enc::Wide: r.readFromExtended(in, 2); break;
        }
        ASSERT_EQ(r.parts.size(), 1u) << c.name;
        EXPECT_EQ(r.parts[0]->id, 3) << c.name;
        EXPECT_EQ(r.parts[0]->srcX, c.srcX) << c.name;
        EXPECT_EQ(r.parts[0]->srcY, 7) << c.name;
        EXPECT_EQ(r.parts[0]->width, c.w) << c.name;
        EXPECT_EQ(r.parts[0]->height, 9) << c.name;
        EXPECT_EQ(r.sequence.size(), 1u) << c.name;
    }
}

TEST_F(EffectDataTest, MonsterDataFlagChoosesTheRecordSize) {
    const SetSpec set{{{1, 300, 2, 20, 30}, {2, 4, 5, 6, 7}}, {{{0, 0, 0}}}, {0, 0}};
    // flag 2: 7-byte records reach 300; flag 1: the same 5-byte data as unsigned
    EffectDataReader wide;
    wide.readDataWithId(encode(set, Enc::Wide), 2);
    ASSERT_EQ(wide.parts.size(), 2u);
    EXPECT_EQ(wide.parts[0]->srcX, 300);
    // The height is the last byte of the second record, so a wrong record size would have shifted
    // it.
    EXPECT_EQ(wide.parts[1]->height, 7);
    EXPECT_EQ(wide.sequence.size(), 2u);

    // 250 fits in one byte but is above 127, so a signed read would give -6 and fail.
    const SetSpec small{{{1, 250, 2, 20, 30}, {2, 4, 5, 6, 7}}, {{{0, 0, 0}}}, {0, 0}};
    EffectDataReader narrow;
    narrow.readDataWithId(encode(small, Enc::Unsigned), 1);
    ASSERT_EQ(narrow.parts.size(), 2u);
    EXPECT_EQ(narrow.parts[0]->srcX, 250);
    EXPECT_EQ(narrow.parts[1]->height, 7);
    EXPECT_EQ(narrow.sequence.size(), 2u);
}

TEST_F(EffectDataTest, FailedReadsKeepWhatTheyAssigned) {
    const SetSpec good{{{0, 0, 0, 30, 40}}, {{{10, 20, 0}}, {{0, 0, 0}}}, {1, 0}};
    const std::vector<int8_t> full = encode(good);
    // The part count takes one byte and the single part five, so the frame count sits at offset 6.
    const size_t framesStart = 1 + 5;
    // Counted from the end: two sequence entries of two bytes, preceded by the two-byte length.
    const size_t seqStart = full.size() - 2 - 4;

    struct Case {
        const char* name;
        std::vector<int8_t> bytes;
        bool partsNew, sizeNew;
        size_t frames;   // frames kept (read) of the new ones, or of the old set
        bool framesNew, sequenceNew;
    };
    auto cut = [&](size_t n) { return std::vector<int8_t>(full.begin(), full.begin() + static_cast<long>(n)); };
    auto patched = [&](size_t at, std::vector<int8_t> with) {
        std::vector<int8_t> b = full;
        for (size_t i = 0; i < with.size(); ++i) b[at + i] = with[i];
        return b;
    };
    // Offsets follow the layout of the valid set. A count of 40 would need 200 bytes of parts
    // where 25 bytes remain. Each frame here takes six bytes, so the cut at 6 + 2 + 6 + 3 stops
    // inside the placed part of frame 1. In the last case framesStart + 2 + 5 is the part number
    // of frame 0, and 1 is out of range because there is only one part.
    const Case cases[] = {
        {"negative part count", {-1}, false, false, 1, false, false},
        {"part count past the bytes", patched(0, {40}), false, false, 1, false, false},
        {"negative frame count", patched(framesStart, {-1, -1}), true, false, 1, false, false},
        {"frame count past the bytes", patched(framesStart, {0x7F, 0}), true, false, 1, false, false},
        // data ending inside the second frame: frame 0 measured and kept, frame 1 left empty
        {"ends inside the frames", cut(framesStart + 2 + 6 + 3), true, true, 1, true, false},
        {"negative sequence length", patched(seqStart, {-1, -2}), true, true, 2, true, false},
        {"sequence past the bytes", patched(seqStart, {0, 9}), true, true, 2, true, false},
        {"frame 0 names a position outside the parts", patched(framesStart + 2 + 5, {1}), true, false, 0, true, false},
    };
    for (const Case& c : cases) {
        EffectDataReader r;
        // The older set differs from the new one in every checked value: size 5 x 5 against 40 x
        // 60, one frame against two, three sequence entries against two. Its frame uses position
        // 1, valid here because it has two parts.
        r.readData(encode({{{9, 1, 1, 5, 5}, {8, 1, 1, 5, 5}}, {{{0, 0, 1}}}, {0, 0, 0}}));   // an older set
        const auto oldParts = r.parts.front();
        r.readData(c.bytes);
        // This compares pointers, not contents, so it tells whether the part list was replaced.
        EXPECT_EQ(r.parts.front() != oldParts, c.partsNew) << c.name;
        EXPECT_EQ(r.width, c.sizeNew ? 40 : 5) << c.name;
        EXPECT_EQ(r.height, c.sizeNew ? 60 : 5) << c.name;
        EXPECT_EQ(r.sequence.size(), c.sequenceNew ? 2u : 3u) << c.name;
        // Once the frame count is accepted the list has its full length of 2, and frames that were
        // not reached stay null; counting the non-null ones shows how far the read got.
        if (c.framesNew) {
            ASSERT_EQ(r.frames.size(), 2u) << c.name;
            size_t filled = 0;
            for (const auto& f : r.frames) filled += f ? 1 : 0;
            EXPECT_EQ(filled, c.frames) << c.name;
        } else {
            EXPECT_EQ(r.frames.size(), 1u) << c.name;
        }
    }

    EffectDataReader fresh;
    fresh.readData(cut(framesStart + 2 + 6 + 3));
    // With no older set to fall back on, a read that stops before the sequence leaves the flag
    // false.
    EXPECT_FALSE(fresh.hasSequence);
    EXPECT_TRUE(fresh.sequence.empty());
}

TEST_F(EffectDataTest, FindPartAnswersById) {
    EffectDataReader r;
    // Id 4 appears twice with widths 1 and 3, and the first match wins. Ids are signed, so -3 can
    // be found, and an absent id gives null.
    r.readData(encode({{{4, 0, 0, 1, 1}, {-3, 0, 0, 2, 2}, {4, 0, 0, 3, 3}}, {}, {}}));
    ASSERT_NE(r.findPart(4), nullptr);
    EXPECT_EQ(r.findPart(4)->width, 1);
    ASSERT_NE(r.findPart(-3), nullptr);
    EXPECT_EQ(r.findPart(-3)->width, 2);
    EXPECT_EQ(r.findPart(0), nullptr);
}

TEST_F(EffectDataTest, PaintPlacesPartsByFlipModeWithTheLift) {
    EffectDataReader r;
    r.readData(encode({{{0, 0, 0, 10, 6}}, {{{5, 3, 0}}}, {0}}));
    r.image = sheet();
    struct Case {
        int32_t flipMode, layer;
        std::vector<Box> drawn;
    };
    // anchor (100, 50), part 10 x 6 at (5, 3), lift 8 on layers 1 to 3 but for flip mode -1
    const Case cases[] = {
        {-1, 1, {{105, 53, 10, 6, false}}}, {-1, 4, {{105, 53, 10, 6, false}}},
        {0, 1, {{105, 45, 10, 6, false}}},  {0, 4, {{105, 53, 10, 6, false}}},
        {1, 1, {{85, 45, 10, 6, true}}},    {1, 4, {{85, 53, 10, 6, true}}},
        {2, 1, {{90, 42, 10, 6, false, true}}}, {2, 4, {{90, 50, 10, 6, false, true}}},
        {3, 1, {}},                         {3, 4, {}},
    };
    for (const Case& c : cases) {
        painter.clearRecords();
        r.paint(g, 0, 100, 50, c.flipMode, c.layer);
        EXPECT_EQ(boxes(), c.drawn) << "flip " << c.flipMode << " layer " << c.layer;
    }
}

TEST_F(EffectDataTest, PaintSkipsMissingPartsAndFrames) {
    EffectDataReader r;
    // Frame 1 names ids 0, 3 and 7. No part has id 3, so that place is skipped and the one after
    // it is still drawn; id 7 is found although the list has just two entries. Frame 0 is empty,
    // so measuring never meets these numbers.
    r.readData(encode({{{0, 0, 0, 4, 4}, {7, 0, 0, 2, 2}}, {{}, {{0, 0, 0}, {10, 0, 3}, {20, 0, 7}}}, {0}}));
    r.image = sheet();
    painter.clearRecords();
    r.paint(g, 1, 0, 0, 0, 4);
    EXPECT_EQ(boxes(), (std::vector<Box>{{0, 0, 4, 4, false}, {20, 0, 2, 2, false}}));

    // Two frames exist, so 2 is the first index past the end.
    for (int32_t frame : {-1, 2, 500}) {
        painter.clearRecords();
        r.paint(g, frame, 0, 0, 0, 4);
        EXPECT_TRUE(boxes().empty()) << frame;
    }
    r.image = nullptr;
    painter.clearRecords();
    r.paint(g, 1, 0, 0, 0, 4);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(EffectDataTest, PackagedResourceReadsOrLeavesTheReaderUnchanged) {
    package(60, encode({{{0, 0, 0, 30, 40}}, {{{10, 20, 0}}}, {0}}));
    EffectDataReader r;
    r.loadResource("/x1/effectdata/60/data");
    EXPECT_EQ(r.width, 40);
    // Nothing was packaged under 61, and the failed load must keep the size and parts read from
    // 60.
    r.loadResource("/x1/effectdata/61/data");
    EXPECT_EQ(r.width, 40);
    EXPECT_EQ(r.parts.size(), 1u);
}

TEST_F(EffectDataTest, ArbitraryBytesNeverReadOrDrawOutOfBounds) {
    // cut and scrambled copies of a valid set, so reads get deep before failing
    const auto base = encode({{{0, 1, 2, 3, 4}, {1, 5, 6, 7, 8}},
                              {{{1, 2, 0}, {3, 4, 1}}, {{-5, -6, 1}}, {{7, 8, 2}}},
                              {0, 1, 2, 5, -1}});
    // The fixed seed makes every run use the same inputs, so a failure can be repeated; the
    // unsigned arithmetic wraps by definition.
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 3000; ++round) {
        // The remainder by size + 1 allows every length from empty to the whole set.
        std::vector<int8_t> bytes(base.begin(), base.begin() + static_cast<long>(next() % (base.size() + 1)));
        const int flips = static_cast<int>(next() % 4);
        for (int i = 0; i < flips && !bytes.empty(); ++i) bytes[next() % bytes.size()] = static_cast<int8_t>(next());
        // Flag 0 takes the readData route, while 1 and 2 select the two record sizes of
        // readDataWithId.
        for (int32_t flag : {0, 1, 2}) {
            EffectDataReader r;
            if (flag == 0) {
                r.readData(bytes);
            } else {
                r.readDataWithId(bytes, flag);
            }
            r.image = sheet();
            // Nothing is compared here; the test passes by finishing without a crash. Frames run
            // from one below the valid range to one past it, and the flip mode from -1 to 3, which
            // includes the mode that draws nothing.
            for (int32_t frame = -1; frame <= 3; ++frame) r.paint(g, frame, 10, 10, static_cast<int32_t>(next() % 5) - 1, 1);
        }
    }
}

}  // namespace
}  // namespace efftest
