/*
 * Gives the small forms one shared look and tick, keeping no state of its own: the caller passes
 * in its box, title lines and fields, and the current world screen is updated and painted beneath
 * them.
 */
#include "screens/WorldFormBox.h"

#include <algorithm>

#include "gfx/BitmapFont.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "ui/TextField.h"
#include "world/WorldScreen.h"

// A canvas of 240 gives 220; from 340 upwards the width stays 320.
int32_t WorldFormBox::widthFor(int32_t canvasWidth) { return std::min(canvasWidth - 20, kMaxWidth); }

void WorldFormBox::update(const std::vector<std::shared_ptr<TextField>>& fields) {
    WorldScreen::getInstance()->update();
    for (const std::shared_ptr<TextField>& field : fields) field->update();
}

void WorldFormBox::paint(GraphicsContext& g, int32_t x, int32_t y, int32_t w, int32_t h,
                         const std::vector<std::string>& titleLines,
                         const std::vector<std::shared_ptr<TextField>>& fields) {
    // Painted back to front: the world first, or it would cover the box.
    WorldScreen::getInstance()->paint(g);
    PopupBox::paintFrame(g, x, y, w, h, -1, true);
    if (const std::shared_ptr<BitmapFont> font = BitmapFont::boldGreen2) {
        for (size_t i = 0; i < titleLines.size(); ++i)
            font->drawString(g, titleLines[i], GameCanvas::width / 2,
                             y + 15 + kTitleLineHeight * static_cast<int32_t>(i), BitmapFont::CENTER);
    }
    for (const std::shared_ptr<TextField>& field : fields) field->paint(g);
}

void WorldFormBox::placeKeys(Command& confirm, Command& close, int32_t boxBottom) {
    // Without a pointer the commands keep their own positions.
    if (!GameCanvas::isTouch) return;
    // On a width of 240, confirm stands at 138 and close at 35.
    confirm.x = GameCanvas::width / 2 + 18;
    close.x = GameCanvas::width / 2 - 85;
    confirm.y = close.y = boxBottom + 5;
}

void WorldFormBox::backToWorld() { WorldScreen::getInstance()->switchToMe(); }
