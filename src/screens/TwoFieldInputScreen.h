#pragma once
// The card top-up screen: a box over the running world with a title, the card's serial and
// code fields, Close and Pay card. Closing or paying drops the instance, so the next opening
// starts with empty fields.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "ui/GameScreen.h"
#include "ui/WeakListener.h"

class Command;
class GraphicsContext;
class TextField;

class TwoFieldInputScreen : public GameScreen, public ActionListener {
public:
    static constexpr int32_t kActionClose = 1;
    static constexpr int32_t kActionPay = 2;

    static std::shared_ptr<TwoFieldInputScreen> instance;   // none until getInstance makes it
    static std::shared_ptr<TwoFieldInputScreen> getInstance();

    std::shared_ptr<TextField> serialField;
    std::shared_ptr<TextField> codeField;
    std::vector<std::string> titleLines;
    int32_t boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;
    int32_t focusIndex = 0;   // 0 serial, 1 code
    std::shared_ptr<Command> closeCommand, payCommand;

    TwoFieldInputScreen();
    ~TwoFieldInputScreen() override;
    TwoFieldInputScreen(const TwoFieldInputScreen&) = delete;
    TwoFieldInputScreen& operator=(const TwoFieldInputScreen&) = delete;

    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void keyPress(int32_t keyCode) override;
    void paint(GraphicsContext& g) override;
    void perform(int32_t actionId, const std::any& param) override;

private:
    std::shared_ptr<ScreenRelay<TwoFieldInputScreen>> relay_;
};
