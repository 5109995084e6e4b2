// The name label over other characters and the small hit-point bar.
#include <algorithm>
#include <string>

#include "device/SysUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "gfx/DrawConstants.h"
#include "world/TileMap.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/chars/Char.h"
#include "world/objects/monsters/Monster.h"

namespace {

int32_t lineHeight(const std::shared_ptr<BitmapFont>& f) { return f ? f->getHeight() : 0; }

void drawName(GraphicsContext& g, const std::shared_ptr<BitmapFont>& f, const std::string& text, int32_t x, int32_t y,
              int32_t align, const std::shared_ptr<BitmapFont>& shadow) {
    if (!f) return;
    if (shadow) f->drawString(g, text, x, y, align, shadow);
    else f->drawString(g, text, x, y, align);
}

}  // namespace

void Char::paintName(GraphicsContext& g) {
    if (hasSpecialEffect || isMe) return;
    if (TileMap::mapId == 113 && y > 359) return;
    const std::shared_ptr<Char> hero = getMyChar();
    const bool clanMate = hero->clan && clanId == hero->clan->clanId;
    // The marks are cut from the stored name and kept as flags, because later paints no longer see
    // them. Only the first character is looked at, so "$#Ann" loses both marks in one paint and
    // sets both flags.
    if (name.rfind('$', 0) == 0) {
        name.erase(0, 1);
        nameMarkDollar = true;
    }
    if (name.rfind('#', 0) == 0) {
        name.erase(0, 1);
        nameMarkHash = true;
    }
    const bool focusedByHero = hero->charFocus.get() == this;
    int32_t a = height + 5;
    if (focusedByHero) {
        // The bar of the focused character sits 7 pixels above its head, and the name moves up
        // from 5 to 10 to make room for it.
        paintHpBar(g, x, y - height - 7);
        a = height + 10;
    }
    // Distance from the feet up to the top of the label; hasAura114 adds another 10 pixels.
    int32_t c = a + lineHeight(BitmapFont::boldWhite) + (hasAura114 ? 10 : 0);
    std::shared_ptr<BitmapFont> font;
    // The first match decides: a mark outranks pkType, and pkType outranks clan membership.
    if (nameMarkDollar || nameMarkHash) font = BitmapFont::regularBlue1;
    else if (pkType == 3 || pkType == 5) font = BitmapFont::regularRed;
    else if (pkType == 4) font = BitmapFont::regularYellow;
    else if (clanMate) font = BitmapFont::regularGreen;
    else font = BitmapFont::regularWhite;
    const std::shared_ptr<BitmapFont>& grey = BitmapFont::regularGrey;
    if (!clanMate) {
        if (showName || pkType == 3 || pkType == 4 || pkType == 5) {
            drawName(g, font, name, x, y - c, BitmapFont::CENTER, SysUtil::distributor == 1 ? grey : nullptr);
            c += lineHeight(BitmapFont::regular);
        }
        return;
    }
    if (focusedByHero) {
        drawName(g, font, name, x, y - c, BitmapFont::CENTER, grey);
    } else if (!charFocus) {
        // A clan mate the hero has not focused gets a left-aligned name with the bar beside it,
        // but only while that clan mate has no charFocus of its own.
        drawName(g, font, name, x - 10, y - c + 3, BitmapFont::LEFT, grey);
        paintHpBar(g, x - 16, y - c + 10);
    }
}

void Char::paintHpBar(GraphicsContext& g, int32_t px, int32_t py) {
    // no maximum, no bar: the percentage has nothing to divide by
    if (maxHp <= 0) return;
    // Widened before the multiplication, since hp * 100 overflows 32 bits above about 21 million.
    const int64_t p = static_cast<int64_t>(hp) * 100 / maxHp;
    // The image holds ten bars of 6 pixels, the full one on top. At 50 of 100 points k is 4 and
    // row 5 is cut from y 30; 100 percent gives row 0, and anything below 20 percent gives the
    // last row, at y 54.
    const int64_t k = p < 10 ? 0 : std::min<int64_t>(p / 10 - 1, 9);
    g.drawRegion(Monster::hpBarImage, 0, static_cast<int32_t>(9 - k) * 6, 9, 6, 0, px, py,
                 DrawConstants::VCENTER_HCENTER);
}
