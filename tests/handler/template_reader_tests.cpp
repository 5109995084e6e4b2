// The five animation-template readers over records made in the test: what lands where, and what
// bad data leaves behind.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/ByteWriter.h"
#include "device/RecordStore.h"
#include "device/record_fixture.h"
#include "gfx/EffectParams.h"
#include "gfx/FrameTable.h"
#include "handler/TemplateReaders.h"
#include "world/WorldScreen.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IntTriple.h"
#include "world/objects/StaticTableHolder.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/IntRecord13.h"
#include "world/objects/effects/PartFrameList.h"

namespace {

using Bytes = ByteWriter::Bytes;
using Shorts = std::vector<int16_t>;

// The list goes out as a short count followed by its values, so an empty list is a lone zero
// count.
void writeShorts(ByteWriter& w, const Shorts& values) {
    w.writeShort(static_cast<int32_t>(values.size()));
    for (int16_t v : values) w.writeShort(v);
}

// One whole entry of each record; position is where the entry must land.
void effectEntry(ByteWriter& w, int32_t position) {
    // The id is one more than the position, so the entry at position 0 has id 1. An effect filed
    // under its id instead of its order in the record would show up in the wrong slot.
    w.writeShort(position + 1);
    w.writeByte(1);
    w.writeShort(500 + position);
    w.writeByte(-3);
    w.writeByte(4);
}

// No frame count is written, because the reader derives it from the type: type 3 means two frames.
// The image id carries the position, so a part at position 2 starts with image 702.
void partEntry(ByteWriter& w, int32_t position) {
    w.writeByte(PartFrameList::kType3);
    for (int k = 0; k < 2; ++k) {
        w.writeShort(700 + position);
        w.writeByte(k);
        w.writeByte(-k);
    }
}

// Position 1 gives the four lists {1}, {11}, {21}, {31}, then one head row {90} and one overlay
// row {91}. Different values in each list expose a reader that swaps two of them.
void dartEntry(ByteWriter& w, int32_t position) {
    w.writeShort(position);
    for (int16_t v : {2, 3, 40}) w.writeShort(v);   // steps per tick, speed, spark chance
    for (int k = 0; k < 4; ++k) writeShorts(w, {static_cast<int16_t>(10 * k + position)});
    for (int k = 0; k < 2; ++k) {
        w.writeShort(1);
        writeShorts(w, {static_cast<int16_t>(90 + k)});
    }
}

// The twelve shorts repeat in each frame while the leading byte counts up: with base 2 and two
// frames the bytes are 2 and 3, both followed by 201 to 212.
void skillFrames(ByteWriter& w, int32_t count, int32_t base) {
    w.writeByte(count);
    for (int32_t f = 0; f < count; ++f) {
        w.writeByte(base + f);
        for (int32_t k = 1; k <= 12; ++k) w.writeShort(base * 100 + k);
    }
}

// The two frame lists differ in length, one frame and then two, so exchanging them is noticed.
void skillEntryWithId(ByteWriter& w, int32_t id, int32_t hitEffect = 5, int32_t kind = 2) {
    w.writeShort(id);
    w.writeShort(hitEffect);
    w.writeByte(kind);
    skillFrames(w, 1, 1);
    skillFrames(w, 2, 2);
}

// Default arguments are not part of a function pointer's type, so the four-argument writer cannot
// stand in the reader table itself. Using the position as id makes skills land in record order
// like the other kinds.
void skillEntry(ByteWriter& w, int32_t position) { skillEntryWithId(w, position); }

void arrowEntry(ByteWriter& w, int32_t position) {
    w.writeShort(position);
    for (int16_t v : {11, 12, -13}) w.writeShort(v);
}

template <class T>
std::vector<bool> filledOf(const std::vector<std::shared_ptr<T>>& table) {
    // Reduces a table to which slots hold an entry, so tables of different element types can be
    // compared with one expected vector.
    std::vector<bool> filled;
    for (const auto& e : table) filled.push_back(e != nullptr);
    return filled;
}

// Held, not just their addresses: a freed entry's address may come back for the next one.
template <class T>
std::vector<std::shared_ptr<const void>> objectsOf(const std::vector<std::shared_ptr<T>>& table) {
    // Converting to a pointer to void keeps shared ownership of the entries, and comparing two
    // results compares addresses, not contents.
    return std::vector<std::shared_ptr<const void>>(table.begin(), table.end());
}

// One row per reader, so the shared tests can run the same cases on all five. The last two members
// are functions and not stored tables, because a read replaces the table and its state must be
// fetched afterwards.
struct ReaderCase {
    const char* name;
    const char* record;
    void (*read)();
    void (*entry)(ByteWriter&, int32_t position);
    std::vector<bool> (*filled)();
    std::vector<std::shared_ptr<const void>> (*objects)();
};

const ReaderCase kReaders[] = {
    {"effect", TemplateReaders::kEffectRecord, &TemplateReaders::readEffectData, &effectEntry,
     [] { return filledOf(WorldScreen::effectDefs); }, [] { return objectsOf(WorldScreen::effectDefs); }},
    {"part", TemplateReaders::kPartRecord, &TemplateReaders::readPartData, &partEntry,
     [] { return filledOf(WorldScreen::partFrameLists); }, [] { return objectsOf(WorldScreen::partFrameLists); }},
    {"dart", TemplateReaders::kDartRecord, &TemplateReaders::readDartData, &dartEntry,
     [] { return filledOf(WorldScreen::dartTemplates); }, [] { return objectsOf(WorldScreen::dartTemplates); }},
    {"skill", TemplateReaders::kSkillRecord, &TemplateReaders::readSkillData, &skillEntry,
     [] { return filledOf(WorldScreen::skillPaints); }, [] { return objectsOf(WorldScreen::skillPaints); }},
    {"arrow", TemplateReaders::kArrowRecord, &TemplateReaders::readArrowData, &arrowEntry,
     [] { return filledOf(WorldScreen::arrowTemplates); }, [] { return objectsOf(WorldScreen::arrowTemplates); }},
};

// The skill table takes its length from the registered skills and not from the record's count, so
// this number is the expected size wherever skills are read.
constexpr int32_t kSkillTemplates = 6;

// The reader tables are static and outlive a test. They are emptied here so that entries seen by a
// test come from its own records.
class TemplateReaderTest : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        WorldScreen::effectDefs.clear();
        WorldScreen::partFrameLists.clear();
        WorldScreen::dartTemplates.clear();
        WorldScreen::skillPaints.clear();
        WorldScreen::arrowTemplates.clear();
        StaticTableHolder::skills.clear();
        // Registers ids 0 to 5, which makes positions 0 to 5 the valid ones for skill entries.
        for (int16_t id = 0; id < kSkillTemplates; ++id) {
            auto skill = std::make_shared<IconRecord>();
            skill->skillId = id;
            StaticTableHolder::add(skill);
        }
    }
    void TearDown() override {
        StaticTableHolder::skills.clear();
        RecordFixture::TearDown();
    }

    // A record of count entries of which the whole ones come from entry at positions 0, 1, ...
    static void save(const char* record, int32_t count, int32_t wholeEntries, void (*entry)(ByteWriter&, int32_t),
                     const Bytes& tail = {}) {
        // The count is written as given and is not checked against the entries that follow, which
        // is how the tests promise three entries and deliver one. The tail is appended raw, after
        // the whole entries.
        ByteWriter w;
        w.writeShort(count);
        for (int32_t i = 0; i < wholeEntries; ++i) entry(w, i);
        Bytes bytes = w.getData();
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        RecordStore::saveData(record, bytes);
    }
    static Bytes bytesOf(void (*write)(ByteWriter&)) {
        ByteWriter w;
        write(w);
        return w.getData();
    }
    // The first half of a whole entry: it breaks off inside.
    static Bytes halfEntry(void (*entry)(ByteWriter&, int32_t)) {
        // For an effect the whole entry is 7 bytes and 3 remain: the id and the frame count, with
        // the promised frame absent.
        ByteWriter w;
        entry(w, 1);
        Bytes bytes = w.getData();
        bytes.resize(bytes.size() / 2);
        return bytes;
    }
    // The table length a reader gives for a record of count entries.
    static size_t lengthFor(const ReaderCase& r, int32_t count) {
        // With a count of 3 this gives 3 for most readers, but 6 for skills.
        return r.read == &TemplateReaders::readSkillData ? kSkillTemplates : static_cast<size_t>(count);
    }
};

// A record that runs out early is not rejected as a whole: the table gets its full length, the
// finished entries stay, and the entry broken off leaves an empty slot.
TEST_F(TemplateReaderTest, EntriesLandInRecordOrderAndAShortRecordKeepsTheWholeOnes) {
    const struct {
        const char* what;
        int32_t count, whole;
        bool brokenTail;
        std::vector<bool> filledFrom0;   // the first positions; the rest stay empty
    } cases[] = {
        {"count 0", 0, 0, false, {}},
        {"two whole entries", 2, 2, false, {true, true}},
        {"count above the entries present", 3, 1, false, {true}},
        {"an entry broken off", 3, 1, true, {true}},
    };
    for (const ReaderCase& r : kReaders) {
        for (const auto& c : cases) {
            save(r.record, c.count, c.whole, r.entry, c.brokenTail ? halfEntry(r.entry) : Bytes{});
            r.read();
            std::vector<bool> expected = c.filledFrom0;
            // Pads with empty slots up to the table's length. One whole entry with a count of 3
            // becomes {true, false, false}, and for skills five empty slots follow the filled one.
            expected.resize(lengthFor(r, c.count), false);
            EXPECT_EQ(r.filled(), expected) << r.name << ": " << c.what;
        }
    }
}

// Unlike a count of 0, which does replace the table, a count that cannot be read or is negative
// leaves the earlier one in place. A single byte is too short for the count, and two bytes of -1
// read as the short -1.
TEST_F(TemplateReaderTest, ARecordThatCannotBeStartedKeepsTheOldTable) {
    const struct {
        const char* what;
        bool missing;
        Bytes bytes;
    } cases[] = {
        {"missing record", true, {}},
        {"empty record", false, {}},
        {"count cut short", false, {0}},
        {"negative count", false, {-1, -1}},
    };
    for (const ReaderCase& r : kReaders) {
        // A good record is read first so that there is a table to lose.
        save(r.record, 2, 2, r.entry);
        r.read();
        const auto before = r.objects();
        ASSERT_EQ(r.filled().size(), lengthFor(r, 2)) << r.name;
        for (const auto& c : cases) {
            if (c.missing)
                RecordStore::deleteRecord(r.record);
            else
                RecordStore::saveData(r.record, c.bytes);
            r.read();
            // Equality of addresses means the old entries themselves are still there, not equal
            // copies read again.
            EXPECT_EQ(r.objects(), before) << r.name << ": " << c.what;
        }
    }
}

// The same record is read twice, so contents cannot tell the tables apart and object identity has
// to. The first set is kept alive meanwhile, which rules out a reused address.
TEST_F(TemplateReaderTest, ReadingAgainReplacesTheTableWithNewEntries) {
    for (const ReaderCase& r : kReaders) {
        save(r.record, 1, 1, r.entry);
        r.read();
        const auto first = r.objects();
        r.read();
        const auto second = r.objects();
        ASSERT_EQ(second.size(), first.size()) << r.name;
        EXPECT_NE(second[0], first[0]) << r.name;
        // Needed beside the inequality above, which an empty slot would also satisfy.
        EXPECT_NE(second[0], nullptr) << r.name;
    }
}

TEST_F(TemplateReaderTest, EffectEntriesCarryTheirFramesAndANegativeFrameCountEndsTheReader) {
    // The count of 3 covers the whole entry with id 1, the frameless id 7 and the id 8 with -1
    // frames. Zero frames is a valid effect and reading goes on; -1 stops it, leaving the third
    // slot empty.
    save(TemplateReaders::kEffectRecord, 3, 1, &effectEntry, bytesOf([](ByteWriter& w) {
             w.writeShort(7);
             w.writeByte(0);   // an effect without frames
             w.writeShort(8);
             w.writeByte(-1);
             w.writeShort(1);
         }));
    TemplateReaders::readEffectData();
    const auto& t = WorldScreen::effectDefs;
    ASSERT_EQ(t.size(), 3u);
    ASSERT_TRUE(t[0] && t[1]);
    EXPECT_EQ(t[0]->id, 1);
    ASSERT_EQ(t[0]->frames.size(), 1u);
    EXPECT_EQ(t[0]->frames[0]->imageId, 500);
    EXPECT_EQ(t[0]->frames[0]->dx, -3);
    EXPECT_EQ(t[0]->frames[0]->dy, 4);
    EXPECT_EQ(t[1]->id, 7);
    EXPECT_TRUE(t[1]->frames.empty());
    EXPECT_EQ(t[2], nullptr);
}

TEST_F(TemplateReaderTest, APartReadsTheFramesOfItsTypeAndAnUnknownTypeStopsTheReader) {
    const struct {
        int32_t type;
        size_t frames;   // 0: the reader stops at the entry
    } cases[] = {{0, 3}, {1, 17}, {2, 14}, {3, 2}, {5, 0}, {-1, 0}};
    // The types 0 to 3 have 3, 17, 14 and 2 frames. Types 5 and -1 have no known length, so the
    // start of the next part cannot be found and reading stops there.
    for (const auto& c : cases) {
        // the entry under test, then a type-3 part that must still be read in step
        ByteWriter w;
        w.writeShort(3);
        partEntry(w, 0);
        w.writeByte(c.type);
        for (size_t k = 0; k < c.frames; ++k) {
            w.writeShort(static_cast<int32_t>(k));
            w.writeByte(1);
            w.writeByte(-1);
        }
        // A frame takes 4 bytes, so reading one too many or too few would shift this part and its
        // first image would not be 702.
        partEntry(w, 2);
        RecordStore::saveData(TemplateReaders::kPartRecord, w.getData());
        TemplateReaders::readPartData();

        const auto& t = WorldScreen::partFrameLists;
        ASSERT_EQ(t.size(), 3u) << c.type;
        ASSERT_TRUE(t[0]) << c.type;
        EXPECT_EQ(t[0]->type, 3);
        ASSERT_EQ(t[0]->frames.size(), 2u);
        EXPECT_EQ(t[0]->frames[1]->imageId, 700);
        EXPECT_EQ(t[0]->frames[1]->dx, 1);
        EXPECT_EQ(t[0]->frames[1]->dy, -1);
        // The part before the unknown type survives, while the well-formed one after it is never
        // reached.
        if (c.frames == 0) {
            EXPECT_EQ(t[1], nullptr) << c.type;
            EXPECT_EQ(t[2], nullptr) << c.type;
            continue;
        }
        ASSERT_TRUE(t[1] && t[2]) << c.type;
        EXPECT_EQ(t[1]->type, c.type);
        ASSERT_EQ(t[1]->frames.size(), c.frames);
        // Images were numbered from 0, so the last frame of type 1 must carry 16.
        EXPECT_EQ(t[1]->frames.back()->imageId, static_cast<int16_t>(c.frames - 1));
        EXPECT_EQ(t[2]->frames[0]->imageId, 702) << c.type;
    }
}

// The first dart has lists of unequal length, some of them empty, so a list stored in the wrong
// field or a wrong count shows. The second checks that the reader was still in step when the first
// one ended.
TEST_F(TemplateReaderTest, ADartReadsItsListsInRecordOrder) {
    ByteWriter w;
    w.writeShort(2);
    w.writeShort(9);
    for (int16_t v : {3, -2, 25}) w.writeShort(v);
    writeShorts(w, {});   // no trail
    writeShorts(w, {4, 5});
    writeShorts(w, {6});
    writeShorts(w, {7, 8, 9});
    // Two head rows, the second without frames: it must be kept as an empty row and not dropped.
    w.writeShort(2);
    writeShorts(w, {20, 21});
    writeShorts(w, {});
    // No overlay rows at all, so the next short already belongs to the second dart.
    w.writeShort(0);
    dartEntry(w, 1);
    RecordStore::saveData(TemplateReaders::kDartRecord, w.getData());
    TemplateReaders::readDartData();

    const auto& t = WorldScreen::dartTemplates;
    ASSERT_EQ(t.size(), 2u);
    ASSERT_TRUE(t[0] && t[1]);
    const FrameTable& d = *t[0];
    EXPECT_EQ(d.id, 9);
    EXPECT_EQ(d.stepsPerTick, 3);
    // The speed is stored multiplied by the scale, with its sign kept. The second dart pins the
    // scale to 256 with its 3 * 256, which makes this one -512.
    EXPECT_EQ(d.speed, -2 * TemplateReaders::kDartSpeedScale);
    EXPECT_EQ(d.sparkChance, 25);
    EXPECT_TRUE(d.tailFrames.empty());
    EXPECT_EQ(d.tailUnderFrames, (Shorts{4, 5}));
    EXPECT_EQ(d.sparkFramesEven, (Shorts{6}));
    EXPECT_EQ(d.sparkFramesOdd, (Shorts{7, 8, 9}));
    EXPECT_EQ(d.headFrames, (std::vector<Shorts>{{20, 21}, {}}));
    EXPECT_TRUE(d.headOverlayFrames.empty());
    EXPECT_EQ(t[1]->speed, 3 * 256);
    EXPECT_EQ(t[1]->tailFrames, (Shorts{1}));
    EXPECT_EQ(t[1]->headOverlayFrames, (std::vector<Shorts>{{91}}));
}

// An inner count below zero ends the whole read without failing: the entry it occurs in is
// discarded and the one finished before it is kept.
TEST_F(TemplateReaderTest, ANegativeInnerCountEndsTheReaderWithTheEntriesCompleted) {
    const struct {
        const char* what;
        const char* record;
        void (*read)();
        void (*entry)(ByteWriter&, int32_t);
        void (*bad)(ByteWriter&);
        std::vector<bool> (*filled)();
    } cases[] = {
        {"dart image list", TemplateReaders::kDartRecord, &TemplateReaders::readDartData, &dartEntry,
         [](ByteWriter& w) {
             // Stands for the id and the three numbers of a dart, so that the -1 after it falls
             // where the first list's count is read.
             for (int k = 0; k < 4; ++k) w.writeShort(1);
             w.writeShort(-1);
         },
         [] { return filledOf(WorldScreen::dartTemplates); }},
        {"dart head rows", TemplateReaders::kDartRecord, &TemplateReaders::readDartData, &dartEntry,
         [](ByteWriter& w) {
             for (int k = 0; k < 4; ++k) w.writeShort(1);
             // Four empty lists bring the reader to the number of head rows, which is then -2.
             for (int k = 0; k < 4; ++k) writeShorts(w, {});
             w.writeShort(-2);
         },
         [] { return filledOf(WorldScreen::dartTemplates); }},
        {"skill frames", TemplateReaders::kSkillRecord, &TemplateReaders::readSkillData, &skillEntry,
         [](ByteWriter& w) {
             w.writeShort(1);
             w.writeShort(5);
             w.writeByte(0);
             // A count of 0 completes the first frame list, which puts the -1 on the second.
             skillFrames(w, 0, 0);
             w.writeByte(-1);
         },
         [] { return filledOf(WorldScreen::skillPaints); }},
    };
    for (const auto& c : cases) {
        save(c.record, 3, 1, c.entry, bytesOf(c.bad));
        c.read();
        // Position 0 is filled by the whole entry ahead of the bad one. The length follows the
        // reader: 6 for skills, otherwise the record's count of 3.
        std::vector<bool> expected(c.read == &TemplateReaders::readSkillData ? kSkillTemplates : 3, false);
        expected[0] = true;
        EXPECT_EQ(c.filled(), expected) << c.what;
    }
}

// Id 1111 is redirected to the record's last index: with a count of 5 that is position 4, and the
// stored id becomes 4 too. The other ids are used directly as positions, so the order in the
// record does not matter.
TEST_F(TemplateReaderTest, SkillEntriesGoToTheirIdAnd1111ToTheLastEntryOfTheRecord) {
    ByteWriter w;
    w.writeShort(5);
    skillEntryWithId(w, 2, 0, -4);
    skillEntryWithId(w, 1111, -7);
    skillEntryWithId(w, 0, 1);
    skillEntryWithId(w, 5, 80);
    skillEntryWithId(w, 3, 79);
    RecordStore::saveData(TemplateReaders::kSkillRecord, w.getData());
    TemplateReaders::readSkillData();

    const auto& t = WorldScreen::skillPaints;
    ASSERT_EQ(t.size(), static_cast<size_t>(kSkillTemplates));
    const struct {
        size_t position;
        int32_t hitEffect;
    } landed[] = {{2, 80}, {4, 80}, {0, 1}, {5, 80}, {3, 79}};
    // Hit effects 1 and 79 are kept as written, whereas 0, -7 and 80 all end as 80. The rows
    // follow the order of the entries written above.
    for (const auto& l : landed) {
        ASSERT_TRUE(t[l.position]) << l.position;
        EXPECT_EQ(t[l.position]->id, static_cast<int32_t>(l.position));
        EXPECT_EQ(t[l.position]->hitEffectId, l.hitEffect) << l.position;
    }
    // No entry named id 1, so its slot stays empty even though the record held five skills.
    EXPECT_EQ(t[1], nullptr);

    const WorldRecordA& s = *t[2];
    EXPECT_EQ(s.kind, -4);
    ASSERT_EQ(s.framesA.size(), 1u);
    ASSERT_EQ(s.framesB.size(), 2u);
    // The second frame of the two-frame list was written with base 2: its leading byte is 3 and
    // its shorts run from 201 to 212, which ties each field to its place in the record.
    const IntRecord13& f = *s.framesB[1];
    EXPECT_EQ(f.bodyFrame, 3);
    const std::vector<int32_t> fields{f.effect1Id, f.effect1X, f.effect1Y, f.effect2Id, f.effect2X, f.effect2Y,
                                      f.effect3Id, f.effect3X, f.effect3Y, f.thrownEffect, f.thrownX, f.thrownY};
    EXPECT_EQ(fields, (std::vector<int32_t>{201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212}));
}

TEST_F(TemplateReaderTest, ASkillPositionOutsideTheTableEndsTheReader) {
    // The bad ids are one past the last position, one below the first and one far beyond. The
    // skill with id 1 before them is kept and id 2 after them is not read, so a bad position stops
    // the reader instead of being skipped.
    for (int32_t bad : {kSkillTemplates, -1, 30000}) {
        ByteWriter w;
        w.writeShort(3);
        skillEntryWithId(w, 1);
        skillEntryWithId(w, bad);
        skillEntryWithId(w, 2);
        RecordStore::saveData(TemplateReaders::kSkillRecord, w.getData());
        TemplateReaders::readSkillData();
        EXPECT_EQ(filledOf(WorldScreen::skillPaints), (std::vector<bool>{false, true, false, false, false, false}))
            << bad;
    }
    // 1111 names the record's last entry, which a table shorter than the record does not have
    StaticTableHolder::skills.clear();
    // With a count of 1 the redirect leads to position 0, which is already outside a table of
    // length 0. The six-slot table from the loop above must also have been replaced by the empty
    // one.
    save(TemplateReaders::kSkillRecord, 1, 0, &skillEntry, bytesOf([](ByteWriter& w) { skillEntryWithId(w, 1111); }));
    TemplateReaders::readSkillData();
    EXPECT_TRUE(WorldScreen::skillPaints.empty());
}

TEST_F(TemplateReaderTest, AnArrowCarriesItsThreeIcons) {
    save(TemplateReaders::kArrowRecord, 2, 2, &arrowEntry);
    TemplateReaders::readArrowData();
    const auto& t = WorldScreen::arrowTemplates;
    ASSERT_EQ(t.size(), 2u);
    // The second arrow is the one examined, as its id of 1 differs from a default of zero. The -13
    // shows that the icons are read as signed shorts.
    ASSERT_TRUE(t[1]);
    EXPECT_EQ(t[1]->id, 1);
    EXPECT_EQ(t[1]->frameIcons, (std::array<int32_t, 3>{11, 12, -13}));
}

}  // namespace
