#pragma once
// A point with a frame counter; the canvas keeps its drag trail in these, collection cards
// their sparkles.
#include <cstdint>

class SpotRecord {
public:
    int32_t x = 0, y = 0;
    int32_t frame = 0;
    int32_t delay = 0;
    int32_t counter = 0;

    SpotRecord() = default;
    SpotRecord(int32_t x, int32_t y) : x(x), y(y) {}
    SpotRecord(int32_t x, int32_t y, int32_t frame) : x(x), y(y), frame(frame) {}
};
