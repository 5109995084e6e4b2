/*
 * Sends sub-commands of message -28 to the handler and checks what they leave in the static screen
 * state, the hero and a recording bubble manager. SetUp plants marker values there. A test then
 * passes one payload, either whole through dispatch with the sub-command as its first byte, or
 * through notMap, and the assertions compare the markers. Because much of that state is static,
 * TearDown clears the pointers again before the base fixture is taken down.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "login_road_fixture.h"
#include "screens/TwoFieldInputScreen.h"
#include "ui/BubbleManager.h"
#include "ui/Command.h"
#include "ui/Dialog.h"
#include "ui/InputDialog.h"
#include "ui/UiText.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

namespace loginroad {
namespace {

class BubbleRecorder : public BubbleManager {
public:
    // Text and type are pushed together, so index i of both vectors belongs to the same bubble.
    void showChat(const std::string& text, int32_t type) override {
        texts.push_back(text);
        types.push_back(type);
    }
    std::vector<std::string> texts;
    std::vector<int32_t> types;
};

class NotMapTest : public LoginRoadTest {
protected:
    void SetUp() override {
        LoginRoadTest::SetUp();
        // The text already ends in a blank and the message adds one more before the number, so -3
        // must come out with two blanks in front of it.
        UiText::pkPointIs = "You PK point is ";
        WorldScreen::infoBubbles = bubbles;
        WorldScreen::meActive = 7;
        hero = Char::getMyChar();
        hero->pkFlag = 5;
        GameCanvas::inputDialog = std::make_shared<InputDialog>();
        // A plain dialog, different from inputDialog, tells three outcomes apart: left alone,
        // closed to null, or replaced by the input dialog.
        GameCanvas::currentDialog = std::make_shared<Dialog>();
        GameCanvas::isMapLoading = true;
    }
    void TearDown() override {
        WorldScreen::infoBubbles = nullptr;
        GameCanvas::inputDialog = nullptr;
        GameCanvas::currentDialog = nullptr;
        LoginRoadTest::TearDown();
    }

    std::shared_ptr<BubbleRecorder> bubbles = std::make_shared<BubbleRecorder>();
    std::shared_ptr<Char> hero;
};

struct IgnoredCase {
    const char* name;
    Bytes payload;
};

TEST_F(NotMapTest, UnknownOrEmptyMessagesChangeNothing) {
    const IgnoredCase cases[] = {
        {"empty payload", {}},
        {"sub-command 12", int8(12) + int8(36) + int8(1)},
        {"sub-command 19", int8(19) + int8(20) + int8(-3)},
        {"sub-command 5", int8(5)},
        {"negative sub-command", int8(-20) + int8(1)},
        {"sub-command 37", int8(37) + utf("x")},
    };
    // State is not reset between rows. That works as long as a row changes nothing; after one
    // failure the later rows may fail too.
    for (const IgnoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        dispatch(-28, c.payload);
        EXPECT_EQ(WorldScreen::meActive, 7);
        EXPECT_EQ(hero->pkFlag, 5);
        EXPECT_TRUE(bubbles->texts.empty());
        EXPECT_TRUE(GameCanvas::isMapLoading);
        EXPECT_NE(GameCanvas::currentDialog, nullptr);
        EXPECT_TRUE(sent().empty());
    }
}

TEST_F(NotMapTest, PkPointsAreStoredAndShownAfterTwoBlanks) {
    notMap(20, int8(-3));
    EXPECT_EQ(hero->pkFlag, -3);
    ASSERT_EQ(bubbles->texts.size(), 1u);
    EXPECT_EQ(bubbles->texts[0], "You PK point is  -3");
    EXPECT_EQ(bubbles->types[0], 0);
}

TEST_F(NotMapTest, ChangeNameAsksForTheNameWithTheServersValue) {
    notMap(18, int32(123456));
    EXPECT_FALSE(GameCanvas::isMapLoading);
    ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::inputDialog);
    const auto& command = GameCanvas::inputDialog->center;
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->actionId, 88829);
    EXPECT_EQ(std::any_cast<int32_t>(command->param), 123456);
}

TEST_F(NotMapTest, ChangeNameCutShortClosesTheDialogAndShowsNone) {
    // An int32 needs four bytes and three are given, so the loading flag and the old dialog must
    // be cleared even when the value can't be read.
    notMap(18, {0, 1, 2});
    EXPECT_FALSE(GameCanvas::isMapLoading);
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
}

TEST_F(NotMapTest, ServerTextResetsTheWorldAndShowsEvenAnEmptyText) {
    notMap(35, utf(""));
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    ASSERT_EQ(bubbles->texts.size(), 1u);
    EXPECT_EQ(bubbles->texts[0], "");
}

TEST_F(NotMapTest, MeActiveStoresTheSignedByte) {
    notMap(36, int8(-2));
    EXPECT_EQ(WorldScreen::meActive, -2);
}

TEST_F(NotMapTest, MissingBubblesEndTheMessageAfterTheStoredValue) {
    // The value 9 must be stored before the missing bubble manager ends the message.
    WorldScreen::infoBubbles = nullptr;
    notMap(20, int8(9));
    EXPECT_EQ(hero->pkFlag, 9);
}

TEST_F(NotMapTest, OpenTwoFieldScreenMakesItCurrent) {
    notMap(16, {});
    EXPECT_EQ(GameCanvas::currentScreen, TwoFieldInputScreen::getInstance());
}

TEST_F(NotMapTest, ClearTaskDropsTheTaskAndTaskItemsOnly) {
    auto item = [](int8_t type) {
        auto i = std::make_shared<ItemInstance>();
        i->template_ = std::make_shared<ItemTemplate>(1, type, 0, "i", "", 0, 0, 0, 0, false);
        return i;
    };
    hero->task = std::make_shared<TaskInfo>();
    // Type 8 items are nulled in place: slots 0 and 3 are emptied, the type 3 item stays in slot
    // 1, the null in slot 2 is tolerated, and the size stays four.
    hero->bagItems = {item(8), item(3), nullptr, item(8)};
    const auto kept = hero->bagItems[1];
    notMap(17, {});
    EXPECT_EQ(hero->task, nullptr);
    EXPECT_EQ(hero->bagItems, (std::vector<std::shared_ptr<ItemInstance>>{nullptr, kept, nullptr, nullptr}));
}

}  // namespace
}  // namespace loginroad
