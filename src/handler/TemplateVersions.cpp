// The template versions of a login and the three template answers: map templates, skill
// templates and item data. A stored record holds exactly the bytes after the sub-command
// byte of the message that brought it, so the same readers parse both.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/ByteReader.h"
#include "device/RecordStore.h"
#include "gfx/BitmapFont.h"
#include "handler/GameMessageHandler.h"
#include "handler/NotMapMessages.h"
#include "handler/TemplateReaders.h"
#include "net/NetMessage.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/NamedValue.h"
#include "world/objects/NpcTemplate.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/StaticTableHolder.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/ItemTemplateTable.h"
#include "world/objects/monsters/Monster.h"

namespace {

using Bytes = std::vector<int8_t>;
// Passed to each mark() call here. The marked position is the start of the message's data, which
// reset() returns to once parsing is done so that the same bytes can be stored.
constexpr int32_t kMarkLimit = 100000;

RequestSender& requests() { return *RequestSender::getInstance(); }

// A count the server sent; a negative one is a failure of the reader, never a size.
int32_t count(int32_t value, const char* what) {
    // Counts mostly come from signed bytes, so byte 0x80 arrives as -128. Cast straight to size_t
    // it would become an enormous size; throwing instead sends it down the same path as any other
    // read failure.
    if (value < 0) throw std::length_error(std::string("negative count of ") + what);
    return value;
}

// Every byte from the reader's position to its end.
Bytes remaining(ByteReader& r) {
    // Clamped at zero, because a negative value cast to size_t below would ask for a huge vector.
    const int32_t n = r.available() > 0 ? r.available() : 0;
    Bytes bytes(static_cast<size_t>(n));
    r.read(bytes, 0, n);
    return bytes;
}

// A stored record's reader; a missing record fails like a damaged one.
ByteReader recordReader(const std::string& name) {
    // Throwing on an absent record lets checkTemplateKind handle absence and damage in one catch
    // block, which requests the kind again.
    std::optional<Bytes> bytes = RecordStore::loadData(name);
    if (!bytes) throw std::runtime_error("no record " + name);
    return ByteReader(std::move(*bytes));
}

// The id is not in the data: it is the template's position in the table. The reads follow the
// order of the fields in the data, so moving one shifts everything after it, including the next
// NPC.
std::shared_ptr<NpcTemplate> readNpcTemplate(ByteReader& r, int32_t id) {
    auto npc = std::make_shared<NpcTemplate>();
    npc->id = id;
    npc->name = r.readUTF();
    npc->headPart = r.readShort();
    npc->bodyPart = r.readShort();
    npc->legPart = r.readShort();
    const int32_t menus = count(r.readByte(), "NPC menus");
    npc->menu.resize(static_cast<size_t>(menus));
    for (auto& menu : npc->menu) {
        const int32_t texts = count(r.readByte(), "NPC menu texts");
        menu.reserve(static_cast<size_t>(texts));
        for (int32_t t = 0; t < texts; ++t) menu.push_back(r.readUTF());
    }
    return npc;
}

// The id is again the table position. The narrowing to int8_t loses nothing, since the caller's
// count comes from a signed byte and the highest id is therefore 126.
std::shared_ptr<EffectDataRecord> readMonsterTemplate(ByteReader& r, int32_t id) {
    auto monster = std::make_shared<EffectDataRecord>();
    monster->id = static_cast<int8_t>(id);
    monster->moveType = r.readByte();
    monster->name = r.readUTF();
    monster->hp = r.readInt();
    monster->range = r.readByte();
    monster->speed = r.readByte();
    monster->dartKind = r.readByte();
    return monster;
}

// Pixel width for wrapped skill descriptions. A 240x320 canvas gives 130, a 240x200 one gives 100,
// and a canvas 128 wide gives 100 whatever its height.
int32_t descriptionWidth() {
    if (GameCanvas::width == 128) return 100;
    return GameCanvas::height > 208 ? 130 : 100;
}

// Without a loaded font nothing can be measured, so the text stays as one unwrapped line. The
// wrapping happens once, at parse time, with the canvas size of that moment.
std::vector<std::string> wrapDescription(const std::string& text) {
    if (!BitmapFont::regular) return {text};
    return BitmapFont::regular->splitToWidth(text, descriptionWidth());
}

// Each level points back at its skill while the skill lists its levels. That ring of shared
// pointers keeps both alive until levels is cleared, which readSkillTemplate does on failure and
// releaseSkillTemplates does on replacement.
std::shared_ptr<IconRecord> readSkillLevel(ByteReader& r, const std::shared_ptr<IconTemplate>& skill) {
    auto level = std::make_shared<IconRecord>();
    level->template_ = skill;
    level->skillId = r.readShort();
    level->point = r.readByte();
    level->powerRequired = r.readLong();
    level->manaUse = r.readShort();
    level->coolDown = r.readInt();
    level->rangeX = r.readShort();
    level->rangeY = r.readShort();
    level->maxTargets = r.readByte();
    level->effectPercent = r.readShort();
    level->price = r.readShort();
    level->moreInfo = r.readUTF();
    return level;
}

std::shared_ptr<IconTemplate> readSkillTemplate(ByteReader& r) {
    auto skill = std::make_shared<IconTemplate>();
    skill->id = r.readByte();
    skill->name = r.readUTF();
    skill->maxPoint = r.readByte();
    skill->manaUseType = r.readByte();
    skill->type = r.readByte();
    skill->iconId = r.readShort();
    skill->damageInfo = r.readUTF();
    skill->description = wrapDescription(r.readUTF());
    const int32_t levels = count(r.readByte(), "skill levels");
    skill->levels.resize(static_cast<size_t>(levels));
    try {
        for (auto& level : skill->levels) {
            level = readSkillLevel(r, skill);
            StaticTableHolder::add(level);
        }
    } catch (...) {
        // The levels read so far point back at the skill, which no class will hold.
        skill->levels.clear();
        // Passed on so that the caller sees the failure: checkTemplateKind then requests the
        // skills again, and storeTemplateAnswer stops before it stores anything.
        throw;
    }
    return skill;
}

// Every field is read into a local first. C++ leaves the evaluation order of function arguments
// open, so reads placed directly in the make_shared call could take the fields in the wrong order.
std::shared_ptr<ItemTemplate> readItemTemplate(ByteReader& r, int16_t id) {
    const int8_t type = r.readByte();
    const int8_t race = r.readByte();
    std::string name = r.readUTF();
    std::string description = r.readUTF();
    const int8_t level = r.readByte();
    const int32_t powerRequired = r.readInt();
    const int16_t iconId = r.readShort();
    const int16_t partId = r.readShort();
    const bool stackable = r.readBoolean();
    return std::make_shared<ItemTemplate>(id, type, race, std::move(name), std::move(description), level,
                                          powerRequired, iconId, partId, stackable);
}

// The step is a replaceable std::function. Calling an empty one would throw
// std::bad_function_call, so an unset step is skipped.
void runWorldDataStep() {
    if (GameMessageHandler::worldDataStep) GameMessageHandler::worldDataStep();
}

// What follows a fresh template record: all four kinds current means the world data is read
// and the server hears that the client is ready.
void finishIfAllCurrent() {
    // Called after each stored answer. With three kinds current and the skills still at an old
    // version it does nothing; the skill answer that brings the matching version then gets
    // through.
    if (!GameMessageHandler::allVersionsEqual()) return;
    runWorldDataStep();
    requests().sendRequestEmpty();
}

// The map and skill answers: parse, then store the same bytes with the held version.
void storeTemplateAnswer(ByteReader& r, void (*read)(ByteReader&), const char* record,
                         const char* versionRecord, const int8_t& version, bool& pendingFlag) {
    // The order matters: parse first, then rewind and store. If read throws, neither the record
    // nor its version is written and the pending flag stays set.
    r.mark(kMarkLimit);
    read(r);
    r.reset();
    RecordStore::saveData(record, remaining(r));
    // The version parameter is a reference to the WorldScreen field that read has just
    // overwritten, so this saves the new version. Taken by value it would save the one held before
    // the answer. It is written after the data it describes.
    RecordStore::saveByte(versionRecord, version);
    pendingFlag = false;
    finishIfAllCurrent();
}

// The map or skill kind of the version check.
void checkTemplateKind(int8_t& held, int8_t server, const char* record, void (*read)(ByteReader&),
                       bool& pendingFlag, void (RequestSender::*requestUpdate)()) {
    // The held parameter refers to the WorldScreen version itself. Clearing isShown on a mismatch
    // also affects the kinds checked afterwards: they then read their stored records instead of
    // relying on the tables in memory.
    if (held != server) {
        WorldScreen::isShown = false;
        (requests().*requestUpdate)();
        return;
    }
    // While the world screen is shown the record is not read again and only the pending flag is
    // cleared. Otherwise the read replaces held with the version byte inside the record, which is
    // why the catch block has to set it to -1 afterwards.
    try {
        if (!WorldScreen::isShown) {
            ByteReader stored = recordReader(record);
            read(stored);
        }
        pendingFlag = false;
    } catch (...) {
        // A missing or damaged record: fetch the kind again, now and at the next login.
        held = -1;
        (requests().*requestUpdate)();
    }
}

void onUpdateVersion(NetMessage& m) { GameMessageHandler::updateVersion(m.reader()); }
void onUpdateMap(NetMessage& m) { GameMessageHandler::updateMap(m.reader()); }
void onUpdateSkill(NetMessage& m) { GameMessageHandler::updateSkill(m.reader()); }
void onUpdateItem(NetMessage& m) { GameMessageHandler::updateItem(m.reader()); }

// Sub-command 4 starts the exchange by announcing the versions; 6, 7 and 8 bring the map, skill
// and item data that updateVersion may have requested.
const NotMapTable::Rows rows{{4, &onUpdateVersion}, {6, &onUpdateMap}, {7, &onUpdateSkill}, {8, &onUpdateItem}};

}  // namespace

// readSkillData needs entries in StaticTableHolder::skills, so the skill templates must have been
// read before this step runs. Both callers in this file check allVersionsEqual first.
std::function<void()> GameMessageHandler::worldDataStep = [] {
    TemplateReaders::readDartData();
    TemplateReaders::readEffectData();
    TemplateReaders::readArrowData();
    TemplateReaders::readSkillData();
};

// A kind whose record failed to load holds -1, which keeps this false until its answer arrives,
// unless the server's own version byte is -1.
bool GameMessageHandler::allVersionsEqual() {
    return WorldScreen::dataVersion == WorldScreen::serverDataVersion &&
           WorldScreen::mapVersion == WorldScreen::serverMapVersion &&
           WorldScreen::skillVersion == WorldScreen::serverSkillVersion &&
           WorldScreen::itemVersion == WorldScreen::serverItemVersion;
}

// Works in message order: four version bytes, one unused byte, then the power table. Between them
// each kind is compared, and either read from its record or requested. The requests therefore go
// out before the power table is parsed.
void GameMessageHandler::updateVersion(ByteReader& r) {
    if (!GameCanvas::loginScreen) throw std::runtime_error("no login screen");
    GameCanvas::loginScreen->onTextCommand();
    WorldScreen::keyFlagA = false;
    WorldScreen::keyFlagB = false;
    // All four parts start as pending and each kind clears its own: A is the data, B the maps, C
    // the skills and D the items.
    LoginScreen::pendingPartD = true;
    LoginScreen::waitingForData = true;
    LoginScreen::pendingPartA = true;
    LoginScreen::pendingPartB = true;
    LoginScreen::pendingPartC = true;

    WorldScreen::serverDataVersion = r.readByte();
    WorldScreen::serverMapVersion = r.readByte();
    WorldScreen::serverSkillVersion = r.readByte();
    WorldScreen::serverItemVersion = r.readByte();
    // The value is not used, but the byte must be consumed or the power-level count below would be
    // read from the wrong place.
    r.readByte();

    if (!GameCanvas::loginScreen->isGuest) {
        // The record name ends in the selected server's number, so server 2 uses "userAo2". The
        // guest branch writes two records shared by all servers.
        RecordStore::saveString("userAo" + std::to_string(ServerListScreen::selectedServer), "");
    } else {
        RecordStore::saveString("acc", "");
        RecordStore::saveString("pass", "");
    }

    // Unlike the other kinds, no record is read here; when all versions agree, the world data step
    // reads the data records.
    if (WorldScreen::dataVersion == WorldScreen::serverDataVersion) {
        LoginScreen::pendingPartA = false;
    } else {
        WorldScreen::isShown = false;
        requests().requestUpdateData();
    }
    checkTemplateKind(WorldScreen::mapVersion, WorldScreen::serverMapVersion, "LMmap", &readMapTemplates,
                      LoginScreen::pendingPartB, &RequestSender::requestUpdateMap);
    checkTemplateKind(WorldScreen::skillVersion, WorldScreen::serverSkillVersion, "LMskill", &readSkillTemplates,
                      LoginScreen::pendingPartC, &RequestSender::requestUpdateSkill);
    if (WorldScreen::itemVersion == WorldScreen::serverItemVersion) {
        try {
            // The order matters: the reader clears the item table for kind 1 and only adds to it
            // for kind 2, so "LMitem1" has to come before "LMitem2". Each record also sets
            // itemVersion from its own first byte.
            for (const char* record : {"LMitem0", "LMitem1", "LMitem2", "LMitem100"}) {
                // A missing record reads as nothing; the reader swallows its own failures.
                ByteReader stored(RecordStore::loadData(record).value_or(Bytes{}));
                // Passing false keeps the reader from writing the record back and from running the
                // finishing step, which is handled once below.
                readItemTemplates(stored, false);
            }
            LoginScreen::pendingPartD = false;
        } catch (...) {
            WorldScreen::itemVersion = -1;
            requests().requestUpdateItem();
        }
    } else {
        WorldScreen::isShown = false;
        requests().requestUpdateItem();
    }

    // True only when nothing had to be requested. With the world screen already shown its tables
    // are kept, but the server is still told that the client is ready.
    if (allVersionsEqual()) {
        if (!WorldScreen::isShown) runWorldDataStep();
        requests().sendRequestEmpty();
    }

    const int32_t levels = count(r.readByte(), "power levels");
    // Filled with zeros before reading, so a message that ends early leaves zeros in the unread
    // places. A count of 3 takes three longs, 24 bytes.
    WorldScreen::powerTable.assign(static_cast<size_t>(levels), 0);
    for (int64_t& power : WorldScreen::powerTable) power = r.readLong();
}

void GameMessageHandler::updateMap(ByteReader& r) {
    storeTemplateAnswer(r, &readMapTemplates, "LMmap", "LMmapVersion", WorldScreen::mapVersion,
                        LoginScreen::pendingPartB);
}

// A skill and its levels point at each other; the replaced classes let go of their levels so
// the old tables are freed (levels still held elsewhere keep their template).
void GameMessageHandler::releaseSkillTemplates() {
    for (const auto& charClass : WorldScreen::charClasses) {
        // The table is filled with null before its classes are read, so a read that failed midway
        // leaves null entries here. The same holds for the skills inside a class.
        if (!charClass) continue;
        for (const auto& skill : charClass->skillTemplates)
            if (skill) skill->levels.clear();
    }
}

void GameMessageHandler::updateSkill(ByteReader& r) {
    storeTemplateAnswer(r, &readSkillTemplates, "LMskill", "LMskillVersion", WorldScreen::skillVersion,
                        LoginScreen::pendingPartC);
}

void GameMessageHandler::updateItem(ByteReader& r) { readItemTemplates(r, true); }

void GameMessageHandler::readMapTemplates(ByteReader& r) {
    // This writes the very field that storeTemplateAnswer and checkTemplateKind hold by reference,
    // so their version changes as soon as the read begins.
    WorldScreen::mapVersion = r.readByte();
    // Read unsigned, which allows up to 255 maps, whereas the NPC and monster counts are signed
    // and stop at 127.
    const int32_t maps = r.readUnsignedByte();
    TileMap::mapNames.assign(static_cast<size_t>(maps), std::string());
    for (std::string& name : TileMap::mapNames) name = r.readUTF();

    const int32_t npcs = count(r.readByte(), "NPC templates");
    // The new table is in place before its entries are read. If the third of five templates fails,
    // entries 0 and 1 are usable and the others stay null.
    Npc::templates.assign(static_cast<size_t>(npcs), nullptr);
    for (int32_t i = 0; i < npcs; ++i) Npc::templates[static_cast<size_t>(i)] = readNpcTemplate(r, i);

    const int32_t monsters = count(r.readByte(), "monster templates");
    Monster::templates.assign(static_cast<size_t>(monsters), nullptr);
    for (int32_t i = 0; i < monsters; ++i) Monster::templates[static_cast<size_t>(i)] = readMonsterTemplate(r, i);
}

void GameMessageHandler::readSkillTemplates(ByteReader& r) {
    WorldScreen::skillVersion = r.readByte();
    const int32_t options = count(r.readByte(), "skill options");
    WorldScreen::skillOptionTemplates.assign(static_cast<size_t>(options), nullptr);
    for (int32_t i = 0; i < options; ++i)
        WorldScreen::skillOptionTemplates[static_cast<size_t>(i)] = std::make_shared<NamedValue>(i, r.readUTF());

    const int32_t classes = count(r.readByte(), "character classes");
    // Must come before the assign: once the old classes are dropped, their skills and levels would
    // keep each other alive with nothing left to reach them. It comes after the count check, so a
    // negative count leaves the old classes whole.
    releaseSkillTemplates();
    WorldScreen::charClasses.assign(static_cast<size_t>(classes), nullptr);
    for (int32_t j = 0; j < classes; ++j) {
        auto charClass = std::make_shared<ServerRecordA>();
        charClass->id = j;
        // Placed in the table before its skills are read, so that if a later skill fails, the next
        // releaseSkillTemplates can still find the finished ones and break their rings.
        WorldScreen::charClasses[static_cast<size_t>(j)] = charClass;
        charClass->name = r.readUTF();
        const int32_t skills = count(r.readByte(), "class skills");
        charClass->skillTemplates.resize(static_cast<size_t>(skills));
        for (auto& skill : charClass->skillTemplates) skill = readSkillTemplate(r);
    }
}

void GameMessageHandler::readItemTemplates(ByteReader& r, bool save) {
    try {
        r.mark(kMarkLimit);
        // The version is taken before the kind is known, so even an unknown kind changes it.
        WorldScreen::itemVersion = r.readByte();
        const int8_t kind = r.readByte();
        switch (kind) {
        case 0: {
            const int32_t options = r.readUnsignedByte();
            WorldScreen::itemOptionTemplates.assign(static_cast<size_t>(options), nullptr);
            for (int32_t i = 0; i < options; ++i) {
                std::string name = r.readUTF();
                const int8_t type = r.readByte();
                WorldScreen::itemOptionTemplates[static_cast<size_t>(i)] =
                    std::make_shared<ItemOptionTemplate>(i, std::move(name), type);
            }
            break;
        }
        case 1: {
            // Kind 1 starts the table afresh with ids from 0: a count of 3 adds ids 0, 1 and 2.
            ItemTemplateTable::templates.clear();
            const int32_t items = count(r.readShort(), "item templates");
            for (int32_t id = 0; id < items; ++id)
                ItemTemplateTable::add(readItemTemplate(r, static_cast<int16_t>(id)));
            break;
        }
        case 2: {
            // Kind 2 extends the table over a half-open range: first 800 and end 803 add 800, 801
            // and 802. When end is not above first, nothing is added.
            const int16_t first = r.readShort();
            const int16_t end = r.readShort();
            for (int32_t id = first; id < end; ++id) ItemTemplateTable::add(readItemTemplate(r, static_cast<int16_t>(id)));
            break;
        }
        case 100:
            // A bad list does not reach the catch below, because readAnimatedParts returns its
            // fallback instead of throwing.
            Char::specialHeads = readAnimatedParts(r);
            break;
        default:
            return;
        }
        if (!save) return;
        // Back to the version byte, so the record starts as the answer did and updateVersion can
        // parse it with this same function. The kind is promoted to int, so 2 gives the name
        // "LMitem2".
        r.reset();
        RecordStore::saveData("LMitem" + std::to_string(kind), remaining(r));
        // Kind 2 is treated as the end of the item data: only then is the version stored and the
        // item part no longer pending. The other kinds save just their own record.
        if (kind == 2) {
            RecordStore::saveByte("LMitemVersion", WorldScreen::itemVersion);
            LoginScreen::pendingPartD = false;
            finishIfAllCurrent();
        }
    } catch (...) {
        // A damaged item record or answer ends here; what was built stays.
    }
}

std::vector<std::vector<int32_t>> GameMessageHandler::readAnimatedParts(ByteReader& r) {
    const std::vector<std::vector<int32_t>> fallback{{542, 543}};
    try {
        const int32_t rowCount = count(r.readShort(), "animated-part rows");
        // Rows are built in a local, so a failure halfway discards them all and the caller gets
        // the fallback row, never a partial list.
        std::vector<std::vector<int32_t>> rows(static_cast<size_t>(rowCount));
        for (auto& row : rows) {
            const int32_t ids = count(r.readByte(), "animated-part ids");
            row.reserve(static_cast<size_t>(ids));
            for (int32_t i = 0; i < ids; ++i) row.push_back(r.readShort());
        }
        return rows;
    } catch (...) {
        return fallback;
    }
}
