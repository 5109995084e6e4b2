#pragma once
// The button-panel screen. Minimal until it is built: its instance, so the canvas can tell
// when it is current.
#include <memory>

#include "ui/GameScreen.h"

class ButtonPanelScreen : public GameScreen {
public:
    static std::shared_ptr<ButtonPanelScreen> instance;   // none until first use
    static std::shared_ptr<ButtonPanelScreen> getInstance();
};
