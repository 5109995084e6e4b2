/*
 * Runs one draw as a small state machine: showButtons() starts it, step() advances it once per
 * update(), and setItemsMode3() moves it on when the prizes arrive. Until spinEnd the icons follow
 * a precomputed orbit; then picked ones fall, and the left button sends the rest away and starts
 * the beam. An icon's targetY, picked and visible carry its progress, and payment counts the icons
 * that have landed. In state 2 the open request goes out once, and the machine waits there until
 * setItemsMode3() sets state 3. Taps, number keys and soft keys all end in pickItem() or
 * pressButton().
 */
#include "screens/ButtonPanelScreen.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "device/GameMath.h"
#include "device/SysUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/FrameStrip.h"
#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/ChatInput.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "ui/SoftKeyBar.h"
#include "ui/SoundManager.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffectState.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

std::shared_ptr<ButtonPanelScreen> ButtonPanelScreen::instance;
int32_t ButtonPanelScreen::buttonY = 0;
std::array<int32_t, 2> ButtonPanelScreen::buttonX{};
std::shared_ptr<FrameStrip> ButtonPanelScreen::beamFrames, ButtonPanelScreen::burstFrames;
std::shared_ptr<Image> ButtonPanelScreen::imgCloseButton, ButtonPanelScreen::imgOpenButton;

namespace {

constexpr int32_t kTopLeft = GraphicsContext::LEFT | GraphicsContext::TOP;
constexpr int32_t kCentre = GraphicsContext::HCENTER | GraphicsContext::VCENTER;
// An icon holds this in targetY until pickItem() gives it a landing height, so dropPicked() can
// tell chosen icons from the rest.
constexpr int32_t kNotPicked = CharEffectState::kNone;
constexpr int32_t kSlotStart = 25;        // path points between two icons at the start
constexpr int32_t kHeroX = 470, kHeroY = 408;
constexpr int32_t kOpenSkillPaint = 13;
constexpr int32_t kLandingEffect = 19;
constexpr int32_t kButtonSize = 36;
constexpr int32_t kTokenArea = 30;
constexpr int32_t kWaitingPoses = 20;
constexpr int32_t kPickIcon = 540;
constexpr int32_t kPrizeStep = 30;
constexpr int32_t kSoftLeft = 12, kSoftRight = 13;

int64_t nowMs() { return SysUtil::currentTimeMillis(); }
int32_t restY() { return GameCanvas::halfHeight / 3; }

// One step of an icon speeding up toward the target along one axis; below it, it stops there.
void accelerateTo(int32_t& pos, int32_t& speed, int32_t target) {
    // From below, the move is clamped to the target: with pos 0, target 5 and speed 0 the steps
    // give 0, 1, 3, 5.
    if (pos < target) {
        speed = std::max(speed, 0);
        pos = std::min(target, pos + speed);
        ++speed;
    } else {
        // From above there is no clamp: from 5 to target 0 the steps give 5, 4, 2, -1, after which
        // the first branch brings it back to exactly 0. Callers can therefore test for equality.
        speed = std::min(speed, 0);
        pos += speed;
        --speed;
    }
}

}  // namespace

std::shared_ptr<ButtonPanelScreen> ButtonPanelScreen::getInstance() {
    if (!instance) instance = std::make_shared<ButtonPanelScreen>();
    return instance;
}

ButtonPanelScreen::ButtonPanelScreen() {
    // Poses 0 to 19 are alike and the last differs, so the hero changes pose when poseIndex
    // reaches 20.
    heroPoses.fill(19);
    heroPoses.back() = 20;
    const int32_t w = GameCanvas::width, h = GameCanvas::height;
    buttonX = {16, w - 40};
    buttonY = h - 41;
    beamFrames = std::make_shared<FrameStrip>(GameCanvas::loadImage("/e/e_1.png"), 30, 30);
    burstFrames = std::make_shared<FrameStrip>(GameCanvas::loadImage("/e/e_0.png"), 68, 65);
    imgCloseButton = GameCanvas::loadImage("/e/nut3.png");
    imgOpenButton = GameCanvas::loadImage("/e/nut2.png");
    boxWidth = 230;
    boxHeight = 40;
    boxY = -40;
    boxX = GameCanvas::halfWidth - 115;
}

void ButtonPanelScreen::showButtons(const std::vector<int16_t>& ids, int32_t newCurrency, int32_t newPrice,
                                    int16_t newTicketItemId) {
    if (ids.empty()) return;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    groundY = hero->y - 10;
    setupOrbit();
    items.clear();
    for (size_t i = 0; i < ids.size(); ++i) {
        auto icon = std::make_shared<CharEffectState>();
        icon->iconId = ids[i];
        // Start points 25 apart spread seven icons evenly over the 175 path points: icon 6 starts
        // at 150. An eighth would start at 175, past the end, and be put back to 0 on its first
        // step.
        icon->pathIndex = kSlotStart * static_cast<int32_t>(i);
        icon->targetY = kNotPicked;
        icon->vx = GameMath::random(2, 5);
        icon->dir = GameMath::random(-1, 2);
        icon->createChar();
        items.push_back(icon);
    }
    requestSent = false;
    beamOn = false;
    spinEnd = nowMs() + GameMath::random(1000, 2000);
    focusedButton = -1;
    state = 0;
    price = newPrice;
    currency = static_cast<int8_t>(newCurrency);
    cost = 0;
    hero->moveTo(kHeroX, kHeroY, 1);
    hero->dir = 2;
    hero->status = Char::STATUS_STAND;
    // The animation counters start over with each draw; a leftover boxSpeed would make the result
    // box come down faster.
    poseIndex = effectIndex = effectFrame = boxSpeed = 0;
    ticketItemId = newTicketItemId;
    tickets = 0;
    boxY = -40;
    countTickets();
    switchToMe();
    SoundManager::getInstance()->playSoundD();
}

// Stores the prizes and sets the state, no more; the next ticks play the effect and handOut() puts
// the prizes on the icons.
void ButtonPanelScreen::setItemsMode3(const std::vector<int16_t>& newPrizes) {
    prizes = newPrizes;
    state = 3;
}

void ButtonPanelScreen::setupOrbit() {
    const int32_t hh = GameCanvas::halfHeight;
    orbitRadius = hh / 3 < 40 ? hh / 3 + 10 : 50;
    orbitCenterX = 360;
    WorldScreen::camX = WorldScreen::camMaxX / 2;
    orbitCenterY = WorldScreen::camY + hh / 3 + 30;
    orbitAngle = 0;
    orbitStep = 2;
    orbitCount = kOrbitPoints;
    orbitDx.assign(kOrbitPoints, 0);
    orbitDy.assign(kOrbitPoints, 0);
    orbitX.assign(kOrbitPoints, 0);
    orbitY.assign(kOrbitPoints, 0);
    computeOrbit();
}

// Low graphics too: without the path the icons would circle at the map's corner.
void ButtonPanelScreen::computeOrbit() {
    for (size_t i = 0; i < orbitX.size(); ++i) {
        const int32_t a = orbitAngle;
        // The division by 1024 takes the fixed-point scale off; abs() leaves bare distances, and
        // the quadrant below decides the signs.
        orbitDy[i] = std::abs(orbitRadius * GameMath::sinFixed(a) / 1024);
        orbitDx[i] = std::abs(orbitRadius * GameMath::cosFixed(a) / 1024);
        // Screen y grows downward, so the upper half subtracts. At 120 degrees with radius 50,
        // right is false and up is true: dx 25 goes left and dy 43 goes up.
        const bool right = a < 90 || a >= 270, up = a < 180;
        orbitX[i] = orbitCenterX + (right ? orbitDx[i] : -orbitDx[i]);
        orbitY[i] = orbitCenterY + (up ? -orbitDy[i] : orbitDy[i]);
        // setupOrbit() zeroes the angle first; 175 points in steps of 2 degrees then cover 0 to
        // 348.
        orbitAngle += orbitStep;
    }
}

void ButtonPanelScreen::countTickets() {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    for (const std::shared_ptr<ItemInstance>& item : hero->bagItems) {
        if (item && item->template_ && item->template_->id == ticketItemId) {
            tickets = item->quantity;
            return;
        }
    }
}

int32_t ButtonPanelScreen::landedCount() const {
    return static_cast<int32_t>(std::count_if(items.begin(), items.end(), [](const auto& i) { return i && i->picked; }));
}

int32_t ButtonPanelScreen::paidPicks() const {
    // Tickets cover the first landed icons: 5 landed with 2 tickets leaves 3 to pay. The min()
    // keeps the result from going below zero.
    const int32_t landed = landedCount();
    return landed - std::min(tickets, landed);
}

void ButtonPanelScreen::pickItem(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= items.size() || !items[static_cast<size_t>(index)]) return;
    CharEffectState& icon = *items[static_cast<size_t>(index)];
    if (icon.picked) return;
    SoundManager::getInstance()->playSoundC();
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const int64_t money = currency != 0 ? static_cast<int64_t>(hero->gems) + hero->lockedGems : hero->gold;
    const int32_t picked = landedCount();
    // True once the landed icons have used up the tickets and the money does not cover one more.
    // With 2 tickets, price 10 and 3 landed, cost is 10, so a further pick needs 20.
    if (std::min(tickets, picked) >= tickets && money < static_cast<int64_t>(price) + cost) {
        if (WorldScreen::infoBubbles)
            WorldScreen::infoBubbles->showChat(UiText::notEnough + " " + (currency != 0 ? UiText::gem : UiText::gold), 0);
        return;
    }
    // Just the target is set here; dropPicked() moves the icon, and it counts as picked when it
    // lands.
    icon.targetY = groundY + GameMath::random(-3, 3);
}

void ButtonPanelScreen::pressButton(int32_t button) {
    // The first press focuses a button and the second acts on it; this holds for taps and soft
    // keys alike.
    if (button != focusedButton) {
        focusedButton = button;
        return;
    }
    if (button == 1) {
        const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
        world->dimWorld = false;
        world->switchToMe();
        return;
    }
    if (state >= 2) {
        // A new draw can be asked for only once the box stands at rest, so presses while opening
        // or sliding do nothing.
        if (boxY == restY()) RequestSender::getInstance()->requestCommandNeg127(currency, 0);
        return;
    }
    if (landedCount() == 0) return;
    state = 2;
    SoundManager::getInstance()->playSound23();
    // The paint id is the client's own, but the table comes from the server.
    const auto& paints = WorldScreen::skillPaints;
    if (static_cast<size_t>(kOpenSkillPaint) < paints.size() && paints[kOpenSkillPaint])
        Char::getMyChar()->useSkill(paints[kOpenSkillPaint], 0);
    // flyAway() holds the open request back until this time, which leaves room for the pose and
    // the beam.
    openTime = nowMs() + GameMath::random(2000, 3000);
}

void ButtonPanelScreen::switchToMe() {
    WorldScreen::subScreenActive = true;
    WorldScreen::getInstance()->dimWorld = true;
    GameScreen::switchToMe();
}

void ButtonPanelScreen::update() {
    try {
        // A throw skips what is left of this tick; fields changed before it keep their new values,
        // and the next tick runs step() again.
        step();
    } catch (const std::exception&) {
        // the tick's step ends here
    }
}

void ButtonPanelScreen::step() {
    cost = static_cast<int64_t>(price) * paidPicks();
    countTickets();
    WorldScreen::getInstance()->update();
    // Until spinEnd the tick stops in this block, so the icons circle and the states below wait.
    if (nowMs() < spinEnd) {
        for (const std::shared_ptr<CharEffectState>& icon : items) {
            // Two points a tick; past the end the index restarts at 0. From 150 it takes 12 ticks
            // to reach 174, and the 13th puts it back.
            icon->pathIndex += 2;
            if (icon->pathIndex < 0 || icon->pathIndex >= orbitCount || static_cast<size_t>(icon->pathIndex) >= orbitX.size())
                icon->pathIndex = 0;
            if (orbitX.empty()) continue;
            icon->x = orbitX[static_cast<size_t>(icon->pathIndex)];
            icon->y = orbitY[static_cast<size_t>(icon->pathIndex)];
        }
        return;
    }
    if (state == 0) state = 1;
    if (state == 0 || state == 1) dropPicked();
    if (state == 2) flyAway();
    if (state == 3) {
        // State 2 loops over entries 0 to 5, so this goes on from 6 up to 11 and shows the later
        // frames. The step to 12 calls handOut(), which sets the index back to 11 before the
        // 12-entry array is read.
        effectIndex = std::max(effectIndex, 5) + 1;
        if (effectIndex > 11) handOut();
        effectFrame = effectFrames[static_cast<size_t>(effectIndex)];
    }
    // handOut() has set state 4 in this same tick, so the targets are set and the box starts to
    // slide without a tick between.
    if (state == 4) {
        const int32_t heroX = Char::getMyChar()->x;
        for (const std::shared_ptr<CharEffectState>& icon : items)
            if (icon->visible) icon->targetX = heroX;
        state = 5;
    }
    if (state == 5) slideBox();
}

void ButtonPanelScreen::dropPicked() {
    for (const std::shared_ptr<CharEffectState>& icon : items) {
        CharEffectState& i = *icon;
        if (i.targetY == kNotPicked || i.picked) continue;
        accelerateTo(i.y, i.vy, i.targetY);
        // The fall is clamped to the target, so this equality is reached; picked then stops the
        // effect and sound from repeating.
        if (i.y == i.targetY) {
            EffectTable::addEffect(std::make_shared<EffectTemplate>(kLandingEffect, i.x - 5, i.y + 25, 2, 1, -1));
            SoundManager::getInstance()->playSoundB();
            i.picked = true;
        }
    }
}

void ButtonPanelScreen::flyAway() {
    for (const std::shared_ptr<CharEffectState>& icon : items) {
        CharEffectState& i = *icon;
        // Landed icons stay; chosen ones still falling fly off with the rest, as picked is set
        // only on landing.
        if (i.picked || i.y < -9) continue;
        i.vy = std::min(i.vy, 0);
        i.y += i.vy;
        --i.vy;
        i.x += i.vx * i.dir;
        // vx soon turns negative and the drift reverses: from 4 the steps are 4, 1, -2, -5, each
        // times dir.
        i.vx -= 3;
        if (i.y == -10) i.visible = false;
    }
    // The counter passes 20 on the 21st tick and is then held there, the last index of heroPoses;
    // from that tick the beam is on.
    if (++poseIndex > kWaitingPoses) {
        poseIndex = kWaitingPoses;
        beamOn = true;
        SoundManager::getInstance()->playSoundEvery15();
        if (!requestSent && nowMs() > openTime) {
            RequestSender::getInstance()->requestCommandNeg127(2, static_cast<int8_t>(landedCount()));
            requestSent = true;
        }
    }
    Char::getMyChar()->frame = heroPoses[static_cast<size_t>(poseIndex)];
    if (++effectIndex >= 6) effectIndex = 0;
    effectFrame = effectFrames[static_cast<size_t>(effectIndex)];
}

// Fewer prizes than landed icons leave the rest as they were; more are only in the box.
void ButtonPanelScreen::handOut() {
    beamOn = false;
    state = 4;
    effectIndex = 11;
    size_t next = 0;
    for (const std::shared_ptr<CharEffectState>& icon : items) {
        if (next >= prizes.size()) break;
        if (!icon->picked || icon->revealed) continue;
        icon->iconId = prizes[next++];
        icon->revealed = true;
    }
}

void ButtonPanelScreen::slideBox() {
    ++boxSpeed;
    // boxSpeed grows by 1 a tick, so from -40 the box goes to -39, -37, -34, -30. The clamp makes
    // it stop exactly at restY(), which pressButton() tests with ==.
    if (boxY < restY()) boxY = std::min(restY(), boxY + boxSpeed);
    for (const std::shared_ptr<CharEffectState>& icon : items) {
        CharEffectState& i = *icon;
        if (!i.visible) continue;
        // Icons coming from the right can pass the hero and return from the left; they vanish on
        // the exact x.
        accelerateTo(i.x, i.vx, i.targetX);
        if (i.x == i.targetX) i.visible = false;
    }
}

void ButtonPanelScreen::updateKey() {
    if (TopNotice::isWaiting) return;
    const bool chatOpen = ChatInput::instance && ChatInput::instance->isShown;
    const bool menuOpen = GameCanvas::menu && GameCanvas::menu->showing;
    if (GameCanvas::isTouch && !chatOpen && !menuOpen) updatePointer();
    for (int32_t k = 1; k <= kNumberKeys; ++k) {
        if (!GameCanvas::isKeyPressed(k)) continue;
        GameCanvas::consumeKey(k);
        pickItem(k - 1);
    }
    if (GameCanvas::isKeyPressed(kSoftLeft)) {
        GameCanvas::consumeKey(kSoftLeft);
        pressButton(0);
    }
    if (GameCanvas::isKeyPressed(kSoftRight)) {
        GameCanvas::consumeKey(kSoftRight);
        pressButton(1);
    }
    GameCanvas::clearKeyPressed();
}

// A token's tap area sits where it is drawn, the map's object offset included.
void ButtonPanelScreen::updatePointer() {
    if (!GameCanvas::pointerUp || !GameCanvas::pointerClick) return;
    if (state == 1) {
        for (size_t i = 0; i < items.size(); ++i) {
            const CharEffectState& t = *items[i];
            if (GameCanvas::isPointerHoldIn(t.x - WorldScreen::camX - 20,
                                            t.y - WorldScreen::camY + GameCanvas::objectOffsetY - 10, kTokenArea,
                                            kTokenArea))
                pickItem(static_cast<int32_t>(i));
        }
    }
    for (int32_t k = 0; k < 2; ++k) {
        if (GameCanvas::isPointerHoldIn(buttonX[static_cast<size_t>(k)], buttonY, kButtonSize, kButtonSize))
            pressButton(k);
    }
    // The release is used up here, so the next call does not act on it again.
    GameCanvas::pointerUp = false;
}

void ButtonPanelScreen::paint(GraphicsContext& g) {
    try {
        WorldScreen::getInstance()->paint(g);
        paintScreen(g);
    } catch (const std::exception&) {
        // the frame's drawing of the screen ends here
    }
}

void ButtonPanelScreen::paintScreen(GraphicsContext& g) {
    g.translate(-WorldScreen::camX, -WorldScreen::camY);
    g.translate(0, GameCanvas::objectOffsetY);
    for (const std::shared_ptr<CharEffectState>& icon : items) {
        // The shadow lies at the landing spot and shows once the icon is less than 20 above its
        // target.
        if (icon->visible && icon->y > icon->targetY - 20 && TileMap::imgShadow)
            g.drawImage(TileMap::imgShadow, icon->x, icon->targetY + 7, kCentre);
    }
    for (const std::shared_ptr<CharEffectState>& icon : items) {
        if (icon->visible) SmallImageCache::drawIcon(g, icon->iconId, icon->x, icon->y, 0, kCentre);
    }
    const int32_t w = GameCanvas::width, h = GameCanvas::height;
    if (beamOn) {
        const std::shared_ptr<Char> hero = Char::getMyChar();
        // Pieces 30 wide are set 29 apart, running left from the hero; a 320 wide canvas gets 320
        // / 30 + 1 = 11 of them.
        for (int32_t i = 0; i < w / 30 + 1; ++i)
            beamFrames->paintFrame(effectFrame, hero->x - 30 - 28 - i * 29, hero->y - 15 - 10, 0, kTopLeft, g);
        burstFrames->paintFrame(effectFrame, hero->x - 68 - 15, hero->y - 32 - 12, 0, kTopLeft, g);
    }
    WorldScreen::resetClipTall(g);
    paintBars(g);

    g.drawImage(WorldScreen::imgSkillSlot, buttonX[0], buttonY, kTopLeft);
    if (focusedButton == 0) g.drawImage(WorldScreen::imgSkillSlotActive, buttonX[0], buttonY, kTopLeft);
    if (state <= 2) {
        SmallImageCache::drawIcon(g, kPickIcon, 30, h - 27, 0, kCentre);
    } else {
        g.drawImage(imgOpenButton, 20, h - 37, kTopLeft);
    }
    g.drawImage(WorldScreen::imgSkillSlot, buttonX[1], buttonY, kTopLeft);
    if (focusedButton == 1) g.drawImage(WorldScreen::imgSkillSlotActive, buttonX[1], buttonY, kTopLeft);
    g.drawImage(imgCloseButton, w - 36, h - 37, kTopLeft);

    if (state >= 4) {
        SoftKeyBar::paintFrame(boxX, boxY, boxWidth, boxHeight, g);
        const int32_t n = static_cast<int32_t>(prizes.size());
        int32_t x = GameCanvas::halfWidth - n * kPrizeStep / 2 + 5;
        for (const int16_t prize : prizes) {
            SmallImageCache::drawIcon(g, prize, x, boxY + 10, 0, kTopLeft);
            x += kPrizeStep;
        }
    }
}

void ButtonPanelScreen::paintBars(GraphicsContext& g) {
    const int32_t w = GameCanvas::width;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    g.setColor(0xCE5E0C);
    g.fillRect(w - 240, 0, 240, 15);
    const auto number = [&g](const std::shared_ptr<BitmapFont>& font, const std::string& text, int32_t x, int32_t y) {
        if (font) font->drawString(g, text, x, y, BitmapFont::LEFT, BitmapFont::regularGrey);
    };
    g.drawImage(GamePanel::imgMoney, w - 229, 8, kCentre);
    number(BitmapFont::regularYellow, std::to_string(hero->gold), w - 216, 2);
    g.drawImage(GamePanel::imgDiamond, w - 150, 7, kCentre);
    number(BitmapFont::regularYellow, std::to_string(hero->gems), w - 140, 2);
    g.drawImage(GamePanel::imgLockedGold, w - 90, 8, kCentre);
    number(BitmapFont::regularYellow, std::to_string(hero->lockedGems), w - 80, 2);
    g.drawImage(GamePanel::imgTicket, w - 40, 8, kCentre);
    number(BitmapFont::regularYellow, std::to_string(tickets), w - 30, 2);
    // The price strip belongs to the time before the hand-out; later states show the balances
    // alone.
    if (state > 3) return;
    g.setColor(0xB49F84);
    g.fillRect(w - 140, 15, 140, 15);
    if (currency != 0) {
        g.drawImage(GamePanel::imgLockedGold, w - 119, 22, kCentre);
        g.drawImage(GamePanel::imgDiamond, w - 122, 22, kCentre);
    } else {
        g.drawImage(GamePanel::imgMoney, w - 119, 23, kCentre);
    }
    number(BitmapFont::regularRed, " -" + std::to_string(cost), w - 110, 17);
    g.drawImage(GamePanel::imgTicket, w - 60, 22, kCentre);
    // Shows at most as many tickets as there are landed icons, the same split paidPicks() uses.
    number(BitmapFont::regularRed, " -" + std::to_string(std::min(tickets, landedCount())), w - 50, 17);
}
