/*
 * Reads the engine's input state and the current GUI event and passes them to GameCanvas. Pointer
 * positions are first converted to logical pixels, and key codes go through KeyMap. Pointer, wheel
 * and mouse calls depend on the frame's state, while key calls also depend on the type of the
 * event.
 */
#include "host/InputPump.h"

#include "device/KeyMap.h"
#include "engine/Engine.h"
#include "engine/Keys.h"
#include "gfx/GraphicsContext.h"
#include "host/Main.h"
#include "ui/GameCanvas.h"

namespace {

// Screen pixels (origin bottom left) to logical pixels (origin top left), keyboard offset added.
void toLogical(const engine::Vec2& p, float screenHeight, int32_t& x, int32_t& y) {
    const float zoom = static_cast<float>(GraphicsContext::zoomLevel);
    x = static_cast<int32_t>(p.x / zoom);
    // The vertical axis is flipped before scaling. With zoom 2, height 640 and no offset, the
    // point (100, 600) becomes x 50 and y 20.
    y = static_cast<int32_t>((screenHeight - p.y) / zoom) + GraphicsContext::yOffset;
}

}  // namespace

void InputPump::run(const engine::GuiEvent& event) {
    if (!engine::Engine::exists()) return;
    engine::Engine& e = engine::Engine::get();
    const engine::InputState& in = e.input();
    const int32_t screenHeight = e.screenHeight();
    int32_t x = 0, y = 0;
    toLogical(in.pointer, static_cast<float>(screenHeight), x, y);

    // The pointer states belong to the frame, so every event of a frame reports them again.
    if (in.pointerWentDown) GameCanvas::pointerPressed(x, y);
    if (in.pointerHeld) GameCanvas::pointerDragged(x, y);
    if (in.pointerWentUp) GameCanvas::pointerReleased(x, y);

    if (in.anyKeyWentDown && event.type == engine::GuiEvent::Type::KeyDown) {
        const bool shift =
            event.shift || in.keyHeld(engine::keys::LeftShift) || in.keyHeld(engine::keys::RightShift);
        int32_t code = KeyMap::lookup(event.keyCode);
        // Shifted characters replace the looked-up code, so this must follow the lookup. The
        // release below reports the unshifted code.
        if (shift && event.keyCode == engine::keys::Minus) code = 95;   // underscore
        if (shift && event.keyCode == engine::keys::Num0 + 2) code = 64;   // at sign
        // Zero stands for a key with no mapping and is not passed on.
        if (code != 0) GameCanvas::keyPressed(code);
    }
    if (event.type == engine::GuiEvent::Type::KeyUp) {
        const int32_t code = KeyMap::lookup(event.keyCode);
        if (code != 0) GameCanvas::keyReleased(code);
    }

    if (Main::isPC) {
        GameCanvas::scrollWheel(static_cast<int32_t>(in.wheel * 10));
        const int32_t zoom = GraphicsContext::zoomLevel;
        // Integer division here, and no keyboard offset, unlike the pointer position above.
        GameCanvas::mouseMoved(static_cast<int32_t>(in.mouse.x) / zoom,
                               (screenHeight - static_cast<int32_t>(in.mouse.y)) / zoom);
    }
}
