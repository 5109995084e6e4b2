#pragma once
// The 2D drawing context of a frame. Game code draws in logical pixels; the context multiplies
// by the zoom level, adds its translation and honours its clip, then draws at once through
// the engine's painter in device pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Font.h"
#include "engine/Painter.h"
#include "engine/Texture.h"
#include "engine/Types.h"

class Image;

class GraphicsContext {
public:
    // Anchor bits; an anchor is their OR, 0 meaning top-left.
    static constexpr int32_t HCENTER = 1;
    static constexpr int32_t VCENTER = 2;
    static constexpr int32_t LEFT = 4;
    static constexpr int32_t RIGHT = 8;
    static constexpr int32_t TOP = 16;
    static constexpr int32_t BOTTOM = 32;
    static constexpr int32_t BASELINE = 64;

    // Region transforms; any other code draws as TRANSFORM_NONE.
    static constexpr int32_t TRANSFORM_NONE = 0;
    static constexpr int32_t TRANSFORM_FLIP_V = 1;
    static constexpr int32_t TRANSFORM_MIRROR = 2;
    static constexpr int32_t TRANSFORM_ROT180 = 3;
    static constexpr int32_t TRANSFORM_MIRROR_ROT270 = 4;
    static constexpr int32_t TRANSFORM_ROT90 = 5;
    static constexpr int32_t TRANSFORM_ROT270 = 6;
    static constexpr int32_t TRANSFORM_FLIP_V_ROT270 = 7;

    static int32_t zoomLevel;
    static int32_t yOffset;
    static int32_t topInset;   // top inset of the screen on some devices (0, 50 or 94)
    // The rgb of a mixed amount of the way from a to b (0 is a).
    static int32_t blendColor(float amount, int32_t a, int32_t b);
    // One-pixel colour textures of fills and lines.
    static std::unordered_map<std::string, std::shared_ptr<engine::Texture>> textureCache;
    static constexpr engine::Color referenceColor{1, 1, 1, 0};

    // Where every context draws: the engine's current painter unless one is set here
    // (nullptr goes back to the engine's).
    static void setPainter(engine::Painter* p);
    static engine::Painter& painter();

    GraphicsContext() = default;

    // --- state ---------------------------------------------------------------------------
    float red = 0, green = 0, blue = 0;
    float alpha = 0;                 // above 1 counts as opaque
    int32_t clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;   // device pixels
    bool clipOn = false;
    bool translateOn = true;
    int32_t translateX = 0, translateY = 0;                      // device pixels
    int32_t clipTranslateX = 0, clipTranslateY = 0;              // translation when the clip was set
    // Bookkeeping of the last turned region.
    engine::Vec2 rotationCentre;
    engine::Rect rotationRect;
    engine::Vec2 rotationPivot;
    engine::Vec2 rotationSize{128, 128};
    engine::Vec2 rotationPosition;
    engine::Matrix2D savedMatrix;

    // --- colour, rectangles, lines --------------------------------------------------------
    void setColor(int32_t rgb);                 // opaque (alpha 255)
    void setColor(int32_t rgb, float alpha);
    void fillRect(int32_t x, int32_t y, int32_t w, int32_t h);
    void fillRectAlpha(int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb, int32_t ignored);
    void drawRect(int32_t x, int32_t y, int32_t w, int32_t h);   // covers w + 1 by h + 1
    void fillRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t arcWidth, int32_t arcHeight);
    void drawDimOverlay(const std::shared_ptr<Image>& image, int32_t x, int32_t y, int32_t w, int32_t h);
    void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    // --- clip and translation -----------------------------------------------------------------
    void setClip(int32_t x, int32_t y, int32_t w, int32_t h);
    void setClipOff(int32_t x, int32_t y, int32_t w, int32_t h);
    void translate(int32_t dx, int32_t dy);
    // Moves the translation but switches it off until the next translate().
    void translateRaw(int32_t dx, int32_t dy);
    int32_t getTranslateX() const;
    int32_t getTranslateY() const;
    // After each painted frame: no translation, clip and translation off.
    void endFrame();

    static void cacheTexture(const std::string& key, const std::shared_ptr<engine::Texture>& texture);
    static int32_t lerpClamped(float t, int32_t a, int32_t b);
    static int32_t colorToRgb(const engine::Color& c);
    static bool isPaintedPixel(const engine::Color& c);

    // --- images, regions, labels (logical pixels) ---------------------------------------------
    void drawImage(const std::shared_ptr<Image>& img, int32_t x, int32_t y, int32_t anchor);
    void drawImage(const std::shared_ptr<Image>& img, float x, float y, int32_t anchor);
    // The region is the texture's pixel size times the zoom: above zoom 1 the edge repeats.
    void drawImageTex(const std::shared_ptr<Image>& img, int32_t x, int32_t y, int32_t anchor);
    void drawRegion(const std::shared_ptr<Image>& img, int32_t sx, int32_t sy, int32_t w, int32_t h,
                    int32_t transform, int32_t x, int32_t y, int32_t anchor);
    void drawRegion(const std::shared_ptr<Image>& img, int32_t sx, int32_t sy, int32_t w, int32_t h,
                    int32_t transform, int32_t x, int32_t y, int32_t anchor, bool ignored);
    static int32_t getImageWidth(const std::shared_ptr<Image>& img);
    static int32_t getImageHeight(const std::shared_ptr<Image>& img);
    void drawLabel(const std::string& text, int32_t x, int32_t y, const engine::LabelStyle& style);

    static engine::Rect intersectRect(const engine::Rect& a, const engine::Rect& b);
    // A copy of img tinted towards rgb by amount; transparent black and white stay as they are.
    static std::shared_ptr<Image> blendImage(const std::shared_ptr<Image>& img, float amount, int32_t rgb);

    // --- core painters (device pixels; the source in texture pixels) --------------------------
    void drawRegionTex(const std::shared_ptr<Image>& img, float sx, float sy, int32_t w, int32_t h,
                       int32_t transform, int32_t x, int32_t y, int32_t anchor);
    void drawRegionTexFloat(const std::shared_ptr<Image>& img, int32_t sx, int32_t sy, int32_t w, int32_t h,
                            int32_t transform, float x, float y, int32_t anchor);

private:
    // Device clip rectangle at drawing time.
    engine::Rect deviceClip() const;
    // The fill texture of the current colour (created and cached on first use).
    std::shared_ptr<engine::Texture> fillTexture() const;
    std::shared_ptr<engine::Texture> lineTexture() const;
    // Fills and lines: through a clip group while the clip is on.
    void drawShape(const engine::Texture& tex, float dx, float dy, float dw, float dh, bool turned);
    // From step 4 on, shared by both core painters: (ix, iy) is the anchored destination.
    void paintRegion(const Image& img, float sx, float sy, float w, float h, int32_t transform, float ix,
                     float iy);

    static engine::Painter* painter_;
};
