#pragma once
// A started host on the headless harness (canvas and fonts exist), the world screen current,
// a fresh hero, a recording painter and helpers that read its draws in logical pixels.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/RecordingPainter.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "panel/GamePanel.h"
#include "support/HostFixture.h"
#include "ui/BubbleManager.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace bubbletest {

// One texture draw in logical pixels: the covered rectangle, its centre and the turn.
struct Draw {
    uint64_t texture;
    int32_t x, y, w, h;
    int32_t centreX, centreY;
    bool flipX;
    int32_t angle;   // the turn clockwise: 0, 90, 180 or 270, a flip on both axes counted as 180
};

class BubbleTest : public tsupport::PaintedHostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PaintedHostTest::SetUp());
        sizeCanvas(240, 320);
        WorldScreen::camX = WorldScreen::camY = 0;
        WorldScreen::viewWidth = 240;
        WorldScreen::viewHeight = 320;
        GameCanvas::currentScreen = WorldScreen::getInstance();
        GameCanvas::currentDialog = nullptr;
        if (GameCanvas::panel) GameCanvas::panel->isShown = false;
        GameCanvas::gameTick = 0;
        Char::myChar = nullptr;
        hero = Char::getMyChar();
    }

    std::vector<Draw> drawsOf(const std::shared_ptr<Image>& img) const {
        return img ? drawsOfTexture(img->texture->id()) : std::vector<Draw>{};
    }
    std::vector<Draw> drawsOfTexture(uint64_t id) const {
        const float z = static_cast<float>(GraphicsContext::zoomLevel);
        std::vector<Draw> out;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture)) {
            if (r.textureId != id) continue;
            const engine::Rect s = tsupport::coveredRect(r.screen);
            const bool both = r.flipX() && r.flipY();
            int32_t angle = (static_cast<int32_t>(r.angle + (r.angle < 0 ? -0.5f : 0.5f)) + (both ? 180 : 0)) % 360;
            if (angle < 0) angle += 360;
            out.push_back({r.textureId, static_cast<int32_t>(s.x / z), static_cast<int32_t>(s.y / z),
                           static_cast<int32_t>(s.w / z), static_cast<int32_t>(s.h / z),
                           static_cast<int32_t>((s.x + s.w / 2) / z), static_cast<int32_t>((s.y + s.h / 2) / z),
                           r.flipX() && !both, angle});
        }
        return out;
    }
    // Fills (one-pixel textures of the graphics context) of the colour 0xRRGGBB, one step of
    // rounding allowed, in order.
    std::vector<Draw> fillsOf(int32_t rgb) const {
        std::vector<Draw> out;
        for (const auto& [key, tex] : GraphicsContext::textureCache) {
            if (!tsupport::nearRgb(tsupport::fillRgb(*tex), rgb)) continue;
            for (const Draw& d : drawsOfTexture(tex->id())) out.push_back(d);
        }
        return out;
    }
    // Texts drawn as engine labels (the fonts above zoom 1), in order.
    std::vector<std::string> labels() const { return labelTexts(); }

    // Two fresh managers as the world screen's guide and chat bubbles, and a speaker.
    void installManagers() {
        guide = std::make_shared<BubbleManager>();
        chat = std::make_shared<BubbleManager>();
        WorldScreen::infoBubbles = guide;
        WorldScreen::chatBubbles = chat;
        speaker = std::make_shared<Char>();
    }

    std::shared_ptr<Char> hero;
    std::shared_ptr<BubbleManager> guide, chat;
    std::shared_ptr<Char> speaker;
};

}  // namespace bubbletest
