#pragma once
// Stand-in for the world state the image caches read (Char::usesPartImage of the own hero),
// until the character painting carries it; then this goes and the caches read the class. An
// empty hook means: the hero uses no part image.
#include <cstdint>
#include <functional>

struct CacheSeam {
    // Char::getMyChar()->usesPartImage(id).
    static std::function<bool(int32_t id)> heroUsesPartImage;
};
