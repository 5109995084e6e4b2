// The panel's server lists, the two questions and the combine panel with its result scene.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gfx/BitmapFont.h"
#include "gfx/ImageRect.h"
#include "hero_fixture.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/MessageDialog.h"
#include "world/objects/NpcTemplate.h"
#include "world/objects/TextRecord.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

namespace herotest {
namespace {

using Labels = GamePanel::LabelSet;

// The item gets no template: the combine cases that use it match items by slot index and selection
// mark alone.
std::shared_ptr<ItemInstance> inSlot(int32_t slot) {
    auto item = std::make_shared<ItemInstance>();
    item->slotIndex = slot;
    return item;
}

// Each NPC gets its own template object, since the combine scene finds its NPC by the template's
// id and not by the id passed to the constructor.
std::shared_ptr<Npc> npcOf(int32_t templateId, int32_t x, int32_t y) {
    auto tmpl = std::make_shared<NpcTemplate>();
    tmpl->id = templateId;
    auto npc = std::make_shared<Npc>(-1, 0, x, y, 0, 0);
    npc->template_ = tmpl;
    return npc;
}

// The fonts, NPC list, camera and message dialog are static, so changes to them outlast a test.
// SetUp saves the fonts and the dialog before replacing them, TearDown puts them back, and the NPC
// list is emptied at both ends.
class PanelListTest : public HeroHandlerTest {
protected:
    void SetUp() override {
        HeroHandlerTest::SetUp();
        // Must come before the two assignments below, or TearDown would restore the replacements.
        // Index 0 is boldBlue and index 1 is regular, and TearDown relies on that order.
        fonts_ = {BitmapFont::boldBlue, BitmapFont::regular};
        BitmapFont::boldBlue = std::make_shared<BitmapFont>("abc", "/none.png", "/none", 0);
        BitmapFont::regular = std::make_shared<BitmapFont>("abc", "/none.png", "/none", 0);
        WorldScreen::npcList.removeAllElements();
        // A nonzero camera with different x and y makes the conversion from world to screen
        // visible in the combine scene's anchor.
        WorldScreen::camX = 10;
        WorldScreen::camY = 5;
        GamePanel::specialText.reset();
        GamePanel::specialIcon = 0;
        hero->bagItems.clear();
        dialog_ = GameCanvas::messageDialog;
        // A new dialog for each test, so no command from an earlier question can be taken for the
        // answer to this one.
        GameCanvas::messageDialog = std::make_shared<MessageDialog>();
    }
    // The record the Yes of the server's question carries, with Yes's action.
    std::pair<int32_t, std::shared_ptr<ImageRect>> yesOfQuestion() const {
        const std::shared_ptr<Command>& yes = GameCanvas::messageDialog->left;
        // With no question asked there is no left command, and the null record makes the caller's
        // ASSERT_TRUE stop the check before it dereferences anything.
        if (!yes) return {0, nullptr};
        // The cast needs exactly a shared_ptr<ImageRect> in the parameter; any other stored type
        // throws std::bad_any_cast.
        return {yes->actionId, std::any_cast<std::shared_ptr<ImageRect>>(yes->param)};
    }
    std::shared_ptr<MessageDialog> dialog_;
    void TearDown() override {
        BitmapFont::boldBlue = fonts_[0];
        BitmapFont::regular = fonts_[1];
        WorldScreen::npcList.removeAllElements();
        GameCanvas::messageDialog = dialog_;
        HeroHandlerTest::TearDown();
    }

private:
    std::array<std::shared_ptr<BitmapFont>, 2> fonts_;
};

Payload& rankRow(Payload& p, int32_t rank, const std::string& name) {
    // The player id is ten times the rank, so rank 2 gives id 20 and a mix-up of the two fields
    // shows. The three part values differ for the same reason.
    return p.intv(rank).intv(rank * 10).shortv(1).shortv(2).shortv(3).utf(name).utf("l1").utf("l2");
}

TEST_F(PanelListTest, EdgeCasesOfTheListsAndQuestions) {
    const std::vector<MessageCase> cases{
        {"a question passes its type and id unchanged", [] {}, 7, Payload().byte(-3).shortv(40000 - 65536).utf("Go?").bytes(),
         [this] {
             const auto [action, record] = yesOfQuestion();
             EXPECT_EQ(action, 3003);
             ASSERT_TRUE(record);
             EXPECT_EQ(record->value0, -3);
             // 40000 - 65536 is -25536, the signed reading of the same 16 bits. The id must stay
             // negative and not be widened to 40000.
             EXPECT_EQ(record->value1, 40000 - 65536);
             EXPECT_EQ(GameCanvas::messageDialog->right->actionId, 4005);
             EXPECT_EQ(panel->shows, 0);
         }},
        {"the other question passes type, param and id", [] {}, -43, Payload().byte(1).byte(2).byte(3).utf("Sure?").bytes(),
         [this] {
             const auto [action, record] = yesOfQuestion();
             EXPECT_EQ(action, 2004);
             ASSERT_TRUE(record);
             EXPECT_EQ(record->value0, 1);
             // The message order is type, param, id, but the record holds type, id, param: bytes
             // 1, 2, 3 end up as 1, 3, 2.
             EXPECT_EQ(record->value1, 3);
             EXPECT_EQ(record->value2, 2);
         }},
        {"an empty info list opens with no rows", [this] { panel->infoLines = {"old"}; }, -91, Payload().byte(0).bytes(),
         [this] {
             // A count of 0 is a valid list: it replaces the old rows and still opens the panel.
             EXPECT_TRUE(panel->infoLines.empty());
             EXPECT_EQ(panel->type, 14);
             EXPECT_EQ(panel->rowCount, 0);
             EXPECT_EQ(panel->shows, 1);
         }},
        {"info pairs", [] {}, -91, Payload().byte(2).utf("a").utf("A").utf("b").utf("B").bytes(),
         [this] {
             EXPECT_EQ(panel->infoLines, (std::vector<std::string>{"a", "b"}));
             EXPECT_EQ(panel->infoDetails, (std::vector<std::string>{"A", "B"}));
         }},
        {"a negative info count ends before the arrays", [this] { panel->infoLines = {"old"}; }, -91,
         Payload().byte(-1).utf("a").utf("A").bytes(),
         [this] {
             // A negative count stops the reading before the lists are replaced, so the old row
             // survives, unlike with a count of 0.
             EXPECT_EQ(panel->infoLines, (std::vector<std::string>{"old"}));
         }},
        {"an info list cut short keeps its rows and opens nothing", [] {}, -91,
         Payload().byte(2).utf("a").utf("A").utf("b").bytes(),
         [this] {
             EXPECT_EQ(panel->infoLines, (std::vector<std::string>{"a", "b"}));
             // Both lists already have two entries when the data runs out. The second line was
             // read, its detail was not and stays an empty string.
             EXPECT_EQ(panel->infoDetails, (std::vector<std::string>{"A", ""}));
             EXPECT_EQ(panel->shows, 0);
         }},
        {"a ranking of type 0 shows details", [] {}, -96,
         [] {
             Payload p;
             p.byte(0).utf("Top power").byte(2);
             rankRow(p, 1, "Ann");
             return rankRow(p, 2, "Bo").bytes();
         }(),
         [this] {
             ASSERT_EQ(panel->type15Rows.size(), 2);
             const TextRecord& r = *panel->type15Rows.elementAt(1);
             EXPECT_EQ(r.rank, 2);
             EXPECT_EQ(r.playerId, 20);
             EXPECT_EQ(r.headPart, 1);
             EXPECT_EQ(r.legPart, 3);
             EXPECT_EQ(r.name, "Bo");
             EXPECT_EQ(r.info, "l1");
             EXPECT_EQ(r.info2, "l2");
             EXPECT_EQ(panel->type15Title, "Top power");
             EXPECT_EQ(panel->type, 15);
             // The flag follows the type byte: type 0 leaves it false, type 1 sets it and makes
             // the rows selectable.
             EXPECT_FALSE(panel->type15Flag);
             EXPECT_EQ(panel->shows, 1);
         }},
        {"a ranking of type 1 with a negative count opens empty and selectable",
         [this] { panel->type15Rows.addElement(std::make_shared<TextRecord>()); }, -96,
         Payload().byte(1).utf("t").byte(-4).bytes(),
         [this] {
             // Here a negative count acts like zero: the row added beforehand is gone and the
             // panel opens, whereas the info list stops at such a count.
             EXPECT_EQ(panel->type15Rows.size(), 0);
             EXPECT_EQ(panel->type, 15);
             EXPECT_TRUE(panel->type15Flag);
         }},
        {"a ranking cut short keeps its rows and opens nothing", [] {}, -96,
         [] {
             Payload p;
             p.byte(0).utf("t").byte(2);
             // The second row has only its rank, so reading fails inside it.
             return rankRow(p, 1, "Ann").intv(2).bytes();
         }(),
         [this] {
             EXPECT_EQ(panel->type15Rows.size(), 1);
             // The title precedes the rows in the message, yet it is not stored when a row fails.
             // The reset cleared it, so it is still empty.
             EXPECT_EQ(panel->type15Title, "");
             EXPECT_EQ(panel->shows, 0);
         }},
        {"the own special entry opens nothing", [] {}, 112, Payload().byte(0).shortv(77).utf("Gift").bytes(),
         [this] {
             EXPECT_EQ(GamePanel::specialIcon, 77);
             EXPECT_EQ(GamePanel::specialText, std::optional<std::string>("Gift"));
             EXPECT_EQ(panel->shows, 0);
         }},
        {"the special list's labels and rows", [] {}, 112,
         Payload().byte(1).byte(2).utf("Up\nDown").byte(1).shortv(5).utf("five").utf("One").byte(0).bytes(),
         [this] {
             // Each label is split at the line break into two parts; "One" has no break, so its
             // second part is empty.
             EXPECT_EQ(panel->specTabLabels, (Labels{{"Up", "Down"}, {"One", ""}}));
             // The same labels must be in the per-type table and in the panel's current tabs,
             // since both are compared with specTabLabels.
             EXPECT_EQ(panel->tabLabelsByType[25], panel->specTabLabels);
             EXPECT_EQ(hero->specIcons, (std::vector<std::vector<int16_t>>{{5}, {}}));
             EXPECT_EQ(hero->specTexts, (std::vector<std::vector<std::string>>{{"five"}, {}}));
             EXPECT_EQ(panel->type, 25);
             EXPECT_EQ(panel->tabLabels, panel->specTabLabels);
             EXPECT_EQ(panel->shows, 1);
         }},
        {"a negative tab count ends before the arrays", [this] { hero->specTexts = {{"old"}}; }, 112,
         Payload().byte(1).byte(-1).bytes(),
         [this] {
             EXPECT_EQ(hero->specTexts, (std::vector<std::vector<std::string>>{{"old"}}));
         }},
        {"a negative row count ends before its rows", [] {}, 112,
         Payload().byte(1).byte(2).utf("A").byte(-2).shortv(5).utf("five").bytes(),
         [this] {
             // Two tabs were announced, so two label pairs exist. The row count of -2 ends the
             // reading after the first label, leaving the second pair blank and the row that
             // follows unread.
             EXPECT_EQ(panel->specTabLabels, (Labels{{"A", ""}, {"", ""}}));
             EXPECT_EQ(hero->specTexts, (std::vector<std::vector<std::string>>{{}, {}}));
         }},
        {"another kind does nothing", [] {}, 112, Payload().byte(2).shortv(5).utf("x").bytes(),
         [this] {
             EXPECT_FALSE(GamePanel::specialText);
         }},
    };
    // The reset clears what the checks expect to be absent: the ranking title after a cut message
    // and the special text after an unhandled kind. Info lines and tab texts are not reset, so the
    // cases about old values set them first.
    runCases(cases, [this] {
        panel->shows = 0;
        panel->type15Rows.removeAllElements();
        panel->type15Title.clear();
        GamePanel::specialText.reset();
    });
}

TEST_F(PanelListTest, EdgeCasesOfTheCombinePanel) {
    // Declared outside the lambdas so that the preparation and the later check share the same
    // objects. Each run of bag() replaces all three items.
    std::shared_ptr<ItemInstance> placed, kept, other;
    const auto bag = [&] {
        placed = inSlot(4);
        placed->isSelected = true;
        kept = inSlot(6);
        kept->isSelected = true;
        // Shares slot 6 with `kept`, but starts unmarked and outside the combine list, so any mark
        // on it comes from the message.
        other = inSlot(6);
        hero->bagItems = {placed, nullptr, kept, other};
        panel->combineItems.addElement(placed);
        panel->combineItems.addElement(kept);
    };
    const auto withNpc = [] {
        // The list holds another template first, then two NPCs with id 21. The scene must skip the
        // first and stop at the second, not go on to the last.
        WorldScreen::npcList.addElement(npcOf(5, 300, 300));
        WorldScreen::npcList.addElement(npcOf(21, 100, 50));
        WorldScreen::npcList.addElement(npcOf(21, 999, 999));
    };
    const std::vector<MessageCase> cases{
        {"opening splits both texts", [] {}, -81, Payload().byte(0).utf("Put in").utf("Tap").bytes(),
         [this] {
             EXPECT_EQ(panel->type, 12);
             EXPECT_EQ(panel->combineInfoLines, (std::vector<std::string>{"Put in"}));
             EXPECT_EQ(panel->combineHintLines, (std::vector<std::string>{"Tap"}));
             EXPECT_EQ(panel->shows, 1);
         }},
        {"an opening one field short opens nothing", [] {}, -81, Payload().byte(0).utf("Put in").bytes(),
         [this] {
             // The first text arrived complete but is not stored, because the second one is
             // missing.
             EXPECT_FALSE(panel->combineInfoLines);
             EXPECT_EQ(panel->shows, 0);
         }},
        {"placed items the server no longer lists lose their mark", bag, -81, Payload().byte(1).byte(1).byte(6).bytes(),
         [&] {
             // The message lists only slot 6. The item in slot 4 loses its mark and leaves the
             // list, while both items in slot 6 are marked and added.
             EXPECT_FALSE(placed->isSelected);
             EXPECT_TRUE(kept->isSelected);
             EXPECT_TRUE(other->isSelected);   // every bag item of the slot
             ASSERT_EQ(panel->combineItems.size(), 2);
             // `kept` comes before `other` in the bag, and the rebuilt list keeps that order.
             EXPECT_EQ(panel->combineItems.elementAt(0), kept);
             EXPECT_EQ(panel->rowCount, -1);   // not shown: not laid out
         }},
        {"no slots empty the list; a slot no item has adds nothing", [&] {
             bag();
             // Rows are laid out only while the panel is shown, so this is what lets the check see
             // a new row count in place of the reset's -1.
             panel->isShown = true;
         },
         -81, Payload().byte(1).byte(1).byte(9).bytes(),
         [&] {
             EXPECT_EQ(panel->combineItems.size(), 0);
             // The old marks are removed even though no bag item has slot 9 to take their place.
             EXPECT_FALSE(placed->isSelected || kept->isSelected);
             EXPECT_EQ(panel->rowCount, 1);   // the empty list and its extra row
         }},
        {"a success anchored on the first combine NPC", withNpc, -81, Payload().byte(2).bytes(),
         [this] {
             // The anchor is the NPC's position minus the camera: 100 - 10 = 90 and 50 - 5 = 45.
             EXPECT_EQ(panel->combineCenterX, 90);
             EXPECT_EQ(panel->combineCenterY, 45);
             EXPECT_EQ(panel->combineNpcId, 21);
             EXPECT_EQ(panel->combineEffectState, 0);
             EXPECT_EQ(panel->combineMode, 0);
             EXPECT_FALSE(panel->inputEnabled);
         }},
        {"a failure without the NPC keeps the previous anchor", [this] { panel->combineCenterX = 7; }, -81,
         Payload().byte(3).bytes(),
         [this] {
             // No NPC is in the list, so the anchor isn't written and keeps the 7 set beforehand;
             // the scene starts all the same.
             EXPECT_EQ(panel->combineCenterX, 7);
             EXPECT_EQ(panel->combineNpcId, 0);
             // Action 3 gives state 1 where the success of action 2 gives 0.
             EXPECT_EQ(panel->combineEffectState, 1);
             EXPECT_FALSE(panel->combineEffectReady);   // started
         }},
        {"action 4 sets the result icon for mode 1", [] {}, -81, Payload().byte(4).shortv(321).bytes(),
         [this] {
             EXPECT_EQ(panel->combineResultIcon, 321);
             EXPECT_EQ(panel->combineEffectState, 0);
             // The mode is what tells this scene from the plain success, which also ends in state
             // 0 but with mode 0.
             EXPECT_EQ(panel->combineMode, 1);
         }},
        {"action 5 runs mode 2", [] {}, -81, Payload().byte(5).shortv(322).bytes(),
         [this] { EXPECT_EQ(panel->combineMode, 2); }},
        {"action 6 sets both icons after the start", [this] {
             // The start takes its icon from the placed items; the sent one comes after it.
             auto item = std::make_shared<ItemInstance>();
             item->template_ = std::make_shared<ItemTemplate>(1, 0, 0, "stone", "", 1, 0, 99, -1, false);
             panel->combineItems.addElement(item);
         },
         -81, Payload().byte(6).shortv(11).shortv(12).bytes(),
         [this] {
             EXPECT_EQ(panel->combineMode, 3);
             // The sent icon 11 must win over the one taken from the placed item. Storing it
             // before the start would let the start overwrite it.
             EXPECT_EQ(panel->combineIconA, 11);
             EXPECT_EQ(panel->combineResultIcon, 12);
             panel->combineItems.removeAllElements();
         }},
        {"action 6 one field short starts nothing", [this] {
             // Starting a scene clears this flag and sets the mode. Neither is in the reset, so
             // both are given known values here to show that no start took place.
             panel->combineEffectReady = true;
             panel->combineMode = 0;
         },
         -81, Payload().byte(6).shortv(11).bytes(),
         [this] {
             EXPECT_TRUE(panel->combineEffectReady);
             EXPECT_EQ(panel->combineMode, 0);
         }},
        {"another action does nothing", withNpc, -81, Payload().byte(7).bytes(),
         [this] {
             // The NPC with id 21 is in the list, so a started scene would have stored that id; 0
             // means none ran.
             EXPECT_EQ(panel->combineNpcId, 0);
         }},
    };
    // Runs before a case's preparation, otherwise the shown flag and the anchor of 7 set there
    // would be lost.
    runCases(cases, [this] {
        panel->shows = 0;
        panel->isShown = false;
        panel->type = 0;
        // A layout of the empty list gives 1, so -1 can only mean that no layout happened.
        panel->rowCount = -1;
        panel->combineItems.removeAllElements();
        panel->combineInfoLines.reset();
        panel->combineCenterX = panel->combineCenterY = panel->combineNpcId = 0;
        panel->combineIconA = panel->combineResultIcon = 0;
        // Neither success (0) nor failure (1), so a state left unset by the message can't pass for
        // either result.
        panel->combineEffectState = -1;
        WorldScreen::npcList.removeAllElements();
    });
}

}  // namespace
}  // namespace herotest
