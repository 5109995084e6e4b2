// Editing a text field: caret moves, direct insertion, deletion, the four modes, the secret
// number, maximum lengths and tone-mark cycling.
#include "field_fixture.h"
#include "ui/Command.h"

namespace fieldtest {
namespace {

// An arrow code returns false when it moved the caret and true when there was nowhere to go; 14 is
// left, 15 right. The caret counts UTF-16 units, not bytes: "c" typed at 0 leaves it at 1, a step
// right makes 2, and "đ", two bytes long, makes 3.
TEST_F(FieldTest, CaretMovesAndInsertionHappensAtTheCaret) {
    type("ab");
    EXPECT_EQ(field->caret, 2);
    EXPECT_TRUE(field->keyPressed(15));    // already at the end: nothing moves
    EXPECT_FALSE(field->keyPressed(14));
    EXPECT_FALSE(field->keyPressed(14));
    EXPECT_EQ(field->caret, 0);
    EXPECT_TRUE(field->keyPressed(14));    // already at 0
    EXPECT_EQ(field->caretHoldTimer, TextField::kCaretHold);
    type("c");
    EXPECT_EQ(field->text, "cab");
    EXPECT_EQ(field->caret, 1);
    EXPECT_FALSE(field->keyPressed(15));
    type("đ");
    EXPECT_EQ(field->text, "cađb");
    EXPECT_EQ(field->caret, 3);
    EXPECT_TRUE(field->keyPressed(7));     // a code that means nothing to the field
    EXPECT_EQ(field->text, "cađb");
}

struct DeleteRow {
    const char* name;
    std::string text;
    int32_t caret;
    std::string after;
    int32_t caretAfter;
};

TEST_F(FieldTest, DeleteBeforeCaretRemovesOnlyThatCharacter) {
    // The emoji literal is split before "b" because a hex escape swallows every hex digit that
    // follows it. The pair counts as two caret units and must go whole, so the caret drops from 3
    // to 1; stopping at 2 would leave half a surrogate.
    const DeleteRow rows[] = {
        {"middle", "abcd", 2, "acd", 1},
        {"end", "abcd", 4, "abc", 3},
        {"first", "abcd", 1, "bcd", 0},
        {"caret at 0", "abcd", 0, "abcd", 0},
        {"empty", "", 0, "", 0},
        {"Vietnamese letter", "xấy", 2, "xy", 1},
        {"surrogate pair goes whole", "a\xF0\x9F\x98\x80" "b", 3, "ab", 1},
    };
    for (const DeleteRow& r : rows) {
        SCOPED_TRACE(r.name);
        field->setText(r.text);
        field->caret = r.caret;
        field->deleteBeforeCaret();
        EXPECT_EQ(field->text, r.after);
        EXPECT_EQ(field->caret, r.caretAfter);
    }
}

TEST_F(FieldTest, DeleteKeysAndTheClearCommand) {
    Main::isPC = false;
    for (int32_t code : {-8, 8, 204}) {
        SCOPED_TRACE(code);
        field->setText("abcd");
        field->caret = 2;
        EXPECT_TRUE(field->keyPressed(code));
        EXPECT_EQ(field->text, "acd");
    }
    field->setText("abcd");
    // Code 19 deletes too but returns false, where the three codes above return true, so the
    // result doesn't tell whether a character went.
    EXPECT_FALSE(field->keyPressed(19));
    EXPECT_EQ(field->text, "abc");

    // The clear command deletes one character through the field.
    ASSERT_TRUE(field->clearCommand);
    EXPECT_EQ(field->clearCommand->actionId, TextField::kClearAction);
    field->clearCommand->perform();
    EXPECT_EQ(field->text, "ab");
    field->perform(999, std::any());
    EXPECT_EQ(field->text, "ab");

    // A command that outlives its field does nothing.
    std::shared_ptr<Command> kept = field->clearCommand;
    // The copy keeps the command alive after the fixture lets go of the field. No expectation
    // follows: the test passes if perform() returns without reaching for the field.
    field.reset();
    kept->perform();
}

TEST_F(FieldTest, DesktopBackspaceDeletesOncePerTick) {
    Main::isPC = true;
    field->setText("abcd");
    EXPECT_TRUE(field->keyPressed(-8));
    // The second -8 in the same tick is swallowed but still returns true; the update() below lets
    // the next one delete.
    EXPECT_TRUE(field->keyPressed(-8));
    EXPECT_EQ(field->text, "abc");
    field->update();
    field->keyPressed(-8);
    EXPECT_EQ(field->text, "ab");
    // Other delete codes are not held back.
    field->keyPressed(8);
    EXPECT_EQ(field->text, "a");
}

struct ModeRow {
    const char* name;
    int32_t mode;
    std::string typed;
    std::string text;
    std::string shown;
};

// PASSWORD and ASCII silently drop what they refuse, so "a1! é" keeps "a1" without even the space,
// and the caret counts only what was kept. The text itself stays readable in password mode; the
// mask is in shownText.
TEST_F(FieldTest, InputModesFilterAndMask) {
    const ModeRow rows[] = {
        {"any", TextField::INPUT_ANY, "a1! ế", "a1! ế", "a1! ế"},
        {"numeric takes what is typed", TextField::INPUT_NUMERIC, "a1!", "a1!", "a1!"},
        {"password", TextField::INPUT_PASSWORD, "a1!", "a1", "**"},
        {"password drops letters with marks", TextField::INPUT_PASSWORD, "Zế9", "Z9", "**"},
        {"ascii", TextField::INPUT_ASCII, "a1! é", "a1", "a1"},
    };
    for (const ModeRow& r : rows) {
        SCOPED_TRACE(r.name);
        field->setInputMode(r.mode);
        field->setText("");
        type(r.typed);
        EXPECT_EQ(field->text, r.text);
        EXPECT_EQ(field->caret, TextUtil::utf16Length(r.text));
        field->updateMask();
        EXPECT_EQ(field->shownText, r.shown);
    }
}

TEST_F(FieldTest, SecretNumberIsDigitsOnlyAndMasked) {
    field->setInputMode(TextField::INPUT_NUMERIC);
    // Set after setInputMode, which puts maxLength back to 500 and ends the secret state.
    field->maxLength = 6;
    field->setSecretNumeric(true);
    // Refused characters use up no length: the digits 1 to 6 fill the six places past "a", "-" and
    // the space, then 7 and 8 find the field full.
    type("12a3-4 5678");
    EXPECT_EQ(field->text, "123456");
    EXPECT_EQ(field->shownText, "******");
    EXPECT_EQ(field->maskedText, "******");
    field->setText("9x8");
    EXPECT_EQ(field->text, "98");
    EXPECT_EQ(field->caret, 2);
    EXPECT_EQ(field->shownText, "**");

    // The next prompt through setInputMode is a plain numeric field again.
    field->setInputMode(TextField::INPUT_NUMERIC);
    EXPECT_FALSE(field->secretNumeric);
    EXPECT_EQ(field->maxLength, 500);
    EXPECT_EQ(field->shownText, "98");
    type("a");
    EXPECT_EQ(field->text, "98a");
}

// A full field refuses the new character rather than pushing the last one out, even with the caret
// in the middle.
TEST_F(FieldTest, MaximumLength) {
    field->setText(std::string(500, 'x'));
    field->caret = 10;
    type("y");
    EXPECT_EQ(TextUtil::utf16Length(field->text), 500);
    EXPECT_EQ(field->text.find('y'), std::string::npos);
    EXPECT_EQ(field->caret, 10);

    field->setText("");
    field->maxLength = 3;
    type("abcd");
    EXPECT_EQ(field->text, "abc");
    field->setInputMode(TextField::INPUT_ANY);
    EXPECT_EQ(field->maxLength, 500);
    type("d");
    EXPECT_EQ(field->text, "abcd");
}

TEST_F(FieldTest, SetTextClearAndDeleteLast) {
    field->setText("hello");
    EXPECT_EQ(field->caret, 5);
    field->caret = 2;
    // deleteLast works on the end of the text, not at the caret: "o" goes although the caret
    // stands after "he", and the caret still steps back from 2 to 1.
    field->deleteLast();
    EXPECT_EQ(field->text, "hell");
    EXPECT_EQ(field->caret, 1);
    field->clear();
    EXPECT_EQ(field->text, "");
    EXPECT_EQ(field->caret, 0);
    EXPECT_EQ(field->scrollX, 0);
    field->deleteLast();   // nothing to delete
    EXPECT_EQ(field->text, "");
}

class ToneTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        TextField::toneKey = 6;
    }
    void tone() { EXPECT_FALSE(field->keyPressed(TextField::toneKey)); }
};

TEST_F(ToneTest, CyclesTheMarksOfTheLastVowel) {
    type("ca");
    tone();
    EXPECT_EQ(field->text, "ca");   // the first press only finds the vowel
    const char* expected[] = {"cá", "cà", "cả", "cã", "cạ", "ca"};
    for (const char* e : expected) {
        tone();
        EXPECT_EQ(field->text, e);
    }
    tone();
    EXPECT_EQ(field->text, "cá");
}

TEST_F(ToneTest, HalfASecondPauseStartsOver) {
    type("cat");
    tone();
    tone();
    EXPECT_EQ(field->text, "cát");   // found backwards from the caret
    // 600 is past the half-second limit, so update() drops the position. The next press only
    // locates "á" again, and the one after it moves on to "à".
    h.advanceClock(600);
    field->update();
    EXPECT_EQ(field->tonePosition, -1);
    tone();
    EXPECT_EQ(field->text, "cát");   // located again, not changed
    tone();
    EXPECT_EQ(field->text, "càt");

    // Within half a second the position holds.
    h.advanceClock(400);
    field->update();
    tone();
    EXPECT_EQ(field->text, "cảt");
}

TEST_F(ToneTest, MarkedVowelsCycleWithinTheirGroupAndNoVowelDoesNothing) {
    field->setText("xỵ");   // the last letter of the table
    // The first press locates "ỵ", the second wraps to the plain "y" and the third gives "ý". The
    // step has to stay inside the vowel's own group instead of running off the table's end.
    tone();
    tone();
    EXPECT_EQ(field->text, "xy");
    tone();
    EXPECT_EQ(field->text, "xý");

    field->setText("bcd");
    tone();
    tone();
    EXPECT_EQ(field->text, "bcd");
    EXPECT_EQ(field->tonePosition, -1);
}

TEST_F(ToneTest, ToneKeyOnlyInFreeTextAndSurvivesEdits) {
    field->setInputMode(TextField::INPUT_ASCII);
    type("ca");
    EXPECT_TRUE(field->keyPressed(TextField::toneKey));
    EXPECT_TRUE(field->keyPressed(TextField::toneKey));
    EXPECT_EQ(field->text, "ca");

    field->setInputMode(TextField::INPUT_ANY);
    field->setText("ca");
    // This press locates "a" at index 1. The two deletions then empty the text, so the later
    // presses must not write at that old position.
    tone();
    field->deleteBeforeCaret();   // the located vowel is gone
    field->deleteBeforeCaret();
    tone();
    tone();
    EXPECT_EQ(field->text, "");
}

}  // namespace
}  // namespace fieldtest
