#pragma once
// The demo's placeholder pictures beyond the road's own: the HUD, buttons, effects, water, the
// map picture, mounts, the weather, the layered backdrops, and the hero's part sheet with its
// part table and image regions. Flat shapes and outlines in distinct colours, drawn in code at
// zoom 2.
#include <cstdint>
#include <string>
#include <vector>

namespace tsupport::demoart {

// The HUD's bars as the demo paints them: the hit-point bar's fill and the bar it drains into.
inline constexpr uint32_t kHpRgb = 0xE0302A, kHpLostRgb = 0xF2E6C8, kKiRgb = 0x2E7FE8, kHudPanelRgb = 0x2A2F45;
// The hero's parts: head, shirt, trousers; each frame of a part carries a darker stripe at its
// own place, so standing, walking, jumping and striking frames differ.
inline constexpr uint32_t kHeadRgb = 0xF0C090, kBodyRgb = 0x8E3FD0, kLegRgb = 0x1F8F4A, kStripeRgb = 0x202020;

// The second player's shirt and trousers (its head is the hero's).
inline constexpr uint32_t kOtherBodyRgb = 0xE87A1E, kOtherLegRgb = 0x6A6A78;

// The visitor who comes down by craft: its shirt and trousers (its head is the hero's).
inline constexpr uint32_t kVisitorBodyRgb = 0x3C64C8, kVisitorLegRgb = 0xE8D8A0;

// Part ids as the hero's load and the character records name them.
inline constexpr int16_t kHeadPart = 0, kBodyPart = 1, kLegPart = 2, kOtherBodyPart = 3, kOtherLegPart = 4,
                         kVisitorBodyPart = 5, kVisitorLegPart = 6;

// The dropped item's icon: a pearl, the image after the parts' frames.
inline constexpr uint32_t kPearlRgb = 0x3CE0D0;
inline constexpr int16_t kPearlIcon = 96;
// The elder's face in its speech popup: the image after the pearl.
inline constexpr uint32_t kNpcFaceRgb = 0x9CD83C;
inline constexpr int16_t kNpcFaceIcon = 97;
// The small craft a visitor comes down in, and the travel screen's ship and submarine.
inline constexpr uint32_t kCraftRgb = 0xD04890, kShipRgb = 0xE8E8F0, kSubmarineRgb = 0xE0A020;
// The map's weather: falling leaves and the fog band (a thin see-through strip).
inline constexpr uint32_t kLeafRgb = 0xC8541C, kFogRgb = 0xD8E0E8;
// The backdrop's layers from far to near: the sky above the far mountains, the mountains, the
// hills, and two rows of nearer hills.
inline constexpr uint32_t kSkyRgb = 0x235653, kMountainRgb = 0x3E7FA0, kHillRgb = 0x4D9677, kNearHillRgb = 0x3F8467,
                          kNearestHillRgb = 0x33725A;

// The "LM_part" block of the data message: the seven parts, each frame its own image.
std::vector<int8_t> partTable();
// The "LM_image" block: one region of sheet 0 per part frame image, then the pearl's and the
// elder's face.
std::vector<int8_t> imageRegions();

// Writes every picture under root + "/res/x2/".
void writeDemoArt(const std::string& root);

}  // namespace tsupport::demoart
