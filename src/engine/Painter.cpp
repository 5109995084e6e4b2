/*
 * Turns draws in group coordinates into ResolvedDraw values and hands them to the backend's hooks.
 * Each group on the stack already holds its summed origin and intersected clip, so resolving a
 * draw needs only the top one.
 */
#include "engine/Painter.h"

#include <algorithm>

namespace engine {

namespace {

// {0, 0, 10, 10} and {5, 5, 10, 10} give {5, 5, 5, 5}; rectangles that do not meet give zero size,
// never negative.
Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A group rectangle with a negative size still clips to the area it covers.
Rect normalised(const Rect& r) {
    // {10, 0, -4, 5} becomes {6, 0, 4, 5}.
    Rect n = r;
    if (n.w < 0) { n.x += n.w; n.w = -n.w; }
    if (n.h < 0) { n.y += n.h; n.h = -n.h; }
    return n;
}

}  // namespace

ResolvedDraw Painter::resolve(const Rect& r) const {
    ResolvedDraw d;
    d.screen = r;
    if (!groups_.empty()) {
        const Group& g = groups_.back();
        d.screen.x += g.origin.x;
        d.screen.y += g.origin.y;
        d.hasClip = true;
        d.clip = g.clip;
    }
    d.matrix = matrix_;
    d.tint = color_;
    return d;
}

void Painter::drawTexture(const Rect& screen, const Texture& tex, const Rect& uv) {
    doTexture(resolve(screen), tex, uv);
}

void Painter::fillRect(const Rect& screen, Color c) {
    doFill(resolve(screen), c);
}

void Painter::drawLabel(const Rect& box, const std::string& text, const LabelStyle& style) {
    if (!style.font) return;
    doLabel(resolve(box), text, style);
}

void Painter::beginGroup(const Rect& r) {
    Group g;
    Rect device = normalised(r);
    if (!groups_.empty()) {
        device.x += groups_.back().origin.x;
        device.y += groups_.back().origin.y;
    }
    // Taken before clipping: in a parent at x 100, a child at x -20 has origin 80 while its clip
    // starts at 100.
    g.origin = {device.x, device.y};
    g.clip = groups_.empty() ? device : intersect(device, groups_.back().clip);
    groups_.push_back(g);
    onBeginGroup(device);
}

void Painter::endGroup() {
    if (groups_.empty()) return;  // unbalanced close: nothing to undo
    groups_.pop_back();
    onEndGroup();
}

void Painter::rotateAroundPivot(float degrees, Vec2 pivot) {
    // The pivot is given in the coordinates of the current group, like every draw.
    if (!groups_.empty()) {
        pivot.x += groups_.back().origin.x;
        pivot.y += groups_.back().origin.y;
    }
    // Multiplied on the left, so the turn applies after the existing transform.
    matrix_ = Matrix2D::rotationAbout(degrees, pivot) * matrix_;
}

void Painter::beginFrame(Color clear) {
    // Groups left open by the last frame must not shift or clip this one.
    groups_.clear();
    matrix_ = Matrix2D::identity();
    color_ = {1, 1, 1, 1};
    doClear(clear);
}

}  // namespace engine
