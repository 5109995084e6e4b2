#pragma once
// The server's side of the road from start-up to a painted world: key, version check, login
// with the data parts, hero load, tile types and map info. Shared by the end-to-end test and
// the demo's stand-in server; header only, so the server builds without GoogleTest.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "device/RecordStore.h"
#include "engine/Threads.h"
#include "screens/ServerListScreen.h"
#include "support/FakeGameServer.h"
#include "support/Harness.h"
#include "support/WireBytes.h"
#include "world/WorldScreen.h"

namespace tsupport::road {

inline Bytes b(int32_t v) { return {static_cast<int8_t>(v)}; }
inline Bytes s16(int32_t v) { return int16(v); }
inline Bytes i32(int32_t v) { return int32(v); }
inline Bytes i64(int64_t v) { return int32(static_cast<int32_t>(v >> 32)) + int32(static_cast<int32_t>(v)); }

inline const Bytes kKey{0x21, 0x43, 0x65};
// Moves and the image requests painting may send at any time.
inline const std::set<int8_t> kUnscripted{-7, -67, 66};

// -74 [0, i 5]: the game-data version the server holds.
inline Bytes dataVersion() { return b(0) + i32(5); }
// -28 [4 ...]: every template part is new to a client holding versions 0.
inline Bytes templateVersions() { return b(4) + b(1) + b(1) + b(1) + b(1) + b(0) + b(2) + i64(0) + i64(1000); }

// The hero's one attack skill: a blow of template 1 with a single level, skill id 0 (the skill
// paints are indexed by skill id, and the table holds one entry per known level).
inline constexpr int8_t kAttackTemplate = 1;
inline constexpr int16_t kAttackSkillId = 0;
inline constexpr int16_t kAttackRangeX = 60, kAttackRangeY = 60;
inline constexpr int kAttackFrames = 4;

// The skill's paint in the data's skill table: no hit effect of its own, four frames of
// standing blows and the same four in the air, none with an effect or a thrown dart.
inline Bytes attackSkillPaint() {
    Bytes frames = b(kAttackFrames);
    for (int k = 0; k < kAttackFrames; ++k) {
        frames = frames + b(9 + (k < 2 ? k : 2));
        for (int field = 0; field < 12; ++field) frames = frames + s16(0);
    }
    return s16(kAttackSkillId) + s16(0) + b(0) + frames + frames;
}

// -87 [1 ...]: the six world-data tables (darts, arrows, effects, images, parts, skills); the
// skill table paints the attack skill, the image regions and the part table are given (the
// demo's hero) or empty.
inline Bytes updateData(const Bytes& imageRegions = {}, const Bytes& partTable = {}) {
    const auto block = [](const Bytes& table) {
        const Bytes t = table.empty() ? s16(0) : table;
        return i32(static_cast<int32_t>(t.size())) + t;
    };
    Bytes out = b(1);
    for (int k = 0; k < 3; ++k) out = out + block({});
    const Bytes skills = s16(1) + attackSkillPaint();
    return out + block(imageRegions) + block(partTable) + block(skills);
}

// NPC and monster template records follow their counts; none on the test's road.
inline Bytes mapTemplates(const std::vector<Bytes>& monsterTemplates = {}, const std::vector<Bytes>& npcTemplates = {}) {
    Bytes out = b(6) + b(1) + b(0) + b(static_cast<int32_t>(npcTemplates.size()));
    for (const Bytes& t : npcTemplates) out = out + t;
    out = out + b(static_cast<int32_t>(monsterTemplates.size()));
    for (const Bytes& t : monsterTemplates) out = out + t;
    return out;
}
// One NPC template record: its name, head, body and leg parts, and no menu.
inline Bytes npcTemplate(const std::string& name, int32_t head, int32_t body, int32_t leg) {
    return utf(name) + s16(head) + s16(body) + s16(leg) + b(0);
}

// The attack skill's template: kind 1 (an attack), at most level 1, a plain mana cost, and its
// level 1 with no cost or cool-down that reaches kAttackRangeX x kAttackRangeY pixels.
inline Bytes attackSkillTemplate() {
    const Bytes level = s16(kAttackSkillId) + b(1) + i64(0) + s16(0) + i32(0) + s16(kAttackRangeX) +
                        s16(kAttackRangeY) + b(1) + s16(0) + s16(0) + utf("");
    return b(kAttackTemplate) + utf("Blow") + b(1) + b(0) + b(1) + s16(0) + utf("") + utf("A plain blow.") + b(1) +
           level;
}
// -28 [7 ...]: no skill options, one class "C" whose one skill is the attack.
inline Bytes skillTemplates() { return b(7) + b(1) + b(0) + b(1) + utf("C") + b(1) + attackSkillTemplate(); }
// -28 [8 ...]: item templates from 0 up, each record as the item template reader takes it.
inline Bytes itemTemplates(const std::vector<Bytes>& records = {}) {
    Bytes out = b(8) + b(1) + b(2) + s16(0) + s16(static_cast<int32_t>(records.size()));
    for (const Bytes& t : records) out = out + t;
    return out;
}
// One item template record: type (0 a shirt, 1 trousers, 12 an ordinary item), any race, no level or power, the
// icon and the body part it puts on, not stackable.
inline Bytes itemTemplate(int32_t type, const std::string& name, int32_t iconId, int32_t partId) {
    return b(type) + b(-1) + utf(name) + utf("") + b(0) + i32(0) + s16(iconId) + s16(partId) + b(0);
}
// One worn item: its template, one of it, no texts, no options.
inline Bytes wornItem(int32_t templateId) { return s16(templateId) + i32(1) + utf("") + utf("") + b(0); }
// -28 [8 ...] kind 0: the item option templates from 0 up, "#" standing for the parameter.
inline Bytes itemOptionTemplates(const std::vector<std::string>& names) {
    Bytes out = b(8) + b(1) + b(0) + b(static_cast<int32_t>(names.size()));
    for (const std::string& name : names) out = out + utf(name) + b(0);
    return out;
}
// One bag item: its template, the quantity, no texts, the options as (id, parameter).
inline Bytes bagItem(int32_t templateId, int32_t quantity, const std::vector<std::pair<int32_t, int32_t>>& options = {}) {
    Bytes out = s16(templateId) + i32(quantity) + utf("") + utf("") + b(static_cast<int32_t>(options.size()));
    for (const auto& [id, param] : options) out = out + b(id) + s16(param);
    return out;
}

// -30 [0 ...]: the hero of class 0, who knows the attack skill, with the head part, the worn
// items (by default nothing worn), the power and the bag given.
inline Bytes heroLoad(const std::string& name = "Hero", int32_t head = 64, const std::vector<Bytes>& worn = {},
                      int64_t power = 0, const std::vector<Bytes>& bag = {}) {
    Bytes wornBytes = b(static_cast<int32_t>(worn.size()));
    for (const Bytes& item : worn) wornBytes = wornBytes + item;
    Bytes bagBytes = b(static_cast<int32_t>(bag.size()));
    for (const Bytes& item : bag) bagBytes = bagBytes + item;
    return b(0) + i32(1001) + b(0) + b(0) + s16(head) + utf(name) + b(0) + b(0) + i64(power) + s16(0) + s16(0) + b(0) +
           b(1) + s16(kAttackSkillId) + i32(0) + i32(0) + i32(0) + wornBytes + bagBytes + b(0) + s16(0) + s16(0) +
           s16(0) + s16(0) + b(0) + i32(0) + b(0);
}
// One tile set of one kind: flag 2 on tile 1 (the ground).
inline Bytes tileTypes() { return b(1) + b(1) + i32(2) + b(1) + b(1); }
// One monster of map info: no state flags, grade 0, level 1, full hit points, status 5 (alive).
inline Bytes mapMonster(int32_t templateId, int32_t hp, int32_t x, int32_t y) {
    return b(0) + b(0) + b(0) + b(0) + b(0) + b(templateId) + b(0) + i32(hp) + b(1) + i32(hp) + s16(x) + s16(y) +
           b(5) + b(0) + b(0);
}
// Map 1 in tile set 1, the hero at kHeroX, kHeroY (above the ground rows), with the map effects
// given as key and value.
inline constexpr int16_t kHeroX = 72, kHeroY = 264;
// NPC entries: status, x, y, template, avatar.
inline Bytes mapInfo(const std::vector<Bytes>& monsters = {},
                     const std::vector<std::pair<std::string, std::string>>& effects = {},
                     const std::vector<Bytes>& npcs = {}) {
    Bytes out = b(1) + b(0) + b(1) + b(0) + b(0) + utf("Test") + b(0) + s16(kHeroX) + s16(kHeroY) + b(0) +
                b(static_cast<int32_t>(monsters.size()));
    for (const Bytes& m : monsters) out = out + m;
    out = out + b(0) + b(static_cast<int32_t>(npcs.size()));
    for (const Bytes& n : npcs) out = out + n;
    out = out + b(0) + s16(0) + s16(static_cast<int32_t>(effects.size()));
    for (const auto& [key, value] : effects) out = out + utf(key) + utf(value);
    return out + b(0) + b(0) + b(0);
}

// The map resource "mymap/1": 24 x 16 cells, rows 11 to 15 tile 1, the rest 0.
inline std::vector<uint8_t> mapResource() {
    std::vector<uint8_t> out{24, 16};
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 24; ++col) out.push_back(row >= 11 ? 1 : 0);
    return out;
}

// The world's art at zoom 2: a ground tile framed in a darker edge, the simple backdrop's band.
inline constexpr uint32_t kGroundRgb = 0x8A5A2B, kGroundEdgeRgb = 0x5C3A1A, kBandRgb = 0x3E7FA0;
inline constexpr int kTileSide = 48, kTileEdge = 3, kBandW = 64, kBandH = 40;

// The tile loader's single pictures of one tile set, "t/1$1" to "t/1$100".
inline constexpr int kTileSingles = 100;

// Writes the ground tile, the band and "mymap/1" under root; with singles, the tile's single
// pictures as well (all the same ground), so the loader finds every one it looks for.
inline void writeWorldArt(const std::string& root, bool singles = false) {
    const std::vector<engine::Rgba8> tile = makePixels(kTileSide, kTileSide, [](int x, int y) {
        const bool edge = x < kTileEdge || y < kTileEdge || x >= kTileSide - kTileEdge || y >= kTileSide - kTileEdge;
        return rgb(edge ? kGroundEdgeRgb : kGroundRgb);
    });
    writePng(root, "res/x2/t/1", kTileSide, kTileSide, tile);
    for (int k = 1; singles && k <= kTileSingles; ++k)
        writePng(root, "res/x2/t/1$" + std::to_string(k), kTileSide, kTileSide, tile);
    writePng(root, "res/x2/bg/b63", kBandW, kBandH, makePixels(kBandW, kBandH, [](int, int) { return rgb(kBandRgb); }));
    const std::filesystem::path dir = std::filesystem::path(root) / "res/mymap";
    std::filesystem::create_directories(dir);
    const std::vector<uint8_t> map = mapResource();
    std::ofstream out(dir / "1", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(map.data()), static_cast<std::streamsize>(map.size()));
    if (!out) throw std::runtime_error("cannot write the map");
}

// What a run of the road leaves in the client's statics, which a process that ends would forget:
// the data versions, the world shown, the server list's downloads.
inline void forgetRoadProgress() {
    WorldScreen::dataVersion = WorldScreen::mapVersion = WorldScreen::skillVersion = WorldScreen::itemVersion = 0;
    WorldScreen::serverDataVersion = WorldScreen::serverMapVersion = WorldScreen::serverSkillVersion =
        WorldScreen::serverItemVersion = 0;
    WorldScreen::isShown = false;
    ServerListScreen::dataReady = false;
    ServerListScreen::downloadDone = false;
}

// The records of a returning player (no "LMlink2" or "svselect": the start-up picks the server),
// written into the record store's current folder; by default in low graphics (no weather, the
// simple backdrop).
inline void seedRecords(bool lowGraphics = true) {
    // The records are written on the client's main thread only; the seeding stands in for it.
    engine::setCurrentThreadName("Main");
    for (const auto& [name, value] : std::vector<std::pair<std::string, int32_t>>{
             {"languageVersion", 2}, {"1.0.2", 1}, {"lastZoomlevel", 2}, {"lowGraphic", lowGraphics ? 1 : 0}})
        RecordStore::saveByte(name, value);
    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"ResVersion", "5"}, {"acc", "tester"}, {"pass", "Secret1"}})
        RecordStore::saveString(name, text);
}

inline bool isSub(ByteReader& r, int8_t sub) { return r.available() == 1 && r.readByte() == sub; }

// The whole road, checking commands only (the demo's server; the test checks payloads itself).
// The demo passes its monsters' template records and map entries.
// What the demo's road carries beyond the test's: its monsters, the hero's parts and clothes.
struct DemoData {
    std::vector<Bytes> monsterTemplates, monsters, npcTemplates;
    Bytes imageRegions, partTable;
    std::vector<Bytes> itemTemplates, worn, bag;
    std::vector<std::string> optionNames;   // item option templates; none sent when empty
    int32_t head = 64;
    std::string name = "Hero";
    int64_t power = 0;
    // the map's effects as key and value ("beff" a weather kind)
    std::vector<std::pair<std::string, std::string>> mapEffects;
    std::vector<Bytes> npcs;  // the map's NPC entries
    std::set<int8_t> alsoSkipped;   // requests the map's NPCs send while the road goes on
};

inline void addLenientRoad(FakeGameServer& server, const DemoData& d = {}) {
    std::set<int8_t> skipped = kUnscripted;
    skipped.insert(d.alsoSkipped.begin(), d.alsoSkipped.end());
    auto& road = server.accept()
        .expectKeyRequest()
        .sendKey(kKey)
        .skip(skipped)
        .expect(-29, {}, "client info")
        .send(-74, dataVersion())
        .expect(-29, {}, "login")
        .send(-28, templateVersions())
        .expect(-87)
        .expect(-28, [](ByteReader& r) { return isSub(r, 6); }, "map templates")
        .expect(-28, [](ByteReader& r) { return isSub(r, 7); }, "skill templates")
        .expect(-28, [](ByteReader& r) { return isSub(r, 8); }, "item templates")
        .send(-87, updateData(d.imageRegions, d.partTable))
        .send(-28, mapTemplates(d.monsterTemplates, d.npcTemplates))
        .send(-28, skillTemplates());
    if (!d.optionNames.empty()) road.send(-28, itemOptionTemplates(d.optionNames));
    road.send(-28, itemTemplates(d.itemTemplates))
        .expect(-28, [](ByteReader& r) { return isSub(r, 13); }, "ready")
        .expect(-38, {}, "hero list")
        .send(-30, heroLoad(d.name, d.head, d.worn, d.power, d.bag))
        .expect(-41)
        .send(-82, tileTypes())
        .send(-24, mapInfo(d.monsters, d.mapEffects, d.npcs))
        .expect(-39, {}, "map loaded");
}

}  // namespace tsupport::road
