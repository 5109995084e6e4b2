#pragma once
// The demo's placeholder pictures beyond the road's own: the HUD, buttons, effects, water, the
// map picture, mounts, and the hero's part sheet with its part table and image regions. Flat
// shapes and outlines in distinct colours, drawn in code at zoom 2.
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

// Part ids as the hero's load and the character record name them.
inline constexpr int16_t kHeadPart = 0, kBodyPart = 1, kLegPart = 2, kOtherBodyPart = 3, kOtherLegPart = 4;

// The dropped item's icon: a pearl, the image after the parts' frames.
inline constexpr uint32_t kPearlRgb = 0x3CE0D0;
inline constexpr int16_t kPearlIcon = 65;

// The "LM_part" block of the data message: the five parts, each frame its own image.
std::vector<int8_t> partTable();
// The "LM_image" block: one region of sheet 0 per part frame image, then the pearl's.
std::vector<int8_t> imageRegions();

// Writes every picture under root + "/res/x2/".
void writeDemoArt(const std::string& root);

}  // namespace tsupport::demoart
