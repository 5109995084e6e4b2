/*
 * Collects a card's serial and code in two fixed fields and sends them together. The constructor
 * does the whole layout once, so a fresh form comes from a new instance, not from switchToMe().
 * Arrow keys and taps set focusIndex, typed keys go to the focused field, and the commands return
 * through relay_ to perform(), which either stops at an empty field or leaves for the world.
 */
#include "screens/TwoFieldInputScreen.h"

#include "device/MainPlatform.h"
#include "gfx/BitmapFont.h"
#include "screens/WorldFormBox.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"

std::shared_ptr<TwoFieldInputScreen> TwoFieldInputScreen::instance;

std::shared_ptr<TwoFieldInputScreen> TwoFieldInputScreen::getInstance() {
    if (!instance) instance = std::make_shared<TwoFieldInputScreen>();
    return instance;
}

TwoFieldInputScreen::TwoFieldInputScreen() : relay_(std::make_shared<ScreenRelay<TwoFieldInputScreen>>(this)) {
    const int32_t w = GameCanvas::width;
    const int32_t h = GameCanvas::height;
    boxWidth = WorldFormBox::widthFor(w);
    if (const std::shared_ptr<BitmapFont> font = BitmapFont::boldGreen2)
        titleLines = font->splitToWidth(UiText::payVinaMobiViettel, boxWidth - 20);
    else
        titleLines = {UiText::payVinaMobiViettel};
    const int32_t lines = static_cast<int32_t>(titleLines.size());
    boxX = (w - boxWidth) / 2;
    // The box grows upwards with the title while its bottom stays 40 above the canvas's. On a
    // height of 320 one line gives top 170 and height 110, three lines give top 130 and height
    // 150; both end at 280.
    boxY = h - (WorldFormBox::kTitleLineHeight * lines + 130);
    boxHeight = WorldFormBox::kTitleLineHeight * lines + 90;

    serialField = std::make_shared<TextField>();
    codeField = std::make_shared<TextField>();
    serialField->hint = UiText::serialNumber;
    codeField->hint = UiText::cardsCode;
    // Leaves 15 below the title lines; with the top at 170 and one line the fields stand at 205
    // and 240.
    int32_t fieldY = boxY + WorldFormBox::kTitleLineHeight * lines + 15;
    for (const std::shared_ptr<TextField>& field : {serialField, codeField}) {
        field->setInputMode(TextField::INPUT_ANY);
        field->x = boxX + 10;
        field->y = fieldY;
        field->w = boxWidth - 20;
        field->h = GameScreen::rowHeight + 2;
        if (!MainPlatform::isPC) field->caretEnabled = false;
        fieldY += 35;
    }
    // With a pointer neither field starts focused, and the right key stays unset until something
    // else fills it.
    if (!GameCanvas::isTouch) {
        serialField->setFocus(true);
        right = serialField->clearCommand;
    }

    closeCommand = std::make_shared<Command>(UiText::close, relay_, kActionClose, std::any());
    payCommand = std::make_shared<Command>(UiText::payCard, relay_, kActionPay, std::any());
    WorldFormBox::placeKeys(*payCommand, *closeCommand, boxY + boxHeight);
    left = closeCommand;
    center = payCommand;
}

// Commands that outlive the screen still hold the relay, so its pointer back must not dangle.
TwoFieldInputScreen::~TwoFieldInputScreen() { relay_->screen = nullptr; }

void TwoFieldInputScreen::switchToMe() {
    focusIndex = 0;
    GameScreen::switchToMe();
}

void TwoFieldInputScreen::update() { WorldFormBox::update({serialField, codeField}); }

void TwoFieldInputScreen::updateKey() {
    const int32_t up = MainPlatform::isPC ? 21 : 2;
    const int32_t down = MainPlatform::isPC ? 22 : 8;
    const bool upPressed = GameCanvas::isKeyPressed(up);
    const bool downPressed = GameCanvas::isKeyPressed(down);
    if (upPressed || downPressed) {
        if (upPressed) focusIndex = focusIndex == 0 ? 1 : focusIndex - 1;
        if (downPressed && focusIndex < 1) focusIndex += 1;
        // Clears the press once both directions have been read, so the same press does not move
        // the focus again.
        GameCanvas::clearKeyPressed();
        serialField->setFocus(focusIndex == 0);
        codeField->setFocus(focusIndex == 1);
        if (!GameCanvas::isTouch) right = (focusIndex == 0 ? serialField : codeField)->clearCommand;
    }
    if (GameCanvas::pointerUp) {
        auto inside = [](const std::shared_ptr<TextField>& f) {
            return GameCanvas::isPointerHoldIn(f->x, f->y, f->w, f->h);
        };
        // Records the tapped field so that the next arrow key moves on from there.
        if (inside(serialField)) {
            focusIndex = 0;
        } else if (inside(codeField)) {
            focusIndex = 1;
        }
    }
    GameScreen::updateKey();
}

void TwoFieldInputScreen::keyPress(int32_t keyCode) {
    // The key goes to one field at most, and with neither focused it is dropped; the base class is
    // not called.
    if (serialField->focused) {
        serialField->keyPressed(keyCode);
    } else if (codeField->focused) {
        codeField->keyPressed(keyCode);
    }
}

void TwoFieldInputScreen::paint(GraphicsContext& g) {
    WorldFormBox::paint(g, boxX, boxY, boxWidth, boxHeight, titleLines, {serialField, codeField});
    GameScreen::paint(g);
}

void TwoFieldInputScreen::perform(int32_t actionId, const std::any&) {
    if (actionId == kActionPay) {
        // The serial is checked before the code, so with both empty just the serial's message
        // shows. Either return leaves the form open with its texts kept.
        if (serialField->text.empty()) {
            GameCanvas::showMessageDialog(UiText::enterSerialNumber);
            return;
        }
        if (codeField->text.empty()) {
            GameCanvas::showMessageDialog(UiText::enterCardsCode);
            return;
        }
        RequestSender::getInstance()->sendCardCode(serialField->text, codeField->text);
    } else if (actionId != kActionClose) {
        return;
    }
    // Shared by Pay and Close; paying does not wait here for an answer.
    WorldFormBox::backToWorld();
    // Kept as the last step, since it may release this very object.
    instance = nullptr;
}
