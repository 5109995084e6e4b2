#pragma once
// What the small forms over the running world share: the box's width, the world going on and
// painted behind the box, the framed box with its centred title, and the way back.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Command;
class GraphicsContext;
class TextField;

class WorldFormBox {
public:
    static constexpr int32_t kMaxWidth = 320;
    static constexpr int32_t kTitleLineHeight = 20;

    // The canvas width less 20, at most 320.
    static int32_t widthFor(int32_t canvasWidth);
    // The world's tick, then each field's.
    static void update(const std::vector<std::shared_ptr<TextField>>& fields);
    // The world, the tiled frame, the title lines centred from 15 below the top, the fields.
    static void paint(GraphicsContext& g, int32_t x, int32_t y, int32_t w, int32_t h,
                      const std::vector<std::string>& titleLines, const std::vector<std::shared_ptr<TextField>>& fields);
    // With a pointer the confirming key and Close stand side by side 5 below the box.
    static void placeKeys(Command& confirm, Command& close, int32_t boxBottom);
    // The world screen becomes current again.
    static void backToWorld();
};
