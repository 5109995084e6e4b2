#pragma once
// The single canvas.
#include <cstdint>
#include <memory>
#include <string>

class GraphicsContext;
class Image;

class GameCanvas {
public:
    static std::shared_ptr<GameCanvas> instance;
    static int32_t width;
    static int32_t height;
    static bool isTouch;

    // One game tick.
    void update();
    // One frame; g is the host's context, the canvas paints through its own.
    void paint(const std::shared_ptr<GraphicsContext>& g);
    // True when a pause must end the application (a notice, the loading cover or a login wait is up).
    static bool onPause();

    // An interface image by resource name; none until the canvas loads images.
    static std::shared_ptr<Image> loadImage(const std::string& path);
};
