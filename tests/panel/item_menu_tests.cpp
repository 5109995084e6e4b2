// What a fired row of the item lists and of the skills tab opens: the menu's captions, action
// ids and parameters in order, the popup above it, and the potential rows' questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "panel_fixture.h"
#include "ui/ChatPopup.h"
#include "ui/MessageDialog.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"

namespace paneltest {
namespace {

using Entry = std::pair<std::string, int32_t>;
using Entries = std::vector<Entry>;
using ItemList = std::vector<std::shared_ptr<ItemInstance>>;

// Calls the panel's fire methods directly and reads the outcome from the global menu, the dialog,
// the popup and the sent packets. A test sets up the hero's data and picks a panel type, tab and
// row; fire() then clears the menu and the dialog, runs the action and returns the captions with
// their action ids in order. expectItemParams, dialogText and popupText inspect what is open at
// that moment, so they have to run before the next fire(). An empty result means no menu opened,
// not that nothing happened, so the tests look at the dialog and the popup as well.
class ItemMenuTest : public PanelTest {
protected:
    // A fatal failure inside the base SetUp would merely return from that function, so the macro
    // is needed to stop here before the panel and the hero are touched.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        WorldScreen::itemOptionTemplates.clear();
        for (int32_t id = 0; id < 100; ++id)
            WorldScreen::itemOptionTemplates.push_back(std::make_shared<ItemOptionTemplate>(id, "", 0));
        closeMenu();
        hero->discipleMenuFlag = false;
        hero->status = Char::STATUS_STAND;
        panel->type = 0;
        panel->currentTab = 1;
        panel->selectedRow = 1;
        panel->x = 4;
    }
    // The template table and the static character outlive the fixture. One test dresses that
    // character in a coat, which would still be worn in the next test without this.
    void TearDown() override {
        WorldScreen::itemOptionTemplates.clear();
        Char::getStaticChar()->bodyItems.clear();
        PanelTest::TearDown();
    }

    // Fires through f with the menu closed and no dialog; the opened menu's entries.
    Entries fire(const std::function<void()>& f) {
        // Clearing the menu and the dialog first makes sure that whatever is found afterwards was
        // opened by f and is not left over from an earlier case.
        closeMenu();
        GameCanvas::currentDialog = nullptr;
        f();
        Entries out;
        const std::shared_ptr<CommandMenu> menu = GameCanvas::menu;
        // Whether a menu opened is decided by its showing flag, not by the length of its command
        // list.
        if (!menu->showing) return out;
        for (int32_t i = 0; i < menu->commands.size(); ++i) {
            const std::shared_ptr<Command> c = menu->commands.elementAt(i);
            out.emplace_back(c->caption, c->actionId);
        }
        return out;
    }
    // Every entry of the open menu carries the panel's listener and that item.
    static void expectItemParams(const std::shared_ptr<ItemInstance>& item) {
        const std::shared_ptr<CommandMenu> menu = GameCanvas::menu;
        for (int32_t i = 0; i < menu->commands.size(); ++i) {
            const std::shared_ptr<Command> c = menu->commands.elementAt(i);
            EXPECT_TRUE(c->listener) << c->caption;
            // The pointer form of any_cast gives null when the parameter holds another type, so a
            // wrong type fails the assertion with the caption instead of throwing.
            const auto* p = std::any_cast<std::shared_ptr<ItemInstance>>(&c->param);
            ASSERT_TRUE(p) << c->caption;
            // Compares the pointers: an equal but separate item would not pass.
            EXPECT_EQ(*p, item) << c->caption;
        }
    }
    // The dialog's text without its spaces: the wrap may break a long number too.
    static std::string dialogText() {
        std::string text;
        for (const std::string& line : GameCanvas::messageDialog->lines) text += line;
        return withoutSpaces(text);
    }
    // The expected text has to go through this as well, or the comparison fails on the first
    // space. Line breaks inside a text are kept.
    static std::string withoutSpaces(std::string s) {
        std::erase(s, ' ');
        return s;
    }
    // Joins the lines with one space, so a phrase that the wrap broke reads as a whole again. The
    // popup must exist.
    std::string popupText() const {
        std::string text;
        for (const std::string& line : panel->detailPopup->lines) text += (text.empty() ? "" : " ") + line;
        return text;
    }
    static std::shared_ptr<ItemInstance> stack(int8_t templateType, int32_t quantity) {
        auto it = makeItem(templateType);
        it->quantity = quantity;
        return it;
    }
};

// The rows count the worn slots first and then the bag. With one empty worn slot, row 1 is bag
// slot 0; with two worn slots, row 1 is still a worn one.
TEST_F(ItemMenuTest, BagRows) {
    const auto second = std::make_shared<GamePanel>();
    const struct Case {
        const char* what;
        // Runs inside fire(), after the loop's resets. The lambdas spell out the return type
        // because a deduced one would return a copy of the panel, and the checks would then look
        // at the wrong object.
        std::function<GamePanel&()> setUp;   // the panel that fires
        // A null entry is an empty slot that still takes up a row.
        ItemList worn, bag;
        int32_t row;
        Entries entries;
    } cases[] = {
        {"a stack on the main bag tab", [&]() -> GamePanel& { return *panel; }, {nullptr}, {stack(kPotion, 3)}, 1,
         {{"Sử dụng", 2001}, {"Sử dụng nhiều", 90001}, {"Bỏ ra", 2003}}},
        {"the same in a bag beside a shop",
         [&]() -> GamePanel& {
             // The main panel's type decides although the second panel fires: beside a shop the
             // last entry is the sale with 3002 instead of 2003.
             panel->type = 1;
             shapeList(*second, 5);
             second->position = 1;
             second->selectedRow = 1;
             GameCanvas::panel2 = second;
             return *second;
         },
         {nullptr}, {stack(kPotion, 3)}, 1, {{"Sử dụng", 2001}, {"Sử dụng nhiều", 90001}, {"Bán", 3002}}},
        {"equipment while the hero has a disciple",
         [&]() -> GamePanel& {
             // The flag puts the entry for the disciple, 2005, between the other two.
             hero->discipleMenuFlag = true;
             return *panel;
         },
         {nullptr}, {stack(kWeapon, 1)}, 1, {{"Sử dụng", 2000}, {"Sử dụng\ncho\nđệ tử", 2005}, {"Bỏ ra", 2003}}},
        {"a stack while the main panel combines",
         [&]() -> GamePanel& {
             panel->type = 12;
             return *panel;
         },
         {nullptr}, {stack(kPotion, 2)}, 1, {{"Sử dụng\nđể\nkết hợp", 6000}, {"Sử dụng nhiều", 90001}}},
        {"while the main panel trades",
         [&]() -> GamePanel& {
             // A trade leaves a single entry, without the one that takes the item out.
             panel->type = 13;
             return *panel;
         },
         {nullptr}, {stack(kWeapon, 1)}, 1, {{"Sử dụng\nđể\ngiao dịch", 7000}}},
        {"a worn row", [&]() -> GamePanel& { return *panel; }, {nullptr, stack(kWeapon, 1)}, {}, 1,
         {{"Lấy ra", 2002}, {"Bỏ ra", 2003}}},
        {"an empty bag slot", [&]() -> GamePanel& { return *panel; }, {nullptr}, {nullptr}, 1, {}},
        {"a row past the bag", [&]() -> GamePanel& { return *panel; }, {nullptr}, {stack(kPotion, 1)}, 2, {}},
        {"a row whose bag index passes a signed byte", [&]() -> GamePanel& { return *panel; }, {nullptr},
         ItemList(200, stack(kPotion, 1)), 130, {}},
    };
    // The row beyond a signed byte is 130: minus the one worn slot that is bag index 129. The slot
    // does hold a potion, yet no menu is expected, because 129 is above 127.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The set-up functions change the type, the second panel and the disciple flag, so all
        // three go back to their defaults before each case.
        panel->type = 0;
        GameCanvas::panel2 = nullptr;
        hero->discipleMenuFlag = false;
        hero->bodyItems = c.worn;
        hero->bagItems = c.bag;
        // Firing a row can change the hero's look, so every case starts from the same parts.
        hero->head = hero->body = hero->leg = hero->bag = 1;
        GamePanel* fired = nullptr;
        panel->detailPopup = std::make_shared<ChatPopup>();
        const Entries got = fire([&] {
            GamePanel& p = c.setUp();
            p.selectedRow = c.row;
            // A popup is planted so that the check for an empty row proves it was dropped; without
            // it the pointer might have been null all along.
            p.detailPopup = std::make_shared<ChatPopup>();
            fired = &p;
            p.fireBagTab();
        });
        EXPECT_EQ(got, c.entries);
        // The worn row fired just before these cases left its item on the same panel, so the empty
        // detailItem shows that the old one is cleared too.
        if (c.entries.empty()) {
            EXPECT_FALSE(fired->detailPopup) << "the popup is dropped";
            EXPECT_FALSE(fired->detailItem);
            continue;
        }
        const std::shared_ptr<ItemInstance> item = fired->detailItem;
        ASSERT_TRUE(item);
        expectItemParams(item);
        ASSERT_TRUE(fired->detailPopup);
        EXPECT_EQ(fired->detailPopup->lines.front(), "|0|1|item");
        // The menu opens at the panel's left edge below the row; the popup sits on it.
        EXPECT_EQ(GameCanvas::menu->menuX, fired->x);
        // With rows 24 high and the list starting at 80, row 1 gives 24 * 2 + 80 = 128, the lower
        // edge of the fired row.
        EXPECT_EQ(GameCanvas::menu->menuY, 24 * (c.row + 1) + 80);
        EXPECT_EQ(fired->detailPopup->y + fired->detailPopup->height, GameCanvas::menu->menuY);
    }
}

// Three situations on one fixture, in an order that matters: the hero's own worn row, the pet's
// worn row, then the exhausted hero. The coat and the selected row carry over from one to the
// next.
TEST_F(ItemMenuTest, TheFiredItemsLookIsWornExceptThePetsAndAnExhaustedHeroGetsAMessage) {
    auto coat = makeItem(kWeapon);
    coat->headPart = 30;
    // A part of -1 means the coat brings none of that kind, so the hero keeps body 1 while the
    // other three become 30, 32 and 33.
    coat->bodyPart = -1;
    coat->legPart = 32;
    coat->bagPart = 33;
    hero->bodyItems = {coat};
    hero->head = hero->body = hero->leg = hero->bag = 1;
    panel->selectedRow = 0;
    fire([&] { panel->fireBagTab(); });
    EXPECT_EQ(std::vector<int32_t>({hero->head, hero->body, hero->leg, hero->bag}), std::vector<int32_t>({30, 1, 32, 33}));

    hero->head = hero->body = hero->leg = hero->bag = 1;
    // The pet wears the same coat, so the unchanged look below can't be put down to a different
    // item.
    Char::getStaticChar()->bodyItems = {coat};
    panel->type = 21;
    panel->currentTab = 0;
    EXPECT_EQ(fire([&] { panel->firePet(); }), (Entries{{"Bỏ ra", 2006}}));
    expectItemParams(coat);
    EXPECT_EQ(panel->detailItem, coat);
    EXPECT_EQ(std::vector<int32_t>({hero->head, hero->body, hero->leg, hero->bag}), std::vector<int32_t>({1, 1, 1, 1}));
    // The pet has one worn slot, so row 1 lies past its list and the popup must be gone.
    panel->selectedRow = 1;
    EXPECT_EQ(fire([&] { panel->firePet(); }), Entries{});
    EXPECT_FALSE(panel->detailPopup);

    // Exhausted: the bag and skills tabs answer with the message and nothing else.
    hero->status = Char::STATUS_DEAD;
    // Row 0 holds the coat and would open a menu for a hero who is well, so the empty result comes
    // from the status.
    panel->selectedRow = 0;
    panel->detailPopup = std::make_shared<ChatPopup>();
    for (const auto& f : {std::function<void()>([&] { panel->fireBagTab(); }),
                          std::function<void()>([&] { panel->fireSkillsTab(); })}) {
        EXPECT_EQ(fire(f), Entries{});
        EXPECT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
        EXPECT_EQ(dialogText(), withoutSpaces("Không thể thực hiện khi đang kiệt sức"));
        // Unlike an empty row, the refusal leaves the popup that was already there.
        EXPECT_TRUE(panel->detailPopup);
    }
}

// In the box tab row 1 is box slot 1, as no worn slots come before it. In the bag tab the worn
// slots count first, so row 1 after one worn slot is bag slot 0.
TEST_F(ItemMenuTest, BoxRows) {
    const auto second = std::make_shared<GamePanel>();
    const struct Case {
        const char* what;
        int32_t tab;
        // onSecond fires from the panel beside the box, which lists the bag. removeMode swaps 2003
        // for 2011 on box rows, but a bag row keeps 2003.
        bool onSecond, removeMode;
        ItemList box, worn, bag;
        int32_t row;
        Entries entries;
    } cases[] = {
        {"a box row of a potion", 0, false, false, {nullptr, stack(kPotion, 1)}, {}, {}, 1,
         {{"Lấy ra", 1000}, {"Sử dụng", 2010}, {"Bỏ ra", 2003}}},
        {"the same while the box moves out with 2011", 0, false, true, {nullptr, stack(kPotion, 1)}, {}, {}, 1,
         {{"Lấy ra", 1000}, {"Sử dụng", 2010}, {"Bỏ ra", 2011}}},
        {"a box row of equipment", 0, false, false, {nullptr, stack(kWeapon, 1)}, {}, {}, 1,
         {{"Lấy ra", 1000}, {"Bỏ ra", 2003}}},
        {"a box row past the box", 0, false, false, {stack(kWeapon, 1)}, {}, {}, 1, {}},
        {"a worn row of the box's bag tab", 1, false, false, {}, {nullptr, stack(kWeapon, 1)}, {}, 1,
         {{"Cất vào rương", 1002}, {"Bỏ ra", 2003}}},
        {"equipment in the bag tab", 1, false, false, {}, {nullptr}, {stack(kWeapon, 1)}, 1,
         {{"Cất vào\nrương", 1001}, {"Sử dụng", 2000}, {"Bỏ ra", 2003}}},
        {"a potion in the bag beside the box in remove mode throws itself away", 0, true, true, {}, {nullptr},
         {stack(kPotion, 1)}, 1, {{"Cất vào\nrương", 1001}, {"Sử dụng", 2001}, {"Bỏ ra", 2003}}},
        {"an empty worn slot", 1, false, false, {}, {nullptr, nullptr}, {}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->type = 2;
        // Tab and remove mode are set on the main panel even when the second one fires.
        panel->currentTab = c.tab;
        panel->boxRemoveMode = c.removeMode;
        hero->boxItems = c.box;
        hero->bodyItems = c.worn;
        hero->bagItems = c.bag;
        GamePanel& p = c.onSecond ? *second : *panel;
        if (c.onSecond) {
            shapeList(*second, 5);
            GameCanvas::panel2 = second;
        }
        p.selectedRow = c.row;
        p.detailPopup = std::make_shared<ChatPopup>();
        EXPECT_EQ(fire([&] { p.fireBox(); }), c.entries);
        if (c.entries.empty()) {
            EXPECT_FALSE(p.detailPopup);
        } else {
            // The expected item is the panel's own detailItem, so this checks that the menu and
            // the popup speak of the same item.
            expectItemParams(p.detailItem);
            EXPECT_TRUE(p.detailPopup);
        }
        // Left in place, the second panel would still stand beside the box when the next case
        // fires from the main one.
        GameCanvas::panel2 = nullptr;
    }
}

// Covers the ways a shop row is priced, the consignment states of type 17 and the shop's own bag
// tab. An empty menu comes in two kinds: a row with an item still keeps its popup, a row without
// one loses it.
TEST_F(ItemMenuTest, ShopRows) {
    const auto priced = [](int32_t gold, int32_t gem) {
        auto it = makeItem(kPotion);
        it->goldPrice = gold;
        it->gemPrice = gem;
        return it;
    };
    // Carries a gold price as well, to show that paying with an item wins: the menu has 3005 alone
    // and no 3000.
    auto exchange = makeItem(kPotion);
    exchange->paysWithItem = true;
    exchange->otherPrice = 3;
    exchange->goldPrice = 100;
    auto noExchange = makeItem(kPotion);
    noExchange->paysWithItem = true;
    auto learnt = makeItem(kPotion);
    // Three thousand million is above 2147483647, the largest signed 32-bit value, so a narrowed
    // price would show up in the caption.
    learnt->longPrice = 3'000'000'000LL;
    // Option 87 turns the offer from gold, 10012, to gems, 10013. Without gems the item has no
    // options list at all, which the menu has to cope with.
    const auto consigned = [](int8_t state, bool gems) {
        auto it = makeItem(kPotion);
        it->buyType = state;
        if (gems) it->options = std::vector<std::shared_ptr<ItemOption>>{std::make_shared<ItemOption>(87, 1)};
        return it;
    };
    const struct Case {
        const char* what;
        int32_t type, shopMode, tab;
        std::shared_ptr<ItemInstance> item;   // at row 1 of the list fired
        // Kept apart from entries because an item with no action to offer still shows its details.
        bool popup;
        Entries entries;
    } cases[] = {
        {"a paged shop's item without a gold price", 1, 2, 0, priced(-1, 50), true, {{"Mua bằng\n50\nngọc", 10017}}},
        {"a paged shop's item of both prices", 1, 2, 0, priced(12000, 5), true,
         {{"Mua bằng\n12k\nvàng", 10016}, {"Mua bằng\n5\nngọc", 10017}}},
        {"a plain shop's gem price", 1, 0, 0, priced(0, 50), true, {{"Mua bằng\n50\nngọc", 3001}}},
        {"a plain shop's two prices", 1, 0, 0, priced(12000, 5), true,
         {{"Mua bằng\n12k\nvàng", 3000}, {"Mua bằng\n5\nngọc", 3001}}},
        {"no price at all", 1, 0, 0, priced(0, 0), true, {{"Nhận\nMiễn phí", 3000}}},
        {"an exchange goes first", 1, 0, 0, exchange, true, {{"Mua bằng\n3", 3005}}},
        {"an exchange without a price: the popup alone", 1, 0, 0, noExchange, true, {}},
        {"the gift list", 1, 4, 0, priced(10, 0), true, {{"Nhận", 30001}, {"Xóa", 30002}, {"Nhận tất", 30003}}},
        {"a potential price past 32 bits", 1, 0, 0, learnt, true, {{"Học với\n3Tỉ \ntiềm năng", 3004}}},
        {"an empty shop row", 1, 0, 0, nullptr, false, {}},
        {"a tab without a list", 1, 0, 1, priced(0, 0), false, {}},
        {"type 17: an item not offered", 17, 1, 0, consigned(0, false), true, {{"Bán bằng\nvàng", 10012}}},
        {"an item not offered, for gems", 17, 1, 0, consigned(0, true), true, {{"Bán bằng\nngọc", 10013}}},
        {"on sale", 17, 1, 0, consigned(1, false), true, {{"Hủy\nkí gửi", 10014}, {"Up Top", 10018}}},
        {"sold", 17, 1, 0, consigned(2, false), true, {{"Nhận tiền", 10015}}},
        {"another state: the popup alone", 17, 1, 0, consigned(5, false), true, {}},
        {"an empty consignment row", 17, 1, 0, nullptr, false, {}},
        {"the shop's own bag tab", 1, 0, 2, priced(10, 10), true, {{"Bán", 3002}}},
        {"an empty row of the own bag tab", 1, 0, 2, nullptr, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->type = c.type;
        panel->shopMode = c.shopMode;
        // Three labels make tab 2 the last one, which in a plain shop without a second panel shows
        // the hero's own items.
        panel->tabLabels.assign(3, {""});
        panel->currentTab = c.tab;
        panel->selectedRow = 1;
        panel->detailPopup = std::make_shared<ChatPopup>();
        hero->shopItems.assign(5, ItemList{});
        // Tab 1 is left without a list by cutting the lists down to one, so index 1 lies past the
        // end.
        hero->shopItems.resize(c.tab == 1 ? 1 : 5);
        for (auto& list : hero->shopItems) list = {nullptr, c.item};
        // For the own bag tab the item sits in worn slot 1, so row 1 reaches it there and the bag
        // can stay empty.
        hero->bodyItems = {nullptr, c.tab == 2 ? c.item : nullptr};
        hero->bagItems.clear();
        EXPECT_EQ(fire([&] { panel->fireShop(); }), c.entries);
        EXPECT_EQ(panel->detailPopup != nullptr, c.popup);
        EXPECT_EQ(panel->detailItem, c.popup ? c.item : nullptr);
        if (!c.entries.empty()) expectItemParams(c.item);
    }
}

// The order of the cases carries meaning: row 4 follows row 0 and expects mode 0, which shows that
// it sends its number but leaves the mode as it was. A mode taken from the row would be 4.
TEST_F(ItemMenuTest, PetCommandsSendTheirRowAndOnlyTheFirstFourChangeTheMode) {
    const std::shared_ptr<Char> pet = Char::getStaticChar();
    panel->type = 21;
    panel->currentTab = 1;
    const struct {
        int32_t row;
        int8_t mode;
    } cases[] = {{2, 2}, {0, 0}, {4, 0}, {3, 3}};
    for (const auto& c : cases) {
        // Without this the packets of earlier rows would still be counted and the size check for
        // one packet would fail.
        session->sent.clear();
        panel->selectedRow = c.row;
        fire([&] { panel->firePet(); });
        const std::vector<tsupport::Sent> sent = sentOf(-108);
        ASSERT_EQ(sent.size(), 1u) << c.row;
        EXPECT_EQ(sent[0].payload, tsupport::Bytes({static_cast<int8_t>(c.row)})) << c.row;
        EXPECT_EQ(pet->discipleMode, c.mode) << c.row;
    }

    // The permanent fusion asks first; its answers go to the current screen.
    session->sent.clear();
    panel->selectedRow = 5;
    fire([&] { panel->firePet(); });
    EXPECT_TRUE(session->sent.empty());
    ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
    // rfind from position 0 is a prefix test, so the rest of the question may differ.
    EXPECT_EQ(dialogText().rfind(withoutSpaces("Bạn có chắc muốn kết hợp vĩnh viễn"), 0), 0u);
    const std::shared_ptr<MessageDialog> dialog = GameCanvas::messageDialog;
    ASSERT_TRUE(dialog->left && dialog->right);
    EXPECT_EQ(std::make_pair(dialog->left->caption, dialog->left->actionId), Entry("Có", 888351));
    // 2001 is also the id of a bag row's use entry. The missing listener sets the two apart, so
    // the id alone doesn't tell what an answer does.
    EXPECT_EQ(std::make_pair(dialog->right->caption, dialog->right->actionId), Entry("Không", 2001));
    EXPECT_FALSE(dialog->left->listener || dialog->right->listener);

    // With no row selected there must be neither a packet nor a question.
    panel->selectedRow = -1;
    GameCanvas::currentDialog = nullptr;
    fire([&] { panel->firePet(); });
    EXPECT_TRUE(session->sent.empty());
    EXPECT_FALSE(GameCanvas::currentDialog);
}

// The points decide what opens: too few for one step give a message, enough for one but not for
// ten give a question, and enough for ten or a hundred give a menu with one entry per affordable
// amount. HP at base 500 shows all of them, at 1500, 15900 and 249000 points.
TEST_F(ItemMenuTest, PotentialRows) {
    panel->currentTab = 2;
    const struct Case {
        const char* what;
        int32_t row;
        int64_t points;
        // Applied after the default figures, so a case names just the value it changes.
        std::function<void()> stats;
        std::string dialog;   // the message or the question, empty for a menu
        Entries entries;
        std::string cost;     // the popup's first line under a menu
    } cases[] = {
        {"HP with 1000 points", 0, 1000, [] {}, "Bạn chỉ có 1000 điểm tiềm năng. Hãy luyện tập thêm để có đủ 1500", {}, ""},
        {"HP with 12000 points", 0, 12000, [] {}, "Bạn có muốn dùng 1500 tiềm năng để tăng vào 20 HP không?", {}, ""},
        {"HP with 20000 points", 0, 20000, [] {}, "", {{"Tăng\n20HP\n-1500", 9000}, {"Tăng\n200HP\n-15900", 9006}},
         "|5|2|Sử dụng 1500 tiềm năng"},
        {"HP with enough for a hundred", 0, 249000, [] {}, "",
         {{"Tăng\n20HP\n-1500", 9000}, {"Tăng\n200HP\n-15900", 9006}, {"Tăng\n2000HP\n-249000", 9007}},
         "|5|2|Sử dụng 1500 tiềm năng"},
        {"HP prices past 32 bits", 0, 300'000'000'000LL, [this] { hero->baseHp = 2'000'000'000; }, "",
         {{"Tăng\n20HP\n-2000001000", 9000}, {"Tăng\n200HP\n-20000010900", 9006},
          {"Tăng\n2000HP\n-200000199000", 9007}},
         "|5|2|Sử dụng 2000001000 tiềm năng"},
        {"KI", 1, 20000, [] {}, "", {{"Tăng\n20KI\n-1700", 9000}, {"Tăng\n200KI\n-17900", 9006}},
         "|5|2|Sử dụng 1700 tiềm năng"},
        {"attack below base x factor: the shown price is 100 x base", 2, 1000, [] {},
         "Bạn chỉ có 1000 điểm tiềm năng. Hãy luyện tập thêm để có đủ 3000", {}, ""},
        {"attack with enough for one", 2, 2000, [] {}, "Bạn có muốn dùng 3000 tiềm năng để tăng vào 1 sức đánh không?", {}, ""},
        {"attack with enough for ten", 2, 20000, [] {}, "",
         {{"Tăng\n1\nSức đánh\n-3000", 9000}, {"Tăng\n10\nSức đánh\n-17250", 9006}}, "|5|2|Sử dụng 1500 tiềm năng"},
        {"attack with enough for a hundred", 2, 397500, [] {}, "",
         {{"Tăng\n1\nSức đánh\n-3000", 9000}, {"Tăng\n10\nSức đánh\n-17250", 9006},
          {"Tăng\n100\nSức đánh\n-397500", 9007}},
         "|5|2|Sử dụng 1500 tiềm năng"},
        {"armour 3 with 500000 points", 3, 500000, [] {},
         "Bạn chỉ có 500.000 điểm tiềm năng. Hãy luyện tập thêm để có đủ 800.000", {}, ""},
        {"armour 3 with 800000 points", 3, 800000, [] {}, "Bạn có muốn dùng 800.000 tiềm năng để tăng vào 2 giáp không?",
         {}, ""},
        {"armour of 16 bits", 3, 0, [this] { hero->baseDefense = 30000; },
         "Bạn chỉ có 0 điểm tiềm năng. Hãy luyện tập thêm để có đủ 3.000.500.000", {}, ""},
        {"critical 2", 4, 1'250'000'000, [] {},
         "Bạn có muốn dùng 1.250.000.000 tiềm năng để tăng vào 1 chí mạng không?", {}, ""},
        {"critical 17 saturates", 4, 5, [this] { hero->baseCrit = 17; },
         "Bạn chỉ có 5 điểm tiềm năng. Hãy luyện tập thêm để có đủ 9.223.372.036.854.775.807", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One HP step costs base + 1000, and each further step costs 20 more. From 500 that is
        // 1500; ten steps cost 10 * (1500 + 1680) / 2 = 15900 and a hundred cost 100 * (1500 +
        // 3480) / 2 = 249000. KI follows the same rule from 700.
        hero->baseHp = 500;
        hero->baseMp = 700;
        hero->hpStep = hero->mpStep = 20;
        // Attack is weighed at base x factor, 30 * 50 = 1500, so 1000 points get the message and
        // 2000 the question, while both texts print 3000. Ten steps sum the bases 30 to 39, 345 *
        // 50 = 17250.
        hero->baseDamage = 30;
        hero->upgradeCostFactor = 50;
        hero->damageStep = 1;
        // Armour costs 500000 + base * 100000, so 3 gives 800000. A base of 30000 gives
        // 3000500000, which no longer fits a signed 32-bit number.
        hero->baseDefense = 3;
        hero->armorStep = 2;
        // Critical costs 50000000 times five to the power of the base: 2 gives 1250000000. At 17
        // the product leaves the 64-bit range, and the largest value is shown instead.
        hero->baseCrit = 2;
        hero->criticalStep = 1;
        c.stats();
        hero->potentialPoints = c.points;
        panel->selectedRow = c.row;
        // A message or a question must not open a popup; starting from null makes that visible.
        panel->detailPopup = nullptr;
        EXPECT_EQ(fire([&] { panel->fireSkillsTab(); }), c.entries);
        if (!c.dialog.empty()) {
            ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
            EXPECT_EQ(dialogText(), withoutSpaces(c.dialog));
            EXPECT_FALSE(panel->detailPopup);
            continue;
        }
        EXPECT_FALSE(GameCanvas::currentDialog);
        ASSERT_TRUE(panel->detailPopup);
        EXPECT_EQ(popupText().rfind(c.cost, 0), 0u) << popupText();
        EXPECT_EQ(GameCanvas::menu->menuY, 24 * (c.row + 1) + 80);
    }
    // The question's answers: the panel's listener, 9000 and 4007.
    hero->potentialPoints = 12000;
    // The loop's last case left base HP at 500, so 12000 points again cover one step but not ten,
    // and the question opens.
    panel->selectedRow = 0;
    fire([&] { panel->fireSkillsTab(); });
    const std::shared_ptr<MessageDialog> dialog = GameCanvas::messageDialog;
    ASSERT_TRUE(dialog->left && dialog->right);
    EXPECT_EQ(std::make_pair(dialog->left->caption, dialog->left->actionId), Entry("Tăng", 9000));
    EXPECT_EQ(std::make_pair(dialog->right->caption, dialog->right->actionId), Entry("Hủy", 4007));
    EXPECT_TRUE(dialog->left->listener && dialog->right->listener);

    // Row 5 asks the server; nothing opens.
    session->sent.clear();
    // The packet's payload is a single zero byte, not the row number.
    panel->selectedRow = 5;
    EXPECT_EQ(fire([&] { panel->fireSkillsTab(); }), Entries{});
    ASSERT_EQ(sentOf(112).size(), 1u);
    EXPECT_EQ(sentOf(112)[0].payload, tsupport::Bytes({0}));
}

// Skill rows start at row 6, so row 7 is the second entry of the class's list. A level's record
// sits at index level - 1, which makes levels[level] the next one to learn.
TEST_F(ItemMenuTest, SkillRows) {
    auto skill = std::make_shared<IconTemplate>();
    skill->id = 4;
    skill->name = "Kamê";
    // One more than the two level records below, so a skill can be short of its maximum and still
    // have no record to go on to.
    skill->maxPoint = 3;
    for (int32_t level = 1; level <= 2; ++level) {
        auto r = std::make_shared<IconRecord>();   // no template back: the skill holds it
        r->point = level;
        skill->levels.push_back(r);
    }
    hero->charClass = std::make_shared<ServerRecordA>();
    hero->charClass->skillTemplates = {nullptr, skill};
    // Replaces all the hero's skills with one new record. It points to the skill, but the skill
    // doesn't point back to it, so no ownership cycle arises.
    const auto learnt = [&](int32_t level) {
        auto r = std::make_shared<IconRecord>();
        r->template_ = skill;
        r->point = level;
        hero->skills.removeAllElements();
        hero->skills.addElement(r);
        return r;
    };
    // Reads the menu that is open now. The casts on its result throw when the type differs, which
    // fails the test.
    const auto paramOf = [](int32_t i) { return GameCanvas::menu->commands.elementAt(i)->param; };
    panel->currentTab = 2;
    panel->selectedRow = 7;

    hero->skills.removeAllElements();
    EXPECT_EQ(fire([&] { panel->fireSkillsTab(); }), (Entries{{"Học", 9004}}));
    EXPECT_EQ(std::any_cast<std::shared_ptr<IconRecord>>(paramOf(0)), skill->levels[0]);
    ASSERT_TRUE(panel->detailPopup);
    EXPECT_EQ(panel->detailPopup->lines.front(), "|0|Kamê");

    learnt(1);
    EXPECT_EQ(fire([&] { panel->fireSkillsTab(); }), (Entries{{"Nâng cấp", 9002}, {"Gán ô\nphím tắt", 9003}}));
    // The two entries carry different things: the upgrade takes the next level's record, the
    // shortcut takes the skill itself.
    EXPECT_EQ(std::any_cast<std::shared_ptr<IconRecord>>(paramOf(0)), skill->levels[1]);
    EXPECT_EQ(std::any_cast<std::shared_ptr<IconTemplate>>(paramOf(1)), skill);

    // Level 2 of 3 with two level records: no next level to upgrade to.
    learnt(2);
    EXPECT_EQ(fire([&] { panel->fireSkillsTab(); }), (Entries{{"Gán ô\nphím tắt", 9003}}));
    EXPECT_EQ(panel->detailPopup->lines.back(), "--");

    learnt(3);
    // At the maximum the upgrade gives way to a closing entry, which comes after the shortcut.
    EXPECT_EQ(fire([&] { panel->fireSkillsTab(); }), (Entries{{"Gán ô\nphím tắt", 9003}, {"Đóng", 2}}));
    EXPECT_FALSE(GameCanvas::menu->commands.elementAt(1)->listener) << "the current screen closes";
    EXPECT_TRUE(GameCanvas::menu->commands.elementAt(0)->listener);

    // A row without a skill, past the class's skills or without a class: no menu, no popup.
    for (const auto& set : {std::function<void()>([&] { panel->selectedRow = 6; }),
                            std::function<void()>([&] { panel->selectedRow = 8; }),
                            std::function<void()>([&] {
                                // Goes last because it removes the class. Row 7 is valid again
                                // here, so the missing class is the sole reason that nothing
                                // opens.
                                panel->selectedRow = 7;
                                hero->charClass = nullptr;
                            })}) {
        set();
        // Planted anew for each of the three, so each has to drop it by itself.
        panel->detailPopup = std::make_shared<ChatPopup>();
        EXPECT_EQ(fire([&] { panel->fireSkillsTab(); }), Entries{});
        EXPECT_FALSE(panel->detailPopup);
    }
}

}  // namespace
}  // namespace paneltest
