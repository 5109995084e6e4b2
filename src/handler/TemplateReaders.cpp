/*
 * Turns binary records from the local store into the template tables that WorldScreen holds:
 * effects, parts, darts, skills and arrows. Each reader opens its record, reads a count, replaces
 * its table with one of null slots and stores each entry once it has been read completely. The
 * formats have no field tags, so the order of the reads is the format itself. Exceptions derived
 * from std::exception end inside the reader, so callers get no error and must expect null slots
 * after a failure. The skill reader also depends on the skills in StaticTableHolder being loaded
 * first.
 */
#include "handler/TemplateReaders.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/NoOpHooks.h"
#include "device/RecordStore.h"
#include "gfx/EffectParams.h"
#include "gfx/FrameTable.h"
#include "gfx/ResourceBytesLoader.h"
#include "world/WorldScreen.h"
#include "world/objects/IntTriple.h"
#include "world/objects/StaticTableHolder.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/IntRecord13.h"
#include "world/objects/effects/PartFrameList.h"

namespace {

// The record's bytes; throws when it is missing, before any table is touched.
ResourceBytesLoader open(const char* record) {
    // The loader takes the bytes over by move, so large records are not copied.
    auto bytes = RecordStore::loadData(record);
    if (!bytes) throw std::runtime_error(std::string("no record ") + record);
    return ResourceBytesLoader(std::move(*bytes));
}

// Counts come from the server's data; a negative one ends the reader where it is read.
int32_t checkedCount(int32_t value, const char* what) {
    // Zero passes and gives an empty table or list. The check has to come before the casts to
    // size_t, where -1 would become an enormous size.
    if (value < 0) throw std::length_error(std::string("negative ") + what + " " + std::to_string(value));
    return value;
}

// A short count, then that many shorts. No room is reserved: a count beyond the data ends at the
// data's end like any other read.
FrameTable::Frames readShorts(ResourceBytesLoader& in) {
    const int32_t n = checkedCount(in.readShort(), "dart image count");
    FrameTable::Frames list;
    // Shorts 2, 5, 7 give the list {5, 7}; the reader then stands at whatever follows the 7.
    for (int32_t i = 0; i < n; ++i) list.push_back(in.readShort());
    return list;
}

// Each row carries its own count, so rows may differ in length: shorts 2, 1, 9, 0 give the two
// rows {9} and {}.
std::vector<FrameTable::Frames> readShortRows(ResourceBytesLoader& in) {
    const int32_t rows = checkedCount(in.readShort(), "dart row count");
    std::vector<FrameTable::Frames> list;
    for (int32_t i = 0; i < rows; ++i) list.push_back(readShorts(in));
    return list;
}

void readSkillFrames(ResourceBytesLoader& in, std::vector<std::shared_ptr<IntRecord13>>& frames) {
    // The count is a signed byte, so one list holds at most 127 frames.
    const int32_t n = checkedCount(in.readSignedByte(), "skill frame count");
    for (int32_t i = 0; i < n; ++i) {
        auto f = std::make_shared<IntRecord13>();
        f->bodyFrame = in.readSignedByte();
        // The pointers stand in the order of the stored shorts: an id or effect, then its x and y,
        // four times over. Reordering them would put values into the wrong fields without any
        // error. With the byte for bodyFrame, a frame takes 1 + 12 * 2 = 25 bytes.
        for (int32_t* field : {&f->effect1Id, &f->effect1X, &f->effect1Y, &f->effect2Id, &f->effect2X, &f->effect2Y,
                               &f->effect3Id, &f->effect3X, &f->effect3Y, &f->thrownEffect, &f->thrownX, &f->thrownY})
            *field = in.readShort();
        frames.push_back(f);
    }
}

}  // namespace

void TemplateReaders::readEffectData() {
    try {
        // Opened before the table is replaced, so a missing record leaves the earlier effects in
        // place.
        ResourceBytesLoader in = open(kEffectRecord);
        const int32_t n = checkedCount(in.readShort(), "effect count");
        WorldScreen::effectDefs = std::vector<std::shared_ptr<EffectDef>>(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            auto def = std::make_shared<EffectDef>();
            def->id = in.readShort();
            const int32_t frames = checkedCount(in.readSignedByte(), "effect frame count");
            for (int32_t k = 0; k < frames; ++k) {
                auto f = std::make_shared<IntTriple>();
                f->imageId = in.readShort();
                f->dx = in.readSignedByte();
                f->dy = in.readSignedByte();
                def->frames.push_back(f);
            }
            // Stored only after its last frame. If the data ends within entry 3, slots 0 to 2 are
            // filled and slot 3 and those after it stay null.
            WorldScreen::effectDefs[static_cast<size_t>(i)] = def;
        }
    } catch (const std::exception&) {
        // the table keeps what was read; nothing is reported for effects
    }
}

void TemplateReaders::readPartData() {
    try {
        ResourceBytesLoader in = open(kPartRecord);
        const int32_t n = checkedCount(in.readShort(), "part count");
        WorldScreen::partFrameLists = std::vector<std::shared_ptr<PartFrameList>>(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            const int32_t type = in.readSignedByte();
            // Checked before the part is built from it. A bad type ends the whole read, since
            // without knowing the part's frames the start of the next part cannot be found.
            if (type < PartFrameList::kHead || type > PartFrameList::kType3)
                throw std::out_of_range("part type " + std::to_string(type));
            auto part = std::make_shared<PartFrameList>(type);
            // The data holds no frame count: the slots already present in part->frames decide how
            // many frames are read, at 4 bytes each (a short and two bytes).
            for (auto& slot : part->frames) {
                auto f = std::make_shared<PartFrame>();
                f->imageId = in.readShort();
                f->dx = in.readSignedByte();
                f->dy = in.readSignedByte();
                slot = f;
            }
            WorldScreen::partFrameLists[static_cast<size_t>(i)] = part;
        }
    } catch (const std::exception& e) {
        NoOpHooks::logDebug(std::string("LOI TAI readPart ") + e.what());
    }
}

void TemplateReaders::readDartData() {
    try {
        ResourceBytesLoader in = open(kDartRecord);
        const int32_t n = checkedCount(in.readShort(), "dart count");
        WorldScreen::dartTemplates = std::vector<std::shared_ptr<FrameTable>>(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            auto dart = std::make_shared<FrameTable>();
            dart->id = in.readShort();
            dart->stepsPerTick = in.readShort();
            // The only dart value that is converted: the table holds the stored speed times
            // kDartSpeedScale, so code using it must not scale it again.
            dart->speed = in.readShort() * kDartSpeedScale;
            dart->sparkChance = in.readShort();
            // Four flat lists and then two lists of rows, each with its own count; a wrong count
            // in one shifts everything read after it.
            dart->tailFrames = readShorts(in);
            dart->tailUnderFrames = readShorts(in);
            dart->sparkFramesEven = readShorts(in);
            dart->sparkFramesOdd = readShorts(in);
            dart->headFrames = readShortRows(in);
            dart->headOverlayFrames = readShortRows(in);
            WorldScreen::dartTemplates[static_cast<size_t>(i)] = dart;
        }
    } catch (const std::exception& e) {
        NoOpHooks::logDebug(std::string("Loi ham ReadDart: ") + e.what());
    }
}

void TemplateReaders::readSkillData() {
    try {
        ResourceBytesLoader in = open(kSkillRecord);
        const int32_t n = checkedCount(in.readShort(), "skill count");
        // The table is sized by the loaded skills and not by the record's own count n, so slots
        // for which the record has no entry stay null.
        const int32_t length = StaticTableHolder::skills.size();
        WorldScreen::skillPaints = std::vector<std::shared_ptr<WorldRecordA>>(static_cast<size_t>(length));
        for (int32_t i = 0; i < n; ++i) {
            const int32_t id = in.readShort();
            NoOpHooks::logDebug("skill id= " + std::to_string(id));
            const int32_t position = WorldRecordA::indexForId(id, n, length);
            auto paint = std::make_shared<WorldRecordA>();
            // Holds the slot position, not the id read from the data, so it matches the index in
            // skillPaints. If two records map to one position, the later one replaces the earlier.
            paint->id = position;
            paint->hitEffectId = WorldRecordA::hitEffectFromData(in.readShort());
            paint->kind = in.readSignedByte();
            // The two frame lists follow each other in the data, so framesA must be read first.
            readSkillFrames(in, paint->framesA);
            readSkillFrames(in, paint->framesB);
            WorldScreen::skillPaints[static_cast<size_t>(position)] = paint;
        }
    } catch (const std::exception& e) {
        NoOpHooks::logDebug(std::string("Loi ham readSkill: ") + e.what());
    }
}

void TemplateReaders::readArrowData() {
    try {
        ResourceBytesLoader in = open(kArrowRecord);
        const int32_t n = checkedCount(in.readShort(), "arrow count");
        WorldScreen::arrowTemplates = std::vector<std::shared_ptr<EffectParams>>(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            auto arrow = std::make_shared<EffectParams>();
            arrow->id = in.readShort();
            // The number of icons is fixed by frameIcons and is not in the data, so changing that
            // array's size changes the record format.
            for (int32_t& icon : arrow->frameIcons) icon = in.readShort();
            WorldScreen::arrowTemplates[static_cast<size_t>(i)] = arrow;
        }
    } catch (const std::exception&) {
        // the table keeps what was read; nothing is reported for arrows
    }
}
