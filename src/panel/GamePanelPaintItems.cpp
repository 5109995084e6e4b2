// The item lists: bag, box, shop, combine, trade and the disciple, with the two small lists that
// share their row style. The row order here is the one the selection and the item menus index.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "device/FormatUtil.h"
#include "device/GameMath.h"
#include "device/SysUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"

#include "panel/PanelPaint.h"
#include "ui/GameCanvas.h"
#include "ui/TextPopup.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/IntTriple.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"

// Static, so it applies to both panels. When on, rows whose style has stars set show the value of
// option 107.
bool GamePanel::showItemStars = false;

namespace {

constexpr int32_t kCentred = GraphicsContext::HCENTER | GraphicsContext::VCENTER;
constexpr int32_t kTopRight = GraphicsContext::RIGHT | GraphicsContext::TOP;

constexpr int32_t kSecondText = 0xEFECE7, kSecondCell = 0xB49F84;
// Cell colours for items with isSelected set while the main panel is type 12.
constexpr int32_t kChosenCell = 0x5C482D, kChosenCellSelected = 0x6B6F0B;
constexpr int32_t kLockedTrade = 0xD1C9BB;
constexpr int32_t kMoneyCellSelected = 0x6F6455;

// Option 72 feeds the upgrade text in names. hiddenOption() picks out 107 and 102; the value of
// 107 can appear as the star count instead.
constexpr int32_t kUpgradeOption = 72, kStarOption = 107, kHiddenOption = 102;
constexpr int32_t kPetSkillEffect = 98;

using panelpaint::text;
using panelpaint::kSelectedRow;
using panelpaint::kOtherRow;
using panelpaint::kSelectedCell;
using panelpaint::kOtherCell;
using panelpaint::fill;
using panelpaint::icon;
// An option without a template gets id -1, which matches none of the ids tested here, and its text
// is empty.
int32_t optionId(const ItemOption& o) { return o.optionTemplate ? o.optionTemplate->id : -1; }
std::string optionText(const ItemOption& o) { return o.optionTemplate ? o.getOptionText() : std::string(); }
bool hiddenOption(const ItemOption& o) {
    const int32_t id = optionId(o);
    return id == kHiddenOption || id == kStarOption;
}

// " [+n]" of the last upgrade option, empty without one.
std::string upgradeText(const ItemInstance& it) {
    // A later match overwrites an earlier one; a param of 5 gives " [+5]". The leading space lets
    // callers append the result directly to a name.
    std::string s;
    if (!it.options) return s;
    for (const std::shared_ptr<ItemOption>& o : *it.options)
        if (o && optionId(*o) == kUpgradeOption) s = " [+" + std::to_string(o->param) + "]";
    return s;
}

// The box's name: the last upgrade option's text in brackets before the name.
std::string boxName(const ItemInstance& it) {
    // Needs it.template_, which paintItemRow() checks before calling. Unlike upgradeText(), it
    // uses the option's full text, not its number.
    std::shared_ptr<ItemOption> last;
    if (it.options)
        for (const std::shared_ptr<ItemOption>& o : *it.options)
            if (o && optionId(*o) == kUpgradeOption) last = o;
    return last ? " [" + optionText(*last) + "]" + it.template_->name : it.template_->name;
}

// Upgrade puts the text after the name, Box before it, and Pet on both sides, as in " [+3]Name
// [+3]".
enum class NameKind { Upgrade, Box, Pet };

// Which pieces of an item row a list draws.
struct ItemStyle {
    // The constants below fill these fields by position, so moving one changes their meaning. The
    // first two concern the icon cell; bagPlacing keeps the icon centred and puts the count in the
    // corner.
    bool optionColours, chosenOverlay;
    NameKind name;
    bool stars, filterFirst, allFurther, bagPlacing;
};
constexpr ItemStyle kBagStyle{true, true, NameKind::Upgrade, true, true, false, true};
constexpr ItemStyle kBoxStyle{true, false, NameKind::Box, true, false, true, false};
constexpr ItemStyle kCombineStyle{true, false, NameKind::Upgrade, false, true, true, false};
constexpr ItemStyle kPetStyle{true, true, NameKind::Pet, true, true, false, false};
// Option colours are off, so they do not cover the colour of a locked trade.
constexpr ItemStyle kTradeStyle{false, false, NameKind::Upgrade, false, false, true, false};

// The option line's text: option 0 (unless filtered out), then "," and each further option shown.
std::string optionLine(const ItemInstance& it, bool filterFirst, bool allFurther) {
    // Needs it.options, which the caller checks. For texts A, B and C the line is "A,B" with
    // allFurther off and "A,B,C" with it on. If B is hidden, they become "A" and "A,C": the limit
    // counts positions, not options shown.
    std::string s;
    const std::vector<std::shared_ptr<ItemOption>>& opts = *it.options;
    if (!opts.empty() && opts[0] && (!filterFirst || !hiddenOption(*opts[0]))) s += optionText(*opts[0]);
    const size_t end = allFurther ? opts.size() : std::min<size_t>(opts.size(), 2);
    for (size_t i = 1; i < end; ++i)
        if (opts[i] && !hiddenOption(*opts[i])) s += "," + optionText(*opts[i]);
    return s;
}

// Red marks a negative statusCode, except for template type 5.
const std::shared_ptr<BitmapFont>& optionFont(const ItemInstance& it) {
    return it.statusCode < 0 && it.template_->type != 5 ? BitmapFont::regularRed : BitmapFont::regularBlue;
}

// Outer rectangle of a row; paintItemRow() splits it into a 34-pixel icon cell, a 2-pixel gap and
// the text block.
struct RowBox {
    int32_t x, y, w, h;
};

// One item row of the bag, box, combine, disciple and trade lists.
void paintItemRow(GraphicsContext& g, const GamePanel& p, const ItemInstance* it, const RowBox& r, bool selected,
                  int32_t textColour, int32_t cellColour, const ItemStyle& s, bool clipOptions) {
    // The backgrounds come first and need no item, so a null slot still shows as an empty row.
    const int32_t x = r.x, y = r.y, w = r.w, h = r.h;
    fill(g, textColour, x + 36, y, w - 36, h);
    int32_t cell = cellColour;
    if (it && s.optionColours) {
        // The first of these options found on the item decides, and its position picks the colour
        // in both tables. With 34 and 36 present, 34 wins.
        constexpr int32_t ids[] = {34, 35, 36};
        for (size_t k = 0; k < 3; ++k) {
            if (!it->hasOption(ids[k])) continue;
            cell = selected ? GamePanel::itemRowColorsSelected[k] : GamePanel::itemRowColors[k];
            break;
        }
    }
    fill(g, cell, x, y, 34, h);
    // Painted over the option colour, so this mark wins. It asks for the main panel's type, so a
    // bag on the second panel shows it too.
    if (it && s.chosenOverlay && it->isSelected && GameCanvas::panel && GameCanvas::panel->type == 12)
        fill(g, selected ? kChosenCellSelected : kChosenCell, x, y, 34, h);
    if (!it || !it->template_) return;

    std::string name;
    switch (s.name) {
        case NameKind::Upgrade: name = it->template_->name + upgradeText(*it); break;
        case NameKind::Box: name = boxName(*it); break;
        case NameKind::Pet: name = upgradeText(*it) + it->template_->name + upgradeText(*it); break;
    }
    text(g, BitmapFont::regularGreen2, name, x + 41, y + 1, BitmapFont::LEFT);
    if (s.stars && GamePanel::showItemStars)
        text(g, BitmapFont::regularGreen2, std::to_string(std::max(0, it->getOptionParam(kStarOption))) + " sao",
             x + 150, y + 1, BitmapFont::LEFT);
    if (it->options) {
        const std::string line = optionLine(*it, s.filterFirst, s.allFurther);
        // Keeps a long line inside the text block. setClip() replaces the list's clip, so it must
        // be put back before the icon, which lies outside the narrowed area.
        if (clipOptions) g.setClip(x + 36, y, w - 36, h);
        text(g, optionFont(*it), line, x + 41, y + 11, BitmapFont::LEFT);
        if (clipOptions) p.resetListClip(g);
    }
    const bool many = it->quantity > 1;
    // Outside the bag style, a stack moves the icon from x + 17 to x + 9 to make room for the
    // count at x + 19. A quantity of 1 shows no count.
    const int32_t ix = s.bagPlacing || !many ? x + 17 : x + 9;
    icon(g, it->template_->iconId, ix, y + h / 2, kCentred);
    if (!many) return;
    const std::string q = "x" + std::to_string(it->quantity);
    if (s.bagPlacing) {
        const int32_t lh = BitmapFont::regularYellow ? BitmapFont::regularYellow->getHeight() : 0;
        text(g, BitmapFont::regularYellow, q, x + 34, y + h - lh, BitmapFont::RIGHT);
    } else {
        text(g, BitmapFont::regularYellow, q, x + 19, y + 6, BitmapFont::LEFT);
    }
}

bool isMain(const GamePanel* p) { return p == GameCanvas::panel.get(); }

}  // namespace

// The clip is set before the translation, so the window stays put while the rows move. A list must
// then end with paintScrollArrows() or endListUnscrolled(), or the offset stays for what is
// painted next.
void GamePanel::beginList(GraphicsContext& g) const {
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollY);
}

// Takes the unscrolled y. A margin of one row keeps a partly visible first row: with contentY 80,
// contentHeight 224 and rowHeight 24, tops from 56 to 304 pass.
bool GamePanel::rowVisible(int32_t rowY) const {
    const int32_t top = rowY - scrollY;
    return top >= contentY - rowHeight && top <= contentY + contentHeight;
}

// Expects beginList() to have run, since it draws in scrolled coordinates.
void GamePanel::paintLabelRows(GraphicsContext& g, const Labels& labels) const {
    for (size_t i = 0; i < labels.size(); ++i) {
        const int32_t row = static_cast<int32_t>(i);
        const int32_t y = contentY + row * rowHeight;
        if (!rowVisible(y)) continue;
        fill(g, row == selectedRow ? kSelectedRow : kOtherRow, contentX, y, contentWidth - 1, rowHeight - 1);
        text(g, BitmapFont::boldBrown, labels[i], contentX + contentWidth / 2, y + 6, BitmapFont::CENTER);
    }
}

// For use inside a scrolled list, where the translation already holds -scrollY. With contentY 80
// and scrollY 48 the clip is set at 128 and lands at 80 again.
void GamePanel::resetListClip(GraphicsContext& g) const {
    g.setClip(contentX, contentY + scrollY, contentWidth, contentHeight);
}

// Takes back the scroll offset but keeps the slide, for lists that return without arrows.
void GamePanel::endListUnscrolled(GraphicsContext& g) const { g.translate(0, scrollY); }

// Worn items come first and the bag after them: with 8 worn slots, row 10 is bagItems[2]. The two
// groups share the row painter and differ in colours.
void GamePanel::paintBagList(GraphicsContext& g) {
    beginList(g);
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const int32_t worn = static_cast<int32_t>(hero->bodyItems.size());
    const int32_t rows = worn + static_cast<int32_t>(hero->bagItems.size());
    const int32_t h = rowHeight - 1;
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (!rowVisible(y)) continue;
        const bool selected = i == selectedRow;
        const bool bag = i >= worn;
        const ItemInstance* it = bag ? hero->bagItems[static_cast<size_t>(i - worn)].get()
                                     : hero->bodyItems[static_cast<size_t>(i)].get();
        const int32_t textColour = selected ? kSelectedRow : bag ? kSecondText : kOtherRow;
        const int32_t cellColour = selected ? kSelectedCell : bag ? kSecondCell : kOtherCell;
        paintItemRow(g, *this, it, {contentX, y, contentWidth, h}, selected, textColour, cellColour, kBagStyle, false);
    }
    paintScrollArrows(g);
}

void GamePanel::paintBoxList(GraphicsContext& g) {
    beginList(g);
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const int32_t h = rowHeight - 1;
    // A null entry keeps its place as an empty row, so the row number stays equal to the index in
    // boxItems.
    for (size_t i = 0; i < hero->boxItems.size(); ++i) {
        const int32_t row = static_cast<int32_t>(i);
        const int32_t y = contentY + row * rowHeight;
        if (!rowVisible(y)) continue;
        const bool selected = row == selectedRow;
        paintItemRow(g, *this, hero->boxItems[i].get(), {contentX, y, contentWidth, h}, selected,
                     selected ? kSelectedRow : kOtherRow, selected ? kSelectedCell : kOtherCell, kBoxStyle, false);
    }
    paintScrollArrows(g);
}

// With n items there are n + 1 rows; index n is the upgrade button. Without items the info lines
// take the place of the list.
void GamePanel::paintCombineList(GraphicsContext& g) {
    beginList(g);
    const int32_t x = contentX, w = contentWidth, h = rowHeight - 1;
    const int32_t n = combineItems.size();
    if (n == 0) {
        if (combineInfoLines) {
            const int32_t lines = static_cast<int32_t>(combineInfoLines->size());
            // Lines are 14 apart, so the block goes up by 7 per line: three lines in an area from
            // 80 with height 224 start at 80 + 112 - 21 + 5 = 176, then 190 and 204.
            for (int32_t i = 0; i < lines; ++i)
                text(g, BitmapFont::boldBrown, (*combineInfoLines)[static_cast<size_t>(i)], x + w / 2,
                     contentY + contentHeight / 2 - lines * 7 + 5 + 14 * i, BitmapFont::CENTER);
        }
        endListUnscrolled(g);
        return;
    }
    for (int32_t i = 0; i <= n; ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (!rowVisible(y)) continue;
        const bool selected = i == selectedRow;
        if (i < n) {
            paintItemRow(g, *this, combineItems.elementAt(i).get(), {x, y, w, h}, selected,
                         selected ? kSelectedRow : kOtherRow, selected ? kSelectedCell : kOtherCell, kCombineStyle,
                         true);
            continue;
        }
        if (!GameCanvas::isTouch && selected) fill(g, kSelectedRow, x, y, w, rowHeight + 1);
        // With keys, selecting the row is enough to show the button pressed; on touch
        // combineButtonPressed must be 1 as well.
        const bool pressed = selected && (combineButtonPressed == 1 || !GameCanvas::isTouch);
        g.drawImage(pressed ? WorldScreen::imgButtonLFocus : WorldScreen::imgButtonL, x + w / 2, y + h / 2 + 1,
                    kCentred);
        text(g, pressed ? BitmapFont::boldGreen2 : BitmapFont::boldBrown, UiText::upgrade, x + w / 2, y + h / 2 - 4,
             BitmapFont::CENTER);
    }
    paintScrollArrows(g);
}

// Worn items come first, so a row from worn onwards is skill i - worn. Without a pet the row count
// is 0.
void GamePanel::paintPetList(GraphicsContext& g) {
    beginList(g);
    const std::shared_ptr<Char> pet = Char::getStaticChar();
    const int32_t x = contentX, w = contentWidth, h = rowHeight - 1;
    const int32_t worn = pet ? static_cast<int32_t>(pet->bodyItems.size()) : 0;
    const int32_t rows = pet ? worn + pet->skills.size() : 0;
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (!rowVisible(y)) continue;
        const bool selected = i == selectedRow;
        if (i < worn) {
            paintItemRow(g, *this, pet->bodyItems[static_cast<size_t>(i)].get(), {x, y, w, h}, selected,
                         selected ? kSelectedRow : kOtherRow, selected ? kSelectedCell : kOtherCell, kPetStyle, false);
            continue;
        }
        fill(g, selected ? kSelectedRow : kSecondText, x + 36, y, w - 36, h);
        fill(g, selected ? kSelectedCell : kSecondCell, x, y, 34, h);
        const std::shared_ptr<IconRecord> r = pet->skills.elementAt(i - worn);
        // The backgrounds are already drawn, so a null record leaves a blank row and the rows
        // below keep their index.
        if (!r) continue;
        g.drawImage(WorldScreen::imgSkillSlot, x + 17, y + h / 2, kCentred);
        // A record with a template shows name and level; one without shows its moreInfo text and
        // an image from effect 98.
        if (r->template_) {
            text(g, BitmapFont::regularBlue, r->template_->name, x + 41, y + 1, BitmapFont::LEFT);
            text(g, BitmapFont::regularGreen2, UiText::level2 + ": " + std::to_string(r->point), x + 41, y + 11,
                 BitmapFont::LEFT);
            icon(g, r->template_->iconId, x + 17, y + h / 2, kCentred);
            continue;
        }
        text(g, BitmapFont::regularGreen2, r->moreInfo, x + 41, y + 5, BitmapFont::LEFT);
        // A definition the tables have not filled yet draws no icon.
        const auto& defs = WorldScreen::effectDefs;
        if (defs.size() > kPetSkillEffect && defs[kPetSkillEffect] && !defs[kPetSkillEffect]->frames.empty() &&
            defs[kPetSkillEffect]->frames[0])
            icon(g, defs[kPetSkillEffect]->frames[0]->imageId, x + 17, y + h / 2, kCentred);
    }
    paintScrollArrows(g);
}

void GamePanel::paintPetCommands(GraphicsContext& g) {
    beginList(g);
    paintLabelRows(g, petCommands);
    paintScrollArrows(g);
}

void GamePanel::paintInfoList(GraphicsContext& g) {
    beginList(g);
    const int32_t h = rowHeight - 1;
    for (size_t i = 0; i < infoLines.size(); ++i) {
        const int32_t row = static_cast<int32_t>(i);
        const int32_t y = contentY + row * rowHeight;
        if (!rowVisible(y)) continue;
        fill(g, row == selectedRow ? kSelectedRow : kOtherRow, contentX, y, contentWidth, h);
        text(g, BitmapFont::boldBlue, infoLines[i], 5, y + 1, BitmapFont::LEFT);
        // Rows beyond the end of infoDetails go without a second line.
        if (i < infoDetails.size()) text(g, BitmapFont::regularGrey, infoDetails[i], 5, y + 11, BitmapFont::LEFT);
    }
    paintScrollArrows(g);
}

void GamePanel::paintEnemies(GraphicsContext& g) {
    beginList(g);
    const int32_t x = contentX, w = contentWidth, h = rowHeight - 1;
    if (rowCount == 0) {
        const int32_t lh = BitmapFont::regular ? BitmapFont::regular->getHeight() : 0;
        text(g, BitmapFont::regularGreen2, UiText::noEnemy, x + w / 2, contentY + contentHeight / 2 - lh / 2,
             BitmapFont::CENTER);
        endListUnscrolled(g);
        return;
    }
    // Two limits, because rowCount is kept apart from type16Rows. Rows outside the window are left
    // to the clip.
    for (int32_t i = 0; i < rowCount && i < type16Rows.size(); ++i) {
        const int32_t y = contentY + i * rowHeight;
        const bool selected = i == selectedRow;
        fill(g, selected ? kSelectedRow : kOtherRow, x + 24, y, w - 24, h);
        fill(g, selected ? kSelectedCell : kOtherCell, x, y, 24, h);
        const std::shared_ptr<TextPopup> e = type16Rows.elementAt(i);
        if (!e || !e->speaker) continue;
        if (SysUtil::distributor != 7) paintHeadIcon(g, e->speaker->head, x, y + 3, 0);
        // Sets the list's clip again before the text, whether or not a head icon was painted.
        resetListClip(g);
        const bool on = e->isConnected;
        text(g, on ? BitmapFont::boldGreen : BitmapFont::regularGrey, e->speaker->name, x + 29, y, BitmapFont::LEFT);
        text(g, on ? BitmapFont::regularBlue : BitmapFont::regularGrey, e->text, x + 29, y + 11, BitmapFont::LEFT);
    }
    paintScrollArrows(g);
}

// Side 1 is the hero's offer, side 0 the partner's. rowCount covers the items and three more rows:
// with two items it is 5, rows 0 and 1 being items, 2 the money, 3 the lock row and 4 the closing
// row.
void GamePanel::paintTradeSide(GraphicsContext& g, int32_t side) {
    beginList(g);
    const int32_t x = contentX, w = contentWidth, h = rowHeight - 1;
    const Vector<std::shared_ptr<ItemInstance>>& items = side == 1 ? tradeGiveItems : tradeReceiveItems;
    const int32_t money = side == 1 ? tradeMoneyGive : tradeMoneyReceive;
    const auto buttonRow = [&](int32_t y, bool selected, const std::string& caption, const std::string& line) {
        g.drawImage(selected ? WorldScreen::imgButtonLFocus2 : WorldScreen::imgButtonL2, x + w - 5, y + 2, kTopRight);
        text(g, selected ? BitmapFont::boldGreen2 : BitmapFont::boldBrown, caption, x + w - 22, y + 7,
             BitmapFont::CENTER);
        text(g, BitmapFont::regularGrey, line, x + 5, y + h / 2 - 4, BitmapFont::LEFT);
    };
    for (int32_t a = 0; a < rowCount; ++a) {
        const int32_t y = contentY + a * rowHeight;
        if (!rowVisible(y)) continue;
        const bool selected = a == selectedRow;
        const int32_t cy = y + h / 2 - 4;
        const int32_t textColour = tradeLocked ? kLockedTrade : selected ? kSelectedRow : kOtherRow;
        // elementAt(a) stays in range as long as rowCount is the number of items plus three, so a
        // change to the items calls for a new rowCount.
        if (a < rowCount - 3) {
            const int32_t cell = tradeLocked ? kLockedTrade : selected ? kSelectedCell : kOtherCell;
            paintItemRow(g, *this, items.elementAt(a).get(), {x, y, w, h}, selected, textColour, cell, kTradeStyle,
                         false);
        } else if (a == rowCount - 3) {
            fill(g, textColour, x + 36, y, w - 36, h);
            fill(g, tradeLocked ? kLockedTrade : selected ? kMoneyCellSelected : kOtherCell, x, y, 34, h);
            g.drawImage(imgMoney, x + 17, y + h / 2, kCentred);
            text(g, BitmapFont::regularGreen, UiText::transactionAmount, x + 41, y, BitmapFont::LEFT);
            text(g, BitmapFont::regularGreen2, FormatUtil::formatMoney(money) + " " + UiText::gold, x + 41, y + 11,
                 BitmapFont::LEFT);
        } else if (a == rowCount - 2) {
            // The partner's side has no button, just the state of the partner's lock.
            if (side == 0) {
                text(g, BitmapFont::boldBrown,
                     tradeOtherLocked ? UiText::transactionIsLocked : UiText::transactionIsNotLocked, x + w / 2, cy,
                     BitmapFont::CENTER);
                continue;
            }
            fill(g, kOtherRow, x, y, w, h);
            // Once the trade is done, neither lock nor cancel is offered.
            if (tradeDone) continue;
            if (tradeLocked) buttonRow(y, selected, UiText::cancel, UiText::you + UiText::lockedTransaction);
            else buttonRow(y, selected, UiText::lock, UiText::you + UiText::didntLockTransaction);
        } else if (side == 1) {
            fill(g, kOtherRow, x, y, w, h);
            // Done is offered when both sides are locked. On side 0 the last row draws nothing.
            if (tradeLocked && tradeOtherLocked) {
                buttonRow(y, selected, UiText::done, UiText::opponent + UiText::lockedTransaction);
            } else {
                // Both locked was handled above, so the locked text here means the opponent has
                // locked and the hero has not.
                const std::string& state =
                    !tradeLocked && tradeOtherLocked ? UiText::lockedTransaction : UiText::didntLockTransaction;
                text(g, BitmapFont::regularGrey, UiText::opponent + state, x + w / 2, cy, BitmapFont::CENTER);
            }
        }
    }
    paintScrollArrows(g);
}

// shopMode 2 selects the paged shop, which adds pull hints, long prices and sale states to the
// shared rows. The hints and the text for an empty list are drawn before the scroll translation,
// so they stay in place and the early returns have nothing to undo.
void GamePanel::paintShopList(GraphicsContext& g) {
    const bool paged = shopMode == 2;
    // In the plain shop without a second panel the last tab is the hero's bag: with three labels,
    // tab 2.
    if (type == 1 && static_cast<size_t>(currentTab) + 1 == tabLabels.size() && !GameCanvas::panel2 && !paged) {
        paintBagList(g);
        return;
    }
    const int32_t x = contentX, w = contentWidth, h = rowHeight - 1;
    const bool second = this == GameCanvas::panel2.get();
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const auto tabList = [&](int32_t tab) -> const std::vector<std::shared_ptr<ItemInstance>>* {
        // An index outside shopItems gives null, which is treated below as nothing to buy.
        if (tab < 0 || static_cast<size_t>(tab) >= hero->shopItems.size()) return nullptr;
        return &hero->shopItems[static_cast<size_t>(tab)];
    };
    const auto emptyText = [&] {
        text(g, BitmapFont::regularGrey, UiText::noItemsToBuy, x + w / 2, contentY + contentHeight / 2 - 10,
             BitmapFont::CENTER);
    };
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    if (paged && isMain(this)) {
        if (currentTab <= 3 && GameCanvas::isTouch) {
            // A negative scrollY is a pull beyond the top: -1 to -50 shows the hint, -51 and less
            // the wait icon. The lower end mirrors this above scrollLimitY.
            if (scrollY < -50) {
                GameCanvas::paintWaitIcon(x + w / 2, contentY + 30, g);
            } else if (scrollY < 0) {
                text(g, BitmapFont::regularGrey, UiText::holdDownToGet, x + w / 2, contentY + 15, BitmapFont::CENTER);
            } else if (scrollLimitY >= 0) {
                if (scrollY > scrollLimitY + 50)
                    GameCanvas::paintWaitIcon(x + w / 2, contentY + contentHeight - 30, g);
                else if (scrollY > scrollLimitY)
                    text(g, BitmapFont::regularGrey, UiText::holdUpToGet, x + w / 2, contentY + contentHeight - 25,
                         BitmapFont::CENTER);
            }
        }
        const auto* own = tabList(currentTab);
        // Type 17 is exempt because it shows list 4, not the list of its own tab.
        if ((!own || own->empty()) && type != 17) return emptyText();
    }
    const std::vector<std::shared_ptr<ItemInstance>>* list = tabList(paged && (currentTab == 4 || type == 17) ? 4 : currentTab);
    if (!list || (paged && (currentTab == 4 || type == 17) && list->empty())) return emptyText();
    g.translate(0, -scrollY);
    const bool listed = paged && currentTab <= 3 && !second;   // the paged shop's own selling tabs
    for (size_t i = 0; i < list->size(); ++i) {
        const int32_t row = static_cast<int32_t>(i);
        const int32_t y = contentY + row * rowHeight;
        if (!rowVisible(y)) continue;
        const bool selected = row == selectedRow;
        fill(g, selected ? kSelectedRow : kOtherRow, x + 26, y, w - 26, h);
        fill(g, selected ? kSelectedCell : kOtherCell, x, y, 24, h);
        const ItemInstance* t = (*list)[i].get();
        if (!t || !t->template_) continue;
        text(g, t->newMark && listed ? BitmapFont::boldGreen : BitmapFont::regularGreen2,
             t->template_->name + upgradeText(*t), x + 31, y + 1, BitmapFont::LEFT);
        // Shows option 0 alone, blank if it is a hidden one. In the paged shop, items with a
        // buyType above 1 go without it.
        if (t->options && !t->options->empty() && (!paged || t->buyType <= 1)) {
            const std::shared_ptr<ItemOption>& o = (*t->options)[0];
            text(g, optionFont(*t), o && !hiddenOption(*o) ? optionText(*o) : std::string(), x + 31, y + 11,
                 BitmapFont::LEFT);
        }
        if (t->otherPrice >= 1) {
            icon(g, t->otherPriceIcon, x + w - 7, y + 9, kCentred);
            text(g, BitmapFont::boldBlue, GameMath::formatMoney(t->otherPrice), x + w - 15, y + 1, BitmapFont::RIGHT);
        }
        if (t->goldPrice != 0 || t->gemPrice != 0) {
            const auto price = [&](const std::shared_ptr<Image>& img, const std::shared_ptr<BitmapFont>& font,
                                   const std::string& value) {
                g.drawImage(img, x + w - 7, y + 7, kCentred);
                text(g, font, value, x + w - 15, y + 1, BitmapFont::RIGHT);
            };
            // The plain shop prints short prices, and just for items with longPrice 0; the selling
            // tabs of the paged shop print long ones. Its tab 4 and second panel get their price
            // with the sale state below.
            if (!paged && t->longPrice == 0) {
                if (t->goldPrice >= 1) price(imgMoney, BitmapFont::boldYellow, GameMath::formatMoney(t->goldPrice));
                if (t->gemPrice >= 1) price(imgDiamond, BitmapFont::boldGreen, GameMath::formatMoney(t->gemPrice));
            } else if (listed) {
                if (t->goldPrice > 0) price(imgMoney, BitmapFont::boldYellow, GameMath::formatMoneyLong(t->goldPrice));
                if (t->gemPrice > 0) price(imgDiamond, BitmapFont::boldGreen, GameMath::formatMoneyLong(t->gemPrice));
            }
        }
        icon(g, t->template_->iconId, t->quantity < 2 ? x + 12 : x + 4, y + h / 2, kCentred);
        if (t->quantity > 1)
            text(g, BitmapFont::regularYellow, "x" + std::to_string(t->quantity), x + 9, y + 6, BitmapFont::LEFT);
        // Blinks: the mark shows on ticks 6 to 9 of each ten.
        if (t->isNew && GameCanvas::gameTick % 10 > 5) g.drawImage(imgNew, x + 12, y + 19, kCentred);
        // The rest is the sale state, for the second panel or tab 4 of the paged shop. A buyType
        // other than 1 or 2 has none.
        if (!paged || !(second || currentTab == 4)) continue;
        int32_t py = y + 11;
        if (t->buyType == 2) {
            text(g, BitmapFont::boldBlue, UiText::sold, x + w - 5, y + 1, BitmapFont::RIGHT);
        } else if (t->buyType == 1) {
            text(g, BitmapFont::regularGreen, UiText::selling, x + w - 5, y + 1, BitmapFont::RIGHT);
            // Under the selling caption the gold price moves from y + 11 to y + 13.
            if (t->goldPrice != -1) py = y + 13;
        } else {
            continue;
        }
        // -1 means no price in that currency. Gold goes first, so the gem price appears when gold
        // is -1; a gold price of 0 is still printed.
        if (t->goldPrice != -1) {
            g.drawImage(imgMoney, x + w - 7, py + 6, kCentred);
            text(g, BitmapFont::boldYellow, GameMath::formatMoneyLong(t->goldPrice), x + w - 15, py, BitmapFont::RIGHT);
        } else if (t->gemPrice != -1) {
            g.drawImage(imgLockedGold, x + w - 7, py + 6, kCentred);
            text(g, BitmapFont::boldRed, GameMath::formatMoneyLong(t->gemPrice), x + w - 15, py, BitmapFont::RIGHT);
        }
    }
    paintScrollArrows(g);
}
