/*
 * Builds the data of two demo monsters and writes their picture sets to disk. demoMonsters holds
 * the table, templateRecordBytes turns one entry into a template record, and mobDataBytes lists
 * the frames that cut up the sheet. writeDemoMonster writes that frame data once and then draws
 * one sheet per zoom level, so the cell layout used for the drawing has to match the one in
 * mobDataBytes.
 */
#include "support/DemoMonsters.h"

#include <filesystem>
#include <fstream>

#include "device/ByteWriter.h"
#include "support/Harness.h"

namespace tsupport {

namespace {
constexpr int32_t kCell = 16, kCells = 4, kFrames = kCells * kCells;
}  // namespace

std::vector<DemoMonster> demoMonsters() {
    return {
        {0, 1, "Moss slug", 120, 48, 2, 0, 240, 264},
        {1, 4, "Lamp moth", 80, 60, 1, 0, 360, 200},
    };
}

std::vector<int8_t> templateRecordBytes(const DemoMonster& m) {
    ByteWriter w;
    w.writeByte(m.moveType);
    w.writeUTF(m.name);
    w.writeInt(m.hp);
    w.writeByte(m.range);
    w.writeByte(m.speed);
    w.writeByte(m.dartKind);
    return w.getData();
}

std::vector<int8_t> mobDataBytes() {
    ByteWriter w;
    w.writeByte(kFrames);
    for (int32_t k = 0; k < kFrames; ++k) {
        // Frames run row by row across the sheet: frame 6 is column 2, row 1, so its part starts
        // at x 32, y 16.
        w.writeByte(k);
        w.writeByte((k % kCells) * kCell);
        w.writeByte((k / kCells) * kCell);
        w.writeByte(kCell);
        w.writeByte(kCell);
    }
    w.writeShort(kFrames);
    for (int32_t k = 0; k < kFrames; ++k) {
        w.writeByte(1);
        // The offsets are signed, -8 and -16, so the cell spans 8 pixels to each side of the foot
        // point and ends at it.
        w.writeShort(-kCell / 2);
        w.writeShort(-kCell);
        w.writeByte(k);
    }
    w.writeShort(0);   // no sequence
    return w.getData();
}

void writeDemoMonster(const std::string& root, const DemoMonster& m) {
    const std::string dir = "res/Mob/" + std::to_string(m.templateId);
    std::filesystem::create_directories(root + "/" + dir);
    const std::vector<int8_t> data = mobDataBytes();
    std::ofstream(root + "/" + dir + "/data", std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // a round body per cell; the frame number shifts its eye, so motion shows
    const uint8_t red = m.templateId == 0 ? 70 : 200, green = m.templateId == 0 ? 170 : 160;
    const int side = kCell * kCells;
    // the sheet is an image: one per zoom level, scaled up, beside the other images
    for (int z = 1; z <= 4; ++z) {
        const std::string image = "res/x" + std::to_string(z) + "/Mob/" + std::to_string(m.templateId) + "/img";
        writePng(root, image, side * z, side * z, makePixels(side * z, side * z, [&](int px, int py) {
                     const int x = px / z, y = py / z;
                     // The frame number here must count cells as mobDataBytes does, or the eye
                     // positions would jump between frames.
                     const int cx = x % kCell, cy = y % kCell, frame = (y / kCell) * kCells + x / kCell;
                     const int dx = cx - kCell / 2, dy = cy - kCell / 2;
                     if (dx * dx + dy * dy > (kCell / 2 - 1) * (kCell / 2 - 1)) return engine::Rgba8{0, 0, 0, 0};
                     // The eye moves from column 4 in frame 0 to column 11 in frame 7, then starts
                     // again at frame 8.
                     if (cy == 5 && cx == 4 + frame % 8) return engine::Rgba8{20, 20, 20, 255};
                     return engine::Rgba8{red, green, 60, 255};
                 }));
    }
}

}  // namespace tsupport
