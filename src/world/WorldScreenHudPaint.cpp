// The head-up display painted over the world in screen pixels, and the predicates it shares with
// the input handling.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "device/FormatUtil.h"
#include "device/MainPlatform.h"
#include "device/SysUtil.h"
#include "engine/Log.h"
#include "gfx/BitmapFont.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "panel/GamePanel.h"
#include "screens/TwoFieldInputScreen.h"
#include "ui/ChatInput.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "ui/UiText.h"
#include "ui/VirtualJoystick.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/WorldScreenParts.h"
#include "world/objects/CaptchaPanel.h"
#include "world/objects/IconRecord.h"
#include "world/objects/NpcTemplate.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/chars/SeedPlantNpc.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/items/TimedIcon.h"
#include "world/objects/monsters/Monster.h"

// Paints the HUD over the finished world, with paintHud as the entry point calling the other
// painters in a fixed order, so later ones cover earlier ones. The painters share one graphics
// context, so they reset the clip and cancel the translation between steps; a new step should do
// the same before using screen coordinates. Bars are sized by barWidth and cut to length by
// clippedImage. Painting also advances some state: the countdown and the avatar flash step forward
// in paintStatusPanel. The predicates on open dialogs, menus and panels decide which parts are
// left out.
int32_t WorldScreen::beanCount = 0;
bool WorldScreen::menuHintOn = false;
// Length in pixels of the red part of the boss bar, which is 50 pixels at most; 0 hides the whole
// bar.
int8_t WorldScreen::bossBarFill = 0;
// Milliseconds added to the device clock before the time of day is worked out for the HUD clock.
int64_t WorldScreen::serverTimeOffset = 0;
bool WorldScreen::popupListOpen = false;

namespace {

using namespace worldscreen;

constexpr int32_t kCentre = DrawConstants::VCENTER_HCENTER;
constexpr int32_t kTopLeft = 0;
const char* const kBossName = "Boss";

using Font = std::shared_ptr<BitmapFont>;

void text(const Font& font, GraphicsContext& g, const std::string& s, int32_t x, int32_t y, int32_t align,
          const Font& shadow = nullptr) {
    // A missing font draws nothing instead of failing, and a missing shadow font selects the
    // drawString overload without one.
    if (!font) return;
    if (shadow) font->drawString(g, s, x, y, align, shadow);
    else font->drawString(g, s, x, y, align);
}

// Width of a bar holding value of most: 0 for a divisor of 0 or less, computed in 64 bits.
int32_t barWidth(int64_t value, int64_t full, int64_t most) {
    if (most <= 0) return 0;
    // Multiplying before dividing keeps the fraction: 50 of 200 in an 80 pixel bar gives 50 * 80 /
    // 200 = 20. The division truncates, so a small value can give 0 pixels although it is not 0.
    const int64_t w = value * full / most;
    // The clamp keeps an overfull or negative value inside the bar. A negative full length is
    // raised to 0 because std::clamp needs its upper bound to be no lower than its lower one.
    return static_cast<int32_t>(std::clamp<int64_t>(w, 0, full < 0 ? 0 : full));
}

// Shows part of an image by narrowing the clip, not by scaling, so the picture stays put while its
// visible part grows or shrinks. Whatever the width, the clip ends up as the whole canvas, so a
// caller's own clip does not survive the call.
void clippedImage(GraphicsContext& g, const std::shared_ptr<Image>& img, int32_t clipX, int32_t y, int32_t w,
                  int32_t h, int32_t imageX, int32_t anchor) {
    if (w > 0) {
        g.setClip(clipX, y, w, h);
        g.drawImage(img, imageX, y, anchor);
    }
    g.setClip(0, 0, GameCanvas::width, GameCanvas::height);
}

std::shared_ptr<Image> flare() { return MapItem::getFlareImage(); }

bool panelShowing() { return GameCanvas::panel && GameCanvas::panel->isShown; }
bool worldIsCurrent(const WorldScreen& w) { return GameCanvas::currentScreen.get() == &w; }

std::pair<int32_t, int32_t> menuPoint(const WorldScreen& w) {
    // Without a command menu the point is the screen corner, so offsets added by paintHud still
    // give usable positions.
    if (!w.cmdMenu) return {0, 0};
    return {w.cmdMenu->x, w.cmdMenu->y};
}

std::string clockText(int64_t millis) {
    // The time of day at UTC+7.
    int64_t minutes = (millis / 60000 + 7 * 60) % (24 * 60);
    // The remainder in C++ keeps the sign of the dividend. For -30,000,000 ms the sum is -500 +
    // 420 = -80 minutes, which becomes 1360 here and prints as "22h40m". Minutes are not padded,
    // so time 0 prints as "7h0m".
    if (minutes < 0) minutes += 24 * 60;
    return std::to_string(minutes / 60) + "h" + std::to_string(minutes % 60) + "m";
}

}  // namespace

// Turns the time since the last bean into a fill height of 0 to 19 for a ten second wait: 5000 ms
// gives 10 and 9999 ms gives 19. From 10000 ms on the result is 0 again, so 0 also stands for a
// finished wait.
int32_t WorldScreen::beanLevel(int64_t sinceLastBean) {
    if (sinceLastBean > 9999) return 0;
    return static_cast<int32_t>(sinceLastBean * 20 / 10000);
}

bool WorldScreen::isOverlayShown() { return popupListOpen || chatOpen; }

// The first two tests settle the answer by device: a canvas that is not wide counts as covered
// while the world is the current screen, and a device without touch counts as covered at once.
// After that, one open input, dialog, popup, menu or panel is enough.
bool WorldScreen::isHudCovered() const {
    if (!GameCanvas::isWide240 && worldIsCurrent(*this)) return true;
    if (!GameCanvas::isTouch || chatInputShowing() || ChatPopup::notice) return true;
    return GameCanvas::currentDialog || ChatPopup::current || menuShowing() || panelShowing() || isOverlayShown();
}

// Takes the first character in list order whose pkType is not 0, skipping empty entries. That
// order decides who stands on the left of the paired panel on map 130.
std::shared_ptr<Char> WorldScreen::findFighterA() {
    for (int32_t i = 0; i < charList.size(); ++i) {
        const std::shared_ptr<Char> c = charList.elementAt(i);
        if (c && c->pkType != 0) return c;
    }
    return nullptr;
}

std::shared_ptr<Char> WorldScreen::findFighterB() {
    // The first fighter is searched again and left out by comparing pointers, so the result is
    // null when fewer than two characters qualify.
    const std::shared_ptr<Char> a = findFighterA();
    for (int32_t i = 0; i < charList.size(); ++i) {
        const std::shared_ptr<Char> c = charList.elementAt(i);
        if (c && c->pkType != 0 && c != a) return c;
    }
    return nullptr;
}

void WorldScreen::paintHud(GraphicsContext& g) {
    const int32_t W = GameCanvas::width, H = GameCanvas::height;
    SysUtil::paintQuickSlots(g);
    paintNpcArrow(g);
    // The status panel comes before the clip reset because it and its helpers change the clip
    // several times.
    if (!subScreenActive && hudState == 1 && !panelShowing()) paintStatusPanel(g);
    resetClipTall(g);
    // While a sub screen is active, the quick slots and the NPC arrow are the whole HUD;
    // everything below is left out.
    if (subScreenActive) return;

    if (GameCanvas::showAgeBadge) {
        const Font& f = BitmapFont::regularWhite;
        // From 251 pixels of width the notice sits at the top in three short lines. Narrower
        // canvases get it at the bottom left, with the last two lines joined into one.
        if (W >= 251) {
            g.drawImage(GameCanvas::ageBadge, 160, 6, kTopLeft);
            text(f, g, "Dành cho người chơi trên 12 tuổi.", 180, 2, BitmapFont::LEFT);
            text(f, g, "Chơi quá 180 phút mỗi ngày ", 180, 12, BitmapFont::LEFT);
            text(f, g, "sẽ hại sức khỏe.", 180, 22, BitmapFont::LEFT);
        } else {
            g.drawImage(GameCanvas::ageBadge, 5, H - 67, kTopLeft);
            text(f, g, "Dành cho người chơi trên 12 tuổi.", 25, H - 70, BitmapFont::LEFT);
            text(f, g, "Chơi quá 180 phút mỗi ngày sẽ hại sức khỏe.", 25, H - 60, BitmapFont::LEFT);
        }
    }
    // Adding the negated current offset brings the origin back to the screen corner, which the
    // fixed coordinates below rely on.
    g.translate(-g.getTranslateX(), -g.getTranslateY());

    // The black box of 54 by 8 leaves a border of two pixels around the 50 by 4 bar. The bar is
    // drawn at full size and the clip cuts it, so a fill of 20 shows 20 pixels. A negative fill
    // shows the box and name but no red.
    if ((TileMap::mapId == 127 || TileMap::mapId == 128) && bossBarFill != 0) {
        g.setColor(0);
        g.fillRect(3, 88, 54, 8);
        g.setColor(0xFF0000);
        g.setClip(5, 90, std::max<int32_t>(bossBarFill, 0), 4);
        if (bossBarFill > 0) g.fillRect(5, 90, 50, 4);
        // The clip must be opened again before the name is drawn, since the text at y 98 lies
        // below the four pixel strip used for the bar.
        g.setClip(0, 0, 3000, 3000);
        text(BitmapFont::boldWhite, g, kBossName, 30, 98, BitmapFont::CENTER, BitmapFont::boldBrown);
    }
    paintSelfFlashes(g);
    resetClipTall(g);
    paintSkillBar(g);
    resetClipTall(g);
    if (GameCanvas::isTouch && GameCanvas::isWide240) paintChatButton(g);
    resetClipTall(g);
    paintRunningText(g);

    const auto [menuX, menuY] = menuPoint(*this);
    // Soft keys and the menu highlight give way to a panel, dialog or chat popup. The base class
    // paints them, and only while this screen is the current one.
    if (!panelShowing() && !GameCanvas::currentDialog && !ChatPopup::current && !ChatPopup::notice) {
        if (worldIsCurrent(*this)) GameScreen::paint(g);
        if (GameScreen::hoverKey == 1 && cmdMenu) g.drawImage(flare(), menuX + 7, menuY + 15, kCentre);
    }
    resetClipTall(g);
    paintClanMates(g);
    ChatInput::getInstance()->paint(g);
    // The hint blinks by being drawn on one game tick in four.
    if (menuHintOn && !panelShowing() && GameCanvas::gameTick % 4 == 0)
        g.drawImage(flare(), menuX + 15, menuY + 30, DrawConstants::BOTTOM_HCENTER);
    paintShockwave(g);

    for (int32_t i = 0; i < Char::timedIcons.size(); ++i) {
        if (const std::shared_ptr<TimedIcon> icon = Char::timedIcons.elementAt(i))
            icon->paint(g, menuX + 32 + 24 * i, 55);
    }
    // When the hero's own icons occupy the row at y 55, the list of times moves down to start at y
    // 90 instead of 45 to stay clear of them. The third time is then at 90 + 24 = 114 instead of
    // 69. paintClanMates uses the same test to place its names below this list.
    const bool heroIcons = Char::timedIcons.size() > 0;
    for (int32_t i = 0; i < timedIcons.size(); ++i) {
        if (const std::shared_ptr<TimedIcon> icon = timedIcons.elementAt(i)) {
            if (heroIcons) icon->paintTime(g, menuX + 5, 90 + 12 * i);
            else icon->paintTime(g, menuX + 25, 45 + 12 * i);
        }
    }
    paintLetterEffect(g);
    if (UiText::language == 1)
        text(BitmapFont::boldWhite, g, clockText(SysUtil::currentTimeMillis() + serverTimeOffset), 10, H - 65,
             BitmapFont::LEFT, BitmapFont::boldBrown);
    // letterText acts as the switch, while the drawn words come from letterTextLines, spaced 18
    // pixels apart: the third line is at 85 + 36 = 121.
    if (!letterText.empty()) {
        for (size_t i = 0; i < letterTextLines.size(); ++i)
            text(BitmapFont::boldWhite, g, letterTextLines[i], 5, 85 + 18 * static_cast<int32_t>(i), BitmapFont::LEFT,
                 BitmapFont::boldBrown);
    }
}

// Paints either two facing panels or the hero's single panel with details of the current focus.
// Two panels need both characters: in a special map these are the focused character and the hero,
// on map 130 the two fighters from the list. In other cases the single panel is used.
void WorldScreen::paintStatusPanel(GraphicsContext& g) {
    const int32_t W = GameCanvas::width;
    resetClipTall(g);
    const std::shared_ptr<Char> hero = Char::getMyChar();
    std::shared_ptr<Char> left, right;
    if (isInSpecialMap() && hero->charFocus) {
        left = hero->charFocus;
        right = hero;
    } else if (TileMap::mapId == 130) {
        left = findFighterA();
        right = left ? findFighterB() : nullptr;
        // One fighter alone is not enough for the paired view, so left is cleared and the hero's
        // panel is painted.
        if (!right) left = nullptr;
    }
    if (left && right) {
        g.translate(W / 2 - 62, 0);
        paintHpMpPanel(g, true, *left);
        // Translations add up, so this does not return to the origin: for W = 320 the shifts are
        // 98 and then -95, leaving 3 pixels for the mirrored panel and both part icons.
        g.translate(65 - W / 2, 0);
        paintMirroredPanel(g, *right);
        right->paintPartIcon(g, 15, 20, 0);
        left->paintPartIcon(g, W - 15, 20, 2);
    } else {
        paintHpMpPanel(g, true, *hero);
        const int32_t cx = statusPanelWidth / 2;
        const int32_t y = GraphicsContext::topInset;
        const Font& green = BitmapFont::boldGreen2;
        // The order of these tests is the priority of the label: a waypoint wins over a monster, a
        // monster over an NPC, and an NPC over another character. With none of them, the hero's
        // name and exp are shown.
        if (hero->findWaypoint() || hero->findNearWaypoint()) {
            text(BitmapFont::regularGreen2, g, UiText::enter, cx, y + 8, BitmapFont::CENTER);
        } else if (const std::shared_ptr<Monster> mob = hero->mobFocus) {
            std::shared_ptr<EffectDataRecord> tmpl;
            // Looking up the template may throw. The name is then left out, but the hp below is
            // still drawn and the rest of the HUD goes on.
            try {
                tmpl = mob->getTemplate();
            } catch (const std::exception&) {
            }
            if (tmpl) text(green, g, tmpl->name, cx, y + 9, BitmapFont::CENTER);
            if (mob->maxHp != 0) text(green, g, FormatUtil::formatMoney(mob->hp), cx, y + 22, BitmapFont::CENTER);
        } else if (!hero->npcFocus) {
            if (const std::shared_ptr<Char> c = hero->charFocus) {
                text(green, g, c->name, cx, y + 9, BitmapFont::CENTER);
                text(green, g, FormatUtil::formatMoney(c->hp), cx, y + 22, BitmapFont::CENTER);
            } else {
                text(green, g, hero->name, cx, y + 9, BitmapFont::CENTER);
                text(green, g, FormatUtil::formatMoney(hero->exp), cx, y + 22, BitmapFont::CENTER);
            }
        } else if (const std::shared_ptr<NpcTemplate> t = hero->npcFocus->template_) {
            text(green, g, t->name, cx, y + 9, BitmapFont::CENTER);
            // A seed plant NPC adds its progress, so a count of 3 with a maximum of 10 reads
            // "3/10".
            if (t->type == 4 && seedPlant) {
                text(green, g, std::to_string(seedPlant->count) + "/" + std::to_string(seedPlant->maximum), cx, y + 22,
                     BitmapFont::CENTER);
            }
        }
    }
    g.translate(-g.getTranslateX(), -g.getTranslateY());

    if (isInSpecialMap() && countdownSeconds > 0) {
        const int64_t now = SysUtil::currentTimeMillis();
        // The countdown runs on painting: it drops by at most one per painted frame, once a second
        // or more has passed since the last mark. The drop from 1 to 0 still draws "0" in that
        // frame, and the next frame skips the block.
        if (now - countdownSecondMark >= 1000) {
            countdownSecondMark = now;
            --countdownSeconds;
        }
        text(BitmapFont::boldWhite, g, std::to_string(countdownSeconds), W / 2, 13, BitmapFont::CENTER,
             BitmapFont::boldBrown);
    }
    if (avatarTapFlash) {
        g.drawImage(flare(), 40, 35, DrawConstants::BOTTOM_HCENTER);
        // The test follows the decrement, so a start value of 3 keeps the flash for four painted
        // frames before it is switched off.
        if (--avatarTapTicks < 0) {
            avatarTapFlash = false;
            avatarTapTicks = 0;
        }
    }
}

// Paints hp and mp for one character, the hero or another. Each lost bar is drawn first at the
// lagging shown value and the current bar goes over it, so what was just lost stays visible as a
// strip. With 100 hp of 200, 150 still shown and a bar of 80, the widths are 60 and 40, leaving a
// strip of 20.
void WorldScreen::paintHpMpPanel(GraphicsContext& g, bool leftAligned, Char& c) {
    const int32_t hpW = hpBarWidth, mpW = mpBarWidth;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const bool isHero = c.charId == hero->charId;
    int32_t a, b, d, e;
    b = barWidth(c.hp, hpW, c.maxHp);
    if (isHero) {
        // The hero's lagging values are kept by this screen, while another character carries its
        // own shownHp, hence the two branches.
        a = barWidth(shownHp, hpW, c.maxHp);
        d = barWidth(shownMp, mpW, c.maxMp);
        e = barWidth(c.mp, mpW, c.maxMp);
    } else {
        a = barWidth(c.shownHp, hpW, c.maxHp);
        // Another character's KI is known only as the percentage the server sends.
        d = e = barWidth(c.hpBarWidth, mpW, 100);
    }
    // The hero's timed text shows as a gauge while its countdown runs: its two values are the
    // gauge's value and maximum.
    if (hero->countdown > 0) {
        const int32_t w = barWidth(hero->timedTextA, extraBarWidth, hero->timedTextB);
        g.drawImage(imgSpPanel, 58, 29, kTopLeft);
        clippedImage(g, imgSpBar, 83, 31, w, 10, 83, kTopLeft);
        text(BitmapFont::regularWhite, g,
             hero->timedText + ":" + std::to_string(hero->timedTextA) + "/" + std::to_string(hero->timedTextB), 115,
             29, BitmapFont::CENTER);
    }
    // For another character, just the last 95 pixels of the panel image are let through. The first
    // clippedImage call below lifts this clip again, even when its bar is empty.
    if (!isHero) g.setClip(GraphicsContext::getImageWidth(imgHudPanel) - 95, 0, 95, 100);
    g.drawImage(imgHudPanel, 0, 0, kTopLeft);
    struct Bar {
        const std::shared_ptr<Image>& img;
        int32_t y, width, height, full;
    };
    const Bar bars[] = {{imgHpLost, 5, a, 10, hpW}, {imgHpBar, 5, b, 10, hpW}, {imgMpLost, 20, d, 6, mpW},
                        {imgMpBar, 20, e, 6, mpW}};
    for (const Bar& bar : bars) {
        // Without left alignment the visible window is pushed to the right end: a width of 20 in a
        // full bar of 80 starts at 83 + 60 = 143. The image itself stays at 83.
        const int32_t x = leftAligned ? 83 : 83 + bar.full - bar.width;
        clippedImage(g, bar.img, x, bar.y, bar.width, bar.height, 83, kTopLeft);
    }
    // With the hero's mp at 0, a sliver two pixels wide blinks on four of every ten ticks, so the
    // empty bar remains noticeable.
    if (hero->mp == 0 && GameCanvas::gameTick % 10 >= 6) clippedImage(g, imgMpLost, 83, 20, 2, 6, 83, kTopLeft);
}

// The counterpart of paintHpMpPanel for the right hand character: its hp bars are fixed at their
// right end and shrink towards it. It measures from the middle of the canvas, so it relies on the
// small translation left by paintStatusPanel.
void WorldScreen::paintMirroredPanel(GraphicsContext& g, Char& c) {
    const int32_t half = GameCanvas::width / 2;
    const int32_t hpW = hpBarWidth, mpW = mpBarWidth;
    const bool isHero = c.charId == Char::getMyChar()->charId;
    // Lost hp from the painted character's own shown hp.
    const int32_t a = barWidth(isHero ? shownHp : c.shownHp, hpW, c.maxHp);
    const int32_t b = barWidth(c.hp, hpW, c.maxHp);
    const int32_t d = barWidth(shownMp, mpW, c.maxMp);
    const int32_t e = barWidth(c.mp, mpW, c.maxMp);
    const int32_t panelW = GraphicsContext::getImageWidth(imgHudPanel);
    g.setClip(half - panelW + 58, 0, 95, 100);
    // The null test is needed because the image's height is read here, before drawRegion is
    // called.
    if (imgHudPanel)
        g.drawRegion(imgHudPanel, 0, 0, panelW, imgHudPanel->getHeight(), 2, half + 60, 0, DrawConstants::TOP_RIGHT);
    g.setClip(0, 0, GameCanvas::width, GameCanvas::height);
    const int32_t x = half - 23;
    // The clip starts a pixels left of the fixed edge at half - 23. With half = 160 and a = 40 it
    // covers x 97 to 137, and the image is anchored by its right side at 137.
    clippedImage(g, imgHpLost, half - a - 23, 5, a, 10, x, DrawConstants::TOP_RIGHT);
    clippedImage(g, imgHpBar, half - b - 23, 5, b, 10, x, DrawConstants::TOP_RIGHT);
    clippedImage(g, imgMpLost, half + hpW - d - mpW - 23, 20, d, 6, x, DrawConstants::TOP_RIGHT);
    clippedImage(g, imgMpBar, half + hpW - e - mpW - 23, 20, e, 6, x, DrawConstants::TOP_RIGHT);
}

// Points to the NPC wanted by getPlayerTableValueB when it is out of view; -1 means there is none.
// Several NPCs may share the template id, so the nearest one is chosen first and the visibility
// test applies to that one alone.
void WorldScreen::paintNpcArrow(GraphicsContext& g) {
    if (ChatPopup::current) return;
    const int32_t wanted = getPlayerTableValueB();
    if (wanted == -1) return;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    std::shared_ptr<Npc> npc;
    int64_t best = 0;
    for (int32_t i = 0; i < npcList.size(); ++i) {
        const std::shared_ptr<Npc> n = npcList.elementAt(i);
        if (!n || !n->template_ || n->template_->id != wanted) continue;
        const int64_t dist = gapOf(n->x, hero->x);
        // best has no meaning until an NPC has been found, so the null test comes first. Distance
        // is horizontal only, and on a tie the earlier NPC in the list stays.
        if (!npc || dist < best) {
            npc = n;
            best = dist;
        }
    }
    if (!npc || npc->status == 15) return;
    if (camX < npc->x && npc->x < camX + viewWidth && camY < npc->y && npc->y < camY + viewHeight) return;
    // Drawing on five ticks of every ten makes the arrow blink.
    if (GameCanvas::gameTick % 10 < 5) return;
    // Widening before the subtraction keeps far apart coordinates from overflowing 32 bits.
    const int64_t dx = static_cast<int64_t>(npc->x) - hero->x;
    const int64_t dy = static_cast<int64_t>(npc->y) - hero->y;
    const int32_t mid = viewHeight / 2 + (GameCanvas::isTouch ? 10 : 30);
    int32_t x, y, transform;
    // The axis with the larger distance picks the screen edge, and a tie goes to the sides. With
    // dx = -300 and dy = 120 the arrow sits at x 10, at height mid, with transform 3.
    if (std::llabs(dx) < std::llabs(dy)) {
        x = viewWidth / 2;
        y = dy > 0 ? viewHeight - 10 : 10;
        transform = dy > 0 ? 5 : 6;
    } else {
        x = dx >= 0 ? viewWidth - 10 : 10;
        y = mid;
        transform = dx >= 0 ? 0 : 3;
    }
    // A failure to draw the arrow is logged and swallowed, so the remaining HUD is still painted.
    try {
        resetClipTall(g);
        g.drawRegion(imgNpcArrow, 0, 0, 13, 16, transform, x, y, kCentre);
    } catch (const std::exception& ex) {
        engine::log::write(std::string("npc arrow: ") + ex.what());
    }
}

// Paints the bean button, the skill slots and then the action buttons. The early returns cut off
// all three, so the joystick and fire button also vanish under a dialog or menu. A held monster
// replaces the whole bar with the captcha.
void WorldScreen::paintSkillBar(GraphicsContext& g) {
    if (heldMonster) {
        paintCaptcha(g);
        return;
    }
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (GameCanvas::currentDialog || ChatPopup::current || menuShowing() || panelShowing() || isOverlayShown())
        return;
    if (hero->task && hero->task->taskId == 0) return;
    // The current screen is tested for null first; otherwise two null pointers would compare equal
    // and hide the bar.
    if (chatInputShowing() || (GameCanvas::currentScreen && GameCanvas::currentScreen == TwoFieldInputScreen::instance)) return;

    const int64_t e = SysUtil::currentTimeMillis() - lastBeanTime;
    const int32_t c = beanLevel(e);
    const int32_t x0 = beanButtonX, y0 = beanButtonY, px = skillBarX + x0;
    const bool pressed = GameScreen::pressedSoftKey == 10;
    const bool small = joystick && joystick->isSmall;
    const bool pointer = GameCanvas::isTouch;
    const std::string beans = std::to_string(beanCount);
    if (!pointer || hero->status != 14) {
        // The bean button has three looks: a plain slot without touch or with a small analog
        // joystick, and two round forms for touch with and without analog control.
        if (!pointer || (small && isAnalog)) {
            g.drawImage(pressed ? imgSkillSlotActive : imgSkillSlot, px - 1, y0 - 1, kTopLeft);
            SmallImageCache::drawIcon(g, 542, px + 3, y0 + 3, 0, kTopLeft);
            text(BitmapFont::numberGray, g, beans, px + 22, y0 + 15, BitmapFont::RIGHT);
            if (e <= 9999) {
                g.setColor(0x298861);
                // The cover shrinks from the top as the wait goes on: at 5000 ms c is 10, so the
                // lower 10 of 20 pixels are still covered.
                g.fillRect(px + 3, y0 + 3 + c, 20, 20 - c);
            }
        } else if (!isAnalog) {
            g.setColor(0x939090);
            g.fillRect(x0 + 9, y0 + 10, 22, 20);
            g.setColor(0xFFFFFF);
            // Level 0 fills the whole area; other levels rise from the bottom, so c = 5 fills y0 +
            // 25 to y0 + 30. The button image comes afterwards and therefore lies over the fill.
            if (c == 0) g.fillRect(x0 + 9, y0 + 10, 22, 20);
            else g.fillRect(x0 + 9, y0 + 30 - c, 22, c);
            g.drawImage(pressed ? imgBean1 : imgBean0, x0, y0, kTopLeft);
            text(BitmapFont::regularRed, g, beans, x0 + 20, y0 + 15, BitmapFont::CENTER);
        } else {
            g.setColor(0x939090);
            g.fillRect(x0 + 10, y0 + 10, 20, 18);
            g.setColor(0xFFFFFF);
            if (c == 0) g.fillRect(x0 + 10, y0 + 10, 20, 18);
            else g.fillRect(x0 + 10, y0 + 30 - c, 20, c);
            g.drawImage(pressed ? imgBean3 : imgBean2, x0 + 20, y0 + 20, kCentre);
            text(BitmapFont::regularRed, g, beans, x0 + 20, y0 + 15, BitmapFont::CENTER);
        }
    }

    if (controlsEnabled) {
        const auto& slots = MainPlatform::isPC ? keySkills : screenSkills;
        if (!pointer) {
            g.setColor(0xAA2C11);
            g.fillRect(px + 2, y0 - 10, 20, 10);
            text(BitmapFont::regularWhite, g, "*", px + 12, y0 - 8, BitmapFont::CENTER);
        }
        const int32_t count = MainPlatform::isPC ? 5 : screenSkillCount;
        // The three containers are indexed together, so the count is cut to the shortest: 5 skills
        // with 4 slot positions paint 4. A negative count becomes 0.
        const int32_t shown = std::clamp<int32_t>(
            count, 0, static_cast<int32_t>(std::min({slots.size(), skillSlotX.size(), skillSlotY.size()})));
        for (int32_t i = 0; i < shown; ++i) {
            const size_t k = static_cast<size_t>(i);
            const int32_t sx = skillBarX + skillSlotX[k], sy = skillSlotY[k];
            const std::shared_ptr<IconRecord>& skill = slots[k];
            if (MainPlatform::isPC) {
                const std::string key = std::to_string(i + 1);
                text(BitmapFont::boldBrown, g, key, sx + 14, sy - 13, BitmapFont::CENTER);
                text(BitmapFont::boldWhite, g, key, sx + 14, sy - 14, BitmapFont::CENTER);
            }
            // The second test matters when the hero has no selected skill: an empty slot would
            // then equal the null mySkill and lose its background.
            if (skill != hero->mySkill || !skill) g.drawImage(imgSkillSlot, sx - 1, sy - 1, kTopLeft);
            if (!skill) continue;
            if (skill == hero->mySkill) {
                g.drawImage(imgSkillSlotActive, sx - 1, sy - 1, kTopLeft);
                if (pointer && !MainPlatform::isPC && Monster::hpBarImage)
                    g.drawRegion(Monster::hpBarImage, 0, 12, 9, 6, 0, sx + 8, sy - 7, kTopLeft);
            }
            skill->paint(sx + 13, sy + 13, g);
            // A skill waiting to be used flashes on ticks 6 to 9 of every ten, while the hovered
            // slot is lit steadily.
            if ((i == pendingScreenSkill && GameCanvas::gameTick % 10 > 5) || i == hoverSkillSlot)
                g.drawImage(flare(), sx + 13, sy + 14, kCentre);
        }
    }
    paintActionButtons(g);
}

void WorldScreen::paintActionButtons(GraphicsContext& g) {
    // These buttons belong to analog control and disappear while the hero's status is 14.
    if (!isAnalog || Char::getMyChar()->status == 14) return;
    const bool fire = GameScreen::pressedSoftKey == 5 || GameScreen::hoverKey == 5;
    g.drawImage(fire ? imgFireButtonPressed : imgFireButton, attackButtonX + 20, attackButtonY + 20, kCentre);
    if (joystick) joystick->paint(g);
    g.drawImage(GameScreen::pressedSoftKey == 13 ? imgFocusButtonPressed : imgFocusButton, focusButtonX + 20,
                focusButtonY + 20, kCentre);
}

void WorldScreen::paintCaptcha(GraphicsContext& g) {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    CaptchaPanel::paint(g, hero->x, hero->y);
    // The captcha panel is given the hero's position, but the keys below are laid out in screen
    // pixels, so the translation is cancelled in between.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    if (menuShowing() || panelShowing() || ChatPopup::current || !GameCanvas::isTouch) return;
    const int64_t n = static_cast<int64_t>(captchaLetters.size());
    const int64_t s = captchaCellSize;
    const int32_t H = GameCanvas::height;
    for (int64_t i = 0; i < n; ++i) {
        // Centres the row of keys, x being the middle of a key. With width 320, four letters and
        // cells of 40, the margin is 80 and the keys stand at 100, 140, 180 and 220.
        const int32_t x = static_cast<int32_t>(i * s + s / 2 + (GameCanvas::width - n * s) / 2);
        const size_t k = static_cast<size_t>(i);
        // A letter beyond the end of captchaHighlight counts as not done, just like an entry of
        // -1.
        const bool done = k < captchaHighlight.size() && captchaHighlight[k] != -1;
        g.drawImage(done ? imgKeyCapDone : imgKeyCap, x, H - 25, kCentre);
        text(done ? BitmapFont::boldGreen2 : BitmapFont::boldBrown, g, std::string(1, captchaLetters[k]), x, H - 30,
             BitmapFont::CENTER);
    }
}

// Besides the general cover test, the button is left out on listed maps and in special maps.
void WorldScreen::paintChatButton(GraphicsContext& g) {
    if (isHudCovered()) return;
    resetClipTall(g);
    if (TileMap::isCurrentMapInList() || isInSpecialMap()) return;
    const bool pressed = GameScreen::pressedSoftKey == 15 || GameScreen::hoverKey == 15;
    const std::shared_ptr<Image>& img = MainPlatform::isPC ? (pressed ? imgPcChatButtonPressed : imgPcChatButton)
                                                   : (pressed ? imgChatButtonPressed : imgChatButton);
    g.drawImage(img, chatButtonX + 17, chatButtonY + GraphicsContext::topInset + 17, kCentre);
}

void WorldScreen::paintRunningText(GraphicsContext& g) {
    // An empty list is ruled out first because element 0 is read below; later texts wait until
    // they reach the front.
    if (runningTexts.size() == 0 || !serverChatOn) return;
    const int32_t W = GameCanvas::width, H = GameCanvas::height;
    g.setClip(0, H - 13, W, 15);
    g.fillRectAlpha(0, H - 13, W, 15, 0, 0);
    text(BitmapFont::boldYellow, g, runningTexts.elementAt(0), runningTextX, H - 13, BitmapFont::LEFT,
         BitmapFont::boldBrown);
}

// Lists clan mates who are off screen sideways, on the side where they are, in two columns filled
// separately. Both columns start lower when the timed icon list takes up the space.
void WorldScreen::paintClanMates(GraphicsContext& g) {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (!hero->clan) return;
    const int32_t W = GameCanvas::width;
    // A height of 320 gives (320 - 160) / 12 = 13. The left column gives up one row for each timed
    // icon when that list is shifted down.
    const int32_t rows = (GameCanvas::height - 160) / 12;
    const bool heroIcons = Char::timedIcons.size() > 0;
    const int32_t top = heroIcons ? 12 * timedIcons.size() : 0;
    const int32_t leftRows = heroIcons ? rows - timedIcons.size() : rows;
    int32_t left = 0, right = 0;
    for (int32_t i = 0; i < charList.size(); ++i) {
        const std::shared_ptr<Char> c = charList.elementAt(i);
        // The -1 test keeps characters without a clan from matching by an equal clan id.
        if (!c || c->clanId == -1 || c->clanId != hero->clanId) continue;
        try {
            if (!c->isOffScreenX()) continue;
            if (c->x < hero->x) {
                if (left <= leftRows) {
                    // With two timed icons below the hero's row, top is 24, so the second name on
                    // the left is at 24 + 88 + 12 = 124 and its hp bar seven pixels lower.
                    const int32_t y = top + 88 + 12 * left;
                    text(BitmapFont::regularGreen, g, c->name, 20, y, BitmapFont::LEFT, BitmapFont::regularGrey);
                    c->paintHpBar(g, 10, top + 95 + 12 * left);
                    ++left;
                }
            } else if (right <= rows) {
                const int32_t y = top + 88 + 12 * right;
                text(BitmapFont::regularGreen, g, c->name, W - 25, y, BitmapFont::RIGHT, BitmapFont::regularGrey);
                c->paintHpBar(g, W - 15, top + 95 + 12 * right);
                ++right;
            }
        } catch (const std::exception& e) {
            engine::log::write(std::string("clan mate: ") + e.what());
        }
    }
}

void WorldScreen::paintLetterEffect(GraphicsContext& g) {
    if (letterLife == 0) return;
    PopupBox::paintFrame(g, 20, 45, 95, 35, 0xFFFFFF, false);
    text(BitmapFont::boldBrown, g, UiText::resultsLuckyNumber, 68, 50, BitmapFont::CENTER);
    std::string digits;
    // Every number is followed by a space, including the last, so the centred text includes that
    // trailing space.
    for (const int32_t v : letterShown) digits += std::to_string(v) + " ";
    text(BitmapFont::boldBrown, g, digits, 68, 65, BitmapFont::CENTER);
}
