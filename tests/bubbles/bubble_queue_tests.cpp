// Bubble queues: repeated lines, the limit of ten, entry lives by type and length, the 100-ms
// steps of chat lines, the flight off the screen of the last entry, and the chat setting.
#include <string>
#include <vector>

#include "bubble_fixture.h"
#include "ui/BubbleManager.h"
#include "ui/ChatBubble.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/TextPopup.h"
#include "ui/UiText.h"

namespace bubbletest {
namespace {

class QueueTest : public BubbleTest {
protected:
    void SetUp() override {
        BubbleTest::SetUp();
        installManagers();
        speaker->charId = 77;
        speaker->name = "Kael";
    }
    static std::vector<std::string> texts(const ChatBubble& b) {
        std::vector<std::string> out;
        for (const std::shared_ptr<TextPopup>& e : b.queue) out.push_back(e->text);
        return out;
    }
    static std::string repeat(const std::string& unit, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += unit;
        return s;
    }
    // Updates, each 'ms' later, until the shown entry changes or the manager leaves; the count.
    int updatesUntilItGoes(BubbleManager& m, int64_t ms, int limit = 5000) {
        const std::shared_ptr<TextPopup> first = m.bubble->current;
        for (int n = 1; n <= limit; ++n) {
            h.advanceClock(ms);
            m.update();
            if (m.bubble->current != first || m.isLeaving) return n;
        }
        return -1;
    }

};

TEST_F(QueueTest, TheSameTextTwiceInARowIsKeptOnceByManagerAndBubble) {
    guide->showChat("hello", 0);
    guide->showChat("hello", 0);
    guide->showChat("bye", 0);
    guide->showChat("hello", 0);
    EXPECT_EQ(texts(*guide->bubble), (std::vector<std::string>{"hello", "bye", "hello"}));

    hero->showChat("hi");
    hero->showChat("hi");
    ASSERT_TRUE(hero->chatBubble);
    EXPECT_EQ(texts(*hero->chatBubble), (std::vector<std::string>{"hi"}));
}

TEST_F(QueueTest, AFullManagerLosesItsFiveOldestWhileACharactersBubbleLosesOnlyOne) {
    for (int i = 0; i <= 10; ++i) {
        guide->showChat("t" + std::to_string(i), 0);
        hero->showChat("t" + std::to_string(i));
    }
    ASSERT_EQ(guide->bubble->queue.size(), 11);
    guide->showChat("t10", 0);   // a repeat changes nothing, even when full
    EXPECT_EQ(guide->bubble->queue.size(), 11);

    guide->showChat("t11", 0);
    hero->showChat("t11");
    EXPECT_EQ(texts(*guide->bubble), (std::vector<std::string>{"t5", "t6", "t7", "t8", "t9", "t10", "t11"}));
    const std::vector<std::string> own = texts(*hero->chatBubble);
    ASSERT_EQ(own.size(), 11u);
    EXPECT_EQ(own.front(), "t1");
    EXPECT_EQ(own.back(), "t11");
}

struct LifeRow {
    int32_t type;
    std::string text;
    int32_t life, steps;
};

TEST_F(QueueTest, EntryLifeAndStepsFollowTypeAndLengthInUtf16Units) {
    const LifeRow rows[] = {
        {0, repeat("a", 30), 70, 0},
        {0, repeat("a", 200), 200, 0},
        {0, repeat("\xE1\xBA\xBF", 100), 100, 0},   // "ế": one unit, three bytes
        {1, "", 10000000, 0},
        {2, repeat("a", 200), 70, 0},
        {3, repeat("a", 59), 300, 150},
        {3, repeat("a", 60), 300, 150},
        {3, repeat("a", 100), 300, 250},
        {3, repeat("\xE1\xBA\xBF", 59), 300, 150},
        {9, "x", 70, 0},
    };
    for (const LifeRow& r : rows) {
        SCOPED_TRACE("type " + std::to_string(r.type) + " bytes " + std::to_string(r.text.size()));
        ChatBubble b;
        b.showChat(r.text, r.type, nullptr, false);
        ASSERT_EQ(b.queue.size(), 1);
        const TextPopup& e = *b.queue.lastElement();
        EXPECT_EQ(e.life, r.life);
        EXPECT_EQ(e.steps, r.steps);
        EXPECT_EQ(e.totalSteps, r.steps);
        EXPECT_EQ(e.font, BitmapFont::regularGreen2);
    }
}

TEST_F(QueueTest, AChatLineStaysItsStepsOfHundredMillisecondsWhateverTheTickRate) {
    struct Row {
        int length;
        int64_t msPerTick;
        int updates;
    };
    const Row rows[] = {{59, 100, 150}, {100, 100, 250}, {59, 50, 300}, {59, 40, 450}, {59, 1000, 150}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.length) + " characters at " + std::to_string(r.msPerTick) + " ms");
        chat = std::make_shared<BubbleManager>();
        WorldScreen::chatBubbles = chat;
        chat->addCharChat(repeat("a", r.length), speaker, false);
        chat->addCharChat("next", speaker, false);
        ASSERT_EQ(chat->bubble->queue.size(), 2);
        EXPECT_EQ(updatesUntilItGoes(*chat, r.msPerTick), r.updates);
        EXPECT_EQ(chat->bubble->current->text, "next");
        EXPECT_FALSE(chat->isLeaving);
    }
}

TEST_F(QueueTest, ThePlainTextBehindTheShownOneTakesOverAtItsLife) {
    guide->showChat(repeat("a", 30), 0);
    guide->showChat(repeat("b", 200), 0);
    EXPECT_EQ(updatesUntilItGoes(*guide, 57), 70);
    EXPECT_EQ(guide->bubble->current->text, repeat("b", 200));
    EXPECT_EQ(updatesUntilItGoes(*guide, 57), 200);   // the last one leaves at its life
    EXPECT_TRUE(guide->isLeaving);
}

TEST_F(QueueTest, TheLastChatLineFliesOffAndEmptiesWhenItsStepsRunOut) {
    chat->addCharChat(repeat("a", 59), speaker, true);
    ASSERT_TRUE(chat->replyCommand);
    for (int i = 0; i < 149; ++i) {
        h.advanceClock(100);
        chat->update();
    }
    EXPECT_FALSE(chat->isLeaving);
    EXPECT_EQ(chat->bubble->queue.size(), 1);
    h.advanceClock(100);
    chat->update();
    EXPECT_TRUE(chat->isLeaving);
    EXPECT_EQ(chat->targetY, BubbleManager::kLeaveY);
    EXPECT_EQ(chat->bubble->queue.size(), 0);
    EXPECT_TRUE(chat->bubble->lines.empty());
    EXPECT_FALSE(chat->replyCommand);
    EXPECT_EQ(chat->lastSpeakerId, 77);
}

TEST_F(QueueTest, TheLastPlainTextIsSentOffAtItsLifeAndEmptiesTwentyTicksLater) {
    hero->x = 150;
    hero->dir = -1;
    WorldScreen::camX = 40;
    guide->showChat(repeat("a", 30), 0);
    for (int i = 0; i < 69; ++i) guide->update();
    EXPECT_FALSE(guide->isLeaving);
    guide->update();   // tick 70: off to the top, behind the hero
    EXPECT_TRUE(guide->isLeaving);
    EXPECT_EQ(guide->targetY, BubbleManager::kLeaveY);
    EXPECT_EQ(guide->targetX, 150 + 20 - 40);
    for (int i = 0; i < 19; ++i) guide->update();
    EXPECT_EQ(guide->bubble->queue.size(), 1);
    guide->update();
    EXPECT_EQ(guide->bubble->queue.size(), 0);

    guide->showChat("again", 0);   // a new entry ends the leaving at once
    EXPECT_FALSE(guide->isLeaving);
    EXPECT_EQ(guide->curY, 0);
}

TEST_F(QueueTest, APermanentMarkerHoldsTheManagerUntilItsLifeIsShortened) {
    guide->showChat("", ChatBubble::TYPE_MARKER);
    for (int i = 0; i < 2000; ++i) guide->update();
    EXPECT_FALSE(guide->isLeaving);
    EXPECT_EQ(guide->bubble->queue.size(), 1);

    // What the speech popup does when the guide stops talking.
    guide->bubble->tickCount = 0;
    guide->bubble->current->life = 10;
    for (int i = 0; i < 10; ++i) guide->update();
    EXPECT_TRUE(guide->isLeaving);
}

TEST_F(QueueTest, WithViewChatOffAChatLineOnlyReachesTheLog) {
    const auto panel = std::make_shared<GamePanel>();
    GameCanvas::panel = panel;
    panel->showWorldChat = false;
    chat->addCharChat("psst", speaker, true);
    EXPECT_EQ(chat->bubble->queue.size(), 0);
    EXPECT_FALSE(chat->replyCommand);
    ASSERT_EQ(panel->logLines.size(), 1);
    const std::shared_ptr<TextPopup> first = panel->logLines.elementAt(0);
    EXPECT_EQ(first->speaker, speaker);
    EXPECT_TRUE(first->isPrivate);
    EXPECT_EQ(first->text, "psst");

    panel->showWorldChat = true;
    chat->addCharChat("hello all", speaker, false);
    EXPECT_EQ(chat->bubble->queue.size(), 1);
    ASSERT_EQ(panel->logLines.size(), 2);
    EXPECT_EQ(panel->logLines.elementAt(1), first);   // newest first
    ASSERT_TRUE(chat->replyCommand);
    EXPECT_EQ(chat->replyCommand->actionId, ChatBubble::kReplyAction);
    EXPECT_EQ(chat->replyCommand->caption, UiText::chat);
    EXPECT_EQ(std::any_cast<std::shared_ptr<TextPopup>>(chat->replyCommand->param), chat->bubble->current);
}

TEST_F(QueueTest, TheReplyCommandSitsLeftOfTheBoxOnlyOnAWideCanvas) {
    sizeCanvas(1024, 600);
    chat->addCharChat("wide", speaker, false);
    ASSERT_TRUE(chat->replyCommand);
    EXPECT_EQ(chat->replyCommand->x, 1024 - chat->bubble->boxW - 50);
    EXPECT_EQ(chat->replyCommand->y, 35);

    sizeCanvas(240, 320);
    chat = std::make_shared<BubbleManager>();
    WorldScreen::chatBubbles = chat;
    chat->addCharChat("narrow", speaker, false);
    ASSERT_TRUE(chat->replyCommand);
    EXPECT_NE(chat->replyCommand->y, 35);
}

TEST_F(QueueTest, TheReplyCommandOpensThePrivateChatInput) {
    const std::shared_ptr<ChatInput> input = ChatInput::getInstance();
    input->initCommands();
    chat->addCharChat("hello", speaker, false);
    ASSERT_TRUE(chat->replyCommand);
    chat->replyCommand->perform();
    EXPECT_TRUE(input->isShown);
    EXPECT_EQ(input->target, UiText::chatPlayer);
}

TEST_F(QueueTest, ClearDropsEveryEntryAndTheShownOne) {
    guide->showChat("one", 0);
    guide->showChat("two", 0);
    guide->clear();
    EXPECT_EQ(guide->bubble->queue.size(), 0);
    EXPECT_TRUE(guide->bubble->lines.empty());
    EXPECT_FALSE(guide->bubble->current);
    guide->update();   // nothing left to expire
    EXPECT_FALSE(guide->isLeaving);
}

}  // namespace
}  // namespace bubbletest
