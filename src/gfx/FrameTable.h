#pragma once
// The template of a flying effect or dart: small-icon ids of its head, trail and sparks, and its
// motion constants. The world screen fills these from the dart data; every id list is checked
// on reading, since its lengths come from that data.
#include <cstdint>
#include <optional>
#include <vector>

class FrameTable {
public:
    using Frames = std::vector<int16_t>;

    int16_t id = 0;
    std::vector<Frames> headFrames;          // [row][frame of sector]
    std::vector<Frames> headOverlayFrames;   // second head layer, indexed by the same row
    Frames tailFrames;                       // by trail-point age; its length is a point's life
    Frames tailUnderFrames;                  // under the head, by age
    Frames sparkFramesEven;                  // by age on even canvas ticks
    Frames sparkFramesOdd;                   // by age on odd canvas ticks
    int16_t sparkChance = 0;                 // percent per trail point and paint
    int16_t stepsPerTick = 0;
    int32_t speed = 0;                       // 1/1024 pixel per sub-step

    FrameTable() = default;

    // The id at index, or none when the list is empty or the index lies outside it.
    static std::optional<int32_t> frameAt(const Frames& frames, int32_t index);
    // The id at frame of row tick mod the row count, or none when there are no rows, tick is
    // negative or that row is too short.
    static std::optional<int32_t> headFrameAt(const std::vector<Frames>& rows, int32_t tick, int32_t frame);
};
