// What a fired row of an item list or of the skills tab opens: a command menu below the row
// with the item's description above it, or, on the potential rows, a question or a message.
#include <limits>
#include <string>
#include <vector>

#include "device/FormatUtil.h"
#include "device/GameMath.h"
#include "panel/GamePanel.h"
#include "panel/PanelPaint.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"

namespace {

using Items = std::vector<std::shared_ptr<ItemInstance>>;
using Entries = Vector<std::shared_ptr<Command>>;

// The index counts from 0, so 4 means the hero's fifth shop list. fireShop reads it in place of
// currentTab when the panel's type is 17.
constexpr int32_t kConsignmentList = 4;    // type 17's list among the shop lists
constexpr int32_t kGemConsignOption = 87;  // an item consigned for gems
constexpr int32_t kFirstSkillRow = 6;      // the potential rows come first
constexpr int32_t kFusionForeverRow = 5;
constexpr int32_t kLastModeRow = 3;        // rows 0 to 3 are the pet's modes

using panelpaint::at;

// The size is made signed because it is compared with rows, and a row of -1 means that nothing is
// selected. Compared with an unsigned size, -1 would count as a very large number.
int32_t count(const Items& list) { return static_cast<int32_t>(list.size()); }

// Rows of a bag list: the worn slots, then the bag slots (their index taken as a signed byte).
bool isWornRow(const Char& hero, int32_t row) { return row < count(hero.bodyItems); }
// The number of worn slots is taken off the row to get the bag index: with 10 worn slots, row 9 is
// the last worn slot and row 12 gives bag index 2. Bag indexes 0 to 127 pass through the cast
// unchanged. The row order must agree with bagRows in the layouts, which counts the same two
// lists.
std::shared_ptr<ItemInstance> bagListItem(const Char& hero, int32_t row) {
    if (isWornRow(hero, row)) return at(hero.bodyItems, row);
    return at(hero.bagItems, static_cast<int8_t>(row - count(hero.bodyItems)));
}

// The item at that row of that shop list; none outside either.
std::shared_ptr<ItemInstance> shopItem(const Char& hero, int32_t list, int32_t row) {
    // A negative list is turned away before the cast to size_t, which would make a huge index of
    // it.
    if (list < 0 || list >= static_cast<int32_t>(hero.shopItems.size())) return nullptr;
    return at(hero.shopItems[static_cast<size_t>(list)], row);
}

// Collects the entries of one menu whose commands share a listener and a parameter. The item menus
// pass the fired row's item, so the std::any holds a std::shared_ptr<ItemInstance>, and a cast to
// another type would fail. The finished entries go to openItemMenu.
class MenuBuilder {
public:
    MenuBuilder(std::shared_ptr<ActionListener> listener, std::any param)
        : listener_(std::move(listener)), param_(std::move(param)) {}
    void add(const std::string& caption, int32_t actionId) {
        entries.addElement(std::make_shared<Command>(caption, listener_, actionId, param_));
    }
    Entries entries;

private:
    std::shared_ptr<ActionListener> listener_;
    std::any param_;
};

std::string moneyCaption(int64_t price, const std::string& unit) {
    return UiText::buyWith + "\n" + GameMath::formatMoneyLong(price) + "\n" + unit;
}

// A shop item's entries: the first rule that applies.
void addShopEntries(MenuBuilder& menu, const ItemInstance& item, int32_t shopMode) {
    if (item.paysWithItem) {
        // An item paid for with another item never reaches the gold, gem or free rules below. With
        // an otherPrice of 0 it adds no entry at all, and the menu is started with an empty list.
        if (item.otherPrice >= 1)
            menu.add(UiText::buyWith + "\n" + GameMath::formatMoneyLong(item.otherPrice), 3005);
    } else if (shopMode == 4) {
        menu.add(UiText::receive, 30001);
        menu.add(UiText::clear, 30002);
        menu.add(UiText::receiveAll, 30003);
    } else if (item.goldPrice != 0 || item.gemPrice != 0) {
        // In mode 2 a price of -1 means that the currency is not offered, while 0 still gets an
        // entry. A goldPrice of -1 with a gemPrice of 50 therefore gives one entry, 10017.
        if (shopMode == 2) {
            if (item.goldPrice != -1) menu.add(moneyCaption(item.goldPrice, UiText::gold), 10016);
            if (item.gemPrice != -1) menu.add(moneyCaption(item.gemPrice, UiText::gem), 10017);
        } else {
            // Outside mode 2 a currency is offered from a price of 1 upwards, so an item with both
            // prices set gets two entries, gold first.
            if (item.goldPrice > 0) menu.add(moneyCaption(item.goldPrice, UiText::gold), 3000);
            if (item.gemPrice >= 1) menu.add(moneyCaption(item.gemPrice, UiText::gem), 3001);
        }
    } else if (item.longPrice != 0) {
        menu.add(UiText::learnWith + "\n" + GameMath::formatMoney(item.longPrice) + " \n" + UiText::potential,
                 3004);
    } else {
        // Reached when the gold, gem and potential prices are all 0. It carries the same action,
        // 3000, as a purchase for gold, so a handler of that action has to cope with a price of 0.
        menu.add(UiText::receive + "\n" + UiText::free, 3000);
    }
}

}  // namespace

// Gives the potential price of the next critical step: 50,000,000 multiplied by 5 once for each
// point of baseCrit. A base of 0 costs 50,000,000 and a base of 2 costs 1,250,000,000. Zero or a
// negative base skips the loop.
int64_t GamePanel::criticalCost(int32_t baseCrit) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t cost = 50000000;
    for (int32_t i = 0; i < baseCrit; ++i) {
        // Tested before the multiplication, since signed overflow is undefined. The product still
        // fits at a baseCrit of 16, about 7.6 * 10^18; from 17 on the result stays at the largest
        // int64_t.
        if (cost > kMax / 5) return kMax;
        cost *= 5;
    }
    return cost;
}

// The shared last step of the bag, box, shop and pet handlers: it keeps the item as detailItem,
// starts the menu under the fired row and has the item described. The entries may be empty, in
// which case the description still follows.
void GamePanel::openItemMenu(const std::shared_ptr<ItemInstance>& item, const Entries& entries, bool wearLook) {
    // An empty slot only takes the old popup away. detailItem is not touched on this path, so the
    // handlers set or clear it themselves before they call.
    if (!item) {
        detailPopup = nullptr;
        return;
    }
    detailItem = item;
    // Puts the item's look on the hero while its menu is opened. The pet tab passes false, as its
    // items are not worn by the hero.
    if (wearLook) Char::getMyChar()->setParts(item->headPart, item->bodyPart, item->legPart, item->bagPart);
    if (const std::shared_ptr<CommandMenu> menu = GameCanvas::menu) menu->startMenu(entries, x, firedRowBottom());
    describeItem(item);
}

// Serves the bag tab and also the third tab of the pet panel. The entries depend on where the row
// lies, on the main panel's type and on this panel's position. A dead hero gets a message before
// the row is even looked at.
void GamePanel::fireBagTab() {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (hero->status == Char::STATUS_DEAD) {
        GameCanvas::showMessageDialog(UiText::canNotPerformThis);
        return;
    }
    if (selectedRow < 0) return;
    detailItem = nullptr;
    const std::shared_ptr<ItemInstance> item = bagListItem(*hero, selectedRow);
    MenuBuilder menu(selfListener(), item);
    // The type is read from the main panel when there is one, because a bag shown in another panel
    // has to follow the combining or trading going on there. This panel's own type is the
    // fallback.
    const int32_t mainType = GameCanvas::panel ? GameCanvas::panel->type : type;
    const bool combining = mainType == 12, trading = mainType == 13;
    if (item && isWornRow(*hero, selectedRow)) {
        menu.add(UiText::getOut, 2002);
    } else if (item) {
        if (combining) {
            menu.add(UiText::useForCombine, 6000);
        } else if (trading) {
            menu.add(UiText::useForTrade, 7000);
        } else if (item->isEquipment()) {
            // Equipment and other items use different actions, 2000 and 2001, and fireBox makes
            // the same split. The entry for the disciple is offered for equipment alone, and only
            // while the hero's flag is set.
            menu.add(UiText::use, 2000);
            if (hero->discipleMenuFlag) menu.add(UiText::userForDisciple, 2005);
        } else {
            menu.add(UiText::use, 2001);
        }
        if (item->quantity > 1) menu.add(UiText::useMany, 90001);
    }
    if (item && !combining && !trading) {
        // Position 0 offers to throw the item out and position 1 to sell it; another position adds
        // neither. Worn items pass through here too, so they get this entry besides the one that
        // takes them off.
        if (position == 0) menu.add(UiText::moveOut, 2003);
        else if (position == 1) menu.add(UiText::sale, 3002);
    }
    openItemMenu(item, menu.entries);
}

void GamePanel::fireBox() {
    if (selectedRow < 0) return;
    detailItem = nullptr;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const std::shared_ptr<GamePanel> main = GameCanvas::panel;
    // Box slots are shown only by the main panel on its first tab. In another panel, or on another
    // tab, the same row number is looked up in the worn and bag slots instead.
    const bool boxRows = this == main.get() && currentTab == 0;
    const std::shared_ptr<ItemInstance> item =
        boxRows ? at(hero->boxItems, selectedRow) : bagListItem(*hero, selectedRow);
    MenuBuilder menu(selfListener(), item);
    if (item && boxRows) {
        menu.add(UiText::getOut, 1000);
        // Box equipment has no entry for use, so it must be taken out first. Other items can be
        // used straight from the box through 2010, which is distinct from the bag's 2001.
        if (!item->isEquipment()) menu.add(UiText::use, 2010);
    } else if (item && isWornRow(*hero, selectedRow)) {
        menu.add(UiText::moveToChest2, 1002);
    } else if (item) {
        menu.add(UiText::moveToChest, 1001);
        menu.add(UiText::use, item->isEquipment() ? 2000 : 2001);
    }
    // The box view's own setting, which the box message sets on the main panel. 2011 throws away
    // the box slot of the row, so only box rows carry it; a bag row throws its own item away.
    const bool removeMode = main ? main->boxRemoveMode : boxRemoveMode;
    if (item) menu.add(UiText::moveOut, removeMode && boxRows ? 2011 : 2003);
    openItemMenu(item, menu.entries);
}

// Sorts a fired row into one of three cases: a shop item to buy, a consignment row, or an item of
// the hero to sell. The first test decides between buying and the hero's own rows, and shopMode
// then separates the last two.
void GamePanel::fireShop() {
    detailItem = nullptr;
    if (selectedRow < 0) return;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const int32_t lastTab = static_cast<int32_t>(tabLabels.size()) - 1;
    // With a second panel open the last tab is an ordinary shop tab. With three tabs and no second
    // panel, tab 2 holds the hero's own rows and tabs 0 and 1 are for buying. Type 17 counts as
    // the hero's own list on every tab.
    const bool ownList = (!GameCanvas::panel2 && currentTab == lastTab) || type == 17;

    if (!ownList) {
        const std::shared_ptr<ItemInstance> item = shopItem(*hero, currentTab, selectedRow);
        MenuBuilder menu(selfListener(), item);
        if (item) addShopEntries(menu, *item, shopMode);
        openItemMenu(item, menu.entries);
        return;
    }

    if (shopMode != 0) {
        // The consignment lists: type 17 shows the fifth shop list, the shop its current tab's.
        const int32_t list = type == 17 ? kConsignmentList : currentTab;
        const std::shared_ptr<ItemInstance> item = shopItem(*hero, list, selectedRow);
        MenuBuilder menu(selfListener(), item);
        if (item) {
            // buyType tells how far the consignment has come: 0 can be put up for sale, 1 can be
            // cancelled or moved to the top, and 2 has money to collect. For type 0 the item's
            // options choose between the gem and the gold action.
            switch (item->buyType) {
                case 0:
                    if (item->hasOption(kGemConsignOption)) menu.add(UiText::consignByGem, 10013);
                    else menu.add(UiText::consignByGold, 10012);
                    break;
                case 1:
                    menu.add(UiText::cancelConsign, 10014);
                    menu.add(UiText::upTop, 10018);
                    break;
                case 2: menu.add(UiText::getMoney, 10015); break;
                default: break;   // the popup alone
            }
        }
        openItemMenu(item, menu.entries);
        return;
    }

    const std::shared_ptr<ItemInstance> item = bagListItem(*hero, selectedRow);
    MenuBuilder menu(selfListener(), item);
    if (item) menu.add(UiText::sale, 3002);
    openItemMenu(item, menu.entries);
}

void GamePanel::firePet() {
    switch (currentTab) {
        case 0: {
            const std::shared_ptr<ItemInstance> item = at(Char::getStaticChar()->bodyItems, selectedRow);
            detailItem = item;
            MenuBuilder menu(selfListener(), item);
            if (item) menu.add(UiText::moveOut, 2006);
            // The item comes from the body slots of getStaticChar, so the look of the hero from
            // getMyChar must stay as it is.
            openItemMenu(item, menu.entries, false);
            break;
        }
        case 1: firePetCommand(); break;
        case 2: fireBagTab(); break;
        default: break;
    }
}

// Row 5 asks first and sends nothing here. Every other row is sent at once by its number, so the
// order of the rows is part of the protocol and must not be changed on this side alone.
void GamePanel::firePetCommand() {
    if (selectedRow < 0) return;
    if (selectedRow == kFusionForeverRow) {
        // Without a listener: the current screen performs them.
        GameCanvas::showYesNoDialog(UiText::areSureFusionForever, std::make_shared<Command>(UiText::yes, 888351),
                                    std::make_shared<Command>(UiText::no, 2001));
        return;
    }
    RequestSender::getInstance()->requestCommandNeg108(selectedRow);
    // The mode is stored right after sending, without waiting for an answer. Row 2 sets
    // discipleMode to 2, while row 4 is sent but leaves the mode alone.
    if (selectedRow <= kLastModeRow) Char::getStaticChar()->discipleMode = static_cast<int8_t>(selectedRow);
}

void GamePanel::fireSkillsTab() {
    if (selectedRow < 0) return;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (hero->status == Char::STATUS_DEAD) {
        GameCanvas::showMessageDialog(UiText::canNotPerformThis);
        return;
    }
    const std::shared_ptr<ActionListener> listener = selfListener();
    // The listener is captured by reference, which is fine as the lambda does not outlive this
    // call; the commands get their own shared pointer. The potential entries leave param empty,
    // and the skill entries carry a level or a template.
    const auto entry = [&listener](const std::string& caption, int32_t id, std::any param = {}) {
        return std::make_shared<Command>(caption, listener, id, std::move(param));
    };
    const int64_t p = hero->potentialPoints;
    // The arguments come as needed, then have, but the text shows what the hero has first and the
    // needed amount last.
    const auto notEnough = [](const std::string& needed, const std::string& have) {
        GameCanvas::showMessageDialog(UiText::onlyHave + have + UiText::potentialPtsLetsPractice + needed);
    };
    // Offers a single step with a yes or no question. Its confirming command is 9000, the same
    // action as the first entry of the larger menus.
    const auto ask = [&entry](const std::string& price, int32_t step, const std::string& question) {
        GameCanvas::showYesNoDialog(UiText::doWantToUse + price + UiText::potentialPtsToAdd + std::to_string(step) +
                                        question,
                                    entry(UiText::increase2, 9000), entry(UiText::cancel, 4007));
    };
    const auto openMenu = [this](const Entries& entries) {
        if (const std::shared_ptr<CommandMenu> menu = GameCanvas::menu) menu->startMenu(entries, x, firedRowBottom());
    };

    if (selectedRow >= kFirstSkillRow) {
        static const std::vector<std::shared_ptr<IconTemplate>> noSkills;
        const auto& skills = hero->charClass ? hero->charClass->skillTemplates : noSkills;
        // Skill rows start after the six potential rows, so row 6 is skill 0 and row 8 is skill 2.
        // A hero without a class gets the empty list, and the row then only clears the popup.
        const std::shared_ptr<IconTemplate> skill = at(skills, selectedRow - kFirstSkillRow);
        if (!skill) {
            detailPopup = nullptr;
            return;
        }
        const std::shared_ptr<IconRecord> learned = hero->findIconRecord(*skill);
        std::shared_ptr<IconRecord> next;
        Entries entries;
        const std::shared_ptr<IconTemplate> learnedTemplate =
            learned && learned->template_ ? learned->template_ : skill;
        // At the highest level there is nothing to upgrade, so next stays null and describeSkill
        // is told of no further level.
        if (learned && learned->point == skill->maxPoint) {
            entries.addElement(entry(UiText::addShortCut, 9003, learnedTemplate));
            entries.addElement(std::make_shared<Command>(UiText::close, 2));
        } else if (learned) {
            // A next level past the skill's levels offers no upgrade.
            next = at(skill->levels, learned->point);
            if (next) entries.addElement(entry(UiText::upgrade, 9002, next));
            entries.addElement(entry(UiText::addShortCut, 9003, learnedTemplate));
        } else {
            next = at(skill->levels, 0);
            if (next) entries.addElement(entry(UiText::learn, 9004, next));
        }
        openMenu(entries);
        describeSkill(skill, learned, next);
        return;
    }

    const auto str = [](int64_t v) { return std::to_string(v); };
    switch (selectedRow) {
        case 0:
        case 1: {
            const bool hp = selectedRow == 0;
            const int64_t b = hp ? hero->baseHp : hero->baseMp;
            const int32_t s = hp ? hero->hpStep : hero->mpStep;
            const std::string& t = hp ? UiText::hp : UiText::ki;
            // The prices for 1, 10 and 100 steps set the outcome. Below p1 a message is shown,
            // from p1 up to p10 a question about one step, and from p10 on a menu, which gains its
            // third entry at p100.
            const int64_t p1 = potentialPrice1(b), p10 = potentialPrice10(b), p100 = potentialPrice100(b);
            if (p < p1) {
                notEnough(str(p1), str(p));
            } else if (p < p10) {
                ask(str(p1), s, hp ? UiText::forHp : UiText::forKi);
            } else {
                Entries entries;
                entries.addElement(entry(UiText::increase2 + "\n" + str(s) + t + "\n-" + str(p1), 9000));
                // The shown gain is the step times the number of steps: with a step of 20 the
                // entries read 20, 200 and 2000.
                entries.addElement(entry(UiText::increase2 + "\n" + str(10 * s) + t + "\n-" + str(p10), 9006));
                if (p >= p100)
                    entries.addElement(entry(UiText::increase2 + "\n" + str(100 * s) + t + "\n-" + str(p100), 9007));
                openMenu(entries);
                describePotentialCost(selectedRow);
            }
            break;
        }
        case 2: {
            const int64_t b = hero->baseDamage, f = hero->upgradeCostFactor;
            const int32_t s = hero->damageStep;
            // The check uses the factor; the shown one-point price is 100 x base.
            const int64_t shown = 100 * b, p10 = attackPrice10(b, f), p100 = attackPrice100(b, f);
            if (p < b * f) {
                notEnough(str(shown), str(p));
            } else if (p < p10) {
                ask(str(shown), s, UiText::forAttack);
            } else {
                const auto caption = [&](int64_t step, int64_t price) {
                    return UiText::increase2 + "\n" + str(step) + "\n" + UiText::attack2 + "\n-" + str(price);
                };
                Entries entries;
                entries.addElement(entry(caption(s, shown), 9000));
                entries.addElement(entry(caption(10 * s, p10), 9006));
                if (p >= p100) entries.addElement(entry(caption(100 * s, p100), 9007));
                openMenu(entries);
                describePotentialCost(selectedRow);
            }
            break;
        }
        case 3:
        case 4: {
            const bool armor = selectedRow == 3;
            // Armor and critical are raised one step at a time, so there is a single price and no
            // menu. Both amounts are formatted as money, since critical prices start at
            // 50,000,000.
            const int64_t price = armor ? armorPrice(hero->baseDefense) : criticalCost(hero->baseCrit);
            const std::string priceText = FormatUtil::formatMoney(price);
            if (p < price) {
                notEnough(priceText, FormatUtil::formatMoney(p));
            } else {
                ask(priceText, armor ? hero->armorStep : hero->criticalStep,
                    armor ? UiText::forArmor : UiText::forCritical);
            }
            break;
        }
        // This row sends its request at once, with no price check or question.
        case 5: RequestSender::getInstance()->requestCommand112(0); break;
        default: break;
    }
}
