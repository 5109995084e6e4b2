/*
 * Reads icon ids with bounds checks, so short or empty lists give no id instead of a read outside
 * them.
 */
#include "gfx/FrameTable.h"

std::optional<int32_t> FrameTable::frameAt(const Frames& frames, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= frames.size()) return std::nullopt;
    return frames[static_cast<size_t>(index)];
}

std::optional<int32_t> FrameTable::headFrameAt(const std::vector<Frames>& rows, int32_t tick, int32_t frame) {
    if (rows.empty() || tick < 0) return std::nullopt;
    // Rows repeat with the tick: tick 7 over three rows reads row 1. The empty test above keeps
    // the modulo from dividing by zero.
    return frameAt(rows[static_cast<size_t>(tick) % rows.size()], frame);
}
