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
inline constexpr uint32_t kHpRgb = 0xE0302A, kHpLostRgb = 0xF2E6C8, kKiRgb = 0x2E7FE8;
// The HUD panel under the name of the one in focus, light under its dark green; the timed
// gauge's panel stays dark under its white text.
inline constexpr uint32_t kHudPanelRgb = 0xE8DDC4, kHudEdgeRgb = 0x6A5434, kGaugePanelRgb = 0x2A2F45;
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

// The home map "mymap/1" in cells of 24 pixels: the road's field, its ground from row 11, and
// right of it a lower floor in row 17 (y 408 to 432) that the lucky draw's fixed point (470,
// 408) stands on, from column 19; steps two rows high lead down to it and, jump by jump, back
// up. The camera never shows the last row: the floor has one row of ground under it.
inline constexpr int kHomeColumns = 24, kHomeRows = 19, kHomeGroundRow = 11, kHomeFloorRow = 17,
                     kHomeFloorColumn = 19;
// The first row of ground in a column.
int homeGroundTop(int column);
std::vector<uint8_t> homeMap();

// The "LM_part" block of the data message: the seven parts, each frame its own image.
std::vector<int8_t> partTable();
// The "LM_image" block: one region of sheet 0 per part frame image, then the pearl's and the
// elder's face.
std::vector<int8_t> imageRegions();

// Writes every picture under root + "/res/x2/", and the home map under root + "/res/mymap/".
void writeDemoArt(const std::string& root);

}  // namespace tsupport::demoart
