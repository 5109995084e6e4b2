// The demo's stand-in world server: plays the road from start-up to a painted world against
// one client on 127.0.0.1, logs every frame it receives, and stops when the client leaves.
// With --make-res DIR it draws the demo's placeholder art instead.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "engine/Files.h"
#include "engine/Texture.h"
#include "engine/Threads.h"
#include "support/DemoFight.h"
#include "support/DemoMonsters.h"
#include "support/FakeGameServer.h"
#include "support/WorldRoad.h"

namespace fs = std::filesystem;
using engine::Rgba8;
using tsupport::FakeGameServer;

namespace {

const char* const kUsage =
    "usage: tessera-standin [--timeout SECS]   serve one client; prints \"port P\" first\n"
    "       tessera-standin --make-res DIR     draw the demo's placeholder art into DIR\n"
    "       tessera-standin --seed-data DIR    write a returning player's records into DIR\n";

Rgba8 rgb(uint32_t c) {
    return {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c), 255};
}

// A w x h picture of one fill with a darker frame of `border` pixels.
void writeBox(const fs::path& file, int w, int h, uint32_t fill, uint32_t edge, int border) {
    engine::Texture tex(w, h);
    std::vector<Rgba8> px;
    px.reserve(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool onEdge = x < border || y < border || x >= w - border || y >= h - border;
            px.push_back(rgb(onEdge ? edge : fill));
        }
    tex.setPixels(px);
    const std::vector<uint8_t> png = tex.encodePng();
    if (png.empty()) throw std::runtime_error("cannot encode " + file.string());
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

int makeResources(const fs::path& root) {
    const fs::path x2 = root / "res" / "x2";
    const fs::path ui = x2 / "mainImage";
    writeBox(x2 / "gamelogo.png", 240, 96, 0x2E6BA8, 0xF2F2F2, 6);
    writeBox(ui / "logo1.png", 200, 80, 0x2E6BA8, 0xF2F2F2, 4);
    writeBox(ui / "logo1E.png", 200, 80, 0x2E6BA8, 0xF2F2F2, 4);
    // Menu and login frames: buttons, boxes, fields, corners.
    for (const char* name : {"btn0left", "btn0right", "myTexture2dbtMenu1"})
        writeBox(ui / (std::string(name) + ".png"), 16, 40, 0x5A4632, 0x2A2018, 2);
    for (const char* name : {"btn1left", "btn1right", "myTexture2dbtMenu2"})
        writeBox(ui / (std::string(name) + ".png"), 16, 40, 0xB08A4C, 0x2A2018, 2);
    writeBox(ui / "btn0mid.png", 16, 40, 0x5A4632, 0x5A4632, 0);
    writeBox(ui / "btn1mid.png", 16, 40, 0xB08A4C, 0xB08A4C, 0);
    for (int i = 0; i < 4; ++i)
        writeBox(ui / ("myTexture2dbd" + std::to_string(i) + ".png"), 16, 16, 0x3C3C50, 0xD8C890, 2);
    writeBox(ui / "myTexture2dimgPopup.png", 16, 16, 0x3C3C50, 0x3C3C50, 0);
    writeBox(ui / "myTexture2dimgPopup2.png", 16, 16, 0x6A6A90, 0x6A6A90, 0);
    // The waiting icon while the client waits for the server.
    writeBox(ui / "myTexture2df.png", 24, 24, 0xF2F2F2, 0x2E6BA8, 4);
    writeBox(ui / "wait.png", 24, 24, 0xF2F2F2, 0x2E6BA8, 4);
    writeBox(ui / "myTexture2dtf.png", 32, 32, 0xFFFFFF, 0x404040, 2);
    writeBox(ui / "myTexture2der.png", 32, 32, 0xFFFFFF, 0x404040, 2);
    for (int i = 1; i <= 4; ++i)
        writeBox(ui / ("myTexture2dgoc" + std::to_string(i) + ".png"), 12, 12, 0xD8C890, 0xD8C890, 0);
    // The world: one ground tile and the simple backdrop's band.
    writeBox(x2 / "t" / "1.png", 48, 48, 0x8A5A2B, 0x5C3A1A, 3);
    writeBox(x2 / "bg" / "b63.png", 64, 40, 0x3E7FA0, 0x3E7FA0, 0);
    const std::vector<uint8_t> map = tsupport::road::mapResource();
    fs::create_directories(root / "res" / "mymap");
    std::ofstream out(root / "res" / "mymap" / "1", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(map.data()), static_cast<std::streamsize>(map.size()));
    if (!out) throw std::runtime_error("cannot write the map");
    for (const tsupport::DemoMonster& m : tsupport::demoMonsters()) tsupport::writeDemoMonster(root.string(), m);
    return 0;
}

// A player who has run this version before at zoom 2 in low graphics, with the server's data
// version 5 and the demo account saved; no server chosen yet.
int seedData(const std::string& dir) {
    engine::files::setDataFolder(dir);
    if (const std::string why = RecordStore::folderProblem(); !why.empty())
        throw std::runtime_error("cannot use " + dir + ": " + why);
    // The record store writes directly only on the client's main thread; this one stands in for it.
    engine::setCurrentThreadName("Main");
    for (const auto& [name, value] : tsupport::road::seededBytes()) RecordStore::saveByte(name, value);
    for (const auto& [name, text] : tsupport::road::seededTexts()) RecordStore::saveString(name, text);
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

int serve(int timeoutSeconds) {
    const int timeoutMs = timeoutSeconds * 1000;
    FakeGameServer server(true, timeoutMs);
    server.onFrame([](const FakeGameServer::ClientFrame& f, bool skipped) {
        std::cerr << "frame " << int(f.command) << " [" << f.payload.size() << "]" << hex(f.payload)
                  << (skipped ? "  (not scripted)" : "") << std::endl;
    });
    std::vector<tsupport::Bytes> templates, monsters;
    std::vector<int32_t> hps;
    for (const tsupport::DemoMonster& m : tsupport::demoMonsters()) {
        templates.push_back(tsupport::templateRecordBytes(m));
        monsters.push_back(tsupport::road::mapMonster(m.templateId, m.hp, m.x, m.y));
        hps.push_back(m.hp);
    }
    tsupport::road::addLenientRoad(server, templates, monsters);
    // In the world the hero's attacks hurt, kill and, a while later, bring back the monsters.
    auto fight = std::make_shared<tsupport::DemoFight>(hps);
    const auto start = std::chrono::steady_clock::now();
    server.serveUntilClose(timeoutMs, [fight, start](const FakeGameServer::ClientFrame* f) {
        const int64_t now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        std::vector<FakeGameServer::Reply> out = fight->due(now);
        if (f) {
            for (auto& r : fight->answer(f->command, f->payload, now)) {
                std::cerr << "answer " << int(r.first) << " [" << r.second.size() << "]" << hex(r.second) << std::endl;
                out.push_back(std::move(r));
            }
        }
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
        if (args.size() == 2 && args[0] == "--timeout") {
            const std::string& v = args[1];
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), timeout);
            if (ec != std::errc() || p != v.data() + v.size() || timeout < 1 || timeout > 86400) {
                std::cerr << "tessera-standin: --timeout needs seconds from 1 to 86400, not: " << v << "\n" << kUsage;
                return 2;
            }
        } else if (!args.empty()) {
            std::cerr << kUsage;
            return args[0] == "--help" ? 0 : 2;
        }
        return serve(timeout);
    } catch (const std::exception& e) {
        std::cerr << "tessera-standin: " << e.what() << "\n";
        return 1;
    }
}
