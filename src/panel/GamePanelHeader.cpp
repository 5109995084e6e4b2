// The header band over the tabs: an icon and a few lines about the hero, another character,
// the disciple, the clan, the shop, the box, the zone or the map.
#include <algorithm>
#include <string>

#include "device/FormatUtil.h"
#include "device/GameMath.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "panel/GamePanel.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/MarqueeText.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

// Fills one band, then picks an icon and a painter from the panel's type and current tab.
// paintHeader sets the clip and fills the band, draws the icon, then hands over to a painter; the
// clan painter draws its own icon. The painters read the hero, the other character, the shop lists
// and the map state anew on each call. Text heights are fixed screen offsets chosen to fit the 50
// pixel band. The vitality bar narrows the clip, so its callers must widen it again before they
// draw more.
constexpr int32_t kBandColor = 0x987B55;
constexpr int32_t kBandHeight = 50;
// Icons are placed by the middle of their lower edge, so a y of 50 makes icons of different
// heights stand on the bottom of the band.
constexpr int32_t kIconAnchor = GraphicsContext::HCENTER | GraphicsContext::BOTTOM;
constexpr int32_t kBadgeIcon = 5427, kBoxIcon = 526, kZoneIcon = 561, kCombineIcon = 1410;

using Font = std::shared_ptr<BitmapFont>;

// The font is tested first, as in the two helpers below: without it this line is skipped and the
// rest of the header still paints.
void yellow(GraphicsContext& g, const std::string& text, int32_t x, int32_t y) {
    if (BitmapFont::regularYellow) BitmapFont::regularYellow->drawString(g, text, x, y, BitmapFont::LEFT, BitmapFont::regularGrey);
}
void bold(GraphicsContext& g, const std::string& text, int32_t x, int32_t y) {
    if (BitmapFont::boldWhite) BitmapFont::boldWhite->drawString(g, text, x, y, BitmapFont::LEFT, BitmapFont::boldBrown);
}
void plain(GraphicsContext& g, const Font& font, const std::string& text, int32_t x, int32_t y, int32_t align) {
    if (font) font->drawString(g, text, x, y, align);
}

// The standing frame of the character's head part, as the lists and the world map draw it.
void headIcon(GraphicsContext& g, const Char& c, int32_t x, int32_t y) {
    GamePanel::paintHeadIcon(g, c.head, x, y, kIconAnchor, 0);
}

// A level the server's name list does not reach shows no level line rather than losing the panel's paint.
std::string levelText(const Char& c) {
    if (!c.isMe) return c.rankName;
    if (c.level < 0 || static_cast<size_t>(c.level) >= c.levelNames.size()) return "";
    return c.formatStatText();
}

// Turns an index from game state into a text, or nullptr when it is out of range: of three
// entries, 2 gives the last, while 3 and -1 give nullptr. The result points into the list, so use
// it before the list changes.
template <typename List>
const std::string* textAt(const List& list, int64_t i) {
    if (i < 0 || static_cast<size_t>(i) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(i)];
}

}  // namespace

// A branch that returns is finished; one that breaks ends at the hero's icon and character header
// below the switch, and so does a type without a case. The hero is dereferenced here, so he must
// exist before a panel is painted.
void GamePanel::paintHeader(GraphicsContext& g) {
    g.setClip(x + 1, y, width - 2, contentY - 2);
    g.setColor(kBandColor);
    g.fillRect(x, y, width - 2, kBandHeight);
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const int32_t ix = x + 25;
    // Tab 3 of type 0 is the clan when there are five main tabs and the account when there are
    // four. layoutCurrentTab splits the rows the same way.
    const bool fiveTabs = mainTabLabels.size() == 5;
    const bool lastTab = currentTab == static_cast<int32_t>(tabLabels.size()) - 1;
    switch (type) {
        case 0:
            // Returns before the hero's icon below, because paintClanHeader draws the icon itself
            // and it would be painted twice.
            if (currentTab == 3 && fiveTabs) return paintClanHeader(g);
            headIcon(g, *hero, ix, kBandHeight);
            if (currentTab == 0) return paintCharHeader(g, hero);
            if (currentTab == 1) return paintStatsHeader(g);
            if (currentTab == 2) return paintSkillsHeader(g);
            return paintAccountHeader(g);
        case 1:
            // paintShopHeader repeats this test for the last tab of a lone panel; change both
            // together, or the hero's icon would stand beside shop text. On other tabs a hero
            // without a focused character gets the text with no icon.
            if (lastTab && !GameCanvas::panel2) headIcon(g, *hero, ix, kBandHeight);
            else if (hero->npcFocus) SmallImageCache::drawIcon(g, hero->npcFocus->avatarIcon, ix, kBandHeight, 0, kIconAnchor);
            return paintShopHeader(g);
        case 2:
            if (currentTab == 0) {
                SmallImageCache::drawIcon(g, kBoxIcon, ix, kBandHeight, 0, kIconAnchor);
                return paintBoxHeader(g);
            }
            headIcon(g, *hero, ix, kBandHeight);
            return paintStatsHeader(g);
        case 3:
            SmallImageCache::drawIcon(g, kZoneIcon, ix, kBandHeight, 0, kIconAnchor);
            return paintZoneHeader(g);
        case 4:
        case 14:
            headIcon(g, *hero, ix, kBandHeight);
            return paintMapHeader(g);
        case 5:
        case 6: return;
        case 10:
            if (!otherChar) return;
            headIcon(g, *otherChar, ix, kBandHeight);
            return paintCharHeader(g, otherChar);
        case 12:
            if (currentTab == 0) {
                SmallImageCache::drawIcon(g, kCombineIcon, ix, kBandHeight, 0, kIconAnchor);
                return paintCombineHeader(g);
            }
            break;
        case 13:
            // In the main panel, tabs 0 and 1 show the trade steps. Its later tabs, and every tab
            // of a second panel, show the other character.
            if (currentTab < 2 && this == GameCanvas::panel.get()) {
                headIcon(g, *hero, ix, kBandHeight);
                return paintTradeHeader(g);
            }
            if (!otherChar) return;
            headIcon(g, *otherChar, ix, kBandHeight);
            return paintCharHeader(g, otherChar);
        case 19:
        case 20:
        case 22:
        case 26:
        case 27:
            headIcon(g, *hero, ix, kBandHeight);
            return paintAccountHeader(g);
        case 21: {
            if (currentTab == 2) {
                headIcon(g, *hero, ix, kBandHeight);
                return paintStatsHeader(g);
            }
            headIcon(g, *Char::getStaticChar(), ix, kBandHeight);
            if (currentTab == 1) return paintPetStatusHeader(g);
            return paintPetHeader(g);
        }
        default: break;
    }
    headIcon(g, *hero, ix, kBandHeight);
    paintCharHeader(g, hero);
}

// Draws the empty bar in full, then the filled one through a clip cut to the current share.
// maxVitality is the divisor and must be above 0, which both callers test. The narrow clip is
// still set on return, so the caller has to replace it.
void GamePanel::paintVitalityBar(GraphicsContext& g, const Char& c, int32_t bx, int32_t by) {
    g.drawImage(WorldScreen::imgMpLost, bx, by, 0);
    // 64 bits, and within the bar: the server's values may be anything.
    const int64_t full = GraphicsContext::getImageWidth(WorldScreen::imgMpBar);
    // Multiplying first keeps the fraction: 30 of 120 on an 80 pixel bar gives 2400 / 120 = 20
    // pixels, while 30 / 120 alone would be 0. Values under 0 or over the maximum give an empty or
    // a full bar.
    const int64_t w = std::clamp<int64_t>(int64_t{c.vitality} * full / c.maxVitality, 0, full);
    g.setClip(bx, by, static_cast<int32_t>(w), 20);
    g.drawImage(WorldScreen::imgMpBar, bx, by, 0);
}

void GamePanel::paintCharHeader(GraphicsContext& g, const std::shared_ptr<Char>& c) {
    if (!c) return;
    if (WorldScreen::nameBadge == 1) {
        bold(g, "       " + c->name, x + 60, 4);
        SmallImageCache::drawIcon(g, kBadgeIcon, x + 55, 4, 0, 0);
    } else {
        bold(g, c->name, x + 60, 4);
    }
    if (c->maxVitality > 0) {
        yellow(g, UiText::vitality, x + 60, 16);
        paintVitalityBar(g, *c, x + 95, 19);
    }
    // Replaces the bar's narrow clip, which would otherwise cut off the level and power lines. The
    // new clip is the whole screen, not the band.
    g.setClip(0, 0, GameCanvas::width, GameCanvas::height);
    if (c->exp >= 1) yellow(g, levelText(*c), x + 60, 27);
    yellow(g, UiText::power2 + ": " + FormatUtil::formatMoney(c->exp), x + 60, 38);
}

void GamePanel::paintStatsHeader(GraphicsContext& g) {
    const std::shared_ptr<Char> h = Char::getMyChar();
    const int32_t lx = x + 60;
    yellow(g, UiText::hp + ": " + std::to_string(h->hp) + " / " + std::to_string(h->maxHp), lx, 2);
    yellow(g, UiText::ki + ": " + std::to_string(h->mp) + " / " + std::to_string(h->maxMp), lx, 14);
    yellow(g, UiText::attack2 + ": " + std::to_string(h->damage), lx, 26);
    yellow(g,
           UiText::armor + ": " + std::to_string(h->defense) + ", " + UiText::critical + ": " +
               std::to_string(h->critPercent) + "%",
           lx, 38);
}

void GamePanel::paintSkillsHeader(GraphicsContext& g) {
    const std::shared_ptr<Char> h = Char::getMyChar();
    const int32_t xc = x + (width - 50) / 2 + 45;
    // Shakes the two lower lines by one pixel late in each cycle of 20 ticks. Ticks 0 to 10 give
    // 0; then 11, 14, 15, 18 and 19 give 1, for example 14 % 4 = 2 and 2 / 2 = 1.
    const int32_t b = GameCanvas::gameTick % 20 < 11 ? 0 : (GameCanvas::gameTick % 4) / 2;
    plain(g, BitmapFont::regularWhite, "Top " + std::to_string(h->topRank), xc, 2, BitmapFont::CENTER);
    plain(g, BitmapFont::regularYellow, UiText::potentialPoints, xc, 14, BitmapFont::CENTER);
    plain(g, BitmapFont::regularWhite, FormatUtil::formatMoney(h->potentialPoints), xc + b, 26, BitmapFont::CENTER);
    plain(g, BitmapFont::regularYellow, UiText::activePoint + ": " + FormatUtil::formatMoney(h->valueE0), xc + b, 38,
          BitmapFont::CENTER);
}

void GamePanel::paintClanHeader(GraphicsContext& g) {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (!hero->clan) {
        headIcon(g, *hero, 25, 50);
        plain(g, BitmapFont::boldWhite, UiText::notJointClan, (contentWidth - 50) / 2 + 50, 20, BitmapFont::CENTER);
        return;
    }
    std::shared_ptr<InfoRecord> clan = hero->clan;
    // The member view can show a clan other than the hero's. clan is a local pointer, so aiming it
    // at selectedClan leaves the hero's own clan untouched; with nothing selected, his own is
    // shown.
    if (clanViewMembers) {
        if (selectedClan) clan = selectedClan;
        headIcon(g, *hero, 25, 51);
        bold(g, clan->name, 60, 4);
        yellow(g, UiText::member + ": " + std::to_string(clan->memberCount) + "/" + std::to_string(clan->maxMembers), 60,
               16);
        yellow(g, UiText::clanLeader + ": " + clan->leaderName, 60, 27);
    } else {
        headIcon(g, *hero, 25, 50);
        bold(g, clan->name, 60, 4);
        yellow(g, UiText::achievementPoint + ": " + clan->powerText, 60, 16);
        yellow(g, UiText::clansCapsule + ": " + std::to_string(clan->clanValue), 60, 27);
        yellow(g, UiText::level2 + ": " + std::to_string(clan->level), 60, 38);
    }
    MarqueeText::paint(g, clan->slogan, 60, 38, contentWidth - 70, rowHeight, BitmapFont::regularYellow);
}

void GamePanel::paintAccountHeader(GraphicsContext& g) {
    bold(g, UiText::lumora + " " + GameApp::version, 60, 4);
    yellow(g, UiText::character + ": " + Char::getMyChar()->name, 60, 16);
    const std::string* server = textAt(ServerListScreen::serverNames, ServerListScreen::selectedServer);
    yellow(g, UiText::accountServer + " " + (server ? *server : std::string()) + ":", 60, 27);
    std::string account;
    if (GameCanvas::loginScreen && GameCanvas::loginScreen->accountField)
        account = GameCanvas::loginScreen->accountField->text;
    yellow(g, account.empty() ? UiText::notRegisterYet : account, 60, 39);
}

// Ends in one of three ways: the hero's header, a greeting while no row is chosen, or the chosen
// item. Tab and row are checked against the lists before each lookup, since the selection may not
// match what the lists hold.
void GamePanel::paintShopHeader(GraphicsContext& g) {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const bool lastTab = currentTab == static_cast<int32_t>(tabLabels.size()) - 1;
    if (lastTab && !GameCanvas::panel2) return paintCharHeader(g, hero);
    // The page text; none outside the page lists.
    std::string pageText;
    // Both page lists must reach this tab before either is read. Pages count from 0, so page 0 of
    // 3 is shown as 1/3.
    const bool hasPage = currentTab >= 0 && static_cast<size_t>(currentTab) < shopPage.size() &&
                         static_cast<size_t>(currentTab) < shopPageCount.size();
    if (hasPage)
        pageText = UiText::page + " " + std::to_string(shopPage[static_cast<size_t>(currentTab)] + 1) + "/" +
                   std::to_string(shopPageCount[static_cast<size_t>(currentTab)]);
    if (selectedRow < 0) {
        const int32_t lx = x + 60;
        // Mode 2 starts the greeting higher, at 5 and 17 in place of 14 and 26, which leaves room
        // for the page line at 29.
        if (shopMode == 2) {
            plain(g, BitmapFont::regularWhite, UiText::hello, lx, 5, BitmapFont::LEFT);
            plain(g, BitmapFont::regularWhite, noticeText, lx, 17, BitmapFont::LEFT);
            if (hasPage) plain(g, BitmapFont::regularWhite, pageText, lx, 29, BitmapFont::LEFT);
        } else {
            plain(g, BitmapFont::regularWhite, UiText::hello, lx, 14, BitmapFont::LEFT);
            plain(g, BitmapFont::regularWhite, noticeText, lx, 26, BitmapFont::LEFT);
        }
        return;
    }
    const auto& lists = hero->shopItems;
    if (currentTab < 0 || static_cast<size_t>(currentTab) >= lists.size()) return;
    const auto& list = lists[static_cast<size_t>(currentTab)];
    // Negative rows have already returned above, so the cast cannot turn -1 into a huge index.
    if (static_cast<size_t>(selectedRow) >= list.size()) return;
    const std::shared_ptr<ItemInstance>& item = list[static_cast<size_t>(selectedRow)];
    if (!item || !item->template_) return;
    const int32_t lx = x + 55;
    if (this == GameCanvas::panel.get() && currentTab <= 3 && shopMode == 2 && hasPage)
        plain(g, BitmapFont::boldWhite, pageText, lx, 4, BitmapFont::LEFT);
    plain(g, BitmapFont::boldWhite, item->template_->name, lx, 24, BitmapFont::LEFT);
    const int64_t required = item->template_->powerRequired;
    // Reaching the exact amount is enough: with 1000 required, an exp of 1000 is green and 999 is
    // yellow.
    plain(g, hero->exp >= required ? BitmapFont::regularGreen : BitmapFont::regularYellow,
          UiText::powerRequired + " " + GameMath::formatMoney(required), lx, 35, BitmapFont::LEFT);
}

void GamePanel::paintBoxHeader(GraphicsContext& g) {
    plain(g, BitmapFont::boldWhite, UiText::chest, 60, 4, BitmapFont::LEFT);
    plain(g, BitmapFont::regularYellow,
          UiText::used + ": " + std::to_string(boxItemCount) + "/" +
              std::to_string(Char::getMyChar()->boxItems.size()) + " " + UiText::place,
          60, 16, BitmapFont::LEFT);
}

void GamePanel::paintZoneHeader(GraphicsContext& g) {
    bold(g, UiText::zone + " " + std::to_string(TileMap::zoneId), 60, 4);
    yellow(g, TileMap::mapName, 60, 16);
    // Lands on top of the zone icon, which shares this centre at 25. It depends on paintHeader
    // drawing the icon first.
    plain(g, BitmapFont::boldWhite, std::to_string(TileMap::zoneId), 25, 27, BitmapFont::CENTER);
}

void GamePanel::paintMapHeader(GraphicsContext& g) {
    if (const std::string* region = textAt(UiText::raceNameList, TileMap::planetId))
        plain(g, BitmapFont::boldWhite, *region, 60, 4, BitmapFont::LEFT);
    std::string mapLine = TileMap::mapName;
    // On these four maps the zone number doubles as a level: in zone 3 of map 136 the line is the
    // map name, the level word and 3. Elsewhere the name stands alone.
    if (TileMap::mapId >= 135 && TileMap::mapId <= 138) mapLine += " " + UiText::level + std::to_string(TileMap::zoneId);
    plain(g, BitmapFont::regularYellow, mapLine, 60, 16, BitmapFont::LEFT);
    plain(g, BitmapFont::boldWhite, UiText::questPlace + ": ", 60, 27, BitmapFont::LEFT);
    // The value is used as an index into the map names; one outside them, such as -1, shows the
    // general text instead.
    const std::string* taskMap = textAt(TileMap::mapNames, WorldScreen::getPlayerTableValueA());
    plain(g, BitmapFont::regularYellow, taskMap ? *taskMap : UiText::anyItem, 60, 38, BitmapFont::LEFT);
}

void GamePanel::paintCombineHeader(GraphicsContext& g) {
    if (!combineHintLines) return;
    const int32_t xc = x + (width - 50) / 2 + 45;
    // Lines start at 5, 19 and 33; a fourth would start at 47, just 3 pixels above the band's end.
    for (size_t i = 0; i < combineHintLines->size(); ++i)
        plain(g, BitmapFont::regularWhite, (*combineHintLines)[i], xc, 5 + 14 * static_cast<int32_t>(i), BitmapFont::CENTER);
}

void GamePanel::paintTradeHeader(GraphicsContext& g) {
    yellow(g, UiText::chooseItem, 60, 4);
    yellow(g, UiText::lockTransaction, 60, 16);
    yellow(g, UiText::waitOpponentToLock, 60, 27);
    yellow(g, UiText::pressDone, 60, 38);
}

// Heights are fixed, so a line that is left out leaves a gap and moves no other. The bar comes
// last because it narrows the clip.
void GamePanel::paintPetHeader(GraphicsContext& g) {
    const std::shared_ptr<Char> p = Char::getStaticChar();
    const int32_t lx = x + 60;
    yellow(g, UiText::power2 + ": " + FormatUtil::formatMoney(p->exp), lx, 4);
    if (p->exp >= 1) yellow(g, levelText(*p), lx, 16);
    if (p->damage > 0) yellow(g, UiText::attack2 + " :" + std::to_string(p->damage), lx, 27);
    if (p->maxVitality > 0) {
        yellow(g, UiText::vitality, lx, 38);
        paintVitalityBar(g, *p, x + 100, 41);
    }
    g.setClip(0, 0, GameCanvas::width, GameCanvas::height);
}

void GamePanel::paintPetStatusHeader(GraphicsContext& g) {
    const std::shared_ptr<Char> p = Char::getStaticChar();
    const int32_t lx = x + 60;
    bold(g, "HP: " + std::to_string(p->hp) + "/" + std::to_string(p->maxHp), lx, 4);
    bold(g, "MP: " + std::to_string(p->mp) + "/" + std::to_string(p->maxMp), lx, 16);
    yellow(g,
           UiText::critical + ": " + std::to_string(p->critPercent) + "   " + UiText::armor + ": " +
               std::to_string(p->defense),
           lx, 27);
    // A mode outside the commands shows the label alone.
    const std::string* mode = textAt(petCommands, p->discipleMode);
    yellow(g, UiText::status + " :" + (mode ? *mode : std::string()), lx, 38);
}
