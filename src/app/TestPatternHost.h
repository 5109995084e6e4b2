#pragma once
// A built-in host that paints a test pattern through every drawing facility: textures made in
// code (whole, flipped, a sub-rectangle, edge clamp, tinted), a rotated region, clip groups
// with a clipped label, aligned and wrapped labels, and fills with alpha. Escape quits.
#include <memory>

#include "engine/Font.h"
#include "engine/Host.h"
#include "engine/Painter.h"
#include "engine/Texture.h"

namespace app {

class TestPatternHost : public engine::Host {
public:
    void onStart() override;
    void onFixedStep() override { ++steps_; }
    void onGuiEvent(const engine::GuiEvent& event) override;

    int steps() const { return steps_; }
    int frames() const { return frames_; }

private:
    void paint(engine::Painter& p);

    std::shared_ptr<engine::Texture> checker_, gradient_;
    std::shared_ptr<engine::Font> font_;
    int steps_ = 0, frames_ = 0;
};

}  // namespace app
