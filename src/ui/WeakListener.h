#pragma once
// Passes a command's action to a screen it does not own: commands live in the screen and in
// dialogs and menus, and a command owning the screen back would keep every dropped screen alive.
// The screen is held for the length of the action.
#include <any>
#include <cstdint>
#include <memory>
#include <utility>

#include "ui/ActionListener.h"

template <typename Screen>
class WeakListener final : public ActionListener {
public:
    explicit WeakListener(std::weak_ptr<Screen> screen) : screen_(std::move(screen)) {}
    void perform(int32_t actionId, const std::any& param) override {
        if (const std::shared_ptr<Screen> s = screen_.lock()) s->perform(actionId, param);
    }

private:
    std::weak_ptr<Screen> screen_;
};

// The same for a screen that makes its commands in its constructor, before it can hand out a
// weak pointer to itself: the screen cuts the relay when it goes.
template <typename Screen>
class ScreenRelay final : public ActionListener {
public:
    explicit ScreenRelay(Screen* screen) : screen(screen) {}
    void perform(int32_t actionId, const std::any& param) override {
        if (!screen) return;
        // An action may drop the canvas's last hold on the screen (showing the menu drops the
        // login screen): keep it alive until the action returns.
        const auto keep = screen->weak_from_this().lock();
        screen->perform(actionId, param);
    }
    Screen* screen;
};
