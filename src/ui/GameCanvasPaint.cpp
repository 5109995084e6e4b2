// The canvas's frame: the layers over the current screen in their fixed order.
#include <exception>

#include "device/MainPlatform.h"
#include "device/Vector.h"
#include "engine/Log.h"
#include "gfx/BitmapFont.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "screens/ServerListSubScreen.h"
#include "ui/BubbleManager.h"
#include "ui/ChatInput.h"
#include "ui/ChatPopup.h"
#include "ui/CommandMenu.h"
#include "ui/CountdownNotice.h"
#include "ui/Dialog.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/HintArrow.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/MapTableScreen.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectObject.h"
#include "world/objects/effects/EffectTable.h"

// Draws on the canvas's own graphics and ignores the argument. An exception ends this frame early
// and is logged, so the layers after the failing one are missing but the caller carries on.
void GameCanvas::paint(const std::shared_ptr<GraphicsContext>& /*g*/) {
    if (!graphics) return;
    try {
        paintLayers(*graphics);
    } catch (const std::exception& e) {
        engine::log::write(std::string("LOI PAINT GAMECANVAS: ") + e.what());
    } catch (...) {
        engine::log::write("LOI PAINT GAMECANVAS");
    }
}

// Later layers cover earlier ones, so the order of the calls is the stacking order.
void GameCanvas::paintLayers(GraphicsContext& g) {
    if (const std::shared_ptr<GameScreen> screen = currentScreen) screen->paint(g);
    // The screen may leave a camera offset or a narrowed clip behind; the layers above it expect
    // canvas coordinates.
    resetClip(g);

    // The second panel is drawn only while the main one is up. Both chat fields come after both
    // panels, so neither panel can hide them.
    if (const std::shared_ptr<GamePanel> main = panel; main && main->isShown) {
        const std::shared_ptr<GamePanel> second = panel2;
        main->paint(g);
        if (second && second->isShown) second->paint(g);
        if (main->chatInput && main->chatInput->isShown) main->chatInput->paint(g);
        if (second && second->chatInput && second->chatInput->isShown) second->chatInput->paint(g);
    }
    TopNotice::paint(g);

    // An open dialog suppresses the menu instead of being drawn over it.
    if (const std::shared_ptr<Dialog> dialog = currentDialog) {
        dialog->paint(g);
    } else if (menu && menu->showing) {
        menu->paint(g);
    }

    if (WorldScreen::infoBubbles) WorldScreen::infoBubbles->paint(g);
    if (WorldScreen::chatBubbles) WorldScreen::chatBubbles->paint(g);
    if (WorldScreen::instance && WorldScreen::instance->countdown) WorldScreen::instance->countdown->paint(g);

    // The copies keep both popups alive to the end of the frame, since paintPopups receives them
    // as raw pointers.
    const std::shared_ptr<ChatPopup> speech = ChatPopup::current;
    const std::shared_ptr<ChatPopup> notice = ChatPopup::notice;
    if (speech) speech->paint(g);
    HintArrow::paint(g);
    if (notice) notice->paint(g);
    EffectObject::paintPopups(g, speech.get(), notice.get());

    // The loading picture fills the whole canvas and covers everything so far; only the effects
    // and the badge below still appear on it.
    if (Char::loadingMap || LoginScreen::isLoggingIn || ServerListScreen::isLoading || ServerListScreen::isBusy) {
        paintLoading(g);
    }
    resetClip(g);
    EffectTable::paintEffects(g, 4);
    paintAgeBadge(g);
}

void GameCanvas::paintAgeBadge(GraphicsContext& g) {
    if (UiText::language != UiText::langVietnamese || !showAgeBadge || isMapLoading) return;
    const std::shared_ptr<GameScreen> screen = currentScreen;
    // Without this check a missing current screen would equal a login or list screen that is also
    // null.
    if (!screen) return;
    if (screen == loginScreen || screen == serverListScreen || screen == serverListSubScreen) {
        g.drawImage(ageBadge, 5, 5, DrawConstants::TOP_LEFT);
    } else if (std::dynamic_pointer_cast<MapTableScreen>(screen)) {
        g.drawImage(ageBadge, 5, 20, DrawConstants::TOP_LEFT);
    }
}

void GameCanvas::resetClip(GraphicsContext& g) {
    // Adding the negated offset brings it to zero: an offset of (30, -12) is cancelled by (-30,
    // 12). The clip is set afterwards, in canvas coordinates.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, width, height);
}

void GameCanvas::paintWaitIcon(int32_t x, int32_t y, GraphicsContext& g) {
    // The frames are stacked vertically, 16 pixels each: frame 2 starts at source y 32.
    g.drawRegion(waitIcon, 0, MainPlatform::f * 16, 16, 16, 0, x, y, GraphicsContext::HCENTER | GraphicsContext::VCENTER);
}

void GameCanvas::paintLoading(GraphicsContext& g) {
    resetClip(g);
    g.setColor(0);
    g.fillRect(0, 0, width, height);
    // On a canvas 240 high the logo ends at y 96, the text is placed at 120 and the icon is
    // centred on 144.
    g.drawImage(LoginScreen::logoImage, width / 2, height / 2 - 24, DrawConstants::BOTTOM_HCENTER);
    paintWaitIcon(halfWidth, height / 2 + 24, g);
    std::string text = UiText::wait2;
    // The countdown is appended from one second up; at 0 or below the plain text stands alone.
    if (LoginScreen::waitSeconds >= 1) text += " " + std::to_string(LoginScreen::waitSeconds) + "s";
    if (BitmapFont::boldWhite) BitmapFont::boldWhite->drawString(g, text, width / 2, height / 2, BitmapFont::CENTER);
}
