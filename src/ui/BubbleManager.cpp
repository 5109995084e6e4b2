/*
 * Moves one bubble around the screen and retires its entries. Texts enter the held ChatBubble's
 * queue through showChat or addCharChat; update picks a target position, eases curX and curY
 * towards it and ends in expireCurrent, and paint draws at the eased position. Expiry swaps
 * bubble->current for the next entry or starts the departure, which isLeaving marks so that update
 * stops aiming at the hero. Emptying the queue on expiry leaves bubble->current set, so movement
 * goes on after the last entry.
 */
#include "ui/BubbleManager.h"

#include <algorithm>

#include "device/SysUtil.h"
#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"
#include "screens/ButtonPanelScreen.h"
#include "ui/ChatBubble.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/TextPopup.h"
#include "ui/TranslationGuard.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"

std::shared_ptr<BubbleManager> BubbleManager::instance;

std::shared_ptr<BubbleManager> BubbleManager::getInstance() {
    if (!instance) instance = std::make_shared<BubbleManager>();
    return instance;
}

BubbleManager::BubbleManager() : bubble(std::make_shared<ChatBubble>()) { initSlots(); }

// The row count is also the range of races that paint accepts: 0 to 2 draw a figure, others none.
void BubbleManager::initSlots() { iconTable.assign(3, {0, 0, 0}); }

// The role depends on identity, not on a flag: whichever manager WorldScreen::chatBubbles holds
// obeys the chat rules in update and paint.
bool BubbleManager::isChatBubble() const { return WorldScreen::chatBubbles.get() == this; }

int32_t BubbleManager::besideHeroX(const Char& hero) {
    return (hero.dir == 1 ? hero.x - 20 : hero.x + 20) - WorldScreen::camX;
}

void BubbleManager::showChat(const std::string& text, int32_t type) {
    Vector<std::shared_ptr<TextPopup>>& queue = bubble->queue;
    // Only the newest entry is compared, so the sequence A, B, A keeps all three.
    if (queue.size() > 0 && text == queue.lastElement()->text) return;
    // Trimming starts at 11 entries: five go, six stay, and the new one makes seven.
    if (queue.size() > ChatBubble::kQueueLimit) {
        for (int32_t i = 0; i < kTrimCount; ++i) queue.removeElementAt(0);
    }
    bubble->showChat(text, type, nullptr, false);
    // Only a first entry places the bubble directly, at the top edge, from where update eases it
    // down. Later entries wait in the queue and leave the position alone.
    if (queue.size() == 1) {
        curY = 0;
        curX = besideHeroX(*Char::getMyChar());
    }
    isLeaving = false;
}

void BubbleManager::addCharChat(const std::string& text, const std::shared_ptr<Char>& speaker, bool isPrivate) {
    if (speaker) lastSpeakerId = speaker->charId;
    bubble->showChat(text, ChatBubble::TYPE_CHAT, speaker, isPrivate);
    isLeaving = false;
}

void BubbleManager::approach(int32_t target, int32_t& value, int32_t& fraction) {
    if (target == value) return;
    // A quarter of the way per tick, in sixteenths so slow ends still arrive.
    const int32_t s = fraction + (target - value) * 4;
    // The shift rounds down and the mask keeps the rest, so no sixteenth is lost, even for
    // negative steps. From 0 to 100, s is 400 and value becomes 25; the next s is 300, which adds
    // 18 and leaves a fraction of 12.
    value += s >> 4;
    fraction = s & 15;
}

void BubbleManager::update() {
    if (isChatBubble() && WorldScreen::instance && WorldScreen::instance->countdown) return;
    if (!isVisible) return;

    const std::shared_ptr<Char> hero = Char::getMyChar();
    const int32_t px = hero->x - WorldScreen::camX;
    const int32_t py = hero->y - WorldScreen::camY;
    // Easing comes before the targets are chosen, so a new target first shows on the next call. It
    // also runs when there is no current entry.
    approach(targetY, curY, fracY);
    approach(targetX, curX, fracX);

    if (++frameTick >= 5) {
        frame ^= 1;
        frameTick = 0;
    }
    const std::shared_ptr<TextPopup> entry = bubble->current;
    if (!entry) return;

    if (!isLeaving) {
        // Acts only on the step from 1 to 0, so the panel opens once; 0 means no opening is
        // pending. The count stands still while the bubble is leaving.
        if (openDelay > 0 && --openDelay == 0) {
            if (const std::shared_ptr<GamePanel> panel = GameCanvas::panel) {
                panel->openType8();
                panel->show();
            }
        }
        if (GameCanvas::gameTick % 3 == 0) {
            const int32_t w = GameCanvas::width;
            const int32_t halfWrap = bubble->wrapWidth / 2;
            // Near an edge the target shifts inwards by half the wrap width. With width 240 and
            // wrap 100, a target of 10 becomes 60 and one of 250 becomes 200.
            targetX = hero->dir == 1 ? px - 20 : px + 20;
            if (targetX < 25) targetX += halfWrap;
            if (targetX >= w - 24) targetX -= halfWrap;
            const int32_t lineCount = static_cast<int32_t>(bubble->lines.size());
            // The box reaches 12 pixels per line plus 23 above its origin, so this minimum keeps
            // tall texts on screen: three lines give at least 58.
            targetY = std::max(py - 40, ChatBubble::kLineHeight * lineCount + 22);
            if (entry->speaker) {
                const int32_t b = w - bubble->boxW / 2;
                // A chat line ignores the hero's position. With boxW 132, a width of 400 takes the
                // first branch and gives targetX 274; a width of 320 takes the second and gives
                // 234.
                if (bubble->boxW + 155 < w - 50) {
                    targetX = b - 60;
                    targetY = bubble->boxH + 10;
                } else {
                    targetX = b - 20;
                    const bool compact = GameCanvas::height < w || w <= 219;
                    targetY = bubble->boxH + (compact ? 10 : 45);
                }
            }
        }
        direction = px < curX ? -1 : 1;
    }
    expireCurrent(*hero);
}

// Uses two clocks: chat lines lose steps by wall time, other entries count calls in tickCount
// against their life.
void BubbleManager::expireCurrent(const Char& hero) {
    const std::shared_ptr<TextPopup> entry = bubble->current;
    Vector<std::shared_ptr<TextPopup>>& queue = bubble->queue;
    const int32_t queued = queue.size();
    if (queued == 0) return;

    const bool timed = ChatBubble::isTimed(*entry);
    if (timed) {
        const int64_t now = SysUtil::currentTimeMillis();
        // At most one step is lost per call, however long the gap, so a pause in updates does not
        // use up the line's remaining time.
        if (now - entry->lastStepTime >= ChatBubble::kStepMs) {
            entry->lastStepTime = now;
            entry->steps -= 1;
        }
    }

    if (queued > 1) {
        bool expired;
        if (timed) {
            expired = entry->steps <= 0;
        } else {
            expired = ++bubble->tickCount >= entry->life;
            if (expired) bubble->tickCount = 0;
        }
        if (expired) {
            queue.removeElementAt(0);
            // lines and the box sizes still describe the removed entry until layout runs, so the
            // two calls belong together.
            bubble->current = queue.firstElement();
            bubble->layout();
        }
        return;
    }

    // The last entry: the bubble flies off and empties.
    if (timed) {
        // A timed line leaves the queue at once, whereas an untimed one stays queued, and so
        // drawn, for kLeaveTicks more while it flies off. The reply command goes too, since it
        // carries the expired entry.
        if (entry->steps > 0) return;
        targetY = kLeaveY;
        isLeaving = true;
        targetX = besideHeroX(hero);
        bubble->tickCount = 0;
        queue.removeAllElements();
        bubble->lines.clear();
        replyCommand = nullptr;
        return;
    }
    const int32_t ticks = ++bubble->tickCount;
    if (ticks >= entry->life) isLeaving = true;
    // With a life of 70, the target moves off screen at tick 70 and the queue empties at tick 90.
    if (ticks == entry->life) {
        targetY = kLeaveY;
        targetX = besideHeroX(hero);
    }
    // Past the leave time as well: the chat popup may shorten a life under a running count.
    if (ticks - entry->life >= kLeaveTicks) {
        bubble->tickCount = 0;
        queue.removeAllElements();
        bubble->lines.clear();
    }
}

void BubbleManager::paint(GraphicsContext& g) {
    const bool chat = isChatBubble();
    const std::shared_ptr<WorldScreen> world = WorldScreen::instance;
    if (chat && (WorldScreen::isInSpecialMap() || (world && world->countdown))) return;
    const std::shared_ptr<GameScreen> screen = GameCanvas::currentScreen;
    if (!screen) return;
    if (screen != std::static_pointer_cast<GameScreen>(world) &&
        screen != std::static_pointer_cast<GameScreen>(ButtonPanelScreen::instance))
        return;
    if (ChatPopup::notice || !isVisible) return;
    if (chat && GameCanvas::panel && GameCanvas::panel->isShown) return;

    const TranslationGuard restore(g);
    GameCanvas::resetClip(g);
    bubble->paint(g, curX, curY, direction);

    const std::shared_ptr<TextPopup> entry = bubble->current;
    if (!entry || entry->speaker) return;
    // The guide figure; the hero's race comes from the server, so it is checked.
    const int32_t race = Char::getMyChar()->race;
    if (race < 0 || race >= static_cast<int32_t>(iconTable.size())) return;
    // The figure sits one pixel lower during four of every ten ticks.
    const int32_t bob = GameCanvas::gameTick % 10 > 5 ? 1 : 0;
    SmallImageCache::drawIcon(g, iconTable[static_cast<size_t>(race)][static_cast<size_t>(frame & 1)], curX,
                              curY + 3 + bob,
                              direction != 1 ? GraphicsContext::TRANSFORM_MIRROR : GraphicsContext::TRANSFORM_NONE,
                              GraphicsContext::HCENTER | GraphicsContext::VCENTER);
}

void BubbleManager::clear() {
    bubble->lines.clear();
    bubble->queue.removeAllElements();
    // Without this the figure of a dropped entry would go on following the hero.
    bubble->current = nullptr;
}
