// The demo's stand-in world server: plays the road from start-up to a painted world against
// one client on 127.0.0.1, logs every frame it receives, and stops when the client leaves.
// With --make-res DIR it draws the demo's placeholder art instead.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "engine/Files.h"
#include "support/DemoArt.h"
#include "support/DemoCues.h"
#include "support/DemoFight.h"
#include "support/DemoMonsters.h"
#include "support/DemoRegionMap.h"
#include "support/DemoTree.h"
#include "support/DemoTreeArt.h"
#include "support/FakeGameServer.h"
#include "support/Harness.h"
#include "support/WorldRoad.h"

namespace fs = std::filesystem;
using tsupport::FakeGameServer;

namespace {

// -43: the client uses an item.
constexpr int8_t kUseItem = -43;

const char* const kUsage =
    "usage: tessera-standin [--timeout SECS] [--no-trip]\n"
    "                                          serve one client; prints \"port P\" first; with\n"
    "                                          --no-trip the world sends no spaceship trip\n"
    "       tessera-standin --make-res DIR     draw the demo's placeholder art into DIR\n"
    "       tessera-standin --seed-data DIR    write a returning player's records into DIR\n";

// A w x h picture root/rel.png of one fill with a darker frame of `border` pixels.
void writeBox(const std::string& root, const std::string& rel, int w, int h, uint32_t fill, uint32_t edge,
              int border) {
    tsupport::writePng(root, rel, w, h, tsupport::makePixels(w, h, [&](int x, int y) {
                           const bool onEdge = x < border || y < border || x >= w - border || y >= h - border;
                           return tsupport::rgb(onEdge ? edge : fill);
                       }));
}

// A command's frame: its left end, a middle piece repeated every 10 logical pixels and its
// right end, each 10 x 24 at zoom 2 and edged so that the pieces join into one outlined button.
void writeButtonFrame(const std::string& root, const std::string& prefix, uint32_t fill) {
    constexpr int kW = 20, kH = 48, kB = 2;
    constexpr uint32_t kEdge = 0x2A2018;
    const struct {
        const char* end;
        bool left, right;
    } pieces[] = {{"left", true, false}, {"mid", false, false}, {"right", false, true}};
    for (const auto& p : pieces) {
        tsupport::writePng(root, prefix + p.end, kW, kH, tsupport::makePixels(kW, kH, [&](int x, int y) {
                               const bool onEdge = y < kB || y >= kH - kB || (p.left && x < kB) ||
                                                   (p.right && x >= kW - kB);
                               return tsupport::rgb(onEdge ? kEdge : fill);
                           }));
    }
}

// A framed box's strip of eight 10 x 10 pieces from the top, at zoom 2: the top-left corner,
// the top edge, the top-right corner, the left and the right edges, the bottom-left corner, the
// bottom edge and the bottom-right corner; each the paper with a dark line on its outer sides.
void writePopupStrip(const std::string& root, const std::string& rel, uint32_t paper) {
    constexpr int kPiece = 20, kLine = 2;
    constexpr uint32_t kEdge = 0x6A5434;
    // The outer sides of each piece: top, left, right, bottom.
    constexpr bool kSides[8][4] = {{true, true, false, false},  {true, false, false, false},
                                   {true, false, true, false},  {false, true, false, false},
                                   {false, false, true, false}, {false, true, false, true},
                                   {false, false, false, true}, {false, false, true, true}};
    tsupport::writePng(root, rel, kPiece, 8 * kPiece, tsupport::makePixels(kPiece, 8 * kPiece, [&](int x, int y) {
                           const bool* side = kSides[y / kPiece];
                           const int py = y % kPiece;
                           const bool edge = (side[0] && py < kLine) || (side[1] && x < kLine) ||
                                             (side[2] && x >= kPiece - kLine) || (side[3] && py >= kPiece - kLine);
                           return tsupport::rgb(edge ? kEdge : paper);
                       }));
}

int makeResources(const fs::path& root) {
    const std::string r = root.string(), x2 = "res/x2/", ui = x2 + "mainImage/";
    writeBox(r, x2 + "gamelogo", 240, 96, 0x2E6BA8, 0xF2F2F2, 6);
    writeBox(r, ui + "logo1", 200, 80, 0x2E6BA8, 0xF2F2F2, 4);
    writeBox(r, ui + "logo1E", 200, 80, 0x2E6BA8, 0xF2F2F2, 4);
    // Menu and login frames: buttons, boxes, fields, corners.
    writeBox(r, ui + "myTexture2dbtMenu1", 16, 40, 0x5A4632, 0x2A2018, 2);
    writeBox(r, ui + "myTexture2dbtMenu2", 16, 40, 0xB08A4C, 0x2A2018, 2);
    writeButtonFrame(r, ui + "btn0", 0x5A4632);
    writeButtonFrame(r, ui + "btn1", 0xB08A4C);
    for (int i = 0; i < 4; ++i)
        writeBox(r, ui + "myTexture2dbd" + std::to_string(i), 16, 16, 0x3C3C50, 0xD8C890, 2);
    // The framed boxes of the tab strip and the text input, in the papers the frame fills them
    // with, so that the texts drawn over them stay legible.
    writePopupStrip(r, ui + "myTexture2dimgPopup", 0xFFE5C7);
    writePopupStrip(r, ui + "myTexture2dimgPopup2", 0xB7E8B0);
    // The waiting icon while the client waits for the server.
    writeBox(r, ui + "myTexture2df", 24, 24, 0xF2F2F2, 0x2E6BA8, 4);
    writeBox(r, ui + "wait", 24, 24, 0xF2F2F2, 0x2E6BA8, 4);
    writeBox(r, ui + "myTexture2dtf", 32, 32, 0xFFFFFF, 0x404040, 2);
    writeBox(r, ui + "myTexture2der", 32, 32, 0xFFFFFF, 0x404040, 2);
    for (int i = 1; i <= 4; ++i)
        writeBox(r, ui + "myTexture2dgoc" + std::to_string(i), 12, 12, 0xD8C890, 0xD8C890, 0);
    // The world: one ground tile, the simple backdrop's band and the map.
    tsupport::road::writeWorldArt(r, true);
    for (const tsupport::DemoMonster& m : tsupport::demoMonsters()) tsupport::writeDemoMonster(r, m);
    // The HUD, buttons, effects, water, the map picture, mounts and the hero's parts.
    tsupport::demoart::writeDemoArt(r);
    tsupport::demoart::writeTreeArt(r);
    tsupport::demoart::writeRegionPicture(r);
    return 0;
}

// A player who has run this version before at zoom 2 in full graphics (the map's weather and the
// layered backdrop show), with the server's data version 5 and the demo account saved; no server
// chosen yet.
int seedData(const std::string& dir) {
    engine::files::setDataFolder(dir);
    if (const std::string why = RecordStore::folderProblem(); !why.empty())
        throw std::runtime_error("cannot use " + dir + ": " + why);
    tsupport::road::seedRecords(false);
    return 0;
}

std::string hex(const std::vector<int8_t>& bytes) {
    std::string out;
    char cell[4];
    for (int8_t v : bytes) {
        std::snprintf(cell, sizeof cell, " %02X", static_cast<uint8_t>(v));
        out += cell;
    }
    return out;
}

// The pea tree stands on the map; its state request at map loading comes amid the road.
void addPeaTree(tsupport::road::DemoData& data) {
    data.npcTemplates = tsupport::DemoTree::npcTemplates(data.npcTemplates);
    data.npcs = {tsupport::DemoTree::mapNpc()};
    data.alsoSkipped = {tsupport::DemoTree::kTree};
    data.imageRegions = tsupport::DemoTree::withTreeImages(data.imageRegions);
}

int serve(int timeoutSeconds, bool trip) {
    const int timeoutMs = timeoutSeconds * 1000;
    FakeGameServer server(true, timeoutMs);
    server.onFrame([](const FakeGameServer::ClientFrame& f, bool skipped) {
        std::cerr << "frame " << int(f.command) << " [" << f.payload.size() << "]" << hex(f.payload)
                  << (skipped ? "  (not scripted)" : "") << std::endl;
    });
    namespace art = tsupport::demoart;
    tsupport::road::DemoData data;
    std::vector<int32_t> hps;
    for (const tsupport::DemoMonster& m : tsupport::demoMonsters()) {
        data.monsterTemplates.push_back(tsupport::templateRecordBytes(m));
        data.monsters.push_back(tsupport::road::mapMonster(m.templateId, m.hp, m.x, m.y));
        hps.push_back(m.hp);
    }
    // The hero wears a shirt and trousers that name the demo's body and leg parts.
    data.imageRegions = art::imageRegions();
    data.partTable = art::partTable();
    data.head = art::kHeadPart;
    // The HUD shows the hero's name and power while nothing is in focus.
    data.name = "Rowan";
    data.power = 1250;
    // and a kill drops a pearl (an ordinary item, no part)
    data.itemTemplates = {tsupport::road::itemTemplate(0, "Linen shirt", 0, art::kBodyPart),
                          tsupport::road::itemTemplate(1, "Linen trousers", 0, art::kLegPart),
                          tsupport::road::itemTemplate(12, "Moss pearl", art::kPearlIcon, -1)};
    data.worn = {tsupport::road::wornItem(0), tsupport::road::wornItem(1)};
    // The elder who speaks from off the map.
    data.npcTemplates = {tsupport::road::npcTemplate(tsupport::kElderName, art::kHeadPart, art::kBodyPart, art::kLegPart)};
    // Leaves fall and the fog band drifts over the map.
    data.mapEffects = {{"beff", "1"}, {"beff", "14"}};
    addPeaTree(data);
    // In the bag: an upgraded shirt ("[+2]", an attack option) and a stack of five pearls.
    data.optionNames.assign(73, "");
    data.optionNames[0] = "Attack +#";
    data.optionNames[72] = "+#";
    data.bag = {tsupport::road::bagItem(0, 1, {{72, 2}, {0, 15}}), tsupport::road::bagItem(2, 5)};
    tsupport::road::addLenientRoad(server, data);
    // In the world the script's cues go out on time, and the hero's attacks hurt, kill and, a
    // while later, bring back the monsters.
    auto fight = std::make_shared<tsupport::DemoFight>(hps, tsupport::road::kHeroX, tsupport::road::kHeroY);
    // A trip ends where it began: the map again, with Fern on it.
    fight->setArrival({{-24, tsupport::road::mapInfo(data.monsters, data.mapEffects, data.npcs)}, {-5, tsupport::fernRecord()}});
    auto cues = std::make_shared<tsupport::DemoCues>(tsupport::demoCues());
    auto tree = std::make_shared<tsupport::DemoTree>();
    auto mapLoaded = std::make_shared<std::optional<std::chrono::steady_clock::time_point>>();
    // The first fall starts the trip's clock; the first return brings the elder's speech and the
    // visitor's craft.
    if (trip) cues->after(tsupport::DemoFight::kMobDie, tsupport::tripCues());
    cues->after(tsupport::DemoFight::kMobLive,
                tsupport::returnCues(art::kNpcFaceIcon, art::kVisitorBodyPart, art::kVisitorLegPart));
    // Using an item from the bag (the pearls) ends the walker's task: the next one opens the clan tab.
    cues->afterRequest(kUseItem, tsupport::clanTaskCues());
    server.serveUntilClose(timeoutMs, [fight, cues, tree, mapLoaded](const FakeGameServer::ClientFrame* f) {
        const auto t = std::chrono::steady_clock::now();
        std::vector<FakeGameServer::Reply> out;
        if (!*mapLoaded) {
            *mapLoaded = t;
            out = tree->atMapLoad();
        }
        const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(t - **mapLoaded).count();
        for (auto& r : cues->due(now)) out.push_back(std::move(r));
        for (auto& r : fight->due(now)) out.push_back(std::move(r));
        if (f) {
            cues->hear(f->command, now);
            for (auto& r : fight->answer(f->command, f->payload, now)) out.push_back(std::move(r));
            for (auto& r : tree->answer(f->command, f->payload)) out.push_back(std::move(r));
        }
        cues->follow(out, now);
        for (auto& r : cues->due(now)) out.push_back(std::move(r));
        for (const auto& r : out)
            std::cerr << "answer " << int(r.first) << " [" << r.second.size() << "]" << hex(r.second) << std::endl;
        return out;
    });
    std::cout << "port " << server.port() << std::endl;
    server.start();
    // Every step of the script is bounded, so the script ends.
    while (!server.waitDone(1000)) {
    }
    int status = 0;
    for (const std::string& failure : server.failures()) {
        std::cerr << "tessera-standin: " << failure << std::endl;
        status = 1;
    }
    std::cerr << "tessera-standin: " << (status == 0 ? "the client left" : "stopped") << std::endl;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 2 && args[0] == "--make-res") return makeResources(args[1]);
        if (args.size() == 2 && args[0] == "--seed-data") return seedData(args[1]);
        int timeout = 600;
        bool trip = true;
        for (size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--timeout" && i + 1 < args.size()) {
                const std::string& v = args[++i];
                auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), timeout);
                if (ec != std::errc() || p != v.data() + v.size() || timeout < 1 || timeout > 86400) {
                    std::cerr << "tessera-standin: --timeout needs seconds from 1 to 86400, not: " << v << "\n"
                              << kUsage;
                    return 2;
                }
            } else if (args[i] == "--no-trip") {
                trip = false;
            } else {
                std::cerr << kUsage;
                return args[i] == "--help" ? 0 : 2;
            }
        }
        return serve(timeout, trip);
    } catch (const std::exception& e) {
        std::cerr << "tessera-standin: " << e.what() << "\n";
        return 1;
    }
}
