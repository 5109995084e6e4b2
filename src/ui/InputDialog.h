#pragma once
// The one shared text prompt: a title box over one text field. Whoever opens it gets the
// typed text from field when their command is performed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Dialog.h"

class TextField;

class InputDialog : public Dialog {
public:
    static constexpr int32_t kCloseAction = 8882;   // the canvas ends the dialog

    std::vector<std::string> titleLines;
    std::shared_ptr<TextField> field;   // owned by the dialog, kept between uses
    int32_t margin = 40;

    InputDialog();

    // Empties the field, sets its mode (and a maximum length of 500), wraps the title, puts
    // Close on the left and the given command in the centre, and shows the dialog.
    void setNotice(const std::string& title, const std::shared_ptr<Command>& command, int32_t inputMode);

    // Forgets what was typed: a private code must not outlive the prompt. Run when it closes.
    void clearInput();

    void paint(GraphicsContext& g) override;
    void keyPress(int32_t keyCode) override;
    void update() override;
    void show() override;

private:
    // Places the field from the canvas size and the row height.
    void layout();
};
