#pragma once
// The general box painter (PopupBox::paintFrame, any size, tiled or drawn from rectangles) and
// the small captioned boxes floating over the world map (map exits, some characters): a
// class-wide list that the world screen updates, paints and offers its taps to.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/Vector.h"

class Command;
class GraphicsContext;
class Image;

class PopupBox {
public:
    static constexpr int32_t kTile = 10;         // frame tiles and box sizes step by 10
    static constexpr int32_t kPressTicks = 10;   // the pressed look lasts this long, then the command
    static constexpr int32_t kRevealTicks = 50;  // a hidden box shows after this many ticks
    // Box positions are kept within this, so painting offsets never overflow.
    static constexpr int32_t kCoordLimit = 1 << 30;

    // What the boxes read of the world each tick, until the world classes carry it.
    struct WorldView {
        bool hasTask = false;      // the player has a current task
        int32_t taskId = 0;
        int32_t taskStep = 0;
        int32_t heroX = 0;         // the own hero's x, map pixels
        int32_t cameraX = 0, cameraY = 0;   // map position at the view's top-left corner
        int32_t backdropOffset = 0;         // the canvas's vertical backdrop offset
    };
    static std::function<WorldView()> worldView;

    // --- class-wide ------------------------------------------------------------------------
    static Vector<std::shared_ptr<PopupBox>> boxes;
    static std::shared_ptr<Image> cornerImage;            // "/mainImage/myTexture2dbd3.png"
    static std::shared_ptr<Image> stripImage;             // "/mainImage/myTexture2dimgPopup.png"
    static std::shared_ptr<Image> stripImageHighlighted;  // "/mainImage/myTexture2dimgPopup2.png"

    // Loads the three images, each unless already loaded; run once by the host's set-up.
    static void loadImages();
    static void add(const std::shared_ptr<PopupBox>& box);
    static void updateAll();
    static void paintAll(GraphicsContext& g);
    // A box of any size: tiled from the strip when useImage is set (style 1 the highlighted
    // strip), else rectangles in colourOrStyle (0xRRGGBB) with four small corners.
    static void paintFrame(GraphicsContext& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t colourOrStyle,
                           bool useImage);

    // --- one box -----------------------------------------------------------------------------
    int32_t baseWidth = 0;
    std::vector<std::string> lines;
    int32_t x = 0, y = 0;   // top-left, world pixels
    int32_t w = 0, h = 0;   // multiples of 10
    bool followsTask = false;
    int32_t revealTimer = 0;
    int32_t pressTimer = 0;   // counts down after a tap; 0 when idle
    std::shared_ptr<Command> command;
    bool visible = true;
    bool offScreen = false;

    // The box's bottom centre sits near (x0, y0), kept clear of the map's edges.
    PopupBox(const std::string& text, int32_t x0, int32_t y0);
    // New lines; the base width follows the widest line.
    void setText(const std::vector<std::string>& newLines, int32_t x0, int32_t y0);

    void update();
    void paint(GraphicsContext& g);
    // Inside the box, edges included.
    bool contains(int32_t px, int32_t py) const;

private:
    void place(int32_t x0, int32_t y0);
};
