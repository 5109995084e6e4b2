// Timed icons on a manual clock: the countdown's minutes and seconds, the texts they show,
// self-removal from their lists, permanent world icons and the finders.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/SysUtil.h"
#include "engine/Clock.h"
#include "record_fixture.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/TimedIcon.h"

namespace {

// The tests put icons into two static lists, one for the character and one for the world screen,
// and drive their countdowns through tick(). Each tick moves the manual clock forward and then
// updates the icons, which compare the clock with the last second they counted and take themselves
// out of their list on expiry. The lists are shared between tests and are emptied on both sides of
// each one. The last test covers the finders and the restart of a running icon.
class TimedIconTest : public records::ClockedTest {
protected:
    void SetUp() override {
        ClockedTest::SetUp();
        Char::timedIcons.removeAllElements();
        WorldScreen::timedIcons.removeAllElements();
    }
    void TearDown() override {
        Char::timedIcons.removeAllElements();
        WorldScreen::timedIcons.removeAllElements();
        ClockedTest::TearDown();
    }
    // Advances the clock and ticks every icon of both lists, as the world screen does.
    static void tick(int64_t ms) {
        engine::Clock::advance(ms);
        for (TimedIcon::List* list : {&Char::timedIcons, &WorldScreen::timedIcons}) {
            // The size is read again on each pass because update() may remove the icon from this
            // list. The local shared_ptr keeps that icon alive until its own update() has
            // returned.
            for (int32_t i = 0; i < list->size(); ++i)
                if (const std::shared_ptr<TimedIcon> t = list->elementAt(i)) t->update();
        }
    }
};

TEST_F(TimedIconTest, ACharacterIconCountsDownAndRemovesItself) {
    // A minute is borrowed as soon as the seconds fall to zero or below, so 90 starts at 1:30 and
    // goes from 1:01 to 0:60, not 1:00. A start of 60 is stored as 1:00, and its first counted
    // second gives 0:60, so it lasts 61 seconds. On expiry one more minute is borrowed, which
    // leaves -1 and 60.
    const struct {
        int32_t start;
        int32_t afterSeconds;   // whole seconds passed
        bool present;
        int32_t minutes, seconds;
        const char* shown;
    } rows[] = {
        {90, 0, true, 1, 30, "1'"},    {90, 29, true, 1, 1, "1'"},  {90, 30, true, 0, 60, "60s"},
        {90, 31, true, 0, 59, "59s"},  {90, 89, true, 0, 1, "1s"},  {90, 90, false, -1, 60, ""},
        {0, 0, true, 0, 0, "0s"},      {0, 1, false, -1, 60, ""},   {60, 0, true, 1, 0, "1'"},
        {60, 1, true, 0, 60, "60s"},   {60, 60, true, 0, 1, "1s"},
        {60, 61, false, -1, 60, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.start) + " after " + std::to_string(r.afterSeconds));
        Char::timedIcons.removeAllElements();
        // This reference keeps the icon readable after it has left the list, so its final fields
        // can be checked.
        auto icon = std::make_shared<TimedIcon>(int16_t{7}, r.start);
        Char::timedIcons.addElement(icon);
        for (int32_t s = 0; s < r.afterSeconds; ++s) {
            // After 400 ms no full second has passed since the last counted one; the following 600
            // ms complete it. Each round therefore makes two updates but takes off just one
            // second.
            tick(400);   // ticks between two seconds count nothing
            tick(600);
        }
        EXPECT_EQ(Char::timedIcons.size() == 1, r.present);
        EXPECT_EQ(icon->minutes, r.minutes);
        EXPECT_EQ(icon->seconds, r.seconds);
        if (r.present) {
            EXPECT_EQ(icon->iconTimeText(), r.shown);
        }
        // lastTick follows every update, so after any tick it equals the current time. With no
        // tick yet it still equals lastSecond, as the constructor left it.
        EXPECT_EQ(icon->lastTick, r.afterSeconds > 0 ? SysUtil::currentTimeMillis() : icon->lastSecond);
    }
}

TEST_F(TimedIconTest, WorldIconsShowTheirTextAndPermanentOnesStay) {
    const struct {
        const char* name;
        int32_t seconds;
        int32_t afterSeconds;
        bool present;
        const char* timeText;
    } rows[] = {
        {"a countdown", 75, 0, true, "1'"},   {"under a minute", 75, 16, true, "59s"},
        {"expired", 75, 75, false, ""},       {"permanent", -1, 0, true, ""},
        {"permanent, later", -1, 500, true, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        WorldScreen::timedIcons.removeAllElements();
        auto icon = std::make_shared<TimedIcon>();
        // A duration of -1 makes the icon permanent: it shows no time text and is still listed
        // after 500 seconds.
        icon->setIcon(int16_t{3}, "Boss", r.seconds);
        WorldScreen::timedIcons.addElement(icon);
        EXPECT_TRUE(icon->isWorldIcon);
        EXPECT_EQ(icon->isPermanent, r.seconds == -1);
        for (int32_t s = 0; s < r.afterSeconds; ++s) tick(1000);
        EXPECT_EQ(WorldScreen::timedIcons.size() == 1, r.present);
        // The text is checked even after removal: an expired icon and a permanent one both give an
        // empty string.
        EXPECT_EQ(icon->lineTimeText(), r.timeText);
    }
}

TEST_F(TimedIconTest, FindersLookInTheirOwnListAndRestartingKeepsOneIcon) {
    // The character icon has id 5 and the world icon id 6, so a finder that searched the wrong
    // list would show up as a hit or a miss.
    auto charIcon = std::make_shared<TimedIcon>(int16_t{5}, 10);
    Char::timedIcons.addElement(charIcon);
    auto worldIcon = std::make_shared<TimedIcon>();
    worldIcon->setIcon(int16_t{6}, "Event", 30);
    WorldScreen::timedIcons.addElement(worldIcon);

    EXPECT_EQ(TimedIcon::findCharIcon(5), charIcon);
    EXPECT_EQ(TimedIcon::findCharIcon(6), nullptr);
    EXPECT_EQ(TimedIcon::findWorldIcon(6), worldIcon);
    // These calls answer whether an icon is present, not where: the match sits at index 0, which
    // would count as false if the position were returned.
    EXPECT_TRUE(TimedIcon::indexOfCharIcon(5));
    EXPECT_FALSE(TimedIcon::indexOfWorldIcon(5));

    // Four seconds pass in a single update, yet the count goes only from 10 to 9.
    tick(4000);
    EXPECT_EQ(charIcon->seconds, 9);   // one second counted per update at most
    // Restarting changes the existing object, so the list still holds one icon. 125 seconds become
    // 2 minutes and 5 seconds, and lastSecond moves to the present, so the new countdown starts
    // from now.
    TimedIcon::findCharIcon(5)->setSeconds(125);
    EXPECT_EQ(Char::timedIcons.size(), 1);
    EXPECT_EQ(charIcon->minutes, 2);
    EXPECT_EQ(charIcon->seconds, 5);
    EXPECT_EQ(charIcon->lastSecond, kNow + 4000);
}

}  // namespace
