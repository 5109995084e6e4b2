#pragma once
// The one shared message dialog: a wrapped message in an ornamented box with up to three
// commands, used for plain messages, yes/no questions and waiting notices.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Dialog.h"

class MessageDialog : public Dialog {
public:
    static constexpr int32_t kMinBoxHeight = 80;
    static constexpr int32_t kMaxShortLines = 4;   // up to this many lines fit the 80-pixel box

    std::vector<std::string> lines;   // the message wrapped
    bool waiting = false;             // a spinner above the text
    int32_t boxHeight = 0;
    int32_t margin = 35;              // left and right margin of the box

    MessageDialog();

    // New text; commands and waiting mode stay.
    void setInfo(const std::string& text);
    // New text and commands (any may be none); on touch canvases the commands move to the
    // button row. Ends waiting mode.
    void setInfo(const std::string& text, const std::shared_ptr<Command>& leftCommand,
                 const std::shared_ptr<Command>& centerCommand, const std::shared_ptr<Command>& rightCommand);
    // "Please wait" without commands or spinner, shown at once.
    void showPleaseWait();

    void paint(GraphicsContext& g) override;
    void show() override;

    // Width the text is wrapped to.
    int32_t wrapWidth() const;
};
