#pragma once
// The identity form the server asks for after login: full name, date of birth, permanent
// address, ID number with its date and place of issue, and a phone number or e-mail, beside
// the under-18 play-time notice and the client version. One per run, kept with its texts.
#include <any>
#include <array>
#include <cstdint>
#include <memory>

#include "ui/ActionListener.h"
#include "ui/GameScreen.h"
#include "ui/WeakListener.h"

class Command;
class GraphicsContext;
class TextField;

class AccountInfoScreen : public GameScreen, public ActionListener {
public:
    static constexpr int32_t kActionOk = 2008;
    static constexpr int32_t kActionExit = 1003;
    static constexpr int32_t kFieldCount = 9;
    static constexpr int32_t kFrameWidth = 240, kFrameHeight = 233;
    static constexpr int32_t kRowGap = 30;

    // In focus order: 0 full name .. 8 contact.
    std::shared_ptr<TextField> fullNameField, birthDayField, birthMonthField, birthYearField, addressField,
        idNumberField, issueDateField, issuePlaceField, contactField;
    int32_t focusIndex = 0;   // -1 none
    std::shared_ptr<Command> okCommand, exitCommand;
    int32_t frameX = 0, frameY = 0;

    // prefill 1 puts in the sample texts.
    explicit AccountInfoScreen(int8_t prefill);
    ~AccountInfoScreen() override;
    AccountInfoScreen(const AccountInfoScreen&) = delete;
    AccountInfoScreen& operator=(const AccountInfoScreen&) = delete;

    std::array<std::shared_ptr<TextField>, kFieldCount> fields() const;
    void focusField();
    void unfocusAll();

    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void keyPress(int32_t keyCode) override;
    void paint(GraphicsContext& g) override;
    void perform(int32_t actionId, const std::any& param) override;

private:
    std::shared_ptr<ScreenRelay<AccountInfoScreen>> relay_;

    void placeFields();
    void paintNotice(GraphicsContext& g);
};
