#pragma once
// An emblem or back-item frame set: the emblems offered for choice and the frame sets by id.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/HashMap.h"
#include "device/Vector.h"

class EffectFrameSet {
public:
    static Vector<std::shared_ptr<EffectFrameSet>> emblems;
    static HashMap<std::string, std::shared_ptr<EffectFrameSet>> emblemsById;   // key: the id in decimal

    int32_t id = 0;
    std::string name;
    std::optional<std::vector<int16_t>> frames;   // small-icon ids; the first is the emblem's icon
    int32_t goldPrice = 0;
    int32_t gemPrice = 0;

    EffectFrameSet() = default;

    static bool hasTemplate(int32_t id);
    // The first emblem of that id in emblems, or null.
    static std::shared_ptr<EffectFrameSet> getTemplate(int32_t id);
    // Asks the server for the emblem's frames and appends it to emblems.
    static void addTemplate(const std::shared_ptr<EffectFrameSet>& emblem);
};
