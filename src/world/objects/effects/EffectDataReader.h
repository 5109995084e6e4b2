#pragma once
// One effect-data set; will hold the image-part table, the frames and the sequence, and draw them.
#include <cstdint>
#include <memory>
#include <string>

class Image;

class EffectDataReader {
public:
    std::shared_ptr<Image> image;   // the sprite sheet; none until loaded
    int32_t width = 0;              // bounding box of frame 0
    int32_t height = 0;

    // Reads the packaged effect data at path; nothing until the data format is built.
    void loadResource(const std::string& /*path*/) {}
};
