#pragma once
// Two monsters for the stand-in world: their template records as the map templates carry them,
// and their packaged "/Mob/<id>" sets (frames and a placeholder sheet drawn in code).
#include <cstdint>
#include <string>
#include <vector>

namespace tsupport {

struct DemoMonster {
    int32_t templateId;
    int8_t moveType;
    std::string name;
    int32_t hp;
    int8_t range, speed, dartKind;
    int16_t x, y;   // where the demo places it: a few tiles from the hero's start
};

// A walker (template 0) and a flyer (template 1).
std::vector<DemoMonster> demoMonsters();

// One monster template record in the map templates' layout: move type, name, hit points,
// range, speed, dart kind.
std::vector<int8_t> templateRecordBytes(const DemoMonster& m);

// The effect data of "/Mob/<id>/data": sixteen 16 x 16 frames, each one part of a 64 x 64
// sheet, drawn with the foot point at the bottom centre.
std::vector<int8_t> mobDataBytes();

// Writes root + "/res/Mob/<id>/data" and the sheet root + "/res/x<zoom>/Mob/<id>/img.png" for
// zoom levels 1 to 4.
void writeDemoMonster(const std::string& root, const DemoMonster& m);

}  // namespace tsupport
