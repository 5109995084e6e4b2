#pragma once
// A plain parameter record: five ints and an image.
#include <cstdint>
#include <memory>

class Image;

class ImageRect {
public:
    int32_t value0 = 0, value1 = 0, value2 = 0, value3 = 0, value4 = 0;
    std::shared_ptr<Image> image;
};
