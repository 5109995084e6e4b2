// What a field shows and how it reacts to the pointer: scrolling that keeps the caret in view,
// the caret's blink, the mask in the painted text, and tap focus.
#include <algorithm>

#include "engine/RecordingPainter.h"
#include "field_fixture.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"

namespace fieldtest {
namespace {

int32_t caretX(TextField& f) {
    return BitmapFont::boldLarge->getWidth(TextUtil::substring(f.shownText, 0, f.caret));
}

TEST_F(FieldTest, ScrollingKeepsTheCaretInView) {
    ASSERT_TRUE(BitmapFont::boldLarge);
    const int32_t W = field->w;
    for (int i = 0; i < 60; ++i) {
        type("m");
        ASSERT_LE(field->scrollX, 0);
        const int32_t at = field->scrollX + caretX(*field);
        ASSERT_GE(at, 0) << "after " << i + 1 << " letters";
        ASSERT_LE(at, W - 12) << "after " << i + 1 << " letters";
    }
    EXPECT_LT(field->scrollX, 0);   // the text is far wider than the field

    while (!field->keyPressed(14)) {
        const int32_t at = field->scrollX + caretX(*field);
        ASSERT_GE(at, 0);
        ASSERT_LE(at, W - 12);
    }
    EXPECT_EQ(field->caret, 0);
    EXPECT_EQ(field->scrollX, 0);

    // A replaced text puts the caret at its end, inside the box.
    field->setText(std::string(80, 'w'));
    const int32_t at = field->scrollX + caretX(*field);
    EXPECT_LE(field->scrollX, 0);
    EXPECT_GE(at, 1);
    EXPECT_LT(at, W - 12);
    // A short text needs no scrolling.
    field->setText("ab");
    EXPECT_EQ(field->scrollX, 0);
}

class PaintTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        GraphicsContext::setPainter(&painter);
    }
    void TearDown() override {
        GraphicsContext::setPainter(nullptr);
        FieldTest::TearDown();
    }
    int caretFills() {
        painter.clearRecords();
        field->paint(*Main::g);
        // Fills are drawn as a texture of their colour: the caret is the one of its size.
        const float z = static_cast<float>(GraphicsContext::zoomLevel);
        int n = 0;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture)) {
            if (r.screen.w == z * TextField::kCaretWidth && r.screen.h == z * TextField::caretHeight) ++n;
        }
        return n;
    }
    std::vector<std::string> labels() {
        painter.clearRecords();
        field->paint(*Main::g);
        std::vector<std::string> out;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Label)) out.push_back(r.text);
        return out;
    }
    engine::RecordingPainter painter{1024, 600};
};

TEST_F(PaintTest, CaretBlinksFiveTicksInTwentyAndHoldsAfterAMove) {
    field->focused = true;
    type("abc");
    EXPECT_EQ(caretFills(), 0);   // never updated yet

    // The hold from construction runs out first.
    for (int i = 0; i < TextField::kCaretHold - 1; ++i) {
        field->update();
        EXPECT_EQ(caretFills(), 1) << "held tick " << i;
    }
    int shown = 0;
    for (int i = 0; i < 20; ++i) {
        field->update();
        shown += caretFills();
    }
    EXPECT_EQ(shown, 5);

    // A caret move holds it solid again.
    field->keyPressed(14);
    int held = 0;
    for (int i = 0; i < TextField::kCaretHold - 1; ++i) {
        field->update();
        held += caretFills();
    }
    EXPECT_EQ(held, TextField::kCaretHold - 1);

    field->caretEnabled = false;
    field->caretHoldTimer = 5;
    EXPECT_EQ(caretFills(), 0);
    field->caretEnabled = true;
    field->focused = false;
    EXPECT_EQ(caretFills(), 0);
}

TEST_F(PaintTest, MaskedTextNeverReachesTheScreen) {
    field->setInputMode(TextField::INPUT_PASSWORD);
    type("secret1");
    for (const std::string& l : labels()) EXPECT_EQ(l.find("secret"), std::string::npos) << l;

    field->setInputMode(TextField::INPUT_NUMERIC);
    field->setSecretNumeric(true);
    field->setText("");
    type("4711");
    for (const std::string& l : labels()) EXPECT_EQ(l.find("4711"), std::string::npos) << l;
    EXPECT_EQ(field->shownText, "****");
}

TEST_F(PaintTest, HintShowsOnlyWhileEmpty) {
    field->hint = "Name";
    std::vector<std::string> shown = labels();
    if (GraphicsContext::zoomLevel > 1) {   // above zoom 1 text is drawn as labels
        EXPECT_NE(std::find(shown.begin(), shown.end(), "Name"), shown.end());
        type("x");
        shown = labels();
        EXPECT_EQ(std::find(shown.begin(), shown.end(), "Name"), shown.end());
    }
}

TEST_F(FieldTest, TapsFocusClearAndUnfocus) {
    Main::isPC = true;
    auto other = std::make_shared<TextField>();
    other->x = 20;
    other->y = 200;
    other->w = 120;
    other->h = 30;
    auto tap = [](int32_t px, int32_t py) {
        GameCanvas::pointerPressed(px, py);
        GameCanvas::pointerReleased(px, py);
    };

    field->setText("abc");
    tap(field->x + 5, field->y + 5);
    field->update();
    other->update();
    EXPECT_TRUE(field->focused);
    EXPECT_FALSE(other->focused);
    EXPECT_EQ(TextField::focusedField, field);
    EXPECT_EQ(field->text, "abc");
    EXPECT_FALSE(TextField::nativeKeyboard);   // desktops open no platform keyboard

    // The clear button at the right end empties the field without moving the focus.
    tap(other->x + other->w - 5, other->y + 5);
    other->setText("xyz");
    field->update();
    other->update();
    EXPECT_EQ(other->text, "");
    EXPECT_TRUE(other->focused);
    EXPECT_FALSE(field->focused);
    EXPECT_EQ(TextField::focusedField, field);

    // A tap elsewhere takes the focus.
    tap(600, 500);
    other->update();
    EXPECT_FALSE(other->focused);

    // No release, no tap.
    GameCanvas::clearKeyPressed();
    GameCanvas::pointerPressed(field->x + 5, field->y + 5);
    field->update();
    EXPECT_FALSE(field->focused);
}

}  // namespace
}  // namespace fieldtest
