// The clan icon picker's box: layout, keys and taps, the slide, Select and Close, and its paint.
#include "panel/ListPanel.h"

#include <cstdlib>
#include <string>

#include "device/MainPlatform.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/PopupBox.h"
#include "ui/ScrollList.h"
#include "ui/SoftKeyBar.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/objects/EffectFrameSet.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"

namespace {

constexpr int32_t kSize = 170;
constexpr int32_t kTitleStrip = 17;
constexpr int32_t kShortCanvas = 239;   // the box stands 10 pixels higher on canvases this low
constexpr int32_t kLeftSoftKey = 12, kRightSoftKey = 13;
constexpr int32_t kSnap = 10;

int32_t keyUp() { return MainPlatform::isPC ? 21 : 2; }
int32_t keyDown() { return MainPlatform::isPC ? 22 : 8; }

}  // namespace

std::shared_ptr<ScrollList> ListPanel::scrollList;

// The commands listen through a relay because shared_from_this cannot be used while the object is
// still being constructed.
ListPanel::ListPanel() : relay_(std::make_shared<ScreenRelay<ListPanel>>(this)) {
    leftCommand = std::make_shared<Command>(UiText::select, relay_, kSelectAction, std::any{});
    rightCommand = std::make_shared<Command>(UiText::close, relay_, kCloseAction, std::any{});
}

// Commands may be held elsewhere and outlive the box; clearing the pointer keeps the relay from
// leading to a destroyed one.
ListPanel::~ListPanel() { relay_->screen = nullptr; }

std::shared_ptr<EffectFrameSet> ListPanel::templateAt(int32_t row) {
    if (row < 0 || row >= EffectFrameSet::emblems.size()) return nullptr;
    return EffectFrameSet::emblems.elementAt(row);
}

void ListPanel::open() {
    isShown = true;
    layout();
}

// Places the box and builds a fresh scroll list for the current number of icons. On a 320 by 240
// canvas the box stands at 75, 35; at a height of 239 its y is 24.
void ListPanel::layout() {
    width = kSize;
    height = kSize;
    x = GameCanvas::width / 2 - kSize / 2;
    y = GameCanvas::height / 2 - kSize / 2 - (GameCanvas::height <= kShortCanvas ? 10 : 0);
    // paint shifts everything by -slideX, so starting at x puts the box at the canvas's left edge,
    // and gliding to 0 brings it to its place.
    slideTargetX = 0;
    slideX = x;
    rowCount = EffectFrameSet::emblems.size();
    if (GameCanvas::isTouch) {
        leftCommand->x = x;
        leftCommand->y = y + height + 5;
        rightCommand->x = x + width - 68;
        rightCommand->y = y + height + 5;
    }
    scrollList = std::make_shared<ScrollList>();
    // The rows get what the preview leaves: 170 - 50 = 120 pixels.
    scrollList->setup(rowCount, rowHeight, x, y + headerHeight, width, height - headerHeight, true, 1);
    scrollList->selected = -1;   // nothing tapped yet: the first touch step must not pick row 0
}

// Handles Select and Close before the list, so Select acts on the row picked in an earlier call
// and not on one touched in this one.
void ListPanel::pointerEvent() {
    if (GameCanvas::isKeyPressed(kLeftSoftKey) || GameScreen::isCommandReleased(leftCommand)) {
        perform(leftCommand->actionId, leftCommand->param);
    } else if (GameCanvas::isKeyPressed(kRightSoftKey) || GameScreen::isCommandReleased(rightCommand)) {
        perform(rightCommand->actionId, rightCommand->param);
    }
    if (const std::shared_ptr<ScrollList> list = scrollList) {
        // On touch the cursor follows the list on each call and is -1 while nothing is selected.
        if (GameCanvas::isTouch) cursorRow = list->pointerEvent().selectedIndex;
        if (GameCanvas::isKeyPressed(keyUp())) {
            GameCanvas::consumeKey(keyUp());
            // The cursor wraps at both ends, and clampTo scrolls to its row. From -1, up leads to
            // the last row and down to row 0. With no rows, down still picks row 0, for which
            // templateAt finds nothing.
            if (--cursorRow < 0) cursorRow = rowCount - 1;
            list->clampTo(cursorRow * rowHeight);
        } else if (GameCanvas::isKeyPressed(keyDown())) {
            GameCanvas::consumeKey(keyDown());
            if (++cursorRow > rowCount - 1) cursorRow = 0;
            list->clampTo(cursorRow * rowHeight);
        }
        // A cursor of -1 leaves the earlier pick standing.
        if (cursorRow != -1) pickedRow = cursorRow;
    }
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
}

void ListPanel::update() {
    if (scrollList) scrollList->update();
    // Halves the distance each tick, for opening and closing alike. Opening from 75 gives 37, then
    // 19, then 9, which snaps to 0.
    const int32_t s = slideFraction + 4 * (slideTargetX - slideX);
    slideX += s >> 3;
    slideFraction = s & 15;
    if (std::abs(slideTargetX - slideX) < kSnap) slideX = slideTargetX;
    // The target is tested as well, so the box is hidden only at the end of a slide-out. Hiding it
    // gives input and tick back to the panel.
    if (slideX >= x + width - kSnap && slideTargetX >= x + width - kSnap) isShown = false;
}

// Both actions only set the slide's target; update hides the box when it gets there. Select
// without a valid pick leaves the box open.
void ListPanel::perform(int32_t actionId, const std::any& /*param*/) {
    if (actionId == kCloseAction) {
        slideTargetX = x + width;
        return;
    }
    if (actionId != kSelectAction) return;
    // A pick past a list the server has shrunk since counts as no pick.
    const std::shared_ptr<EffectFrameSet> chosen = templateAt(pickedRow);
    if (!chosen) return;
    slideTargetX = x + width;
    const auto id = static_cast<int8_t>(chosen->id);
    // A hero without a clan founds one, which needs the name typed earlier; a member only changes
    // the icon and sends an empty name.
    if (!Char::getMyChar()->clan) {
        RequestSender::getInstance()->requestCommandNeg46(2, id, clanName);
    } else {
        RequestSender::getInstance()->requestCommandNeg46(4, id, "");
    }
}

void ListPanel::paint(GraphicsContext& g) {
    g.translate(-slideX, 0);
    PopupBox::paintFrame(g, x, y - kTitleStrip, width, height + kTitleStrip, 0, true);
    if (BitmapFont::boldBrown)
        BitmapFont::boldBrown->drawString(g, UiText::selectClansIcon, x + width / 2, y - 7, BitmapFont::CENTER);

    const std::shared_ptr<Char> hero = Char::getMyChar();
    const int32_t px = GameCanvas::width / 2, py = y + 45;
    // The bag is painted first so that the body covers its inner part.
    if (const std::shared_ptr<EffectFrameSet> chosen = templateAt(pickedRow); chosen && chosen->frames)
        hero->paintBag(g, *chosen->frames, px, py, 1, true);
    // The hero's own back item would cover the one being chosen.
    hero->paintBody(g, px, py, 1, hero->frame, false);

    const int32_t top = y + headerHeight;
    const int32_t scroll = scrollList ? scrollList->scrollY : 0;
    // Set before the scroll translate, so the window stays still while the rows move through it.
    g.setClip(x, top, width, height - 60);
    g.translate(0, -scroll);
    for (int32_t d = 0; d < rowCount; ++d) {
        const std::shared_ptr<EffectFrameSet> t = templateAt(d);
        if (!t) break;   // the list shrank since the layout
        const int32_t rowY = top + rowHeight * d;
        // Skips rows wholly outside the box. With 24-pixel rows and a scroll of 60, row 1 ends at
        // 48 and is skipped, while row 2 ends at 72 and is drawn, cut by the clip.
        if (rowY + rowHeight - scroll < top || rowY - scroll > top + height) continue;
        const std::shared_ptr<BitmapFont>& font = d == pickedRow ? BitmapFont::regularBlue : BitmapFont::regularGrey;
        if (font) {
            font->drawString(g, t->name, x + 30, rowY, BitmapFont::LEFT);
            // One price at most is shown: gold goes before gem, and an icon with neither has only
            // its name.
            if (t->goldPrice > 0) {
                font->drawString(g, std::to_string(t->goldPrice) + " " + UiText::gold, x + width - 10, rowY,
                                 BitmapFont::RIGHT);
            } else if (t->gemPrice > 0) {
                font->drawString(g, std::to_string(t->gemPrice) + " " + UiText::gem, x + width - 10, rowY,
                                 BitmapFont::RIGHT);
            }
        }
        if (t->frames && !t->frames->empty())
            SmallImageCache::drawIcon(g, t->frames->front(), x + 10, rowY, 0, 0);
    }
    // Takes back the vertical scroll only; the slide's horizontal shift stays. The clip must be
    // widened because the commands lie below the rows' window.
    g.translate(0, -g.getTranslateY());
    g.setClip(0, 0, GameCanvas::width, GameCanvas::height);
    if (GameCanvas::softKeyBar) GameCanvas::softKeyBar->paintCommands(g, leftCommand, nullptr, rightCommand);
}
