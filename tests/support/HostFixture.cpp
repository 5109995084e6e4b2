/*
 * Brings a host up to the point where its canvas exists, then lets derived fixtures add a
 * recording painter or frame probing. Both derived set-ups run the base one first and stop if it
 * fails. Canvas sizes, dialog and input are statics, so the helpers here change them for the whole
 * process, not for one fixture object.
 */
#include "support/HostFixture.h"

#include "support/EmptyWorld.h"

#include "gfx/GraphicsContext.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace tsupport {

void HostTest::SetUp() {
    host = std::make_shared<Main>();
    h.start(*host);
    // Fixed steps alone run here, so no frame is painted before the test asks for one.
    h.fixedStep(Main::kSetUpStep);
    ASSERT_TRUE(GameCanvas::instance);
    // A screen that leaves for the server list connects straight away.
    useClosedServerAddress();
}

void HostTest::sizeCanvas(int32_t w, int32_t hgt) {
    // The halves are stored, not derived on reading, so all four must change together; an odd
    // width of 321 gives a half of 160.
    GameCanvas::width = w;
    GameCanvas::height = hgt;
    GameCanvas::halfWidth = w / 2;
    GameCanvas::halfHeight = hgt / 2;
}

void HostTest::clearDialogAndInput() {
    GameCanvas::currentDialog = nullptr;
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
    GameCanvas::clearPointerState();
}

std::shared_ptr<Image> HostTest::image(int32_t w, int32_t hgt) {
    const int32_t z = GraphicsContext::zoomLevel;
    return Image::createImage(w * z, hgt * z);
}

void PaintedHostTest::SetUp() {
    ASSERT_NO_FATAL_FAILURE(HostTest::SetUp());
    GraphicsContext::setPainter(&painter);
}

// The painter is a member of the fixture, so the context must let go of it before the fixture is
// destroyed.
void PaintedHostTest::TearDown() { GraphicsContext::setPainter(nullptr); }

std::vector<std::string> PaintedHostTest::labelTexts() const {
    std::vector<std::string> out;
    for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Label)) out.push_back(r.text);
    return out;
}

void FrameHostTest::SetUp() {
    ASSERT_NO_FATAL_FAILURE(HostTest::SetUp());
    z = GraphicsContext::zoomLevel;
}

void FrameHostTest::showEmptyLowWorld() { tsupport::showEmptyLowWorld(-500, -500); }

int32_t FrameHostTest::at(const engine::FrameImage& f, int32_t x, int32_t y) const {
    // At zoom 2, logical x 10 covers pixels 20 and 21 and reads 21.
    const engine::Rgba8 p = f.at(x * z + z / 2, y * z + z / 2);
    return (p.r << 16) | (p.g << 8) | p.b;
}

bool FrameHostTest::near(int32_t a, int32_t b) {
    for (const int shift : {16, 8, 0}) {
        const int32_t x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
        if (x - y > 2 || y - x > 2) return false;
    }
    return true;
}

engine::Rect coveredRect(engine::Rect r) {
    if (r.w < 0) {
        // A rectangle at x 50 with width -20 becomes x 30 with width 20.
        r.x += r.w;
        r.w = -r.w;
    }
    if (r.h < 0) {
        r.y += r.h;
        r.h = -r.h;
    }
    return r;
}

int32_t fillRgb(const engine::Texture& tex) {
    const engine::Rgba8 p = tex.getPixel(0, 0);
    return (p.r << 16) | (p.g << 8) | p.b;
}

bool nearRgb(int32_t a, int32_t b) {
    for (const int shift : {16, 8, 0}) {
        const int32_t x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
        if (x - y > 1 || y - x > 1) return false;
    }
    return true;
}

}  // namespace tsupport
