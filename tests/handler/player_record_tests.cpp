/*
 * Feeds character records directly to readPlayerRecord and checks which fields are set and whether
 * it reports success. A record is read in order and written into the character as it goes, so a
 * failure keeps what came before it and leaves the rest as it was. The tests use this by giving
 * the character values beforehand that the record does not contain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "map_handler_fixture.h"

namespace herotest {
namespace {

class PlayerRecordTest : public MapHandlerTest {
protected:
    static bool read(Char& c, const Bytes& payload) {
        // The payload starts at the record itself, without the character and clan ids that come
        // before it in a full arrival message.
        NetMessage message(-5, payload);
        return GameMessageHandler::readPlayerRecord(c, message);
    }
    static Bytes record(const RecordFields& f) {
        Payload p;
        return writeRecord(p, f).bytes();
    }
};

TEST_F(PlayerRecordTest, AWholeRecordFillsTheCharacter) {
    Char c;
    // The old y matters because the character rises from the bottom only if it was low on the map
    // before the record moved it; 10 is far from that.
    c.y = 10;
    RecordFields f;
    f.effectCount = 1;
    // An entry is the template index, the value, the time in milliseconds and a parameter, so 5000
    // is stored as 5 seconds.
    f.effects = {{0, 77, 5000, 6}};
    ASSERT_TRUE(read(c, record(f)));
    EXPECT_EQ(c.level, 7);
    EXPECT_FALSE(c.hasSpecialEffect);
    EXPECT_EQ(c.pkType, 1);
    EXPECT_EQ(c.charClass, WorldScreen::charClasses[1]);
    EXPECT_EQ(c.head, 30);
    EXPECT_EQ(c.name, "Ann");
    EXPECT_EQ(c.hp, 500);
    EXPECT_EQ(c.shownHp, 500);
    EXPECT_EQ(c.maxHp, 900);
    EXPECT_EQ(c.status, Char::STATUS_WAIT);
    EXPECT_EQ(c.body, 40);
    EXPECT_EQ(c.leg, 41);
    EXPECT_EQ(c.bag, 200);
    EXPECT_TRUE(c.trackShadow);
    EXPECT_EQ(c.headDefault, 0);
    EXPECT_EQ(c.x, 120);
    EXPECT_EQ(c.y, 140);
    EXPECT_EQ(c.shadowX, 120);
    EXPECT_EQ(c.shadowY, 140);
    EXPECT_EQ(c.hpRegen, 3);
    EXPECT_EQ(c.mpRegen, 4);
    EXPECT_FALSE(c.risingFromBottom);
    ASSERT_EQ(c.timedEffects.size(), 1);
    const auto effect = c.timedEffects.elementAt(0);
    EXPECT_EQ(effect->value, 77);
    EXPECT_EQ(effect->seconds, 5);
    EXPECT_EQ(effect->param, 6);
    EXPECT_EQ(effect->template_, TimedEffectRecord::templates[0]);
}

TEST_F(PlayerRecordTest, EdgeCasesOfTheRecord) {
    struct Case {
        const char* name;
        RecordFields fields;
        int32_t startY;
        bool ok;
        int32_t status, body, leg, headDefault, effects, firstSeconds;
        bool invisible, rises;
    };
    // Starts from the default record and applies one change, so each row shows only what differs
    // from a good record.
    auto with = [](auto change) {
        RecordFields f;
        change(f);
        return f;
    };
    // A body and leg of -1 are replaced by the race's defaults, 59 and 60 for race 1 and 57 and 58
    // for race 2, while race 3 has none and keeps -1; headDefault turns -1 in all three. Times are
    // cut to whole seconds, so 2999 gives 2. A bad effect template fails the record, but effects
    // read before it remain, which is why the row with templates 0 and 3 expects one.
    const Case cases[] = {
        {"dead at zero hp", with([](RecordFields& f) { f.hp = 0; }), 0, true, Char::STATUS_DEAD, 40, 41, 0, 0, 0,
         false, false},
        {"type 11 effect hides", with([](RecordFields& f) {
             f.effectCount = 1;
             f.effects = {{1, 0, 1000, 0}};
         }),
         0, true, Char::STATUS_WAIT, 40, 41, 0, 1, 1, true, false},
        {"type 12 effect hides", with([](RecordFields& f) {
             f.effectCount = 1;
             f.effects = {{2, 0, 1000, 0}};
         }),
         0, true, Char::STATUS_WAIT, 40, 41, 0, 1, 1, true, false},
        {"race 1 defaults", with([](RecordFields& f) {
             f.race = 1;
             f.body = -1;
             f.leg = -1;
         }),
         0, true, Char::STATUS_WAIT, 59, 60, -1, 0, 0, false, false},
        {"race 2 defaults", with([](RecordFields& f) {
             f.race = 2;
             f.body = -1;
             f.leg = -1;
         }),
         0, true, Char::STATUS_WAIT, 57, 58, -1, 0, 0, false, false},
        {"race 3 keeps -1", with([](RecordFields& f) {
             f.race = 3;
             f.body = -1;
             f.leg = -1;
         }),
         0, true, Char::STATUS_WAIT, -1, -1, -1, 0, 0, false, false},
        {"2999 ms is 2 s", with([](RecordFields& f) {
             f.effectCount = 1;
             f.effects = {{0, 0, 2999, 0}};
         }),
         0, true, Char::STATUS_WAIT, 40, 41, 0, 1, 2, false, false},
        {"negative count", with([](RecordFields& f) { f.effectCount = -3; }), 0, true, Char::STATUS_WAIT, 40, 41, 0,
         0, 0, false, false},
        {"old y at bottom - 100 rises", {}, 900, true, Char::STATUS_WAIT, 40, 41, 0, 0, 0, false, true},
        {"old y just above stays", {}, 899, true, Char::STATUS_WAIT, 40, 41, 0, 0, 0, false, false},
        {"effect template outside", with([](RecordFields& f) {
             f.effectCount = 2;
             f.effects = {{0, 0, 1000, 0}, {3, 0, 1000, 0}};
         }),
         0, false, Char::STATUS_WAIT, 40, 41, 0, 1, 1, false, false},
        {"negative effect template", with([](RecordFields& f) {
             f.effectCount = 1;
             f.effects = {{-1, 0, 1000, 0}};
         }),
         0, false, Char::STATUS_WAIT, 40, 41, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Char ch;
        // Set before the read, since the record replaces y with its own. With the bottom at 1000,
        // 900 is the first value that rises and 899 does not.
        ch.y = c.startY;
        EXPECT_EQ(read(ch, record(c.fields)), c.ok);
        EXPECT_EQ(ch.status, c.status);
        EXPECT_EQ(ch.body, c.body);
        EXPECT_EQ(ch.leg, c.leg);
        EXPECT_EQ(ch.headDefault, c.headDefault);
        EXPECT_EQ(ch.hasSpecialEffect, c.invisible);
        EXPECT_EQ(ch.risingFromBottom, c.rises);
        ASSERT_EQ(ch.timedEffects.size(), c.effects);
        // Rows without effects have no first entry to look at.
        if (c.effects > 0) {
            EXPECT_EQ(ch.timedEffects.elementAt(0)->seconds, c.firstSeconds);
        }
    }
}

TEST_F(PlayerRecordTest, ARecordEndingAfterTheNameKeepsWhatItSet) {
    Payload p;
    writeRecord(p, {});
    // Five single bytes up to the race, two for the head, two for the length of the name and three
    // for "Ann" make 12.
    const size_t nameEnd = 5 + 2 + 2 + 3;
    Char c;
    // None of these equals the record's own 500, 900, 40 or 120, so finding them unchanged proves
    // that the reading stopped at the cut.
    c.hp = 11;
    c.maxHp = 12;
    c.body = 13;
    c.x = 14;
    ASSERT_FALSE(read(c, p.cut(nameEnd)));
    EXPECT_EQ(c.level, 7);
    EXPECT_EQ(c.pkType, 1);
    EXPECT_EQ(c.charClass, WorldScreen::charClasses[1]);
    EXPECT_EQ(c.race, 0);
    EXPECT_EQ(c.head, 30);
    EXPECT_EQ(c.name, "Ann");
    EXPECT_EQ(c.hp, 11);
    EXPECT_EQ(c.maxHp, 12);
    EXPECT_EQ(c.body, 13);
    EXPECT_EQ(c.x, 14);
}

// The table has two classes, so 2 is just past its end and -1 before its start. The pk type comes
// before the class and is kept; the class stays null and the name is not reached.
TEST_F(PlayerRecordTest, AClassOutsideTheTableStopsAfterThePkType) {
    for (int8_t charClass : {int8_t{2}, int8_t{-1}}) {
        SCOPED_TRACE(charClass);
        RecordFields f;
        f.charClass = charClass;
        Char c;
        c.name = "old";
        // The record itself is complete, so only the class can make it fail.
        EXPECT_FALSE(read(c, record(f)));
        EXPECT_EQ(c.pkType, 1);
        EXPECT_EQ(c.charClass, nullptr);
        EXPECT_EQ(c.name, "old");
    }
}

}  // namespace
}  // namespace herotest
