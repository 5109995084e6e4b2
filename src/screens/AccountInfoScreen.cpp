/*
 * Builds a form of nine text fields and two commands, moves the focus between the fields by keys
 * or taps, and sends the texts in one request once none is empty. focusIndex, the order of
 * fields() and the rows of kFieldSpecs go together, so a new or moved field has to change in all
 * of them. paint() works out the frame and the field positions, and updateKey() tests taps against
 * those same positions. Commands come back through relay_ to perform(), which submits the form or
 * closes the session and leaves for the server list.
 */
#include "screens/AccountInfoScreen.h"

#include <exception>
#include <string>

#include "device/NoOpHooks.h"
#include "device/SysUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "screens/ServerListScreen.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "ui/SoundManager.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/effects/EffectObject.h"

namespace {

// The form's own texts stand in Vietnamese in every language.
const char* const kIncomplete = "Vui lòng điền đầy đủ thông tin";
const char* const kExit = "Thoát";

// Start values for one field. The constructor pairs row i with slot i, so a row out of order would
// give a field another one's hint, input mode and sample.
struct FieldSpec {
    const char* hint;
    int32_t mode;
    int32_t width;
    const char* sample;
};

const std::array<FieldSpec, AccountInfoScreen::kFieldCount> kFieldSpecs{{
    {"Họ và tên", TextField::INPUT_ANY, 220, "Nguyễn Văn A"},
    {"Ngày sinh", TextField::INPUT_NUMERIC, 70, "01"},
    {"Tháng sinh", TextField::INPUT_NUMERIC, 70, "01"},
    {"Năm sinh", TextField::INPUT_NUMERIC, 70, "1990"},
    {"Địa chỉ đăng ký thường trú", TextField::INPUT_ANY, 220, "123 đường số 1, Quận 1, TP.HCM"},
    {"Số Chứng minh nhân dân hoặc số hộ chiếu", TextField::INPUT_NUMERIC, 220, "123456789"},
    {"Ngày cấp", TextField::INPUT_NUMERIC, 220, "01/01/2005"},
    {"Nơi cấp", TextField::INPUT_ANY, 220, "TP.HCM"},
    {"Số điện thoại/ địa chỉ email", TextField::INPUT_NUMERIC, 220, "01234567890"},
}};

constexpr int32_t kWideCanvas = 250;     // from here the buttons stand in a column at x 260
constexpr int32_t kColumnX = 260;
constexpr int32_t kCentredFrameBelow = 260;
constexpr int32_t kSideBySideStep = 75;  // day, month and year share a row

}  // namespace

AccountInfoScreen::AccountInfoScreen(int8_t prefill)
    : relay_(std::make_shared<ScreenRelay<AccountInfoScreen>>(this)) {
    // The clock's remainder gives 0 to 8, and 5 and 6 are turned into 4, so 4 comes up for three
    // of the nine remainders.
    int32_t type = static_cast<int32_t>(SysUtil::currentTimeMillis() % 9);
    if (type == 5 || type == 6) type = 4;
    TileMap::backdropType = type;
    WorldScreen::initLayout(true, -1, -1);
    WorldScreen::camX = 100;
    WorldScreen::camY = 200;

    // Pointers to the members, so the loop can build each field and store it in place. The order
    // has to match kFieldSpecs and fields().
    std::array<std::shared_ptr<TextField>*, kFieldCount> slots{
        &fullNameField, &birthDayField, &birthMonthField, &birthYearField, &addressField,
        &idNumberField, &issueDateField, &issuePlaceField, &contactField};
    for (size_t i = 0; i < slots.size(); ++i) {
        const FieldSpec& spec = kFieldSpecs[i];
        auto field = std::make_shared<TextField>();
        field->setInputMode(spec.mode);
        field->hint = spec.hint;
        field->w = spec.width;
        field->h = GameScreen::rowHeight + 2;
        if (prefill == 1) field->setText(spec.sample);
        *slots[i] = std::move(field);
    }
    fullNameField->setFocus(true);

    const int32_t w = GameCanvas::width;
    const int32_t h = GameCanvas::height;
    okCommand = std::make_shared<Command>(UiText::ok, relay_, kActionOk, std::any());
    exitCommand = std::make_shared<Command>(kExit, relay_, kActionExit, std::any());
    // At 320 x 240 the buttons stack at x 260, y 180 and 210. A 240 wide canvas puts them side by
    // side at x 40 and 130.
    if (w >= kWideCanvas) {
        okCommand->x = exitCommand->x = kColumnX;
        okCommand->y = h - 60;
        exitCommand->y = h - 30;
    } else {
        okCommand->x = w / 2 - 80;
        exitCommand->x = w / 2 + 10;
        okCommand->y = exitCommand->y = h - 25;
    }
    left = exitCommand;
    center = okCommand;
}

// relay_ was handed to the commands and lives on wherever another shared pointer to it is held.
// Clearing its pointer back keeps a late command from reaching a destroyed screen.
AccountInfoScreen::~AccountInfoScreen() { relay_->screen = nullptr; }

std::array<std::shared_ptr<TextField>, AccountInfoScreen::kFieldCount> AccountInfoScreen::fields() const {
    return {fullNameField, birthDayField, birthMonthField, birthYearField, addressField,
            idNumberField, issueDateField, issuePlaceField, contactField};
}

void AccountInfoScreen::unfocusAll() {
    for (const std::shared_ptr<TextField>& field : fields()) field->setFocus(false);
}

// Clearing the focus first keeps at most one field focused, which keyPress() counts on when it
// stops at the first focused one. With focusIndex -1 none gets the focus.
void AccountInfoScreen::focusField() {
    unfocusAll();
    if (focusIndex >= 0 && focusIndex < kFieldCount) fields()[static_cast<size_t>(focusIndex)]->setFocus(true);
}

void AccountInfoScreen::switchToMe() {
    SoundManager::getInstance()->stopAllSounds();
    // Without touch the first field is ready for typing; with touch nothing is focused at first.
    // This replaces the focus the constructor gave.
    focusIndex = GameCanvas::isTouch ? -1 : 0;
    focusField();
    GameScreen::switchToMe();
}

void AccountInfoScreen::update() {
    for (const std::shared_ptr<TextField>& field : fields()) field->update();
    for (int32_t i = 0; i < EffectObject::effects.size(); ++i) {
        // Each effect has its own try, so one that throws is logged and the effects after it still
        // get their update.
        try {
            if (const std::shared_ptr<EffectObject> effect = EffectObject::effects.elementAt(i)) effect->update();
        } catch (const std::exception& e) {
            NoOpHooks::logError(std::string("account form effect: ") + e.what());
        }
    }
    WorldScreen::camX += 1;
    // The view drifts one pixel a tick and jumps back to its start at 100. On a 240 wide canvas
    // 820 is the last position before the jump.
    if (WorldScreen::camX > 3 * GameCanvas::width + 100) WorldScreen::camX = 100;
    // While a chat popup is up, left and center keep what they hold; once it is gone, the next
    // tick puts this screen's commands back.
    if (ChatPopup::current) return;
    left = exitCommand;
    center = okCommand;
}

void AccountInfoScreen::updateKey() {
    const auto all = fields();
    if (!GameCanvas::isTouch && focusIndex >= 0 && focusIndex < kFieldCount)
        right = all[static_cast<size_t>(focusIndex)]->clearCommand;
    const bool up = GameCanvas::isKeyPressed(21);
    const bool down = GameCanvas::isKeyPressed(22);
    if (up || down) {
        // The index wraps at both ends: up from 0 goes to 8, down from 8 goes to 0. From -1, up
        // also gives 8 and down gives 0.
        if (up) focusIndex = focusIndex - 1 < 0 ? kFieldCount - 1 : focusIndex - 1;
        if (down) focusIndex = focusIndex + 1 > kFieldCount - 1 ? 0 : focusIndex + 1;
        focusField();
        GameCanvas::clearKeyPressed();
    }
    // The rectangles tested are those placeFields() last set during paint(). The first field hit
    // takes the focus and ends the search.
    if (GameCanvas::pointerUp) {
        for (int32_t i = 0; i < kFieldCount; ++i) {
            const TextField& f = *all[static_cast<size_t>(i)];
            if (GameCanvas::isPointerHoldIn(f.x, f.y, f.w, f.h)) {
                focusIndex = i;
                focusField();
                break;
            }
        }
    }
    GameScreen::updateKey();
    GameCanvas::clearKeyPressed();
}

void AccountInfoScreen::keyPress(int32_t keyCode) {
    for (const std::shared_ptr<TextField>& field : fields()) {
        if (field->focused) {
            field->keyPressed(keyCode);
            break;
        }
    }
    GameScreen::keyPress(keyCode);
}

void AccountInfoScreen::placeFields() {
    const int32_t x0 = frameX + 10;
    int32_t y = frameY + 15;
    auto place = [](TextField& f, int32_t x, int32_t y) {
        f.x = x;
        f.y = y;
    };
    // Contact stands in the top row although it is last in focus order. Counted from frameY, the
    // rows start at 15 for contact, 45 for the name, 75 for the three birth fields, then 105, 135,
    // 165 and 195.
    place(*contactField, x0, y);
    place(*fullNameField, x0, y += kRowGap);
    place(*birthDayField, x0, y += kRowGap);
    place(*birthMonthField, x0 + kSideBySideStep, y);
    place(*birthYearField, x0 + 2 * kSideBySideStep, y);
    for (TextField* f : {addressField.get(), idNumberField.get(), issueDateField.get(), issuePlaceField.get()})
        place(*f, x0, y += kRowGap);
}

void AccountInfoScreen::paintNotice(GraphicsContext& g) {
    const std::shared_ptr<BitmapFont> font = BitmapFont::boldWhite;
    if (!font) return;
    const std::shared_ptr<BitmapFont> shadow = BitmapFont::boldBrown;
    const int32_t w = GameCanvas::width;
    if (w > kWideCanvas) {
        font->drawString(g, "Dưới 18 tuổi", kColumnX, 10, BitmapFont::LEFT, shadow);
        font->drawString(g, "chỉ có thể chơi", kColumnX, 25, BitmapFont::LEFT, shadow);
        font->drawString(g, "180p 1 ngày", kColumnX, 40, BitmapFont::LEFT, shadow);
    } else {
        font->drawString(g, "Dưới 18 tuổi chỉ có thể chơi", w / 2, 5, BitmapFont::CENTER, shadow);
        font->drawString(g, "180p 1 ngày", w / 2, 15, BitmapFont::CENTER, shadow);
    }
}

void AccountInfoScreen::paint(GraphicsContext& g) {
    const int32_t w = GameCanvas::width;
    const int32_t h = GameCanvas::height;
    GameCanvas::paintBackdrop(g);
    if (ChatPopup::current || ChatPopup::notice) return;
    const bool dialogOpen = GameCanvas::currentDialog != nullptr;
    // An open dialog hides the frame, the fields and the under-18 notice, while the version label
    // and the base class are still painted.
    if (!dialogOpen) {
        frameX = w < kCentredFrameBelow ? (w - kFrameWidth) / 2 : 5;
        frameY = (h - kFrameHeight) / 2;
        PopupBox::paintFrame(g, frameX, frameY, kFrameWidth, kFrameHeight, -1, true);
        placeFields();
        for (const std::shared_ptr<TextField>& field : fields()) field->paint(g);
    }
    g.setColor(GameCanvas::skyColor);
    g.fillRect(w - 40, 4, 36, 11);
    if (const std::shared_ptr<BitmapFont> font = BitmapFont::regularGrey)
        font->drawString(g, GameApp::version, w - 22, 4, BitmapFont::CENTER);
    GameCanvas::resetClip(g);
    if (!dialogOpen) paintNotice(g);
    GameScreen::paint(g);
}

void AccountInfoScreen::perform(int32_t actionId, const std::any&) {
    if (actionId == kActionOk) {
        // The first empty field ends the submit with a message, before anything is sent.
        for (const std::shared_ptr<TextField>& f : {birthDayField, birthMonthField, birthYearField, addressField,
                                                   idNumberField, issueDateField, issuePlaceField, contactField,
                                                   fullNameField}) {
            if (f->text.empty()) {
                GameCanvas::showMessageDialog(kIncomplete);
                return;
            }
        }
        GameCanvas::showMessageDialog(UiText::wait2);
        // The order is the request's own: birth date first, full name last, unlike the focus
        // order. The arguments are all texts, so a swap would compile and send values in the wrong
        // places.
        RequestSender::getInstance()->requestCommand42(birthDayField->text, birthMonthField->text,
                                                       birthYearField->text, addressField->text, idNumberField->text,
                                                       issueDateField->text, issuePlaceField->text,
                                                       contactField->text, fullNameField->text);
    } else if (actionId == kActionExit) {
        GameCanvas::session(true).close();
        // The session is closed before the switch, and if there is no server list screen this one
        // stays.
        if (const std::shared_ptr<ServerListScreen> menu = GameCanvas::serverListScreen) menu->switchToMe();
    }
}
