#pragma once
// An entry of the image caches.
#include <cstdint>
#include <memory>

class Image;

class CachedImage {
public:
    // Not available yet: no image, size code 1, never used.
    CachedImage() = default;
    CachedImage(std::shared_ptr<Image> image, int32_t sizeCode);

    std::shared_ptr<Image> image;
    int64_t lastUseSeconds = -1;   // canvas clock at the last lookup
    int32_t retryCountdown = 0;    // lookups left before a missing image is asked for again
    int8_t sizeCode = 1;
};
