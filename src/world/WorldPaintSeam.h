#pragma once
// Painters and fields of the world frame whose classes are not built yet. Each hook stands for the
// named operation or field; the frame calls it when set, so tests see every call. Empty hooks draw
// nothing and read as false, none or -1.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class Char;
class GraphicsContext;
class TransportAnimation;

struct WorldPaintSeam {
    // --- transport ------------------------------------------------------------------
    static std::function<void(GraphicsContext&, TransportAnimation&)> paintHole;  // TransportAnimation.paintHole
    static std::function<void(GraphicsContext&, TransportAnimation&)> paintTransport;   // TransportAnimation.paint

};
