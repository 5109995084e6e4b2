#pragma once
// The engine's immediate-mode drawing interface. All coordinates are screen pixels with the
// origin at the top left and y pointing down. Two backends implement it: the SDL renderer
// (window or offscreen) and the recording painter for tests.
//
// Shared state, kept here so both backends interpret it identically:
//  - the GUI transform (read, set, rotate about a pivot), applied to every draw;
//  - the tint colour (multiplied into textures; labels use their style's colour);
//  - clip groups: beginGroup(r) clips to r (intersected with any enclosing group) and makes
//    coordinates inside the group relative to r's top-left. Clips are device rectangles: the
//    GUI transform turns what is drawn, not the clip.
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Texture.h"
#include "engine/Types.h"

namespace engine {

// A draw after the shared state was applied: what every backend receives.
struct ResolvedDraw {
    Rect screen;       // destination before the transform, group origins already added;
                       // negative w or h means flipped
    Matrix2D matrix;   // GUI transform at the time of the draw
    bool hasClip = false;
    Rect clip;         // device-space clip (from the groups), valid when hasClip
    Color tint;
};

class Painter {
public:
    virtual ~Painter() = default;

    // Draws the part of the texture given by normalised coordinates (origin bottom left,
    // y up: {0, 0, 1, 1} is the whole texture) into the screen rectangle. A negative width or
    // height of the screen rectangle draws it flipped. Parts of the source beyond the texture
    // repeat the texture's edge pixels.
    void drawTexture(const Rect& screen, const Texture& tex, const Rect& uv);
    void drawTexture(const Rect& screen, const Texture& tex) { drawTexture(screen, tex, {0, 0, 1, 1}); }
    // Solid rectangle in colour c (the tint is not applied).
    void fillRect(const Rect& screen, Color c);
    // Text label inside the box, aligned by the style. Draws nothing without a font.
    void drawLabel(const Rect& box, const std::string& text, const LabelStyle& style);
    // Size in pixels of the text in the style. Throws std::runtime_error without a font.
    virtual Vec2 measureText(const std::string& text, const LabelStyle& style) = 0;

    // Clip groups.
    void beginGroup(const Rect& r);
    void endGroup();
    int groupDepth() const { return static_cast<int>(groups_.size()); }

    // GUI transform.
    const Matrix2D& matrix() const { return matrix_; }
    void setMatrix(const Matrix2D& m) { matrix_ = m; }
    // matrix = rotation about the pivot * matrix; the pivot is in the current group's
    // coordinates, like a draw. Positive degrees turn clockwise on screen.
    void rotateAroundPivot(float degrees, Vec2 pivot);

    // Tint colour applied to textures.
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }

    // Frame bracket: clears to the colour and resets transform, tint and groups.
    void beginFrame(Color clear = {0, 0, 0, 1});
    virtual void endFrame() {}

    virtual int width() const = 0;
    virtual int height() const = 0;

protected:
    virtual void doClear(Color clear) = 0;
    virtual void doTexture(const ResolvedDraw& d, const Texture& tex, const Rect& uv) = 0;
    virtual void doFill(const ResolvedDraw& d, Color c) = 0;
    virtual void doLabel(const ResolvedDraw& d, const std::string& text, const LabelStyle& style) = 0;
    // Group events, for backends that record them.
    virtual void onBeginGroup(const Rect& /*device*/) {}
    virtual void onEndGroup() {}

    ResolvedDraw resolve(const Rect& r) const;

private:
    struct Group {
        Vec2 origin;  // device-space origin of the group
        Rect clip;    // device-space clip (intersection with parents)
    };
    std::vector<Group> groups_;
    Matrix2D matrix_;
    Color color_{1, 1, 1, 1};
};

}  // namespace engine
