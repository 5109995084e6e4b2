/*
 * Paints one fixed scene that exercises the painter, for checking the drawing by eye. onStart()
 * builds the two textures and loads the font, and must run before the first repaint because
 * paint() dereferences the textures. Each fixed step raises a counter that turns the rotated
 * region, and each repaint event raises the frame count and draws the whole scene again.
 */
#include "app/TestPatternHost.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Keys.h"
#include "engine/Resources.h"

namespace app {

using engine::Color;
using engine::LabelStyle;
using engine::Rect;
using engine::Rgba8;
using engine::TextAnchor;

void TestPatternHost::onStart() {
    // 8 x 8 checker of 2 x 2 cells; the bottom-left cell is red so orientation shows.
    checker_ = engine::Texture::create(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Integer division groups the pixels in pairs: pixel (5, 2) lies in cell (2, 1), whose
            // sum 3 is odd, so it is dark.
            const bool dark = ((x / 2) + (y / 2)) % 2 != 0;
            Rgba8 c = dark ? Rgba8{40, 40, 60, 255} : Rgba8{230, 230, 230, 255};
            if (x < 2 && y < 2) c = {220, 40, 40, 255};
            checker_->setPixel(x, y, c);
        }
    // Point filtering keeps the cells hard-edged when 8 texels are stretched over 128 pixels.
    checker_->setFilterMode(engine::FilterMode::Point);
    checker_->apply();

    // Red rises from 0 to 252 and green falls from 255 to 3 across the 64 columns, so both stay
    // within a byte. All four rows are alike.
    gradient_ = engine::Texture::create(64, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 64; ++x)
            gradient_->setPixel(x, y, {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(255 - x * 4), 128, 255});
    gradient_->apply();

    font_ = engine::Resources::loadFont("FontSys/x1/chelthm");
}

void TestPatternHost::onGuiEvent(const engine::GuiEvent& event) {
    if (event.type == engine::GuiEvent::Type::KeyDown && event.keyCode == engine::keys::Escape) {
        engine::Engine::get().quit();
        return;
    }
    // Only repaints count as frames; other events draw nothing.
    if (event.type != engine::GuiEvent::Type::Repaint) return;
    ++frames_;
    paint(engine::Engine::get().painter());
}

void TestPatternHost::paint(engine::Painter& p) {
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.fillRect({0, 0, w, h}, {0.08f, 0.10f, 0.16f, 1});

    LabelStyle title;
    title.font = font_;
    title.fontSize = 24;
    p.drawLabel({20, 16, w - 40, 32}, "Tessera test pattern", title);

    // Fills, the last ones translucent over the others.
    const Color swatches[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 0.5f}};
    // The swatches start 60 apart and are 50 wide. The cyan bar that follows spans x 230 to 330,
    // so it crosses the end of the yellow one, the gap and the whole translucent white one.
    for (int i = 0; i < 5; ++i) p.fillRect({20.0f + i * 60, 60, 50, 30}, swatches[i]);
    p.fillRect({230, 70, 100, 30}, {0, 1, 1, 0.5f});

    // Textures: whole, flipped left-right, the bottom-left quarter, past the edges (clamped).
    const float s = 128, y0 = 120;
    p.drawTexture({20, y0, s, s}, *checker_);
    // A negative width is given from the right edge: x starts at 308 and runs back to 180.
    p.drawTexture({180 + s, y0, -s, s}, *checker_);
    p.drawTexture({340, y0, s, s}, *checker_, {0, 0, 0.5f, 0.5f});
    // The source runs from -0.5 to 1.5 on both axes, so the texture itself fills the middle 64
    // pixels and its edge texels stretch over the rest.
    p.drawTexture({500, y0, s, s}, *checker_, {-0.5f, -0.5f, 2, 2});
    p.setColor({1, 0.6f, 0.6f, 1});
    p.drawTexture({660, y0, 256, 32}, *gradient_);
    p.setColor({1, 1, 1, 0.5f});
    p.drawTexture({660, y0 + 40, 256, -32}, *gradient_);
    // The tint stays in force until it is changed; without this reset the checker in the rotated
    // region would be drawn half transparent.
    p.setColor({1, 1, 1, 1});

    // A rotated region: the transform is saved and restored, not rotated back.
    const engine::Matrix2D saved = p.matrix();
    // Turns 7 degrees per fixed step and wraps: step 52 gives 364, which becomes 4. The pivot
    // (120, 380) is the centre of the orange rectangle, so that spins in place.
    const float angle = static_cast<float>((steps_ * 7) % 360);
    p.rotateAroundPivot(angle, {120, 380});
    p.fillRect({60, 350, 120, 60}, {0.9f, 0.5f, 0.1f, 1});
    p.drawTexture({90, 355, 50, 50}, *checker_);
    p.setMatrix(saved);

    // A clip group with its own origin; the label runs past it and is cut off.
    p.beginGroup({300, 320, 220, 44});
    // Coordinates inside the group count from its corner, so (0, 0) here is (300, 320) outside.
    p.fillRect({0, 0, 220, 44}, {0.2f, 0.3f, 0.5f, 1});
    LabelStyle clipped;
    clipped.font = font_;
    clipped.fontSize = 20;
    clipped.clipping = true;
    clipped.alignment = TextAnchor::MiddleLeft;
    p.drawLabel({6, 0, 400, 44}, "A label longer than its clip group", clipped);
    // Must pair with beginGroup, or everything below would stay shifted and clipped.
    p.endGroup();

    // Wrapped and aligned labels in outlined boxes.
    LabelStyle wrapped;
    wrapped.font = font_;
    wrapped.fontSize = 16;
    wrapped.wordWrap = true;
    wrapped.alignment = TextAnchor::MiddleCenter;
    wrapped.color = {1, 0.9f, 0.5f, 1};
    p.fillRect({560, 300, 200, 90}, {0.3f, 0.3f, 0.3f, 1});
    p.drawLabel({560, 300, 200, 90}, "Word wrapped text centred in its box", wrapped);
    LabelStyle right;
    right.font = font_;
    right.alignment = TextAnchor::LowerRight;
    p.drawLabel({560, 400, 200, 40}, "lower right", right);

    LabelStyle status;
    status.font = font_;
    status.fontSize = 14;
    status.color = {0.7f, 0.8f, 1, 1};
    // Placed from the current height, so the line stays at the bottom when the window size
    // changes.
    p.drawLabel({20, h - 30, w - 40, 24},
                "steps " + std::to_string(steps_) + "  frames " + std::to_string(frames_), status);

    // The mouse, flipped back from the engine's bottom-left origin.
    engine::Engine& eng = engine::Engine::get();
    const engine::Vec2 m = eng.input().mouse;
    // At a screen height of 600, a mouse y of 590 becomes 10 from the top.
    const float mx = m.x, my = static_cast<float>(eng.screenHeight()) - m.y;
    // Each bar is 17 long, 8 on either side of the mouse pixel. They are drawn last, so the cross
    // lies over the whole scene.
    p.fillRect({mx - 8, my, 17, 1}, {1, 1, 1, 0.8f});
    p.fillRect({mx, my - 8, 1, 17}, {1, 1, 1, 0.8f});
}

}  // namespace app
