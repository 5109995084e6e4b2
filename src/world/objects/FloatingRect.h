#pragma once
// One spark of a firework burst. Its points are measured from the right and bottom edges of the
// screen as it was when the spark was made; it steps on its own clock, at most once a paint.
#include <array>
#include <cstdint>

class GraphicsContext;

class FloatingRect {
public:
    static constexpr int64_t kStepIntervalMs = 150;

    int32_t startX = 0, startY = 0;           // launch point
    int32_t x = 0, y = 0;                     // current point; 0 until the first step
    std::array<int32_t, 2> previousX{}, previousY{};   // the two previous points, newest first
    int32_t speed = 0;                        // pixels per step
    int32_t angle = 0;                        // launch angle, degrees
    int32_t step = 0;                         // steps taken
    float gravity = 1.0f;
    int32_t colour = 0;                       // 0xRRGGBB
    int64_t lastStepTime = 0;                 // ms
    int64_t stepInterval = kStepIntervalMs;
    bool isMoving = true;
    int32_t screenWidth = 0, screenHeight = 0;

    FloatingRect(int32_t startX, int32_t startY, int32_t speed, int32_t angle, int32_t colour);

    // The spark and its two-point tail, then a step when one is due.
    void paint(GraphicsContext& g);
    void update();
};
