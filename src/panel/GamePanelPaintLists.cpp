// The list painters of the smaller panel types: zones, messages, rewards, the character menu,
// friends, the ranking, flags, the account list, notices and the per-tab text list.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "device/GameMath.h"
#include "device/SysUtil.h"
#include "device/TextEntryRecord.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"
#include "world/objects/SmallImageCache.h"

#include "panel/PanelPaint.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/TextPopup.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/TextPairRecord.h"
#include "world/objects/TextRecord.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

// Anchor sets for images: kCentred puts the image's middle on the given point, kTopRight its top
// right corner and kLeftBottom its bottom left corner.
constexpr int32_t kCentred = GraphicsContext::HCENTER | GraphicsContext::VCENTER;
constexpr int32_t kTopRight = GraphicsContext::RIGHT | GraphicsContext::TOP;
constexpr int32_t kLeftBottom = GraphicsContext::LEFT | GraphicsContext::BOTTOM;
// The window counts rows in steps of 24, while the painters that use it place rows by rowHeight.
// The window matches the visible rows as long as the two are equal.
constexpr int32_t kWindowRow = 24;   // the row window's fixed step

using panelpaint::text;
using panelpaint::kSelectedRow;
using panelpaint::kOtherRow;
using panelpaint::kSelectedCell;
using panelpaint::kOtherCell;
using panelpaint::fill;
// Gives 0 while the regular font is not loaded, so the text position can still be worked out.
int32_t regularHeight() { return BitmapFont::regular ? BitmapFont::regular->getHeight() : 0; }

// Bounds-checked lookup: an index past the end gives nullptr instead of undefined behaviour. The
// painters use it on parallel lists whose lengths may differ. The pointer refers into the vector,
// so it is valid only until the vector changes.
template <class T>
const T* at(const std::vector<T>& v, size_t i) {
    return i < v.size() ? &v[i] : nullptr;
}

// Backgrounds shared by the smaller lists.
struct RowPainter {
    // Both members are references, so a RowPainter is meant to live no longer than the paint call
    // that builds it.
    const GamePanel& p;
    GraphicsContext& g;
    // One band across the whole row. The height of rowHeight - 1 leaves a one-pixel line between
    // neighbouring rows.
    void plain(int32_t y, bool selected) const {
        fill(g, selected ? kSelectedRow : kOtherRow, p.contentX, y, p.contentWidth - 1, p.rowHeight - 1);
    }
    // Splits the row into a 24-pixel icon cell on the left and a text band over the rest, each
    // with its own selected colour.
    void withIcon(int32_t y, bool selected) const {
        fill(g, selected ? kSelectedRow : kOtherRow, p.contentX + 24, y, p.contentWidth - 24, p.rowHeight - 1);
        fill(g, selected ? kSelectedCell : kOtherCell, p.contentX, y, 24, p.rowHeight - 1);
    }
    // Centres the text in the content area. The plus24 shift moves it 24 pixels down for the
    // message list, whose first row stays on screen even when the list is empty.
    void emptyText(const std::string& s, bool plus24) const {
        text(g, BitmapFont::regularGreen2, s, p.contentX + p.contentWidth / 2,
             p.contentY + p.contentHeight / 2 - regularHeight() / 2 + (plus24 ? 24 : 0), BitmapFont::CENTER);
    }
    // Rows first .. end of the row window (types 15 and 25).
    std::pair<int32_t, int32_t> window() const {
        // A negative scrollY clamps to row 0, and a scroll past the end clamps to the last row.
        // With rowCount 0 both ends become 0, so the range is empty.
        const int32_t first = std::max(0, std::min(p.scrollY / kWindowRow, p.rowCount - 1));
        // The end is exclusive. With scrollY 100, contentHeight 120 and 30 rows, first is 100 / 24
        // = 4 and end is 220 / 24 + 1 = 10, so rows 4 to 9 are drawn. The second term keeps a full
        // screen of rows while scrollY is negative.
        const int32_t end = std::min(p.rowCount, std::max((p.scrollY + p.contentHeight) / kWindowRow + 1,
                                                          p.contentHeight / kWindowRow + 1));
        return {first, end};
    }
};

}  // namespace

// The zone lists run in parallel by index. zoneStates sets the number of rows, and a shorter
// companion list just drops its part of the row.
void GamePanel::paintZones(GraphicsContext& g) {
    // Each painter here starts with beginList and leaves through either paintScrollArrows or
    // endListUnscrolled. A new early return has to keep that pairing.
    beginList(g);
    const size_t zones = WorldScreen::zoneStates.size();
    for (size_t i = 0; i < zones; ++i) {
        const int32_t row = static_cast<int32_t>(i);
        const int32_t y = contentY + row * rowHeight;
        if (!rowVisible(y)) continue;
        const bool selected = row == selectedRow;
        // The band starts at 36 because the coloured state cell takes 34 pixels and a gap of 2
        // follows.
        fill(g, selected ? kSelectedRow : kOtherRow, contentX + 36, y, contentWidth - 36, rowHeight - 1);
        const int32_t state = WorldScreen::zoneStates[i];
        // A load the colours do not cover leaves the cell unfilled.
        if (state >= 0 && state < static_cast<int32_t>(rankColors.size()))
            fill(g, rankColors[static_cast<size_t>(state)], contentX, y, 34, rowHeight - 1);
        const int32_t* number = at(WorldScreen::zoneIds, i);
        // A number of -1 marks a row without one, and the player count is then left out too.
        if (number && *number != -1) {
            text(g, state == 1 ? BitmapFont::regularGrey : BitmapFont::regularYellow, std::to_string(*number),
                 contentX + 17, y + 6, BitmapFont::CENTER);
            const int32_t* players = at(WorldScreen::zonePlayers, i);
            const int32_t* most = at(WorldScreen::zoneMaxPlayers, i);
            if (players && most)
                text(g, BitmapFont::regularGreen2, std::to_string(*players) + "/" + std::to_string(*most),
                     contentX + 41, y + 6, BitmapFont::LEFT);
        }
        const std::string* top1 = at(WorldScreen::zoneTopNames, i);
        const int32_t* rank1 = at(WorldScreen::zoneTopRanks, i);
        // The first name needs both a non-empty text and a rank. The second is drawn on the lower
        // line only when the first is present.
        if (top1 && !top1->empty() && rank1) {
            text(g, BitmapFont::regularGrey, *top1 + "(Top " + std::to_string(*rank1) + ")",
                 contentX + contentWidth - 2, y + 1, BitmapFont::RIGHT);
            const std::string* top2 = at(WorldScreen::zoneTopNames2, i);
            const int32_t* rank2 = at(WorldScreen::zoneTopRanks2, i);
            if (top2 && rank2)
                text(g, BitmapFont::regularGrey, *top2 + "(Top " + std::to_string(*rank2) + ")",
                     contentX + contentWidth - 2, y + 11, BitmapFont::RIGHT);
        }
    }
    paintScrollArrows(g);
}

void GamePanel::paintMessages(GraphicsContext& g) {
    beginList(g);
    const RowPainter rp{*this, g};
    const int32_t h = rowHeight - 1;
    // Row 0 is the world chat switch, so an empty log still has a row above this text.
    if (logLines.size() == 0) rp.emptyText(UiText::noMessage, true);
    for (int32_t i = 0; i < rowCount; ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (i == 0) {
            const bool on = selectedRow == 0;
            // The switch row keeps the unselected colour even when selected. Its button image and
            // label font show the selection instead.
            fill(g, kOtherRow, contentX, y, contentWidth, h);
            g.drawImage(on ? WorldScreen::imgButtonLFocus2 : WorldScreen::imgButtonL2, contentX + contentWidth - 5,
                        y + 2, kTopRight);
            text(g, on ? BitmapFont::boldGreen2 : BitmapFont::boldBrown,
                 showWorldChat ? UiText::select2 : UiText::select3, contentX + contentWidth - 22, y + 7,
                 BitmapFont::CENTER);
            text(g, BitmapFont::regularGrey,
                 showWorldChat ? UiText::selectToDisableWorld : UiText::selectToEnableWorld, contentX + 5,
                 y + h / 2 - 4, BitmapFont::LEFT);
            continue;
        }
        rp.withIcon(y, i == selectedRow);
        // Row 0 is the switch, so row i shows log entry i - 1: row 1 shows entry 0.
        const std::shared_ptr<TextPopup> e = logLines.elementAt(i - 1);
        // The background is already drawn, so an entry without a speaker stays as an empty band
        // and the rows below keep their places.
        if (!e || !e->speaker) continue;
        paintHeadIcon(g, e->speaker->head, contentX, y + 3, 0);
        // Sets the list's clip again after the head icon, so that the name and message are drawn
        // under it.
        resetListClip(g);
        text(g, BitmapFont::boldGreen2, e->speaker->name, contentX + 29, y, BitmapFont::LEFT);
        // Fewer than three parts: the last one stands for the message.
        const std::vector<std::string> parts = GameMath::split(e->text, "|", 0);
        // The third part is the message: "a|b|hello" gives "hello", and "a|b" gives "b". An empty
        // result of the split gives an empty message. Parts after the third are not shown.
        const std::string message = parts.size() > 2 ? parts[2] : parts.empty() ? std::string() : parts.back();
        text(g, e->isPrivate ? BitmapFont::regularRed : BitmapFont::regularBlue, message, contentX + 29, y + 11,
             BitmapFont::LEFT);
    }
    paintScrollArrows(g);
}

// A row has three looks: unfinished shows the reward amount and the description in red, claimed is
// all green, and finished but unclaimed shows the amount with a receive label.
void GamePanel::paintRewards(GraphicsContext& g) {
    beginList(g);
    const RowPainter rp{*this, g};
    if (rowCount == 0) {
        rp.emptyText(UiText::dontHaveQuest, false);
        endListUnscrolled(g);
        return;
    }
    const std::vector<std::shared_ptr<TextEntryRecord>>& records = Char::getMyChar()->rewardList;
    // The loop indexes records by row without a bounds check, so no rows are drawn until rowCount
    // and the list agree.
    if (static_cast<int32_t>(records.size()) != rowCount) {
        endListUnscrolled(g);
        return;
    }
    const int32_t x0 = contentX + 5, right = contentX + contentWidth;
    for (int32_t i = 0; i < rowCount; ++i) {
        const int32_t y = contentY + i * rowHeight;
        const bool selected = i == selectedRow;
        const TextEntryRecord* r = records[static_cast<size_t>(i)].get();
        // Equal flags mean the row is either unfinished or already claimed, so there is nothing to
        // collect and selection lights the band. A row ready to collect stays unlit.
        const bool lit = r && selected && r->done == r->claimed;
        fill(g, lit ? kSelectedRow : kOtherRow, contentX, y, contentWidth, rowHeight - 1);
        if (!r) continue;
        const std::string amount = std::to_string(r->reward) + " " + UiText::ruby;
        if (!r->done) {
            text(g, BitmapFont::regular, r->title, x0, y, BitmapFont::LEFT);
            text(g, BitmapFont::regularGreen, amount, right - 5, y, BitmapFont::RIGHT);
            text(g, BitmapFont::regularRed, r->description, x0, y + 11, BitmapFont::LEFT);
        } else if (r->claimed) {
            text(g, BitmapFont::regularGreen, r->title, x0, y, BitmapFont::LEFT);
            text(g, BitmapFont::regularGreen, r->description, x0, y + 11, BitmapFont::LEFT);
        } else {
            text(g, BitmapFont::regular, r->title, x0, y, BitmapFont::LEFT);
            text(g, BitmapFont::regularBlue, UiText::completeReward + amount, x0, y + 11, BitmapFont::LEFT);
            // On a row ready to collect, selection shows as the label without its button image.
            if (!selected) g.drawImage(WorldScreen::imgButtonL2, right - 20, y + (rowHeight - 1) / 2, kCentred);
            text(g, BitmapFont::boldBrown, UiText::receive, right - 20, y + 6, BitmapFont::CENTER);
        }
    }
    paintScrollArrows(g);
}

void GamePanel::paintCharMenu(GraphicsContext& g) {
    beginList(g);
    const RowPainter rp{*this, g};
    const int32_t cx = contentX + contentWidth / 2;
    // The rows follow the command list itself, not rowCount.
    for (int32_t i = 0; i < charMenuCommands.size(); ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (!rowVisible(y)) continue;
        rp.plain(y, i == selectedRow);
        const std::shared_ptr<Command> c = charMenuCommands.elementAt(i);
        if (!c) continue;
        // A caption alone sits mid-row at y + 6. With a detail text, the two share the row at y +
        // 1 and y + 11.
        if (c->detail.empty()) {
            text(g, BitmapFont::boldBrown, c->caption, cx, y + 6, BitmapFont::CENTER);
        } else {
            text(g, BitmapFont::boldBrown, c->caption, cx, y + 1, BitmapFont::CENTER);
            text(g, BitmapFont::boldBrown, c->detail, cx, y + 11, BitmapFont::CENTER);
        }
    }
    paintScrollArrows(g);
}

void GamePanel::paintFriends(GraphicsContext& g) {
    beginList(g);
    const RowPainter rp{*this, g};
    if (rowCount == 0) {
        rp.emptyText(UiText::noFriend, false);
        endListUnscrolled(g);
        return;
    }
    // Bounded by both counts, so a rowCount that differs from the list's size cannot index past
    // its end.
    for (int32_t i = 0; i < rowCount && i < type11Rows.size(); ++i) {
        const int32_t y = contentY + i * rowHeight;
        rp.withIcon(y, i == selectedRow);
        const std::shared_ptr<TextPopup> e = type11Rows.elementAt(i);
        if (!e || !e->speaker) continue;
        // Distributor 7 gets no head icons. The cell background and the text indent stay, so the
        // layout does not change.
        if (SysUtil::distributor != 7) paintHeadIcon(g, e->speaker->head, contentX, y + 3, 0);
        resetListClip(g);
        const bool on = e->isConnected;
        text(g, on ? BitmapFont::boldGreen : BitmapFont::regularGrey, e->speaker->name, contentX + 29, y,
             BitmapFont::LEFT);
        text(g, on ? BitmapFont::regularBlue : BitmapFont::regularGrey, e->text, contentX + 29, y + 11,
             BitmapFont::LEFT);
    }
    paintScrollArrows(g);
}

void GamePanel::paintRanking(GraphicsContext& g) {
    beginList(g);
    if (rowCount == 0) {
        endListUnscrolled(g);
        return;
    }
    const RowPainter rp{*this, g};
    // Only rows inside the scroll window are visited, so a long ranking costs no more per frame
    // than a screenful.
    const auto [first, end] = rp.window();
    const int32_t heroId = Char::getMyChar()->charId;
    for (int32_t i = first; i < end; ++i) {
        const int32_t y = contentY + i * rowHeight;
        rp.withIcon(y, i == selectedRow);
        const std::shared_ptr<TextRecord> r = type15Rows.elementAt(i);
        if (!r) continue;
        paintHeadIcon(g, r->headPart, contentX, y + rowHeight - 2, kLeftBottom, kHeadOffsetX);
        resetListClip(g);
        // The player's own entry stands out in red, found by comparing ids rather than names.
        text(g, r->playerId == heroId ? BitmapFont::boldRed : BitmapFont::boldGreen, r->name, contentX + 29, y,
             BitmapFont::LEFT);
        // The info text shares the lower line with the rank: info is aligned to the right edge,
        // rank to the left.
        text(g, BitmapFont::regularBlue, r->info, contentX + contentWidth - 5, y + 11, BitmapFont::RIGHT);
        text(g, BitmapFont::regularGreen2, UiText::rank + ": " + std::to_string(r->rank), contentX + 29, y + 11,
             BitmapFont::LEFT);
    }
    paintScrollArrows(g);
}

void GamePanel::paintType18(GraphicsContext& g) {
    beginList(g);
    for (int32_t i = 0; i < type18Rows.size(); ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (!rowVisible(y)) continue;
        const bool selected = i == selectedRow;
        fill(g, selected ? kSelectedRow : kOtherRow, contentX + 26, y, contentWidth - 26, rowHeight - 1);
        fill(g, selected ? kSelectedCell : kOtherCell, contentX, y, 24, rowHeight - 1);
        const std::shared_ptr<ItemInstance> t = type18Rows.elementAt(i);
        if (!t || !t->template_) continue;
        text(g, BitmapFont::regularGreen2, t->template_->name, contentX + 31, y + 1, BitmapFont::LEFT);
        if (!t->options || t->options->empty()) continue;
        // Only the first option is looked at; further ones are not shown in this list.
        const std::shared_ptr<ItemOption>& o = (*t->options)[0];
        const int32_t id = o && o->optionTemplate ? o->optionTemplate->id : -1;
        // Options 102 and 107 give an empty line instead of their text. The test also makes sure
        // that o is set before getOptionText is called on it.
        const bool shown = o && o->optionTemplate && id != 102 && id != 107;
        text(g, BitmapFont::regularBlue, shown ? o->getOptionText() : std::string(), contentX + 31, y + 11,
             BitmapFont::LEFT);
        // A single item is centred in the 24-pixel cell at 12. A quantity of 2 or more moves the
        // icon 8 pixels to the left.
        SmallImageCache::drawIcon(g, t->template_->iconId, t->quantity < 2 ? contentX + 12 : contentX + 4,
                                  y + (rowHeight - 1) / 2, 0, kCentred);
    }
    paintScrollArrows(g);
}

void GamePanel::paintSocial(GraphicsContext& g) {
    beginList(g);
    // The rows come from the shared label painter; this method adds just the list frame around it.
    paintLabelRows(g, socialRows);
    paintScrollArrows(g);
}

void GamePanel::paintType23(GraphicsContext& g) {
    beginList(g);
    const RowPainter rp{*this, g};
    for (int32_t i = 0; i < type23Rows.size(); ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (!rowVisible(y)) continue;
        rp.plain(y, i == selectedRow);
        const std::shared_ptr<TextPairRecord> r = type23Rows.elementAt(i);
        if (!r) continue;
        text(g, BitmapFont::boldBrown, r->title, contentX + contentWidth / 2, y + 6, BitmapFont::CENTER);
        // Unread entries blink: the mark shows while the tick modulo 20 is 11 to 19 and is hidden
        // from 0 to 10.
        if (!r->isRead && GameCanvas::gameTick % 20 > 10) g.drawImage(imgNew, contentX + 10, y + 10, kCentred);
    }
    paintScrollArrows(g);
}

void GamePanel::paintTextLines(GraphicsContext& g) {
    beginList(g);
    for (size_t i = 0; i < type24Rows.size(); ++i) {
        // Lines are 15 pixels apart, independent of rowHeight, so the visibility test is done here
        // with the scroll taken off by hand.
        const int32_t line = contentY + 15 * static_cast<int32_t>(i);
        if (line - scrollY < contentY - rowHeight || line - scrollY > contentY + contentHeight) continue;
        text(g, BitmapFont::boldBrown, type24Rows[i], contentX + 5, line + 6, BitmapFont::LEFT);
    }
    paintScrollArrows(g);
}

void GamePanel::paintType25(GraphicsContext& g) {
    beginList(g);
    if (rowCount == 0) {
        endListUnscrolled(g);
        return;
    }
    const RowPainter rp{*this, g};
    // The pointers taken below refer into this character's lists, so the shared pointer keeps them
    // alive for the whole paint.
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // The tab and the row come from the server's lists: a miss draws the backgrounds only.
    const std::vector<std::string>* texts = at(hero->specTexts, static_cast<size_t>(std::max(currentTab, 0)));
    const std::vector<int16_t>* icons = at(hero->specIcons, static_cast<size_t>(std::max(currentTab, 0)));
    // A negative tab was looked up as 0 above. Clearing both pointers keeps tab 0's rows from
    // showing under it.
    if (currentTab < 0) texts = nullptr, icons = nullptr;
    const auto [first, end] = rp.window();
    for (int32_t i = first; i < end; ++i) {
        const int32_t y = contentY + i * rowHeight;
        rp.withIcon(y, i == selectedRow);
        // Icons and texts are looked up separately, so a row may have one without the other.
        const int16_t* id = icons ? at(*icons, static_cast<size_t>(i)) : nullptr;
        if (id) SmallImageCache::drawIcon(g, *id, contentX + 12, y + (rowHeight - 1) / 2, 0, kCentred);
        const std::string* s = texts ? at(*texts, static_cast<size_t>(i)) : nullptr;
        // The wrapping below calls the font directly, so the font must be loaded as well as the
        // text present.
        if (!s || !BitmapFont::regularGrey) continue;
        // Wraps the text to a width of 140. Line k is drawn at y + 1 + 11 * k, so the first two
        // lines sit at y + 1 and y + 12.
        const std::vector<std::string> lines = BitmapFont::regularGrey->splitToWidth(*s, 140);
        for (size_t k = 0; k < lines.size(); ++k)
            text(g, BitmapFont::regularGrey, lines[k], contentX + 29, y + 1 + 11 * static_cast<int32_t>(k),
                 BitmapFont::LEFT);
    }
    paintScrollArrows(g);
}
