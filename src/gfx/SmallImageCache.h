#pragma once
// The cache of small server icons. Minimal until the image caches are built: the placeholder
// the canvas makes at start.
#include <memory>

class Image;

class SmallImageCache {
public:
    static std::shared_ptr<Image> placeholder;   // 1 x 1, transparent
    static void makePlaceholder();
};
