// The chat popup: speech pages with the Continue guard and the queue, box sizes, placement and
// leaving the effect list, the notice with its scroll list and link, and the line mark-up,
// including server text that is not well formed.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameApp.h"
#include "ui/ScrollList.h"
#include "ui/UiText.h"

namespace chattest {
namespace {

// Starts speeches and notices through ChatPopup's static calls, drives them with updates, keys and
// commands, and checks the state they share: the current speech, the open notice, Char's busy flag
// and talking popup, the guide's bubble and the effect list. Page guards and box lives are counted
// in updates, while the countdown line follows the clock. What is drawn is read back from the
// recording painter. Much of this state is static, so tests that change the menu, the platform
// flag or the loading state set it back themselves.
class ChatPopupTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        sizeCanvas(240, 320);
        // Links land in a list instead of a browser, and true reports each of them as opened.
        GameApp::urlOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
    }
    // A notice as the server's big message builds it: with a link, or with Close alone.
    std::shared_ptr<ChatPopup> openNotice(const std::string& text, const std::any& url = std::any()) {
        ChatPopup::showNotice(text, ChatPopup::kSpeechLife, npc(-1));
        // showNotice returns nothing to the caller here; the popup it made is picked up from the
        // static notice.
        std::shared_ptr<ChatPopup> n = ChatPopup::notice;
        const int32_t w = GameCanvas::width, hh = GameCanvas::height;
        // An empty string still counts as a value, so the "" row of the link test gets a link
        // command as well. On a 240 x 320 canvas link and Close stand at x 45 and 131, a lone
        // Close at 85, all at y 285.
        if (url.has_value()) {
            n->leftCommand = std::make_shared<Command>("Open", ChatPopup::actions(), ChatPopup::kLinkAction, url,
                                                       w / 2 - 75, hh - 35);
            n->rightCommand = std::make_shared<Command>(UiText::close, ChatPopup::actions(),
                                                        ChatPopup::kCloseNoticeAction, std::any(), w / 2 + 11, hh - 35);
        } else {
            n->leftCommand = std::make_shared<Command>(UiText::close, ChatPopup::actions(),
                                                       ChatPopup::kCloseNoticeAction, std::any(), w / 2 - 35, hh - 35);
        }
        return n;
    }
    // A free text box at a visible place.
    static std::shared_ptr<ChatPopup> box(std::vector<std::string> lines) {
        // Built without createPage, so the lines reach the painter exactly as given and the box
        // keeps this place. The rule's expected position is worked out from these numbers.
        auto p = std::make_shared<ChatPopup>();
        p->lines = std::move(lines);
        p->x = 10;
        p->y = 60;
        p->width = 200;
        p->height = 150;
        return p;
    }
    std::vector<std::string> opened;
};

TEST_F(ChatPopupTest, SpeechOfTwoPagesContinuesAfterTheGuardAndThenEnds) {
    // Any id but the guide's will do: the last check relies on the guide's queue staying empty.
    auto speaker = npc(7);
    ChatPopup::showNpcSay("Hello traveller\nGo east", ChatPopup::kSpeechLife, speaker);
    const std::shared_ptr<ChatPopup> first = ChatPopup::current;
    ASSERT_TRUE(first);
    // showNpcSay turns each line of the text into a page of its own.
    EXPECT_EQ(first->pages, (std::vector<std::string>{"Hello traveller", "Go east"}));
    EXPECT_EQ(first->page, 0);
    EXPECT_EQ(first->npc, speaker);
    ASSERT_TRUE(first->nextCommand);
    EXPECT_EQ(first->nextCommand->caption, UiText::continue2);
    EXPECT_EQ(std::make_pair(first->nextCommand->x, first->nextCommand->y), std::make_pair(120 - 35, 320 - 35));
    EXPECT_TRUE(Char::isBusy);
    EXPECT_EQ(Char::npcSpeech, first);
    EXPECT_TRUE(inEffectList(first));

    first->nextCommand->perform();   // too early
    EXPECT_EQ(ChatPopup::current, first);

    // The guard counts the page's own updates. The press above came after none of them and was
    // ignored; from here on the same command works.
    updates(first, ChatPopup::kNextGuardTicks);
    first->nextCommand->perform();
    const std::shared_ptr<ChatPopup> second = ChatPopup::current;
    // A new popup object takes over for the next page instead of the old one changing its text, so
    // the old one is still in the effect list at this point.
    ASSERT_TRUE(second && second != first);
    EXPECT_EQ(second->page, 1);
    EXPECT_EQ(second->lines, (std::vector<std::string>{"Go east"}));
    // Both pages share one command object, and it now acts on the second page.
    EXPECT_EQ(second->nextCommand, first->nextCommand);
    EXPECT_EQ(second->nextCommand->caption, UiText::continue2);   // not renamed on the last page
    EXPECT_EQ(second->life, first->life);
    // The replaced page leaves the effect list on its next update.
    first->update();
    EXPECT_FALSE(inEffectList(first));
    EXPECT_TRUE(inEffectList(second));

    updates(second, ChatPopup::kNextGuardTicks);
    // Past the last page the whole speech is released: no current popup, the character free again
    // and no talking popup. Only the effect list waits for one more update.
    second->nextCommand->perform();
    EXPECT_FALSE(ChatPopup::current);
    EXPECT_FALSE(Char::isBusy);
    EXPECT_FALSE(Char::npcSpeech);
    second->update();
    EXPECT_FALSE(inEffectList(second));
    EXPECT_EQ(guide->bubble->queue.size(), 0);   // no guide was involved
}

TEST_F(ChatPopupTest, ContinueCountsOnlyFromTheTenthUpdate) {
    // Both sides of the limit: after 9 updates the page stays, after 10 or 11 it closes.
    for (int n : {0, 1, 9, 10, 11}) {
        SCOPED_TRACE(n);
        // The rounds that are too early leave their page open, so each round starts from none.
        ChatPopup::current = nullptr;
        ChatPopup::showNpcSay("only page", ChatPopup::kSpeechLife, npc(7));
        const std::shared_ptr<ChatPopup> page = ChatPopup::current;
        // A speech of one page is labelled close from the start, while one of two pages says
        // continue on both.
        EXPECT_EQ(page->nextCommand->caption, UiText::close);
        updates(page, n);
        page->perform(ChatPopup::kNextAction, std::any());
        EXPECT_EQ(ChatPopup::current == nullptr, n >= 10);
    }
}

TEST_F(ChatPopupTest, QueuedSpeechWaitsForTheOpenOneAndALaterOneReplacesIt) {
    auto a = npc(7), b = npc(8), c = npc(9);
    ChatPopup::queueNpcSay("first", a);   // none open: starts at once
    const std::shared_ptr<ChatPopup> open = ChatPopup::current;
    ASSERT_TRUE(open);
    EXPECT_FALSE(ChatPopup::pendingText);
    ChatPopup::queueNpcSay("second", b);
    // There is room for one waiting speech, so "third" takes the place of "second", which is never
    // shown.
    ChatPopup::queueNpcSay("third", c);
    EXPECT_EQ(ChatPopup::current, open);

    updates(open, ChatPopup::kNextGuardTicks);
    // Ending the open speech starts the waiting one within the same call. That is why current is
    // set and the character still busy right afterwards, with the waiting slot empty again.
    open->nextCommand->perform();
    ASSERT_TRUE(ChatPopup::current);
    EXPECT_EQ(ChatPopup::current->lines, (std::vector<std::string>{"third"}));
    EXPECT_EQ(ChatPopup::current->npc, c);
    EXPECT_TRUE(Char::isBusy);
    EXPECT_FALSE(ChatPopup::pendingText);
    EXPECT_FALSE(ChatPopup::pendingNpc);
}

TEST_F(ChatPopupTest, TheGuideKeepsItsBubbleBusyWhileItSpeaksAndThenLetsItGo) {
    const std::string tip = "Tap the map to walk there";
    guide->showChat(tip, ChatBubble::TYPE_TEXT);
    // The guide's speech adds an entry behind the tip, so the queue holds two.
    ChatPopup::showNpcSay("Welcome", ChatPopup::kSpeechLife, npc(ChatPopup::kGuideNpcId));
    EXPECT_TRUE(ChatPopup::guideTalking);
    // A reference, so the later checks see the lives change in the live queue.
    const Vector<std::shared_ptr<TextPopup>>& queue = guide->bubble->queue;
    ASSERT_EQ(queue.size(), 2);
    EXPECT_EQ(queue.elementAt(1)->text, "");   // an empty permanent entry
    EXPECT_EQ(queue.elementAt(1)->life, ChatBubble::kPermanentLife);
    // Any value but 0 would do; it makes the reset to 0 at the end of the speech visible.
    guide->bubble->tickCount = 33;
    updates(ChatPopup::current, ChatPopup::kNextGuardTicks);
    ChatPopup::current->nextCommand->perform();
    // The tip keeps the life its type and text give it, so the shortening to 10 touches only the
    // permanent entry.
    EXPECT_EQ(queue.elementAt(0)->life, ChatBubble::lifeFor(ChatBubble::TYPE_TEXT, tip));
    EXPECT_EQ(queue.elementAt(1)->life, 10);   // permanent entries expire shortly
    EXPECT_EQ(guide->bubble->tickCount, 0);
    EXPECT_TRUE(guide->isVisible);

    // Any other speaker leaves the guide's queue alone.
    ChatPopup::showNpcSay("Hi", ChatPopup::kSpeechLife, npc(6));
    EXPECT_FALSE(ChatPopup::guideTalking);
    EXPECT_EQ(queue.size(), 2);

    // A guide's notice: closing it lets the shown entry expire.
    guide->clear();
    ChatPopup::showNotice("Read me", ChatPopup::kSpeechLife, npc(ChatPopup::kGuideNpcId));
    ASSERT_TRUE(guide->bubble->current);
    ChatPopup::notice->perform(ChatPopup::kCloseNoticeAction, std::any());
    EXPECT_EQ(guide->bubble->current->life, 10);
}

TEST_F(ChatPopupTest, ANoticeHidesTheGuideBubbleWhileItIsOpen) {
    guide->isLeaving = true;
    auto n = openNotice("Server news", std::any());
    EXPECT_FALSE(guide->isVisible);   // a leaving guide goes at once
    // Set by hand so that the update has something to hide. The flag is likewise turned to the
    // opposite value before the last update.
    guide->isVisible = true;
    n->update();
    EXPECT_FALSE(guide->isVisible);
    // The local pointer keeps the popup alive after the notice is closed, so it can be updated
    // once more below.
    n->perform(ChatPopup::kCloseNoticeAction, std::any());
    EXPECT_TRUE(guide->isVisible);
    guide->isVisible = false;
    n->update();   // no notice any more
    EXPECT_TRUE(guide->isVisible);
}

// One canvas, menu and text with the box width they must give. Of menuX only the sign is read, to
// switch the menu on.
struct SizeRow {
    const char* name;
    int32_t canvasWidth, canvasHeight;
    int32_t menuX;   // -1: no menu showing
    std::string text;
    int32_t width;
};

TEST_F(ChatPopupTest, BoxWidthFollowsTheCanvasTheMenuAndShortTexts) {
    // The first two rows sit on either side of the limit for short texts: 9 characters give a
    // narrow box of 64, 10 the normal 210. A 128 canvas is filled whatever the length, even by the
    // 5 characters of "short".
    const SizeRow rows[] = {
        {"9 characters", 240, 320, -1, "123456789", 64},
        {"10 characters", 240, 320, -1, "1234567890", 210},
        {"wide canvas", 1024, 600, -1, "a longer text here", 320},
        {"128 canvas", 128, 160, -1, "short", 128},
        {"128 canvas, long text", 128, 160, -1, "a longer text here", 128},
        {"menu showing", 240, 320, 50, "a longer text here", 160},
    };
    // Set once, as the rows only switch the menu on or off; the last row's width depends on it.
    GameCanvas::menu->menuX = 50;
    for (const SizeRow& r : rows) {
        SCOPED_TRACE(r.name);
        sizeCanvas(r.canvasWidth, r.canvasHeight);
        GameCanvas::menu->showing = r.menuX >= 0;
        auto p = ChatPopup::createPage(r.text, 100, nullptr);
        EXPECT_EQ(p->width, r.width);
        // 12 for each line plus 25, so one line gives 37 and two give 49.
        EXPECT_EQ(p->height, static_cast<int32_t>(p->lines.size()) * 12 + 25);
    }
    GameCanvas::menu->showing = false;

    // A long text on 240 x 320 is capped at 240 high.
    sizeCanvas(240, 320);
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "word" + std::to_string(i) + " and more\n";
    auto p = ChatPopup::createPage(longText, 100, nullptr);
    // Makes sure the cap is reached: 18 lines would already need 18 * 12 + 25 = 241.
    ASSERT_GT(p->lines.size(), 20u);
    EXPECT_EQ(p->height, 240);
    auto withIcon = ChatPopup::createPageWithIcon("a longer text here", 100, nullptr, 5820);
    EXPECT_EQ(withIcon->iconId, 5820);
    // An icon adds 15 to the height, so a single line gives 52 instead of 37.
    EXPECT_EQ(withIcon->height, static_cast<int32_t>(withIcon->lines.size()) * 12 + 25 + 15);
}

TEST_F(ChatPopupTest, UpdatePlacesTheBoxAboveTheCommandsOrTheMenuAndCountsDown) {
    // A life of 3 covers exactly the three updates below: 2 after the first and 0 after the third.
    auto p = ChatPopup::createPage("a longer text here", 3, nullptr);
    const int32_t h0 = p->height;
    p->update();
    EXPECT_EQ(p->x, 120 - p->width / 2 - 1);
    EXPECT_EQ(p->y, 320 - h0 - 5);
    EXPECT_EQ(p->textShiftY, 0);
    EXPECT_EQ(p->life, 2);

    // With a command the box moves up from 5 to 20 above the canvas bottom, which leaves room for
    // the command, and its text shifts down by 5.
    p->nextCommand = std::make_shared<Command>("Next", 1);
    p->update();
    EXPECT_EQ(p->y, 320 - h0 - 20);
    EXPECT_EQ(p->textShiftY, 5);

    // A showing menu wins over the command: the bottom edge of the box now rests on the menu's top
    // at 200, and the text shift is back to 0.
    GameCanvas::menu->menuY = 200;
    GameCanvas::menu->showing = true;
    p->update();
    GameCanvas::menu->showing = false;
    EXPECT_EQ(p->y, 200 - h0);
    EXPECT_EQ(p->textShiftY, 0);
    // A popup without a speaker leaves the effect list when its life is out.
    EXPECT_EQ(p->life, 0);
    EXPECT_FALSE(inEffectList(p));

    // One with a speaker leaves as soon as it is no longer the talking popup.
    auto q = ChatPopup::createPage("a longer text here", 100, npc(7));
    q->update();
    EXPECT_TRUE(inEffectList(q));
    Char::npcSpeech = nullptr;
    q->update();
    EXPECT_FALSE(inEffectList(q));
}

TEST_F(ChatPopupTest, NoticeScrollsByKeysWithinItsList) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\n";
    auto n = openNotice(text);
    EXPECT_TRUE(Char::isBusy);
    // Keeps the list alive for the checks; closing the notice clears the static pointer.
    const std::shared_ptr<ScrollList> scroll = ChatPopup::noticeScroll;
    ASSERT_TRUE(scroll);
    EXPECT_EQ(n->x, 120 - n->width / 2 - 1);
    EXPECT_EQ(n->y, 320 - n->height - 20);
    EXPECT_EQ(n->textShiftY, 5);
    EXPECT_EQ(scroll->itemCount, static_cast<int32_t>(n->lines.size()));
    EXPECT_EQ(scroll->itemSize, 12);
    // The list starts 7 below the top of the box and is 25 shorter, so 18 remain free below it.
    EXPECT_EQ(std::make_tuple(scroll->x, scroll->y, scroll->width, scroll->height),
              std::make_tuple(n->x, n->y + 7, n->width + 2, n->height - 25));
    const int32_t limit = scroll->maxScrollY;
    // More than two steps of 12, so neither the first step down nor the step back up is cut off by
    // a limit.
    ASSERT_GT(limit, 24);

    GameCanvas::keysHeld[22] = true;   // down, desktop
    n->updateKey();
    EXPECT_EQ(scroll->scrollToY, 12);
    // The key stays held and each call moves the target one line, so these ask for 1200 pixels
    // more; the target must stop at the list's limit.
    for (int i = 0; i < 100; ++i) n->updateKey();
    EXPECT_EQ(scroll->scrollToY, limit);
    GameCanvas::keysHeld[22] = false;
    GameCanvas::keysHeld[21] = true;   // up
    n->updateKey();
    // One press up moves a full line at once, which shows that the surplus steps were not stored
    // up beyond the limit.
    EXPECT_EQ(scroll->scrollToY, limit - 12);
    for (int i = 0; i < 100; ++i) n->updateKey();
    EXPECT_EQ(scroll->scrollToY, 0);
    GameCanvas::keysHeld[21] = false;

    // Its update eases the list.
    scroll->scrollToY = 36;
    for (int i = 0; i < 60; ++i) n->update();
    EXPECT_EQ(scroll->scrollY, 36);

    // The left soft key (Close) closes it.
    GameCanvas::keysPressed[12] = true;
    n->updateKey();
    EXPECT_FALSE(ChatPopup::notice);
    EXPECT_FALSE(ChatPopup::noticeScroll);
    EXPECT_FALSE(Char::isBusy);
    EXPECT_FALSE(GameCanvas::keysPressed[12]);
}

struct LinkRow {
    const char* url;
    bool opens;
};

TEST_F(ChatPopupTest, NoticeLinkOpensOnlyWebAddressesAndThenCloses) {
    // Only http and https pass. The scheme is compared without regard to case, and the address
    // reaches the opener unchanged, capitals included. An address without a scheme is refused like
    // a foreign one.
    const LinkRow rows[] = {
        {"https://example.org/news", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"", false},
    };
    for (const LinkRow& r : rows) {
        SCOPED_TRACE(r.url);
        opened.clear();
        // Wrapped as a std::string, because an any keeps the exact type it is given and would
        // otherwise hold a char pointer.
        auto n = openNotice("Read the news", std::string(r.url));
        GameCanvas::keysPressed[12] = true;   // the left soft key: the link
        n->updateKey();
        EXPECT_EQ(opened, r.opens ? std::vector<std::string>{r.url} : std::vector<std::string>{});
        // On desktops an opened link also closes the notice; a refused one keeps it.
        if (r.opens) {
            EXPECT_FALSE(ChatPopup::notice);
            EXPECT_FALSE(Char::isBusy);
        } else {
            EXPECT_EQ(ChatPopup::notice, n);
            // The refused notice is still open and is closed here, so the next row starts without
            // one.
            ChatPopup::actions()->perform(ChatPopup::kCloseNoticeAction, std::any());
        }
    }
    EXPECT_FALSE(h.engine().quitRequested());

    // A parameter that is no text opens nothing and throws nothing.
    opened.clear();
    auto n = openNotice("Read", std::any(42));
    // An int in place of the address must be ignored without an exception from the any.
    EXPECT_NO_THROW(n->leftCommand->perform());
    EXPECT_TRUE(opened.empty());

    // Phones leave for the browser only when a link did open.
    Main::isPC = false;
    n = openNotice("Read", std::string("file:///etc/passwd"));
    n->leftCommand->perform();
    EXPECT_FALSE(h.engine().quitRequested());
    EXPECT_EQ(ChatPopup::notice, n);   // phones keep the notice
    // The same notice, now given an address it accepts directly through its action, so the quit
    // request can only come from the link having opened.
    n->perform(ChatPopup::kLinkAction, std::string("https://example.org"));
    EXPECT_TRUE(h.engine().quitRequested());
    Main::isPC = true;
}

TEST_F(ChatPopupTest, FirePerformsTheFirstCommandAndTheRightKeyTheRightOne) {
    auto n = openNotice("Read", std::string("https://example.org"));
    // Fire looks for the first command, which here is the left one holding the link.
    GameCanvas::keysPressed[25] = true;   // fire: the link comes first
    n->updateKey();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org"}));
    EXPECT_FALSE(GameCanvas::keysPressed[25]);

    // The opened link has closed the first notice, so the right key needs a new one. Its Close
    // leaves the count of opened links at 1.
    n = openNotice("Read", std::string("https://example.org"));
    GameCanvas::keysPressed[13] = true;
    n->updateKey();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(ChatPopup::notice);
    EXPECT_FALSE(GameCanvas::keysPressed[13]);
}

TEST_F(ChatPopupTest, CountdownLineStepsOncePerSecondAndStartsAgain) {
    auto p = box({"<3>seconds left"});
    // The time of the last step is shared by all popups, so it is set to now and the first second
    // begins here.
    ChatPopup::lastCountdownTime = engine::Clock::millis();
    // (ms to advance before the paint, value shown by it)
    const std::pair<int64_t, int32_t> steps[] = {
        {0, 3}, {999, 3}, {1, 2}, {1000, 1}, {999, 1}, {1, 0},
        {1, 3},   // 0 starts again from the start value on the next paint
        {999, 2}, {1000, 1},
    };
    for (const auto& [advance, value] : steps) {
        h.advanceClock(advance);
        painter.clearRecords();
        p->paint(*Main::g);
        EXPECT_EQ(p->countdown, value);
        if (GraphicsContext::zoomLevel > 1) {
            EXPECT_EQ(labelTexts().back(), std::to_string(value) + " seconds left");
        }
    }
}

TEST_F(ChatPopupTest, MarkupPicksFontsAlignmentAndRules) {
    ASSERT_GT(GraphicsContext::zoomLevel, 1) << "the labels name the fonts";
    // The first number picks the font and the second the alignment. A line without numbers keeps
    // the colour before it but goes back to the centre, and so does one that gives a colour alone.
    // Of the six lines four give a label: the fourth is not drawn and "--" becomes a rule.
    auto p = box({"|2|1|right in blue", "carried over", "|3|red", "|4|0|never drawn", "--", "|7|2|centred"});
    painter.clearRecords();
    p->paint(*Main::g);
    struct Expect {
        const char* text;
        std::shared_ptr<BitmapFont> font;
        engine::TextAnchor alignment;
    };
    const Expect expected[] = {
        {"right in blue", BitmapFont::boldBlue, engine::TextAnchor::UpperRight},
        {"carried over", BitmapFont::boldBlue, engine::TextAnchor::UpperCenter},
        {"red", BitmapFont::regularRed, engine::TextAnchor::UpperCenter},
        {"centred", BitmapFont::boldRed, engine::TextAnchor::UpperCenter},
    };
    const std::vector<engine::PaintRecord> got = labels();
    ASSERT_EQ(got.size(), std::size(expected));
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(got[i].text, expected[i].text);
        // The record holds the system font, so that is what the two sides are compared by.
        EXPECT_EQ(got[i].style.font, expected[i].font->systemFont);
        EXPECT_EQ(got[i].style.alignment, expected[i].alignment);
    }

    // The rule: one pixel high from x + 10, width - 18 wide, 6 above the line's text.
    const float z = static_cast<float>(GraphicsContext::zoomLevel);
    int rules = 0;
    for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture)) {
        // The painter records scaled pixels, hence the factor z. "--" is the fifth line of a box
        // at y 60, so its rule lies at 60 + 60 - 6 = 114, from x 20 and 200 - 18 = 182 wide.
        if (r.screen.h == z && r.screen.x == 20 * z && r.screen.y == (60 + 12 * 5 - 6) * z && r.screen.w == 182 * z) {
            ++rules;
        }
    }
    EXPECT_EQ(rules, 1);

    // The white palette of paintLines: colour 2 is red there.
    painter.clearRecords();
    p->paintLines(*Main::g, 0);
    ASSERT_FALSE(labels().empty());
    EXPECT_EQ(labels()[0].style.font, BitmapFont::boldRed->systemFont);
    // The third label is the "|3|red" line: colour 3 is white in this palette and red in the one
    // paint uses.
    EXPECT_EQ(labels()[2].style.font, BitmapFont::regularWhite->systemFont);
}

TEST_F(ChatPopupTest, MalformedMarkupIsDrawnAsTextAtEveryPaint) {
    ASSERT_GT(GraphicsContext::zoomLevel, 1) << "the labels hold the texts";
    struct Row {
        const char* line;
        const char* shown;
    };
    // A closed field that holds no usable number, such as "x" or 99999999999, is still cut off as
    // mark-up. An unclosed field, or a line with a number too many, stays whole. A countdown is
    // stricter: if its number is missing, unreadable or below the int32 range, the line is drawn
    // as it stands. A single "-" is text, not a rule.
    const Row rows[] = {
        {"|", "|"},
        {"|5", "|5"},
        {"|x|hello", "hello"},
        {"|2|x|text", "text"},
        {"|1|2|3|4", "|1|2|3|4"},
        {"|99999999999|big", "big"},
        {"<abc>def", "<abc>def"},
        {"<5", "<5"},
        {"<>x", "<>x"},
        {"<-2147483649>x", "<-2147483649>x"},
        {"-", "-"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        auto p = box({r.line});
        // A popup carries state such as its countdown from one paint to the next, so the second
        // paint must show the same as the first.
        for (int paint = 0; paint < 2; ++paint) {
            painter.clearRecords();
            EXPECT_NO_THROW(p->paint(*Main::g));
            EXPECT_NO_THROW(p->paintLines(*Main::g, 3));
            const std::vector<std::string> texts = labelTexts();
            // One label from paint and one from paintLines.
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_EQ(texts[0], r.shown);
            EXPECT_EQ(texts[1], r.shown);
        }
    }
}

TEST_F(ChatPopupTest, CountdownFromBelowZeroCountsAsZero) {
    // The first is the lowest int32 value, one above the number that the malformed rows draw as
    // text, so it does count as a countdown.
    for (const char* line : {"<-2147483648>left", "<-3>left", "<0>left"}) {
        SCOPED_TRACE(line);
        auto p = box({line});
        ChatPopup::lastCountdownTime = engine::Clock::millis();
        // Zero is also where a countdown starts again, so with a start value taken as 0 it must
        // stay at 0 for every second and not run below it.
        for (int second = 0; second < 3; ++second) {
            p->paint(*Main::g);
            EXPECT_EQ(p->countdown, 0);
            h.advanceClock(1000);
        }
    }
}

TEST_F(ChatPopupTest, WhileTheWorldLoadsItStillCountsAndTakesKeys) {
    // It is false that puts the screen into its loading state; the painting test below draws
    // nothing after the same call.
    WorldScreen::getInstance()->setLoadingState(false);
    auto p = ChatPopup::createPage("a longer text here", 3, nullptr);
    p->update();
    EXPECT_EQ(p->life, 2);

    auto n = openNotice("Read", std::string("https://example.org"));
    GameCanvas::keysPressed[13] = true;   // the right key closes the notice
    n->updateKey();
    EXPECT_FALSE(ChatPopup::notice);
    // Ends the loading state again. The world screen is a shared instance, so it would otherwise
    // stay loading for whatever uses it next.
    WorldScreen::getInstance()->resetScroll();
}

TEST_F(ChatPopupTest, NothingIsPaintedOffScreenOrWhileTheWorldLoads) {
    auto p = box({"hello"});
    // An x of 0 already counts as off screen, while the 10 that box() sets is visible.
    p->x = 0;
    painter.clearRecords();
    p->paint(*Main::g);
    EXPECT_TRUE(labels().empty());
    p->x = 10;
    WorldScreen::getInstance()->setLoadingState(false);
    painter.clearRecords();
    p->paint(*Main::g);
    // Stricter than the check above: while the world loads not even a frame or a texture may be
    // drawn.
    EXPECT_TRUE(painter.records.empty());
    WorldScreen::getInstance()->resetScroll();
    painter.clearRecords();
    // The same popup is drawn again once loading ends, so the skipped paints have left nothing
    // behind in it.
    p->paint(*Main::g);
    EXPECT_EQ(labelTexts(), (std::vector<std::string>{"hello"}));
}

}  // namespace
}  // namespace chattest
