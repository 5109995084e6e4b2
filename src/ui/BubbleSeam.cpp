/*
 * Draws one line of text in a strip of the given width, handing the whole job to paintMarquee when
 * that hook is set and otherwise drawing the text at rest.
 */
#include "ui/BubbleSeam.h"

#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"

std::function<void(GraphicsContext&, const std::string&, int32_t, int32_t, int32_t, const std::shared_ptr<BitmapFont>&)>
    BubbleSeam::paintMarquee;

void BubbleSeam::paintLine(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t width,
                           const std::shared_ptr<BitmapFont>& font) {
    if (paintMarquee) {
        paintMarquee(g, text, x, y, width, font);
        return;
    }
    if (!font) return;
    // As the marquee draws a resting text; the caller resets the clip afterwards.
    g.setClip(x, y, width, font->getHeight());
    // Text wider than the strip starts at the left edge so that its beginning shows; text that
    // fits is centred.
    if (width < font->getWidth(text)) {
        font->drawString(g, text, x, y, BitmapFont::LEFT);
    } else {
        font->drawString(g, text, x + width / 2, y, BitmapFont::CENTER);
    }
}
