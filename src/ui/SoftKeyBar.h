#pragma once
// Painter of the bottom soft-key bar.
#include <cstdint>
#include <memory>

class Command;
class GraphicsContext;

class SoftKeyBar {
public:
    static int32_t barHeight;   // 24; 15 on canvases at most 160 high

    // Loads the bar's corner images; run once by the host's set-up.
    static void loadCornerImages();

    virtual ~SoftKeyBar() = default;
    // The three soft keys along the bottom; nothing until the bar is built.
    virtual void paintCommands(GraphicsContext& /*g*/, const std::shared_ptr<Command>& /*left*/,
                               const std::shared_ptr<Command>& /*center*/, const std::shared_ptr<Command>& /*right*/) {}
};
