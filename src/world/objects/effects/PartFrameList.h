#pragma once
// The template of one body part in WorldScreen::partFrameLists, and one of its frames.
#include <cstdint>
#include <memory>
#include <vector>

class PartFrame {
public:
    int16_t imageId = 0;   // small-image id
    int8_t dx = 0;
    int8_t dy = 0;

    PartFrame() = default;
};

class PartFrameList {
public:
    static constexpr int32_t kHead = 0, kBody = 1, kLeg = 2, kType3 = 3;

    int32_t type = 0;
    // Empty slots, as many as the type has frames (the loader fills them); no slots for a type
    // without frames.
    std::vector<std::shared_ptr<PartFrame>> frames;

    explicit PartFrameList(int32_t type);

    // Frames of a part of that type: 3 heads, 17 bodies, 14 legs, 2 for type 3, else 0.
    static int32_t frameCount(int32_t type);
};
