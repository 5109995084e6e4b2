// The main panel's own tabs after the bag: skills (base stats, the special row, class skills),
// the clan tab and the functions tab.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "device/FormatUtil.h"
#include "device/GameMath.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"

#include "panel/PanelPaint.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/EffectFrameSet.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/LabelLookup.h"
#include "world/objects/PanelTextEntry.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/TextPairRecord.h"
#include "world/objects/chars/Char.h"

namespace {

constexpr int32_t kCentred = GraphicsContext::HCENTER | GraphicsContext::VCENTER;
constexpr int32_t kSpecialRow = 0xFFD084, kSpecialRowSelected = 0xFFFB84;
constexpr int32_t kClanButton = 0xEFECE7;
// Rows 0 to 4 are stats, row 5 is the special row and skills start at row 6, so row 8 shows
// skills[2]. kStatRows also sizes the stats table below, so adding a stat means moving all three
// constants together.
constexpr int32_t kStatRows = 5, kSpecialRowIndex = 5, kFirstSkillRow = 6;
constexpr int32_t kCapsuleIcon = 7223;

using panelpaint::text;
using panelpaint::kSelectedRow;
using panelpaint::kOtherRow;
using panelpaint::kSelectedCell;
using panelpaint::kOtherCell;
using panelpaint::fill;
using panelpaint::icon;
// Returns a reference to the shared font pointer itself, so picking a font for a row copies
// nothing. A role outside the three known ones gets the brown font.
const std::shared_ptr<BitmapFont>& memberFont(int32_t role) {
    switch (role) {
        case LabelLookup::kLeader: return BitmapFont::boldRed;
        case LabelLookup::kCoLeader: return BitmapFont::boldGreen;
        case LabelLookup::kMember: return BitmapFont::boldGreen2;
        default: return BitmapFont::boldBrown;
    }
}

}  // namespace

// Builds each row from the hero's current data on every paint and stores nothing. The row number
// alone decides the kind of row: stat, special or class skill. Each kind ends with its own
// continue, so the skill code at the bottom can rely on i being at least kFirstSkillRow.
void GamePanel::paintSkillsTab(GraphicsContext& g) {
    beginList(g);
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // A hero without a class still needs a vector for the reference below to bind to. Being a
    // named static, it lets the conditional yield a reference; a temporary there would copy the
    // whole skill list on each paint.
    static const std::vector<std::shared_ptr<IconTemplate>> noSkills;
    const std::vector<std::shared_ptr<IconTemplate>>& skills = hero->charClass ? hero->charClass->skillTemplates : noSkills;
    // One pixel less than the row pitch, which leaves a thin gap between neighbouring rows.
    const int32_t x = contentX, w = contentWidth, h = rowHeight - 1;
    const int32_t rows = kFirstSkillRow + static_cast<int32_t>(skills.size());
    // Both text lines start 5 pixels inside the row background, which begins at x + 30, and sit 12
    // pixels apart, at y + 3 and y + 15.
    const auto lineOne = [&](const std::shared_ptr<BitmapFont>& font, const std::string& s, int32_t y) {
        text(g, font, s, x + 35, y + 3, BitmapFont::LEFT);
    };
    const auto lineTwo = [&](const std::string& s, int32_t y) {
        text(g, BitmapFont::regularGreen2, s, x + 35, y + 15, BitmapFont::LEFT);
    };
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t y = contentY + i * rowHeight;
        // Rows scrolled out of view are dropped before any string is formatted or any skill is
        // looked up.
        if (!rowVisible(y)) continue;
        const bool selected = i == selectedRow;
        // The background leaves the left 30 pixels free for the slot image, and the row's icon is
        // later drawn on top of that slot.
        if (i == kSpecialRowIndex) fill(g, selected ? kSpecialRowSelected : kSpecialRow, x + 30, y, w - 30, h);
        else fill(g, selected ? kSelectedRow : kOtherRow, x + 30, y, w - 30, h);
        g.drawImage(WorldScreen::imgSkillSlot, x, y, 0);

        if (i < kStatRows) {
            // The label only refers to the UiText string, while the value owns its text because
            // that is built on the spot. The table lives for one pass of the loop, so the
            // references need not outlast it.
            struct Stat {
                int32_t icon;
                const std::string& label;
                std::string value;
                int64_t cost;
                int32_t gain;
            };
            // The order of the entries is the order of the rows. Costs are widened to 64 bits
            // before the arithmetic: a defence of 21470 already gives 2,147,500,000, more than an
            // int32_t holds. Defence 3 costs 3 * 100000 + 500000 = 800000, and base HP 2000 costs
            // 3000.
            const Stat stats[kStatRows] = {
                {567, UiText::hp, FormatUtil::formatMoney(hero->baseHp), int64_t{hero->baseHp} + 1000, hero->hpStep},
                {569, UiText::ki, FormatUtil::formatMoney(hero->baseMp), int64_t{hero->baseMp} + 1000, hero->mpStep},
                {568, UiText::attack2, FormatUtil::formatMoney(hero->baseDamage), int64_t{hero->baseDamage} * 100,
                 hero->damageStep},
                {721, UiText::armor, FormatUtil::formatMoney(hero->baseDefense),
                 int64_t{hero->baseDefense} * 100000 + 500000, hero->armorStep},
                {719, UiText::critical, std::to_string(hero->baseCrit) + "%", criticalCost(hero->baseCrit),
                 hero->criticalStep},
            };
            const Stat& s = stats[i];
            icon(g, s.icon, x + 4, y + 4, 0);
            lineOne(BitmapFont::boldBlue, s.label + " " + UiText::base + ": " + s.value, y);
            lineTwo(FormatUtil::formatMoney(s.cost) + " " + UiText::potential + ": " + UiText::increase + " " +
                        std::to_string(s.gain),
                    y);
            continue;
        }
        if (i == kSpecialRowIndex) {
            // Without a special text the row keeps just its background and empty slot; the icon is
            // left out too.
            if (!specialText) continue;
            icon(g, specialIcon, x + 4, y + 4, 0);
            // The font is needed to measure the text for wrapping, so without it the row stops at
            // the icon.
            if (!BitmapFont::regular) continue;
            const std::vector<std::string> lines = BitmapFont::regular->splitToWidth(*specialText, 120);
            // Lines step down by 12 pixels from y + 3, so a third line starts at y + 27. Nothing
            // here limits the number of lines to the row's height.
            for (size_t j = 0; j < lines.size(); ++j)
                text(g, BitmapFont::regularGreen2, lines[j], x + 35, y + 3 + 12 * static_cast<int32_t>(j),
                     BitmapFont::LEFT);
            continue;
        }
        // The index is in range because rows was computed as kFirstSkillRow plus the number of
        // skills. A null template leaves a bare row.
        const IconTemplate* t = skills[static_cast<size_t>(i - kFirstSkillRow)].get();
        if (!t) continue;
        icon(g, t->iconId, x + 4, y + 4, 0);
        // The hero's own record of this skill, or null when there is none; that choice selects
        // between the "level" and the "need" wording below.
        const std::shared_ptr<IconRecord> r = hero->findIconRecord(*t);
        // Levels are stored from index 0, so asking with the points already held gives the record
        // of the next level: with 3 points, levels[3] describes level 4. Out of range gives null
        // and the caller then omits the second line. The raw pointer is owned by the template and
        // is used just within this pass.
        const auto requirement = [&](int32_t level) -> const IconRecord* {
            if (level < 0 || static_cast<size_t>(level) >= t->levels.size()) return nullptr;
            return t->levels[static_cast<size_t>(level)].get();
        };
        if (r) {
            lineOne(BitmapFont::boldBlue, t->name, y);
            text(g, BitmapFont::regularBlue, UiText::level2 + ": " + std::to_string(r->point), x + w - 5, y + 3,
                 BitmapFont::RIGHT);
            // Tested before the next level is looked up, so a finished skill says so instead of
            // quoting a price.
            if (r->point == t->maxPoint) {
                lineTwo(UiText::maximumLevelReached, y);
            } else if (const IconRecord* next = requirement(r->point)) {
                lineTwo(UiText::level2 + " " + std::to_string(r->point + 1) + " " + UiText::need + " " +
                            GameMath::formatMoneyLong(next->powerRequired) + " " + UiText::potential,
                        y);
            }
        } else {
            lineOne(BitmapFont::boldGreen, t->name, y);
            // No points yet, so the price shown is that of the first level, at index 0.
            if (const IconRecord* first = requirement(0))
                lineTwo(UiText::need2 + " " + GameMath::formatMoneyLong(first->powerRequired) + " " +
                            UiText::potentialPts,
                        y);
        }
    }
    paintScrollArrows(g);
}

// Paints from state prepared elsewhere: the three clanView flags choose the list and rowCount sets
// how many rows are visited. Since rowCount is not derived from the list being drawn, each list
// branch checks its element for null before using it.
void GamePanel::paintClanTab(GraphicsContext& g) {
    // The clip is set before the origin is shifted, so the window stays in place while the rows
    // scroll beneath it.
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(-slideX, -scrollY);
    const int32_t x = contentX, w = contentWidth, h = rowHeight - 1;
    // Two rows means the button row and the title row with no entries after them, so the free
    // middle of the tab carries the subtitle.
    if (rowCount == 2) {
        const int32_t lh = BitmapFont::regular ? BitmapFont::regular->getHeight() : 0;
        text(g, BitmapFont::regularGreen2, clanSubtitle, x + w / 2, contentY + contentHeight / 2 - lh / 2 + 24,
             BitmapFont::CENTER);
        // A clan whose sole member is the hero gets an extra hint. The block is centred by its
        // height and then lowered by 24: three lines start 18 above the middle, plus 24, which is
        // 6 below it.
        if (clanViewMessages && clanMembers && clanMembers->size() == 1) {
            const int32_t m = static_cast<int32_t>(UiText::areOnlyOneList.size());
            for (int32_t j = 0; j < m; ++j)
                text(g, BitmapFont::boldBrown, UiText::areOnlyOneList[static_cast<size_t>(j)], x + w / 2,
                     contentY + contentHeight / 2 - (m * 12) / 2 + 24 + 12 * j, BitmapFont::CENTER);
        }
    }
    const int32_t n = static_cast<int32_t>(clanButtonLabels.size());
    const int32_t tw = tabWidth;
    for (int32_t i = 0; i < rowCount; ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (!rowVisible(y)) continue;
        const bool selected = i == selectedRow;
        if (i == 0) {
            // Centres the whole strip of buttons: three buttons 50 wide start 75 pixels left of
            // the middle.
            const int32_t bx = x + w / 2 - (tw * n) / 2;
            for (int32_t j = 0; j < n; ++j) {
                const int32_t left = bx + j * tw;
                // clanSelectedButton is also used for the buttons inside message rows, so the row
                // has to be checked as well before a button here is lit.
                fill(g, j == clanSelectedButton && selectedRow == 0 ? kSelectedRow : kClanButton, left, y, tw - 1, 23);
                const Labels& label = clanButtonLabels[static_cast<size_t>(j)];
                // A label is a list of lines, stacked 11 pixels apart. Row 0 starts at contentY,
                // so that stands in for y.
                for (size_t k = 0; k < label.size(); ++k)
                    text(g, BitmapFont::regularGrey, label[k], left + tw / 2, contentY + 11 * static_cast<int32_t>(k),
                         BitmapFont::CENTER);
            }
            continue;
        }
        if (i == 1) {
            fill(g, selected ? kSelectedRow : kOtherRow, x, y, w, h);
            if (!clanTitle.empty()) text(g, BitmapFont::boldBrown, clanTitle, x + w / 2, y + 6, BitmapFont::CENTER);
            continue;
        }
        // Entry index within the current list; the same offset of two is undone in the fire
        // methods when they look up the chosen entry.
        const int32_t e = i - 2;
        // Gives the emblem or head its own 24-pixel cell beside the text background. Message rows
        // do not use it and fill the full width.
        const auto twoFills = [&] {
            fill(g, selected ? kSelectedRow : kOtherRow, x + 24, y, w - 24, h);
            fill(g, selected ? kSelectedCell : kOtherCell, x, y, 24, h);
        };
        if (clanViewList && !clanList.empty()) {
            twoFills();
            const InfoRecord* c = static_cast<size_t>(e) < clanList.size() ? clanList[static_cast<size_t>(e)].get() : nullptr;
            if (!c) continue;
            if (const std::shared_ptr<EffectFrameSet> rec = EffectFrameSet::getTemplate(c->emblemId)) {
                // A registered emblem may still have no frames, so a missing list and an empty one
                // both leave the cell blank.
                if (rec->frames && !rec->frames->empty()) icon(g, (*rec->frames)[0], x + 12, y + h / 2, kCentred);
            } else {
                // First sight of this emblem: a placeholder record, and the one request for its frames.
                auto placeholder = std::make_shared<EffectFrameSet>();
                // The id is set before the record is registered, because the lookup above goes by
                // that id. Once it is found there, later paints do not add the emblem again.
                placeholder->id = c->emblemId;
                EffectFrameSet::addTemplate(placeholder);
            }
            text(g, BitmapFont::boldGreen2, c->name, x + 29, y, BitmapFont::LEFT);
            // The slogan is cut off at x + w - 10 so that a long one cannot run to the row's edge.
            // The list clip has to come back before the member count, whose right edge lies at x +
            // w - 5, outside this narrower clip.
            g.setClip(x + 24, y, w - 34, h);
            text(g, BitmapFont::regularBlue, c->slogan, x + 29, y + 11, BitmapFont::LEFT);
            resetListClip(g);
            text(g, BitmapFont::regularGreen2, std::to_string(c->memberCount) + "/" + std::to_string(c->maxMembers),
                 x + w - 5, y, BitmapFont::RIGHT);
        } else if (clanViewMembers) {
            twoFills();
            // Another clan's members take precedence over the hero's own. getSelectedClanMember
            // makes the same choice, which keeps the painted row and the fired row in step.
            const auto& from = clanMembersOther ? clanMembersOther : clanMembers;
            const std::shared_ptr<LabelLookup> m = from ? from->elementAt(e) : nullptr;
            if (!m) continue;
            paintHeadIcon(g, m->headPart, x, y + 3, 0);
            // Puts the list clip back so the texts do not depend on what drawing the head left
            // behind.
            resetListClip(g);
            text(g, memberFont(m->role), m->name, x + 29, y, BitmapFont::LEFT);
            text(g, BitmapFont::regularBlue, UiText::power2 + ": " + m->power, x + 29, y + 11, BitmapFont::LEFT);
            icon(g, kCapsuleIcon, x + w - 7, y + 12, kCentred);
            // Right-aligned 8 pixels left of the icon's centre, so longer numbers grow away from
            // the icon.
            text(g, BitmapFont::regularBlue, std::to_string(m->clanCapsules), x + w - 15, y + 6, BitmapFont::RIGHT);
        } else if (clanViewMessages && PanelTextEntry::messages.size() > 0) {
            const std::shared_ptr<PanelTextEntry> p = PanelTextEntry::messages.elementAt(e);
            const bool buttons = p && p->actions;
            // A row with buttons is not highlighted as a whole; the highlight goes to one of its
            // buttons instead. A missing message gets a plain row.
            fill(g, selected && p && !buttons ? kSelectedRow : kOtherRow, x, y, w, h);
            if (!p) continue;
            p->paint(g, x, y);
            if (!buttons) continue;
            const std::vector<std::string>& captions = *p->actions;
            const int32_t b = static_cast<int32_t>(captions.size());
            for (int32_t j = 0; j < b; ++j) {
                // Buttons are 40 pixels apart and counted back from the right edge. Two of them
                // are centred at x + w - 62 and x + w - 22; the last one lands on x + w - 22 for
                // any count.
                const int32_t bx = x + w - b * 40 + 18 + 40 * j;
                const bool on = j == clanSelectedButton && selected;
                g.drawImage(on ? WorldScreen::imgButtonLFocus2 : WorldScreen::imgButtonL2, bx, y + h / 2, kCentred);
                text(g, on ? BitmapFont::boldGreen2 : BitmapFont::boldBrown, captions[static_cast<size_t>(j)], bx,
                     y + 6, BitmapFont::CENTER);
            }
        }
    }
    paintScrollArrows(g);
}

void GamePanel::paintFunctionsTab(GraphicsContext& g) {
    beginList(g);
    paintLabelRows(g, functionTabRows);
    // The notification row blinks "new" while a notice is unread.
    const bool unread = std::any_of(type23Rows.begin(), type23Rows.end(),
                                    [](const std::shared_ptr<TextPairRecord>& r) { return r && !r->isRead; });
    // The marker shows on ticks 11 to 19 of every 20. Both conditions sit in the loop test, so
    // nothing is scanned while the marker is hidden.
    for (size_t i = 0; unread && GameCanvas::gameTick % 20 > 10 && i < functionTabRows.size(); ++i) {
        const int32_t y = contentY + static_cast<int32_t>(i) * rowHeight;
        // The row is recognised by its caption, so it may stand anywhere in the list, but its text
        // must stay equal to UiText::notification.
        if (functionTabRows[i] == UiText::notification && rowVisible(y))
            g.drawImage(imgNew, contentX + 10, y + 10, kCentred);
    }
    paintScrollArrows(g);
}
