// A busy map-info message (127 monsters, 127 NPCs, 127 items, 2,000 background items whose
// images are cached, 200 effects) through GameMessageHandler::onMessage, against reading the
// same payload's fields with ByteReader alone. "us_per_message" is the handler's time per
// message; "ratio" is handler time / parse time, measured in alternating runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "device/ByteReader.h"
#include "device/ByteWriter.h"
#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/Threads.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "handler/GameMessageHandler.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/NpcTemplate.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectData.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/monsters/Monster.h"

namespace {

// Times one large message through the real handler and, right after it, a bare read of the same
// bytes. The payload is written once by hand, and the bare reader repeats its layout field by
// field, so the two must be changed together. A fixture built once supplies what the message
// refers to: a map file on disk, templates and cached images. Three counts are 127 because they
// travel as signed bytes, where 128 would read back as -128 and end the loop at once.
constexpr int kMonsters = 127, kNpcs = 127, kItems = 127, kBgItems = 2000, kEffects = 200;
constexpr int kMapId = 5, kBgTemplates = 20;

std::vector<int8_t> busyMapInfo() {
    ByteWriter w;
    w.writeByte(kMapId);
    w.writeByte(0);
    w.writeByte(1);
    w.writeByte(4);
    w.writeByte(0);
    w.writeUTF("Harbour");
    w.writeByte(3);
    w.writeShort(300);
    w.writeShort(120);
    // A count of zero: parseOnly reads it as the number of (short, text) entries, so none follow.
    w.writeByte(0);
    w.writeByte(kMonsters);
    for (int i = 0; i < kMonsters; ++i) {
        // Five single-byte flags, which parseOnly reads as booleans.
        for (int f = 0; f < 5; ++f) w.writeByte(0);
        w.writeByte(i % 10);
        w.writeByte(1);
        w.writeInt(90);
        w.writeByte(4);
        w.writeInt(100);
        w.writeShort(24 * (i % 50));
        w.writeShort(100);
        w.writeByte(2);
        w.writeByte(0);
        w.writeByte(0);
    }
    w.writeByte(0);
    w.writeByte(kNpcs);
    for (int i = 0; i < kNpcs; ++i) {
        w.writeByte(1);
        w.writeShort(10 * i);
        w.writeShort(60);
        w.writeByte(3);
        w.writeShort(7);
    }
    w.writeByte(kItems);
    for (int i = 0; i < kItems; ++i) {
        w.writeShort(i);
        w.writeShort(3);
        w.writeShort(10);
        w.writeShort(20);
        // Even items get -2 here and carry one more short. Of the 127 items 64 are even, so
        // records of both lengths alternate and a reader that misses the extra short loses its
        // place.
        w.writeInt(i % 2 ? 5 : -2);
        if (i % 2 == 0) w.writeShort(77);
    }
    w.writeShort(kBgItems);
    for (int i = 0; i < kBgItems; ++i) {
        // Stays within 0 to 19, the template ids that World registers, so each template is used
        // 100 times.
        w.writeShort(i % kBgTemplates);
        w.writeShort(i % 50);
        w.writeShort(i % 20);
    }
    w.writeShort(kEffects);
    for (int i = 0; i < kEffects; ++i) {
        w.writeUTF("eff");
        // For i = 31 the text is "1.1.31.200.3.5". The index in the third place makes each of the
        // 200 texts different.
        w.writeUTF(std::to_string(i % 30) + ".1." + std::to_string(i) + ".200.3.5");
    }
    w.writeByte(2);
    w.writeByte(0);
    w.writeByte(1);
    return w.getData();
}

// The same fields, read and dropped.
int64_t parseOnly(const std::vector<int8_t>& payload) {
    ByteReader r(payload);
    // Everything read goes into the sum and is returned, so the compiler can't drop the reads as
    // unused.
    int64_t sum = r.readUnsignedByte() + r.readByte() + r.readByte() + r.readByte() + r.readByte();
    sum += static_cast<int64_t>(r.readUTF().size()) + r.readByte() + r.readShort() + r.readShort();
    // The count is read once, in the loop's initialiser. The same pattern serves all the lists
    // below.
    for (int n = r.readByte(), i = 0; i < n; ++i) sum += r.readShort() + r.readUTF().size();
    for (int n = r.readByte(), i = 0; i < n; ++i) {
        for (int f = 0; f < 5; ++f) sum += r.readBoolean();
        sum += r.readByte() + r.readByte() + r.readInt() + r.readByte() + r.readInt() + r.readShort() + r.readShort() +
               r.readByte() + r.readByte() + r.readBoolean();
    }
    sum += r.readByte();
    for (int n = r.readByte(), i = 0; i < n; ++i)
        sum += r.readByte() + r.readShort() + r.readShort() + r.readByte() + r.readShort();
    for (int n = r.readByte(), i = 0; i < n; ++i) {
        sum += r.readShort() + r.readShort() + r.readShort() + r.readShort();
        const int32_t owner = r.readInt();
        // Mirrors the writer: only an owner of -2 is followed by another short.
        if (owner == -2) sum += r.readShort();
    }
    for (int n = r.readShort(), i = 0; i < n; ++i) sum += r.readShort() + r.readShort() + r.readShort();
    for (int n = r.readShort(), i = 0; i < n; ++i) sum += r.readUTF().size() + r.readUTF().size();
    return sum + r.readByte() + r.readByte() + r.readByte();
}

// Sets up process-wide state: a scratch folder, static settings and the template lists. The
// constructor appends to static lists, so a second instance would add the same entries again.
struct World {
    std::filesystem::path root;

    World() {
        engine::setCurrentThreadName("Main");
        root = std::filesystem::temp_directory_path() / "tessera-map-bench";
        std::filesystem::create_directories(root / "res" / "mymap");
        // Two size bytes, 50 and 20, then 1,000 cells. resize fills only the new places with 1, so
        // the file has 1,002 bytes and the size bytes stay as they are.
        std::vector<char> map{50, 20};
        map.resize(2 + 50 * 20, 1);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before anything loads it. Its name is the map id sent in the message.
        std::ofstream(root / "res" / "mymap" / std::to_string(kMapId), std::ios::binary)
            .write(map.data(), static_cast<std::streamsize>(map.size()));
        engine::Resources::setRoot(root.string());
        engine::files::setDataFolder((root / "data").string());
        engine::files::setConfigFolder((root / "config").string());
        GraphicsContext::zoomLevel = 1;
        GamePanel::graphicsLevel = 0;
        TileMap::tileTypeFlags = {{TileMap::T_TOP}};
        TileMap::tileTypeTiles = {{{1}}};
        // Ids 0 to 79 fit the signed byte they are cast to.
        for (int i = 0; i < 80; ++i) {
            auto t = std::make_shared<EffectDataRecord>();
            t->id = static_cast<int8_t>(i);
            // data present: monsters do not ask for it
            t->effectData = std::make_shared<EffectDataReader>();
            Monster::templates.push_back(t);
        }
        for (int i = 0; i < 10; ++i) Npc::templates.push_back(std::make_shared<NpcTemplate>());
        for (int i = 0; i < kBgTemplates; ++i) {
            auto t = std::make_shared<EffectData>();
            t->id = i;
            // The image id, as text, is the key used below: template 3 has image 203, stored under
            // "203". The id also goes into the list of loaded ones, so the cache and that list
            // agree.
            t->imageId = static_cast<int16_t>(200 + i);
            t->layer = 2;
            TileMap::effectTemplates.addElement(t);
            EffectData::images.put(std::to_string(200 + i), Image::createFromRgb({0}, 1, 1, false));
            EffectData::loadedImageIds.addElement(std::to_string(200 + i));
        }
        // The results are dropped. The calls stand here so that any work done on first use falls
        // outside the timing.
        Char::getMyChar();
        WorldScreen::getInstance();
    }
    ~World() {
        std::error_code ignored;
        // Errors are ignored because a leftover scratch folder must not disturb the end of the
        // program.
        std::filesystem::remove_all(root, ignored);
    }
};

void BM_MapInfo(benchmark::State& state) {
    // The library may call this function several times while it looks for an iteration count.
    // Being static, the fixture is built on the first call and removed at program exit.
    static World world;
    const std::vector<int8_t> payload = busyMapInfo();
    const std::shared_ptr<GameMessageHandler> handler = GameMessageHandler::getInstance();
    double handlerSeconds = 0, parseSeconds = 0;
    int64_t sink = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // Making the message object is part of the handler's time.
        handler->onMessage(std::make_shared<NetMessage>(-24, payload));
        const auto t1 = std::chrono::steady_clock::now();
        sink += parseOnly(payload);
        const auto t2 = std::chrono::steady_clock::now();
        handlerSeconds += std::chrono::duration<double>(t1 - t0).count();
        parseSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    // Keeps the sum, and with it the parsing, from being optimised away.
    benchmark::DoNotOptimize(sink);
    // A message dropped early would give a very good time, so the result is checked. It looks at
    // the list after the last message only.
    if (WorldScreen::monsterList.size() != kMonsters) state.SkipWithError("the map was not loaded");
    // Uses the clocks read in the loop. The time the library prints covers handler and parsing
    // together, because this benchmark does not set manual time.
    state.counters["us_per_message"] = 1e6 * handlerSeconds / static_cast<double>(state.iterations());
    state.counters["parse_us"] = 1e6 * parseSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = parseSeconds > 0 ? handlerSeconds / parseSeconds : 0;
}
BENCHMARK(BM_MapInfo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
