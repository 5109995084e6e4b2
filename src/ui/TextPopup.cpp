/*
 * Sets text, font and life; the remaining members keep the header's defaults, untimed with no
 * speaker.
 */
#include "ui/TextPopup.h"

#include "gfx/BitmapFont.h"

TextPopup::TextPopup(const std::string& text) : text(text), font(BitmapFont::regularGreen2) {}

TextPopup::TextPopup(const std::string& text, std::shared_ptr<BitmapFont> font, int32_t life)
    : text(text), font(std::move(font)), life(life) {}
