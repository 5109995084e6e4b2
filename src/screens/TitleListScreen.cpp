/*
 * Lays out and runs a form of fieldCount text fields under a wrapped title, while the world goes
 * on ticking behind it. show() stores the count, lets setup() build box, fields and commands, then
 * makes the screen current. Keys move the focus, and the OK and Close commands come back through
 * relay_ into perform(), which sends the texts or leaves.
 */
#include "screens/TitleListScreen.h"

#include "gfx/BitmapFont.h"
#include "screens/WorldFormBox.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"

std::shared_ptr<TitleListScreen> TitleListScreen::instance;

std::shared_ptr<TitleListScreen> TitleListScreen::getInstance() {
    if (!instance) instance = std::make_shared<TitleListScreen>();
    return instance;
}

TitleListScreen::TitleListScreen() : relay_(std::make_shared<ScreenRelay<TitleListScreen>>(this)) {}

// The commands were given the relay, not the screen, so one that outlives the form finds a null
// pointer there instead of a destroyed object.
TitleListScreen::~TitleListScreen() { relay_->screen = nullptr; }

void TitleListScreen::show(int32_t count, const std::string& title) {
    // setup() sizes the box and makes the fields from fieldCount, so the count has to be stored
    // first.
    fieldCount = count;
    setup(title);
    switchToMe();
}

void TitleListScreen::setup(const std::string& title) {
    const int32_t w = GameCanvas::width;
    const int32_t h = GameCanvas::height;
    const int32_t n = fieldCount;
    boxWidth = WorldFormBox::widthFor(w);
    if (const std::shared_ptr<BitmapFont> font = BitmapFont::boldBrown)
        titleLines = font->splitToWidth(title, boxWidth - 20);
    else
        titleLines = {title};
    const int32_t lines = static_cast<int32_t>(titleLines.size());
    const int32_t titleHeight = WorldFormBox::kTitleLineHeight * lines;
    // On a 240 by 320 canvas, two fields and a one-line title give width 220, boxX 10, height 70 +
    // 20 + 20 = 110 and boxY 320 - 110 - 20 - 20 = 170; the fields then start at y 205 and 240.
    boxX = (w - boxWidth) / 2;
    boxHeight = kRowHeight * n + titleHeight + 20;
    boxY = h - boxHeight - titleHeight - 20;

    fields.clear();
    for (int32_t i = 0; i < n; ++i) {
        auto field = std::make_shared<TextField>();
        field->setInputMode(TextField::INPUT_ANY);
        field->x = boxX + 10;
        field->y = boxY + titleHeight + 15 + kRowHeight * i;
        field->w = boxWidth - 20;
        field->h = GameScreen::rowHeight + 2;
        fields.push_back(std::move(field));
    }
    // Drops the clear key of an earlier layout, whose fields were just replaced.
    right = nullptr;
    if (!fields.empty() && !GameCanvas::isTouch) {
        fields[0]->setFocus(true);
        right = fields[0]->clearCommand;
    }

    okCommand = std::make_shared<Command>(UiText::ok, relay_, kActionOk, std::any());
    closeCommand = std::make_shared<Command>(UiText::close, relay_, kActionClose, std::any());
    WorldFormBox::placeKeys(*okCommand, *closeCommand, boxY + boxHeight);
    left = closeCommand;
    center = okCommand;
}

void TitleListScreen::switchToMe() {
    focusIndex = 0;
    GameScreen::switchToMe();
}

void TitleListScreen::update() { WorldFormBox::update(fields); }

void TitleListScreen::updateKey() {
    const int32_t n = static_cast<int32_t>(fields.size());
    const bool upPressed = GameCanvas::isKeyPressed(2);
    const bool downPressed = GameCanvas::isKeyPressed(8);
    if (n > 0 && (upPressed || downPressed)) {
        // Wraps at both ends: with three fields, up from 0 gives 2 and down from 2 gives 0.
        if (upPressed) focusIndex = focusIndex <= 0 ? n - 1 : focusIndex - 1;
        if (downPressed) focusIndex = focusIndex >= n - 1 ? 0 : focusIndex + 1;
        GameCanvas::clearKeyPressed();
        for (int32_t i = 0; i < n; ++i) {
            const std::shared_ptr<TextField>& field = fields[static_cast<size_t>(i)];
            field->setFocus(i == focusIndex);
            if (i == focusIndex && !GameCanvas::isTouch) right = field->clearCommand;
            if (GameCanvas::pointerUp && GameCanvas::isPointerHoldIn(field->x, field->y, field->w, field->h)) {
                focusIndex = i;
                break;
            }
        }
    }
    GameScreen::updateKey();
    GameCanvas::clearKeyPressed();
}

void TitleListScreen::keyPress(int32_t keyCode) {
    for (const std::shared_ptr<TextField>& field : fields) {
        if (field->focused) {
            field->keyPressed(keyCode);
            break;
        }
    }
    GameScreen::keyPress(keyCode);
}

void TitleListScreen::paint(GraphicsContext& g) {
    WorldFormBox::paint(g, boxX, boxY, boxWidth, boxHeight, titleLines, fields);
    GameScreen::paint(g);
}

void TitleListScreen::perform(int32_t actionId, const std::any&) {
    if (actionId == kActionOk) {
        std::vector<std::string> texts;
        for (const std::shared_ptr<TextField>& field : fields) {
            // One empty field stops the whole send and the form stays open. With no fields an
            // empty list goes out.
            if (field->text.empty()) {
                GameCanvas::showMessageDialog(UiText::enterCompleteInformation);
                return;
            }
            texts.push_back(field->text);
        }
        RequestSender::getInstance()->sendInputs(texts);
        WorldFormBox::backToWorld();
    } else if (actionId == kActionClose) {
        WorldFormBox::backToWorld();
        // Comes last because it may release this object. After OK the instance stays, and the next
        // show() replaces its fields.
        instance = nullptr;
    }
}
