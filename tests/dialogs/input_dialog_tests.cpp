// The shared input dialog: margins and the field's place by canvas width, what setNotice
// resets, keys that both type and fire, and the paint.
#include "dialog_fixture.h"
#include "ui/InputDialog.h"
#include "ui/TextField.h"
#include "ui/UiText.h"

namespace dialogtest {
namespace {

// Canvas width and the side margin expected for it; 176 is the last width with the narrow one.
struct MarginRow {
    int32_t width;
    int32_t margin;
};

TEST_F(DialogTest, InputMarginAndFieldPlaceFollowTheCanvas) {
    const MarginRow rows[] = {{176, 10}, {177, 40}, {320, 40}, {321, 40}};
    for (const MarginRow& r : rows) {
        SCOPED_TRACE(r.width);
        // The canvas is sized before the dialog is built, because the constructor already derives
        // the margin and the field's place from it.
        sizeCanvas(r.width, 300);
        InputDialog d;
        EXPECT_EQ(d.margin, r.margin);
        const TextField& f = *d.field;
        EXPECT_EQ(f.x, r.margin + 10);
        EXPECT_EQ(f.y, 300 - GameScreen::rowHeight - 43);
        // The field sits 10 pixels inside the margin on both sides: at width 176 that is 176 - 20
        // - 20 = 136, at 177 only 177 - 80 - 20 = 77.
        EXPECT_EQ(f.w, r.width - 2 * r.margin - 20);
        EXPECT_EQ(f.h, GameScreen::rowHeight + 2);
        EXPECT_TRUE(f.focused);
        // The right command is the field's own object, so the soft key acts on this very field.
        EXPECT_EQ(d.right, f.clearCommand);
    }
}

TEST_F(DialogTest, SetNoticeResetsTheFieldAndPlacesItWithTheRowHeightOfNow) {
    sizeCanvas(240, 320);
    const int32_t rowHeight = GameScreen::rowHeight;
    GameScreen::rowHeight = 0;   // as when the canvas builds its dialogs, before the fonts
    auto d = std::make_shared<InputDialog>();
    GameScreen::rowHeight = rowHeight;
    // Leftovers of an earlier use; setNotice must clear the text and put the limit back to 500, as
    // the dialog is shared.
    d->field->setText("left over");
    d->field->maxLength = 6;
    UiText::close = "Close";
    UiText::clear = "Clear";
    const auto accept = command("Accept", 7);
    const std::string title = "Enter the name of the new clan you want to found";
    d->setNotice(title, accept, TextField::INPUT_NUMERIC);

    EXPECT_EQ(GameCanvas::currentDialog, d);
    EXPECT_EQ(d->field->text, "");
    EXPECT_EQ(d->field->maxLength, 500);
    EXPECT_EQ(d->field->inputMode, TextField::INPUT_NUMERIC);
    // Fails if setNotice keeps the place computed in the constructor, where the row height was
    // still 0.
    EXPECT_EQ(d->field->y, 320 - rowHeight - 43);
    EXPECT_EQ(d->field->h, rowHeight + 2);
    // The title wraps at 160 pixels, the canvas less a margin of 40 on each side.
    EXPECT_EQ(d->titleLines, BitmapFont::boldLarge->splitToWidth(title, 240 - 80));
    ASSERT_TRUE(d->left);
    EXPECT_EQ(d->left->caption, "Close");
    EXPECT_EQ(d->left->actionId, 8882);
    EXPECT_EQ(d->left->listener, std::static_pointer_cast<ActionListener>(GameCanvas::instance));
    EXPECT_EQ(d->center, accept);
    EXPECT_EQ(d->right->caption, "Clear");
}

TEST_F(DialogTest, KeysTypeIntoTheFieldAndFireTheSoftKeys) {
    Main::isPC = true;
    sizeCanvas(240, 320);
    auto d = std::make_shared<InputDialog>();
    std::string sent;
    auto accept = command("Accept", 7);
    // Reads the field at the moment the command is performed, so the test sees what a real
    // receiver would get.
    struct Reader : ActionListener {
        std::shared_ptr<InputDialog> dialog;
        std::string* out;
        void perform(int32_t, const std::any&) override { *out = dialog->field->text; }
    };
    auto reader = std::make_shared<Reader>();
    reader->dialog = d;
    reader->out = &sent;
    accept->listener = reader;
    d->setNotice("Code", accept, TextField::INPUT_ANY);
    // Keys typed here go straight to the field; the commands wait for update(), which acts on the
    // raised flags.
    for (const char c : std::string("1234")) d->keyPress(c);
    d->update();
    EXPECT_EQ(d->field->text, "1234");
    d->keyPress(-7);   // right soft key: the field's clear command takes the last character
    d->update();
    EXPECT_EQ(d->field->text, "123");
    d->keyPress(10);   // enter: the centre command reads the field
    d->update();
    EXPECT_EQ(sent, "123");
    d.reset();
    // The dialog holds the command, the command its listener, and the listener the dialog.
    // Dropping this pointer breaks the cycle, which would otherwise keep all three alive.
    reader->dialog.reset();
}

TEST_F(DialogTest, PaintPutsTheTitleBoxAboveTheFieldAndHidesASecretCode) {
    sizeCanvas(240, 320);
    GameCanvas::frameImages[2] = image(16, 16);
    auto d = std::make_shared<InputDialog>();
    d->setNotice("Enter private password", command("Accept", 7), TextField::INPUT_NUMERIC);
    // Set after setNotice, which would put the limit back to 500.
    d->field->maxLength = 6;
    d->field->setSecretNumeric(true);
    // The numeric field refuses the 'x', and the limit of 6 drops 7, 8 and 9.
    for (const char c : std::string("12x3456789")) d->keyPress(c);
    EXPECT_EQ(d->field->text, "123456");

    painter.clearRecords();
    d->paint(*Main::g);
    const std::vector<Draw> corner = drawsOf(GameCanvas::frameImages[2]);
    ASSERT_EQ(corner.size(), 4u);
    EXPECT_EQ(std::make_pair(corner[0].x, corner[0].y), std::make_pair(40, 320 - GameScreen::commandHeight - 77));
    // No label may contain a typed digit, so the code is not drawn in plain form.
    for (const std::string& text : labels()) EXPECT_EQ(text.find_first_of("123456"), std::string::npos) << text;
    // At zoom 1 the fonts do not draw labels, so there would be no text to compare.
    if (GraphicsContext::zoomLevel > 1) {
        const std::vector<std::string> texts = labels();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0], "Enter private password");
    }
}

}  // namespace
}  // namespace dialogtest
