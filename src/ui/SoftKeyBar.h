#pragma once
// Painter of the bottom soft-key bar and of the framed boxes many screens share: the rounded
// box, the flat frame, the input dialog's title box and the ornamented frame of message
// dialogs and notices. The canvas owns one instance; its images and sizes are class-wide.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Command;
class GraphicsContext;
class Image;

class SoftKeyBar {
public:
    static constexpr int32_t frameFillColor = 0xF0E6C3;   // inside of the dialog frame
    static constexpr int32_t darkTextColor = 0x3C1400;    // the world HUD's
    static constexpr int32_t highlightColor = 0xE84F00;   // the world HUD's
    static constexpr int32_t white = 0xFFFFFF;

    static int32_t barHeight;   // 24; 15 on canvases at most 160 high
    // goc1 .. goc6 at indices 0 .. 5: the dialog frame's corners and its top and bottom middles.
    static std::array<std::shared_ptr<Image>, 6> cornerImages;
    static std::shared_ptr<Image> checkImage;

    // Loads the corner images (and the check and button images); run once by the host's set-up.
    static void loadCornerImages();

    SoftKeyBar() = default;
    virtual ~SoftKeyBar() = default;

    void paintNothing() {}
    // The three commands along the bottom; positioned ones paint themselves.
    virtual void paintCommands(GraphicsContext& g, const std::shared_ptr<Command>& left,
                               const std::shared_ptr<Command>& center, const std::shared_ptr<Command>& right);

    // A flat frame: 0x664400 with a 0xDAC9B4 inside.
    static void paintFrame(int32_t x, int32_t y, int32_t w, int32_t h, GraphicsContext& g);
    // A rounded box with the canvas's border image in its corners.
    static void paintBox(int32_t x, int32_t y, int32_t w, int32_t h, GraphicsContext& g);
    // paintBox, then the lines centred in the large bold font.
    static void paintTitleBox(GraphicsContext& g, int32_t x, int32_t y, int32_t w, int32_t h,
                              const std::vector<std::string>& lines);
    // The ornamented frame of message dialogs and notices.
    static void paintDialogFrame(int32_t x, int32_t y, int32_t w, int32_t h, GraphicsContext& g);

    // The caption width that decides whether a command shows in the bar.
    static int32_t captionWidth(const Command& c);
};
