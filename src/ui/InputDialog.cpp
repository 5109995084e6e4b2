/*
 * Lays out a prompt in the lower part of the canvas and gives updates, keys and painting to its
 * text field before the base dialog gets them. Each new prompt goes through setNotice, which
 * resets the one field and swaps the left and centre commands; the right command is the field's
 * own clear command, set at construction.
 */
#include "ui/InputDialog.h"

#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/SoftKeyBar.h"
#include "ui/TextField.h"
#include "ui/UiText.h"

InputDialog::InputDialog() {
    if (GameCanvas::width < 177) margin = 10;
    field = std::make_shared<TextField>();
    layout();
    field->focused = true;
    right = field->clearCommand;
}

void InputDialog::layout() {
    // With the default margin of 40, a 320-pixel canvas gives x 50 and width 220, so the field
    // stands 10 pixels inside the title box on both sides.
    field->x = margin + 10;
    field->y = GameCanvas::height - GameScreen::rowHeight - 43;
    field->w = GameCanvas::width - 2 * margin - 20;
    field->h = GameScreen::rowHeight + 2;
}

void InputDialog::setNotice(const std::string& title, const std::shared_ptr<Command>& command, int32_t inputMode) {
    // The canvas makes this dialog before the fonts give the row height and before a language
    // is loaded: place the field and caption its clear command now.
    layout();
    if (field->clearCommand) field->clearCommand->caption = UiText::clear;
    field->setText("");
    field->setInputMode(inputMode);
    const std::shared_ptr<BitmapFont> font = BitmapFont::boldLarge;
    // Without a font there is nothing to measure with, so the title stays one unwrapped line.
    titleLines = font ? font->splitToWidth(title, GameCanvas::width - 2 * margin) : std::vector<std::string>{title};
    left = std::make_shared<Command>(UiText::close, GameCanvas::instance, kCloseAction, std::any());
    center = command;
    show();
}

void InputDialog::show() { makeCurrent(); }

void InputDialog::clearInput() {
    if (field) field->clear();
}

void InputDialog::update() {
    field->update();
    Dialog::update();
}

void InputDialog::keyPress(int32_t keyCode) {
    field->keyPressed(keyCode);
    Dialog::keyPress(keyCode);
}

void InputDialog::paint(GraphicsContext& g) {
    SoftKeyBar::paintTitleBox(g, margin, GameCanvas::height - GameScreen::commandHeight - 77,
                              GameCanvas::width - 2 * margin, 69, titleLines);
    field->paint(g);
    Dialog::paint(g);
}
