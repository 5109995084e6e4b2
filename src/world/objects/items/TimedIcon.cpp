/*
 * Counts a remaining time down in minutes and seconds and formats it for drawing. The setters
 * split the time and restart the clock; update then has to be called regularly, takes off a second
 * when at least 1000 ms have passed, and removes the icon from the list chosen by isWorldIcon once
 * minutes fall below 0. Creating an icon does not put it in a list; that is left to the caller.
 */
#include "world/objects/items/TimedIcon.h"

#include "device/SysUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"

namespace {

// White text over a grey shadow; nothing while the font set is not built.
void drawText(GraphicsContext& g, const std::string& s, int32_t x, int32_t y, int32_t align) {
    if (BitmapFont::regularWhite) BitmapFont::regularWhite->drawString(g, s, x, y, align, BitmapFont::regularGrey);
}

}  // namespace

TimedIcon::TimedIcon(int16_t iconId, int32_t seconds) : iconId(iconId) { setSeconds(seconds); }

// 125 seconds become 2 minutes and 5 seconds. Division truncates toward zero, so -1 gives 0
// minutes and -1 seconds, and it is isPermanent that keeps such an icon.
void TimedIcon::setTime(int32_t totalSeconds) {
    seconds = totalSeconds % 60;
    minutes = totalSeconds / 60;
    lastTick = lastSecond = SysUtil::currentTimeMillis();
}

void TimedIcon::setIcon(int16_t iconId_, const std::string& text_, int32_t seconds_) {
    isWorldIcon = true;
    iconId = iconId_;
    isPermanent = seconds_ == -1;
    setTime(seconds_);
    text = text_;
}

void TimedIcon::setSeconds(int32_t seconds_) { setTime(seconds_); }

std::shared_ptr<TimedIcon> TimedIcon::find(const List& list, int16_t id) {
    // The first match wins, and null entries are passed over.
    for (const std::shared_ptr<TimedIcon>& icon : list) {
        if (icon && icon->iconId == id) return icon;
    }
    return nullptr;
}

std::shared_ptr<TimedIcon> TimedIcon::findCharIcon(int16_t id) { return find(Char::timedIcons, id); }
std::shared_ptr<TimedIcon> TimedIcon::findWorldIcon(int16_t id) { return find(WorldScreen::timedIcons, id); }
bool TimedIcon::indexOfCharIcon(int16_t id) { return findCharIcon(id) != nullptr; }
bool TimedIcon::indexOfWorldIcon(int16_t id) { return findWorldIcon(id) != nullptr; }

void TimedIcon::update() {
    const int64_t now = SysUtil::currentTimeMillis();
    lastTick = now;
    if (now - lastSecond >= 1000) {
        lastSecond = now;
        // Seconds run from 60 down to 1 instead of 59 to 0. From 1 minute 5, five counts lead to 0
        // minutes 60, and sixty more take minutes to -1.
        if (--seconds <= 0) {
            seconds = 60;
            --minutes;
        }
    }
    if (minutes >= 0) return;
    List& list = isWorldIcon ? WorldScreen::timedIcons : Char::timedIcons;
    if (isWorldIcon && isPermanent) return;
    for (int32_t i = 0; i < list.size(); ++i) {
        // Compares the object itself, not iconId, so another icon with the same id stays.
        if (list.elementAt(i).get() == this) {
            list.removeElementAt(i);
            // The list may have held the last reference to this icon, so no member may be touched
            // after the removal.
            return;
        }
    }
}

std::string TimedIcon::iconTimeText() const {
    return minutes == 0 ? std::to_string(seconds) + "s" : std::to_string(minutes) + "'";
}

std::string TimedIcon::lineTimeText() const {
    if (minutes < 0 || isPermanent) return "";
    return minutes < 1 ? std::to_string(seconds) + "s" : std::to_string(minutes) + "'";
}

void TimedIcon::paint(GraphicsContext& g, int32_t x, int32_t y) {
    SmallImageCache::drawIcon(g, iconId, x, y, 0, GraphicsContext::HCENTER | GraphicsContext::VCENTER);
    drawText(g, iconTimeText(), x, y + 15, 2);
}

void TimedIcon::paintTime(GraphicsContext& g, int32_t x, int32_t y) { drawText(g, text + " " + lineTimeText(), x, y, 0); }
