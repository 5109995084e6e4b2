/*
 * Draws the captcha monster with its picture and typed text, and moves it along with the
 * character. paint does both: it sets the target, draws at the present position and then calls
 * step, so the motion keeps pace with painting and not with the world update. Positions are
 * relative to the screen, which is why the camera is subtracted from map points and added back for
 * the effect.
 */
#include "world/objects/CaptchaPanel.h"

#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"

std::shared_ptr<Image> CaptchaPanel::mobImage;
int32_t CaptchaPanel::targetY = 0, CaptchaPanel::y = 0, CaptchaPanel::yFraction = 0;
int32_t CaptchaPanel::targetX = 0, CaptchaPanel::x = 0, CaptchaPanel::xFraction = 0;
bool CaptchaPanel::hideRequested = false;
int32_t CaptchaPanel::diveTicks = 0;
int32_t CaptchaPanel::frameTicks = 0;
int32_t CaptchaPanel::frame = 0;
int32_t CaptchaPanel::dir = 0;
bool CaptchaPanel::diving = false;

namespace {
constexpr int32_t kCentre = GraphicsContext::HCENTER | GraphicsContext::VCENTER;

// One eased step toward target: a quarter of the distance, the remainder carried in sixteenths.
void ease(int32_t target, int32_t& pos, int32_t& fraction) {
    if (target == pos) return;
    // From 10 toward 0, a is -40: the shift rounds down to -3 and the fraction becomes 8, and -48
    // + 8 is -40 again, so nothing is lost in either direction.
    const int32_t a = fraction + (target - pos) * 4;
    pos += a >> 4;
    fraction = a & 15;
}
}  // namespace

void CaptchaPanel::init() { mobImage = GameCanvas::loadImage("/mainImage/myTexture2dmobCapcha.png"); }

// The loaded mobImage is kept, so init need not run again.
void CaptchaPanel::reset() {
    targetY = y = yFraction = targetX = x = xFraction = 0;
    hideRequested = diving = false;
    diveTicks = frameTicks = frame = dir = 0;
}

void CaptchaPanel::paint(GraphicsContext& g, int32_t charX, int32_t charY) {
    const int32_t camX = WorldScreen::camX, camY = WorldScreen::camY;
    const std::shared_ptr<Char> me = Char::getMyChar();
    if (diving) {
        // A dive lasts five paints and ends by itself; during it the target is the position passed
        // in.
        if (++diveTicks == 5) {
            diveTicks = 0;
            diving = false;
        }
        targetX = charX - camX;
        targetY = charY - camY;
    } else {
        // Aims 20 pixels behind the character's back, and takes a new horizontal aim on every
        // third tick, so the monster trails a little.
        if (GameCanvas::gameTick % 3 == 0) targetX = charX - camX + (me->dir == 1 ? -20 : 20);
        targetY = me->y - camY - 40;
    }
    dir = charX - camX < x ? -1 : 1;

    if (WorldScreen::captchaPicture) g.drawImage(WorldScreen::captchaPicture, x, y - 40, kCentre);
    PopupBox::paintFrame(g, x - 25, y - 70, 50, 20, 0xFFFFFF, false);
    if (BitmapFont::regular) BitmapFont::regular->drawString(g, WorldScreen::captchaInput, x, y - 65, BitmapFont::CENTER);

    if (hideRequested) {
        hideRequested = false;
        // The effect lives on the map, so the camera offset is added back to the screen position.
        EffectTable::addEffect(std::make_shared<EffectTemplate>(18, x + camX, y + camY, 2, 10, -1));
        if (const std::shared_ptr<WorldScreen> w = WorldScreen::instance) w->heldMonster = nullptr;
        targetX = -camX;
        targetY = -camY;
    }

    if (mobImage) {
        const int32_t z = GraphicsContext::zoomLevel;
        const int32_t bob = GameCanvas::gameTick % 10 > 5 ? 1 : 0;
        // The source rectangle is in zoomed pixels: at zoom 2, frame 1 starts at 80 and measures
        // 80 x 80.
        g.drawRegionTex(mobImage, 0.0f, static_cast<float>(40 * z * frame), 40 * z, 40 * z,
                        dir == 1 ? GraphicsContext::TRANSFORM_NONE : GraphicsContext::TRANSFORM_MIRROR, x * z,
                        (y + bob + 3) * z, kCentre);
    }
    step();
}

void CaptchaPanel::step() {
    ease(targetY, y, yFraction);
    ease(targetX, x, xFraction);
    // The old value is compared, so the frame changes on every fifth call.
    if (frameTicks++ == 4) {
        frameTicks = 0;
        frame = (frame + 1) % 3;
    }
}
