// The panel's frame for one frame: frame, header, money bar, tabs or title, the list of the
// current type and tab, and the close button.
#include <string>

#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"
#include "panel/ListPanel.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "ui/SoftKeyBar.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/monsters/Monster.h"

namespace {

constexpr int32_t kTitleY = 59;
constexpr int32_t kDividerY = 78;
// The strip covers 52 to 77, just above the divider at 78. One-line labels stand at 59, two-line
// labels at 53 and 64.
constexpr int32_t kTabY = 52, kTabHeight = 25;
constexpr int32_t kLabelTopY = 53, kLabelBottomY = 64;
constexpr int32_t kDividerColor = 0xCE5E0C;
constexpr int32_t kMoneyBarColor = 0xB49F84;
constexpr int32_t kArrowW = 9, kArrowH = 6;

// Compares identity, not type, since both panels have type 13 in a trade.
bool isMain(const GamePanel* p) { return p == GameCanvas::panel.get(); }

}  // namespace

// Paints from back to front. The list methods change clip and translation themselves, so steps
// after paintList() cannot count on the origin set here.
void GamePanel::paint(GraphicsContext& g) {
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.translate(-slideX, 0);
    g.translate(x, y);
    // The main panel's state rules both panels: while it is not -1, the second draws nothing and
    // the main one draws the scene instead of its content.
    if (GameCanvas::panel && GameCanvas::panel->combineEffectState != -1) {
        if (isMain(this)) paintCombineScene(g);
        return;
    }
    SoftKeyBar::paintFrame(x, y, width, height, g);
    paintHeader(g);
    paintMoneyBar(g);
    paintTabStrip(g);
    paintList(g);
    // A list leaves its own clip behind, which would cut off what is painted outside the list
    // area.
    WorldScreen::resetClipTall(g);
    paintDetailPreview(g);
    if (slideX == slideTargetX && closeCommand) closeCommand->paint(g);
    // The list sub-panel over the rest.
    if (listPanel && listPanel->isShown) listPanel->paint(g);
}

// Type and tab must agree with the layout the opener ran, because rowCount and scrollLimitY
// describe one list at a time. A type without a case leaves the list area empty.
void GamePanel::paintList(GraphicsContext& g) {
    switch (type) {
        case 0:
            switch (currentTab) {
                case 0: paintTaskTab(g); break;
                case 1: paintBagList(g); break;
                case 2: paintSkillsTab(g); break;
                case 3:
                    if (mainTabLabels.size() == 4) paintFunctionsTab(g);
                    else if (mainTabLabels.size() == 5) paintClanTab(g);
                    break;
                case 4: paintFunctionsTab(g); break;
                default: break;
            }
            break;
        case 1:
        case 17: paintShopList(g); break;
        case 2:
            if (currentTab == 0) paintBoxList(g);
            else if (currentTab == 1) paintBagList(g);
            break;
        case 3: paintZones(g); break;
        case 4: paintWorldMap(g); break;
        case 7: paintBagList(g); break;
        case 8: paintMessages(g); break;
        case 9: paintRewards(g); break;
        case 10: paintCharMenu(g); break;
        case 11: paintFriends(g); break;
        case 12:
            if (currentTab == 0) paintCombineList(g);
            else if (currentTab == 1) paintBagList(g);
            break;
        case 13:
            if (currentTab == 0) {
                // The second panel's single tab has index 0 as well, so the panel itself decides
                // between bag and partner's offer.
                if (isMain(this)) paintBagList(g);
                else paintTradeSide(g, 0);
            } else if (currentTab == 1) {
                paintTradeSide(g, 1);
            } else if (currentTab == 2) {
                paintTradeSide(g, 0);
            }
            break;
        case 14: paintInfoList(g); break;
        case 15: paintRanking(g); break;
        case 16: paintEnemies(g); break;
        case 18: paintType18(g); break;
        case 19: paintOptions(g); break;
        case 20: paintSocial(g); break;
        case 21:
            if (currentTab == 0) paintPetList(g);
            else if (currentTab == 1) paintPetCommands(g);
            else if (currentTab == 2) paintBagList(g);
            break;
        case 23: paintType23(g); break;
        case 24: paintTextLines(g); break;
        case 25: paintType25(g); break;
        case 26: paintNotices(g); break;
        case 27: paintSettings(g); break;
        default: break;
    }
}

// With one tab both centres coincide: a 39-pixel tab starts 19 left of the middle and the title is
// put 19 further right. With no tab, tabStartX is already the middle and the title lands half a
// tab to the right, which is why openBox() gives the second panel one blank label.
void GamePanel::paintTitle(GraphicsContext& g, const std::string& title, bool onTab) {
    const int32_t cx = onTab ? tabStartX + tabWidth / 2 : contentX + contentWidth / 2;
    if (BitmapFont::boldBrown) BitmapFont::boldBrown->drawString(g, title, cx, kTitleY, BitmapFont::CENTER);
    g.setColor(kDividerColor);
    g.fillRect(x + 1, kDividerY, width - 2, 1);
}

// Views with a title return early and draw no strip. Types 2 and 12 do so when a second panel
// holds the rest of their content, type 13 when this is not the main panel.
void GamePanel::paintTabStrip(GraphicsContext& g) {
    const bool second = GameCanvas::panel2 != nullptr;
    switch (type) {
        case 13:
            if (!isMain(this)) return paintTitle(g, UiText::receiveItem, false);
            break;
        case 12:
            if (second) return paintTitle(g, UiText::upgrade, false);
            break;
        case 2:
            if (second) return paintTitle(g, UiText::chest, false);
            break;
        case 3: return paintTitle(g, UiText::selectZone, true);
        case 4: return paintTitle(g, UiText::map, true);
        case 7: return paintTitle(g, UiText::equipment, true);
        case 8: return paintTitle(g, UiText::message, true);
        case 9: return paintTitle(g, UiText::achievementQuest, false);
        case 10: return paintTitle(g, UiText::whatDoWantTo3, true);
        case 11: return paintTitle(g, UiText::friend_, false);
        case 14: return paintTitle(g, UiText::selectDestination, true);
        case 15: return paintTitle(g, type15Title, false);
        case 16: return paintTitle(g, UiText::enemy, false);
        case 17: return paintTitle(g, UiText::consign, true);
        case 18: return paintTitle(g, UiText::changeFlag, false);
        case 19: return paintTitle(g, UiText::option, false);
        case 20: return paintTitle(g, UiText::account, false);
        case 22: return paintTitle(g, UiText::autoFunction, false);
        case 23:
        case 24: return paintTitle(g, UiText::notification, false);
        case 26: return paintTitle(g, "Thông báo Server", false);
        case 27: return paintTitle(g, "Chức năng", false);
        default: break;
    }

    if (currentTab == 3 && mainTabLabels.size() != 4) g.translate(-slideX, 0);
    const int32_t tabs = static_cast<int32_t>(tabLabels.size());
    for (int32_t i = 0; i < tabs; ++i) {
        const int32_t tx = tabStartX + i * tabWidth;
        const int32_t cx = tx + tabWidth / 2;
        const bool selected = i == currentTab;
        PopupBox::paintFrame(g, tx, kTabY, tabWidth - 1, kTabHeight, selected ? 1 : 0, true);
        // Drawn after the frame and before the label, so the text stays on top.
        if (i == pointedTab) g.drawImage(MapItem::getFlareImage(), cx, 62, GraphicsContext::HCENTER | GraphicsContext::VCENTER);
        const std::shared_ptr<BitmapFont>& font = selected ? BitmapFont::regularGreen2 : BitmapFont::regularGrey;
        const Labels& label = tabLabels[static_cast<size_t>(i)];
        // A label may have no, one or two lines; an empty second line counts as one line and gets
        // the middle height.
        const std::string first = label.empty() ? std::string() : label[0];
        const std::string secondLine = label.size() > 1 ? label[1] : std::string();
        if (font) {
            if (secondLine.empty()) {
                font->drawString(g, first, cx, kTitleY, BitmapFont::CENTER);
            } else {
                font->drawString(g, first, cx, kLabelTopY, BitmapFont::CENTER);
                font->drawString(g, secondLine, cx, kLabelBottomY, BitmapFont::CENTER);
            }
        }
    }
    // With five tabs the clan tab has index 3, hence 3 * tabWidth plus half a tab: with tabStartX
    // 3 and tabWidth 34 the flare is centred at 122. It shows on one tick in four, which makes it
    // blink.
    if (type == 0 && tabs == 5 && WorldScreen::clanMessageAlert && GameCanvas::gameTick % 4 == 0)
        g.drawImage(MapItem::getFlareImage(), tabStartX + 3 * tabWidth + tabWidth / 2, 77,
                    GraphicsContext::HCENTER | GraphicsContext::BOTTOM);
    g.setColor(kDividerColor);
    g.fillRect(1, kDividerY, width - 2, 1);
}

void GamePanel::paintMoneyBar(GraphicsContext& g) {
    // The partner's offer goes without the hero's money, be it tab 2 of the main panel or the
    // second panel.
    if (type == 13 && (currentTab == 2 || !isMain(this))) return;
    // Opens the clip to the whole screen, so a narrower one set earlier cannot cut the bar.
    g.setClip(0, 0, GameCanvas::width, GameCanvas::height);
    g.setColor(kMoneyBarColor);
    g.fillRect(x + 1, height - 15, width - 2, 14);
    g.setColor(kDividerColor);
    g.fillRect(x + 1, height - 15, width - 2, 1);
    const std::shared_ptr<Char> hero = Char::getMyChar();
    constexpr int32_t centred = GraphicsContext::HCENTER | GraphicsContext::VCENTER;
    g.drawImage(imgMoney, x + 11, height - 7, centred);
    g.drawImage(imgDiamond, x + 90, height - 8, centred);
    g.drawImage(imgLockedGold, x + 140, height - 8, centred);
    // Without the font the bar and its icons still appear, just without amounts.
    if (!BitmapFont::regularYellow) return;
    const int32_t ty = height - 13;
    BitmapFont::regularYellow->drawString(g, std::to_string(hero->gold), x + 24, ty, BitmapFont::LEFT, BitmapFont::regularGrey);
    BitmapFont::regularYellow->drawString(g, std::to_string(hero->gems), x + 100, ty, BitmapFont::LEFT, BitmapFont::regularGrey);
    BitmapFont::regularYellow->drawString(g, std::to_string(hero->lockedGems), x + 150, ty, BitmapFont::LEFT,
                                          BitmapFont::regularGrey);
}

// Also ends a list: the lists leave their scroll offset in the translation, and the reset here
// removes it together with the slide offset. The arrows therefore keep fixed screen positions.
void GamePanel::paintScrollArrows(GraphicsContext& g) {
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    bool paged = false;
    // A tab without an entry in shopPageCount counts as unpaged.
    if (isMain(this) && shopMode == 2 && currentTab >= 0 && static_cast<size_t>(currentTab) < shopPageCount.size())
        paged = shopPageCount[static_cast<size_t>(currentTab)] >= 2;
    const int32_t ax = contentX + contentWidth - 12;
    // The upper arrow needs more than one 24-pixel row scrolled away: 24 shows none, 25 does. Two
    // or more shop pages bring up both arrows at any scroll position.
    if ((scrollY >= 25 && rowCount > 0) || paged)
        g.drawRegion(Monster::hpBarImage, 0, 0, kArrowW, kArrowH, GraphicsContext::TRANSFORM_FLIP_V, ax, contentY + 3, 0);
    if ((scrollY < scrollLimitY && rowCount > 0) || paged)
        g.drawRegion(Monster::hpBarImage, 0, 0, kArrowW, kArrowH, GraphicsContext::TRANSFORM_NONE, ax,
                     contentY + contentHeight - 8, 0);
}
