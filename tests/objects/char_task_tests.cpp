// The hero's box sorting, task items, type-6 use and task steps: merges and packing as slot
// tables, the talk of a step, the tutorial's locks, the world screen's commands, the panel's tabs.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "engine/Files.h"
#include "engine/Threads.h"
#include "objects_fixture.h"
#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/Command.h"
#include "ui/ChatPopup.h"
#include "ui/HintArrow.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/chars/SeedPlantNpc.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

// Puts the own hero into a known state, with a box, a bag or a task, runs one of its methods and
// reads back the slots, the bubbles, the popup, the screen commands or the panel. The bubble class
// records the texts it is asked to show, so a test can compare them as a list. Much of the state
// is static, such as the hero, the world screen, the panel and the tab labels. The fixture
// therefore replaces it before a test and resets it afterwards. Task tests first give the hero a
// task and then call Char::onTaskStep, which works on that hero.
class LoggedBubbles : public BubbleManager {
public:
    // Text and type are joined into one entry, so "Fight" shown with type 0 is compared as
    // "Fight/0".
    void showChat(const std::string& text, int32_t type) override { shown.push_back(text + "/" + std::to_string(type)); }
    std::vector<std::string> shown;
};

class CharTaskTest : public objtest::ObjectsTest {
protected:
    // The base fixture goes first and this one builds on it. The old hero is dropped before
    // getMyChar is called, so that tasks and items of an earlier test do not carry over.
    void SetUp() override {
        ObjectsTest::SetUp();
        engine::setCurrentThreadName("Main");
        engine::files::setDataFolder(data.path());
        Char::myChar = nullptr;
        hero = Char::getMyChar();
        WorldScreen::instance = nullptr;
        bubbles = std::make_shared<LoggedBubbles>();
        // There is one row per race, and the last number is the guide's portrait: race 1 gives 31.
        bubbles->iconTable = {{1, 2, 30}, {4, 5, 31}, {7, 8, 32}};
        WorldScreen::infoBubbles = bubbles;
        ChatPopup::current = nullptr;
        GameCanvas::currentScreen = nullptr;
        GameCanvas::panel = nullptr;
        WorldScreen::npcList.removeAllElements();
        // The labels are global, so the originals are kept for TearDown. The two replacements
        // differ only in the clan tab, which lets a test tell which table was chosen.
        savedTabs = UiText::mainTabs;
        savedClanTabs = UiText::mainTabsWithClan;
        UiText::mainTabs = {{"Task"}, {"Bag"}, {"Skill"}, {"Menu"}};
        UiText::mainTabsWithClan = {{"Task"}, {"Bag"}, {"Skill"}, {"Clan"}, {"Menu"}};
    }
    // Undoes SetUp and runs the base part last, the reverse of the order in which things were set
    // up.
    void TearDown() override {
        UiText::mainTabs = savedTabs;
        UiText::mainTabsWithClan = savedClanTabs;
        WorldScreen::npcList.removeAllElements();
        WorldScreen::infoBubbles = nullptr;
        WorldScreen::instance = nullptr;
        GameCanvas::currentScreen = nullptr;
        GameCanvas::panel = nullptr;
        ChatPopup::current = nullptr;
        Char::myChar = nullptr;
        engine::files::setDataFolder("");
        ObjectsTest::TearDown();
    }
    // An item carries its slot number apart from its place in the list, so a caller has to keep
    // the two in line, or make them differ on purpose.
    static std::shared_ptr<ItemInstance> item(const std::shared_ptr<ItemTemplate>& t, int32_t slot, int32_t quantity) {
        auto i = std::make_shared<ItemInstance>();
        i->template_ = t;
        i->slotIndex = slot;
        i->quantity = quantity;
        return i;
    }
    // The step is stored unchecked; the tests use this for steps that are negative or beyond the
    // last text.
    void setTask(int16_t taskId, int32_t step, std::vector<std::string> texts) {
        hero->task = std::make_shared<TaskInfo>(taskId, step, "Task", "", std::vector<std::string>{},
                                                std::vector<int16_t>{}, int16_t{0}, std::move(texts));
    }

    tsupport::TempDir data{"tessera-tasks"};
    std::shared_ptr<Char> hero;
    std::shared_ptr<LoggedBubbles> bubbles;
    TextTable savedTabs, savedClanTabs;
};

// Only the id, the type and the stackable flag vary, so these are what tells two templates of the
// tests apart.
std::shared_ptr<ItemTemplate> tmpl(int16_t id, int8_t type, bool stackable) {
    return std::make_shared<ItemTemplate>(id, type, 3, "Item", "", 0, 0, 0, -1, stackable);
}

// Stacks merge into the first slot of their kind, then the gaps are closed. In the first row the
// beans become 2 + 5 = 7 in slot 1 and move to slot 0, with the sword behind them. A merge needs
// the same stackable template, equal variant flags and no merge ban; otherwise both items stay and
// are only moved forward.
TEST_F(CharTaskTest, BoxSortMergesEqualStacksAndPacksForward) {
    const auto bean = tmpl(1, 9, true), stone = tmpl(2, 9, true), sword = tmpl(3, 0, false);
    struct Slot {
        std::shared_ptr<ItemTemplate> t;
        int32_t quantity;
        // Either flag can keep two equal stacks apart: variant when it differs between them,
        // noMerge even when it is set on just one.
        bool variant = false, noMerge = false;
        int32_t slotIndex = -100;   // -100: the slot's own index
    };
    struct Row {
        const char* name;
        std::vector<std::optional<Slot>> box;
        std::vector<int32_t> quantities;   // per slot afterwards; 0: empty
        std::vector<int32_t> templates;    // per slot afterwards; 0: empty
    };
    const Row rows[] = {
        {"two stacks of a kind",
         {std::nullopt, Slot{bean, 2}, Slot{sword, 1}, Slot{bean, 5}},
         {7, 1, 0, 0},
         {1, 3, 0, 0}},
        {"three stacks, two kinds",
         {Slot{stone, 1}, Slot{bean, 2}, Slot{stone, 3}, Slot{bean, 4}, Slot{stone, 5}},
         {9, 6, 0, 0, 0},
         {2, 1, 0, 0, 0}},
        {"no-merge items are only packed",
         {std::nullopt, Slot{bean, 2, false, true}, Slot{bean, 5}},
         {2, 5, 0},
         {1, 1, 0}},
        {"different variants are only packed",
         {std::nullopt, Slot{bean, 2, true}, Slot{bean, 5, false}},
         {2, 5, 0},
         {1, 1, 0}},
        {"not stackable",
         {Slot{sword, 1}, std::nullopt, Slot{sword, 1}},
         {1, 1, 0},
         {3, 3, 0}},
        // The second stack claims a slot outside the box: the merge is done, the sort stops.
        {"a slot index outside the box",
         {std::nullopt, Slot{bean, 2}, Slot{bean, 5, false, false, 40}},
         {0, 7, 5},
         {0, 1, 1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        hero->boxItems.clear();
        for (size_t i = 0; i < r.box.size(); ++i) {
            if (!r.box[i]) {
                hero->boxItems.push_back(nullptr);
                continue;
            }
            const Slot& s = *r.box[i];
            // The item gets its real position as slot number unless the row gives another one, as
            // the last row does with 40.
            auto it = item(s.t, s.slotIndex == -100 ? static_cast<int32_t>(i) : s.slotIndex, s.quantity);
            it->variantFlag = s.variant;
            it->noMerge = s.noMerge;
            hero->boxItems.push_back(it);
        }
        hero->boxSort();
        std::vector<int32_t> quantities, templates;
        for (size_t i = 0; i < hero->boxItems.size(); ++i) {
            const auto& it = hero->boxItems[i];
            quantities.push_back(it ? it->quantity : 0);
            templates.push_back(it ? it->template_->id : 0);
            // The row with the false slot number stops before packing, so its numbers cannot match
            // the positions. That is also why its merged 7 stays in slot 1 and the second stack of
            // 5 is still there.
            if (it && std::string(r.name) != "a slot index outside the box") {
                // Packing has to rewrite the stored slot number as well as move the item: the
                // sword of the first row goes from 2 to 1.
                EXPECT_EQ(it->slotIndex, static_cast<int32_t>(i));
            }
        }
        EXPECT_EQ(quantities, r.quantities);
        EXPECT_EQ(templates, r.templates);
    }
}

// Items of type 8 belong to the task and go with it, while the type 6 item stays. Their slots
// become empty but are not removed, so the other items keep their positions.
TEST_F(CharTaskTest, ClearTaskDropsTheTaskItsItemsAndTheNpcMarks) {
    auto npc = std::make_shared<Npc>(-1, 0, 0, 0, 0, 0);
    npc->overlayEffectB = std::make_shared<EffectDef>();
    npc->overlayEffectBFrame = 2;
    WorldScreen::npcList.addElement(npc);
    setTask(3, 0, {});
    const auto taskItem = tmpl(5, 8, false), other = tmpl(6, 6, false);
    // The empty slot before the last task item checks that the search goes on past a gap.
    hero->bagItems = {item(taskItem, 0, 1), item(other, 1, 1), nullptr, item(taskItem, 3, 1)};
    hero->clearTask();
    EXPECT_EQ(hero->task, nullptr);
    EXPECT_EQ(hero->bagItems[0], nullptr);
    ASSERT_TRUE(hero->bagItems[1]);
    EXPECT_EQ(hero->bagItems[3], nullptr);
    EXPECT_EQ(npc->overlayEffectB, nullptr);
    EXPECT_EQ(npc->overlayEffectBFrame, -1);
}

// With no item of the type the call returns false. With two it uses only the one in the lower
// slot, and exactly one request goes out.
TEST_F(CharTaskTest, TheFirstTypeSixItemIsUsedByItsTemplate) {
    EXPECT_FALSE(hero->useFirstItemOfType6());   // no bag
    hero->bagItems = {nullptr, item(tmpl(4, 2, false), 1, 1)};
    EXPECT_FALSE(hero->useFirstItemOfType6());
    hero->bagItems.push_back(item(tmpl(300, 6, false), 2, 1));
    hero->bagItems.push_back(item(tmpl(301, 6, false), 3, 1));
    EXPECT_TRUE(hero->useFirstItemOfType6());
    const auto sent = requests(-43);
    ASSERT_EQ(sent.size(), 1u);
    // The template id fills the last two bytes, high byte first: 1 * 256 + 44 = 300.
    EXPECT_EQ(sent[0], (tsupport::Bytes{0, 1, -1, 1, 44}));   // kind, where, no index, template 300
}

// A text beginning with # is spoken by the guide, with the # signs taken out, and this does not
// depend on showText. Other texts appear as a bubble, and only when asked for. A step past the end
// shows the last text, but the stored step stays as it was, 5 in that row.
TEST_F(CharTaskTest, AStepShowsItsTextAndAStepBeyondShowsTheLast) {
    const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
    struct Row {
        const char* name;
        std::vector<std::string> texts;
        int32_t step;
        bool showText, worldCurrent;
        std::vector<std::string> bubbles;
        const char* speech;   // null: none
        int32_t stepAfter;
    };
    const Row rows[] = {
        {"a plain text", {"Go", "Fight"}, 1, true, true, {"Fight/0"}, nullptr, 1},
        {"a plain text, not asked for", {"Go", "Fight"}, 1, false, true, {}, nullptr, 1},
        {"beyond the texts", {"Go", "Fight"}, 5, true, true, {"Fight/0"}, nullptr, 1},
        {"an empty text", {"Go", ""}, 1, true, true, {}, nullptr, 1},
        {"the guide speaks", {"#Hello# there"}, 0, false, true, {}, "Hello there", 0},
        {"the guide, world not current", {"#Hello"}, 0, true, false, {}, nullptr, 0},
        {"no texts at all", {}, 2, true, true, {}, nullptr, 2},
        {"a negative step", {"Go"}, -3, true, true, {}, nullptr, -3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        bubbles->shown.clear();
        // A popup left by an earlier row would make a row without speech fail.
        ChatPopup::current = nullptr;
        // The guide speaks only while the world screen is the current one; otherwise the line is
        // dropped and does not turn into a bubble.
        GameCanvas::currentScreen = r.worldCurrent ? std::static_pointer_cast<GameScreen>(world) : nullptr;
        hero->race = 1;
        setTask(5, r.step, r.texts);
        Char::onTaskStep(r.showText);
        // The bubble log is compared only in rows without speech.
        if (!r.speech) {
            EXPECT_EQ(bubbles->shown, r.bubbles);
        }
        EXPECT_EQ(hero->task->stepIndex, r.stepAfter);
        if (!r.speech) {
            EXPECT_EQ(ChatPopup::current, nullptr);
            continue;
        }
        ASSERT_TRUE(ChatPopup::current);
        EXPECT_EQ(ChatPopup::current->pages, std::vector<std::string>{r.speech});
        ASSERT_TRUE(ChatPopup::current->npc);
        EXPECT_EQ(ChatPopup::current->npc->charId, 5);
        EXPECT_EQ(ChatPopup::current->npc->avatarIcon, 31);   // the guide of race 1
        // The later steps still ran.
        EXPECT_EQ(world->left, world->cmdMenu);
    }
    // A race outside the portrait table: no portrait.
    hero->race = 7;
    GameCanvas::currentScreen = world;
    setTask(5, 0, {"#Hi"});
    Char::onTaskStep(false);
    ASSERT_TRUE(ChatPopup::current && ChatPopup::current->npc);
    EXPECT_EQ(ChatPopup::current->npc->avatarIcon, -1);
}

// The controls come back step by step: the right command at step 5 of task 0, the controls and the
// left command with task 1, and movement with task 3. The seed is staged only around steps 3 and
// 4.
TEST_F(CharTaskTest, TheTutorialLocksTheHudAndStagesTheSeed) {
    const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
    struct Row {
        int16_t taskId;
        int32_t step;
        bool controls, canMove;
        bool leftMenu, rightSecond;
        int32_t seedStage;
        bool seedBox;
    };
    const Row rows[] = {
        {0, 3, false, false, false, false, -1, false},
        {0, 4, false, false, false, false, 1, true},
        {0, 5, false, false, false, true, 7, true},
        {1, 0, true, false, true, true, 7, true},
        {2, 0, true, false, true, true, 7, true},
        {3, 0, true, true, true, true, 7, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.taskId) + "/" + std::to_string(r.step));
        // 7 is a value the steps tried here do not set, so finding it afterwards shows that the
        // stage was left alone. The box and the arrow start as true for the same reason.
        WorldScreen::seedStage = 7;
        SeedPlantNpc::boxShown = true;
        HintArrow::goToMap = true;
        // Both sides start with a command, so a null afterwards proves that the step removed it.
        world->left = world->right = std::make_shared<Command>("x", 1);
        // Six texts make steps 3 to 5 valid, so the step is not taken as one beyond the end.
        setTask(r.taskId, r.step, {"a", "b", "c", "d", "e", "f"});
        Char::onTaskStep(false);
        EXPECT_EQ(WorldScreen::controlsEnabled, r.controls);
        EXPECT_EQ(hero->canMove, r.canMove);
        EXPECT_EQ(world->left, r.leftMenu ? world->cmdMenu : nullptr);
        EXPECT_EQ(world->right, r.rightSecond ? world->cmdFocus : nullptr);
        EXPECT_EQ(WorldScreen::seedStage, r.seedStage);
        EXPECT_EQ(SeedPlantNpc::boxShown, r.seedBox);
        // Task 0 switches the arrow off; the later tasks leave it as it was set above.
        EXPECT_EQ(HintArrow::goToMap, r.taskId != 0);
    }
}

// The rows sit on both sides of the limits: the record is written from task 11, the clan tab
// appears at task 12, and the map is available at task 10 but not at -1.
TEST_F(CharTaskTest, LaterTasksChooseThePanelTabsAndMarkTheRecord) {
    GameCanvas::panel = std::make_shared<GamePanel>();
    struct Row {
        int16_t taskId;
        bool clanTab, fake, mapAvailable;
    };
    for (const Row& r : {Row{-1, false, false, false}, Row{10, false, false, true}, Row{11, false, true, true},
                         Row{12, true, true, true}}) {
        SCOPED_TRACE(r.taskId);
        // Task 11 writes the record, so without this the next row would pass on a leftover value.
        RecordStore::deleteRecord("fake");
        setTask(r.taskId, 0, {});
        Char::onTaskStep(false);
        const TextTable& expected = r.clanTab ? UiText::mainTabsWithClan : UiText::mainTabs;
        EXPECT_EQ(GameCanvas::panel->mainTabLabels, expected);
        // The panel holds the labels in two places, and both have to change together.
        EXPECT_EQ(GameCanvas::panel->tabLabelsByType.at(0), expected);
        EXPECT_EQ(GamePanel::mapAvailable, r.mapAvailable);
        EXPECT_EQ(RecordStore::loadString("fake"), r.fake ? std::optional<std::string>("aa") : std::nullopt);
    }
}

}  // namespace
