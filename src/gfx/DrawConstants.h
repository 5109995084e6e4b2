/*
 * Supplies ready-made anchor masks and a table of 17 colours read by index.
 */
#pragma once
// Ready-made anchor combinations and the canvas's background colours.
#include <array>
#include <cstdint>

class DrawConstants {
public:
    // Every mask ORs one vertical and one horizontal anchor bit of GraphicsContext: TOP 16 |
    // HCENTER 1 is 17, VCENTER 2 | LEFT 4 is 6.
    static constexpr int32_t TOP_HCENTER = 17;
    static constexpr int32_t TOP_LEFT = 20;
    static constexpr int32_t TOP_RIGHT = 24;
    static constexpr int32_t BOTTOM_RIGHT = 40;
    static constexpr int32_t BOTTOM_LEFT = 36;
    static constexpr int32_t BOTTOM_HCENTER = 33;
    static constexpr int32_t VCENTER_LEFT = 6;
    static constexpr int32_t VCENTER_HCENTER = 3;

    // Colours are 0xRRGGBB. skyColors copies this table, so a change here alters both.
    static constexpr std::array<int32_t, 17> backgroundColors = {
        0x18B0F8, 0x1D92B6, 0x00A9E0, 0xF8F870, 0x18D89C, 0x31E8F7, 0x369493, 0x6ACEAD, 0xDEB06B,
        0x82A7B8, 0xF48B8C, 0x101010, 0xD4E6EB, 0xE8F8F8, 0x18D89C, 0x282848, 0x3E3E3E};
    // Sky colour by backdrop type 0..16.
    static constexpr std::array<int32_t, 17> skyColors = backgroundColors;

    DrawConstants() = default;
};
