#pragma once
// A started host on the headless harness (fonts, canvas and its sizes exist) and a fresh text
// field held by a shared_ptr; keys typed as the canvas key path delivers them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "device/TextUtil.h"
#include "engine/Device.h"
#include "host/Main.h"
#include "support/HostFixture.h"
#include "ui/GameCanvas.h"
#include "ui/KeyboardInput.h"
#include "ui/NativeKeyboard.h"
#include "ui/TextField.h"

namespace fieldtest {

// A platform keyboard whose status and text the test sets; remembers how it was opened.
class FakeKeyboard : public engine::TouchKeyboard {
public:
    std::string text_;
    Status status_ = Status::Visible;
    bool active_ = true;
    Type type = Type::Default;
    bool secure = false;
    std::string placeholder;

    std::string text() const override { return text_; }
    void setText(const std::string& t) override { text_ = t; }
    Status status() const override { return status_; }
    bool active() const override { return active_; }
    void setActive(bool a) override { active_ = a; }
};

class FieldTest : public tsupport::HostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(HostTest::SetUp());
        field = std::make_shared<TextField>();
        field->x = 20;
        field->y = 100;
        field->w = 120;
        field->h = 30;
    }
    void TearDown() override { NativeKeyboard::platformOpen = &engine::TouchKeyboard::open; }

    void type(const std::string& s) {
        for (char16_t c : TextUtil::toUtf16(s)) field->keyPressed(c);
    }
    // Phones: the platform keyboard is the fake one; the last opened stays in lastKeyboard.
    void usePhoneKeyboard() {
        Main::isPC = false;
        NativeKeyboard::platformOpen = [this](const std::string& text, engine::TouchKeyboard::Type t, bool,
                                              bool, bool secure, bool, const std::string& placeholder) {
            auto k = std::make_shared<FakeKeyboard>();
            k->text_ = text;
            k->type = t;
            k->secure = secure;
            k->placeholder = placeholder;
            lastKeyboard = k;
            return k;
        };
    }

    std::shared_ptr<TextField> field;
    std::shared_ptr<FakeKeyboard> lastKeyboard;
};

}  // namespace fieldtest
