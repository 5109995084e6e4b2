/*
 * Each paint draws the text at the current offset and only then moves the offset for the next
 * call, so the scroll speed follows the paint rate. A text that fits returns before any movement.
 */
#include "ui/MarqueeText.h"

#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "ui/GameCanvas.h"

std::string MarqueeText::lastText;
int32_t MarqueeText::textWidth = 0;
int32_t MarqueeText::offset = 0;
int32_t MarqueeText::counter = 0;
bool MarqueeText::returning = false;

void MarqueeText::reset() {
    offset = 0;
    counter = 0;
    returning = false;
}

void MarqueeText::paint(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t width,
                        int32_t height, const std::shared_ptr<BitmapFont>& font) {
    if (!font) return;
    const int32_t w = font->getWidth(text);
    if (w != textWidth || text != lastText) {
        lastText = text;
        textWidth = w;
        reset();
    }
    g.setClip(x, y, width, height);
    if (width < textWidth) {
        font->drawString(g, text, x - offset, y, BitmapFont::LEFT);
    } else {
        font->drawString(g, text, x + width / 2, y, BitmapFont::CENTER);
    }
    GameCanvas::resetClip(g);
    if (width >= textWidth) return;
    if (returning) {
        if (offset < 0) {
            // The steps grow as the text nears the edge: in a 100-pixel box the offset goes -70,
            // -55, -33, then 0, where the rest is counted.
            const int32_t sum = width + offset;
            offset += sum >= 0 ? sum / 2 : -((1 - sum) / 2);   // half, rounded down
            if (offset > 0) offset = 0;
        } else if (offset == 0 && ++counter >= kRestCalls) {
            returning = false;
            counter = 0;
        }
        return;
    }
    // The counter runs on past 50 while the text moves, so this holds back only the first 50 calls
    // of a cycle.
    if (++counter <= kRestCalls) return;
    if (++offset >= textWidth) {
        counter = 0;
        offset = 30 - width;   // the left end comes back 30 pixels short of the right edge
        returning = true;
    }
}
