#pragma once
// What the world screen reaches of classes not built yet: the panel's paint-star-items option.
// When those classes land, these go and the world screen calls them. Empty hooks: nothing happens.
#include <cstdint>
#include <functional>

struct WorldScreenSeam {
    static std::function<void(bool)> setPaintStarItems;   // the panel's paint-star-items option
};
