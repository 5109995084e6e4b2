#pragma once
// The transport painters of the world frame, not built yet. Each hook stands for the named
// operation; the frame calls it when set, so tests see every call. Empty hooks draw nothing.
#include <functional>

class GraphicsContext;
class TransportAnimation;

struct WorldPaintSeam {
    static std::function<void(GraphicsContext&, TransportAnimation&)> paintHole;  // TransportAnimation.paintHole
    static std::function<void(GraphicsContext&, TransportAnimation&)> paintTransport;   // TransportAnimation.paint
};
