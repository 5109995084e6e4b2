#pragma once
// One firework burst: sparks that all leave one point at evenly spaced angles, each with its own
// speed and a colour from a small palette.
#include <array>
#include <cstdint>
#include <memory>

#include "device/RandomGen.h"
#include "device/Vector.h"

class FloatingRect;
class GraphicsContext;

class ParticleBurst {
public:
    static constexpr int32_t kDropBelowY = -200;

    int32_t x = 0, y = 0;      // start point, in the sparks' frame (from the right and bottom)
    int32_t angleStep = 1;     // degrees between sparks
    int32_t count = 360;       // number of sparks
    RandomGen random;
    Vector<std::shared_ptr<FloatingRect>> particles;
    std::array<int32_t, 8> colours = {0xFF0000, 0xFFFF00, 0x00FF00, 0xFFFFFF,
                                      0x0000FF, 0x00FFFF, 0xF0F0F0, 0xC0C0C0};

    ParticleBurst(int32_t x, int32_t y, int32_t angleStep, int32_t count);

    // Paints, and so steps, every spark; a spark that has fallen below -200 goes after this paint.
    void paint(GraphicsContext& g);
};
