#pragma once
// Painters of the world frame whose classes are not built yet. Each hook stands for the named
// operation; the frame calls it when set, so tests see every call. Empty hooks draw nothing.
#include <functional>
#include <memory>

class GraphicsContext;
class MapItem;

struct WorldPaintSeam {
    static std::function<void(GraphicsContext&, MapItem&)> paintMapItemSpecial;   // MapItem.paintSpecial
};
