#pragma once
// An item lying on the map. Minimal until the map items are built: the glow image that
// focused image buttons also use.
#include <cstdint>
#include <memory>

class Image;

class MapItem {
public:
    virtual ~MapItem() = default;
    // The per-tick step; nothing until the map items are built.
    virtual void update() {}
    int32_t itemId = 0;   // the server's id of the item

    // "/mainImage/myTexture2dflare.png", loaded on first use; none when the resource is missing.
    static const std::shared_ptr<Image>& getFlareImage();

private:
    static std::shared_ptr<Image> flareImage;
    static bool flareLoaded;
};
