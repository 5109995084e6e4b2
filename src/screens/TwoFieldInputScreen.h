#pragma once
// The card top-up screen: two fields over the running world. Its fields, paint and actions
// come with the screen; the handler only opens it.
#include <memory>

#include "ui/GameScreen.h"

class TwoFieldInputScreen : public GameScreen {
public:
    static std::shared_ptr<TwoFieldInputScreen> instance;   // none until getInstance makes it
    static std::shared_ptr<TwoFieldInputScreen> getInstance() {
        if (!instance) instance = std::make_shared<TwoFieldInputScreen>();
        return instance;
    }
};
