#pragma once
// The countdown box in the world view's top-right corner: one line of text for a request the
// player may accept (a trade invitation, say), its accept button and the whole seconds left
// under it. When the count runs out the request lapses and the box closes itself.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/ActionListener.h"

class Command;
class GraphicsContext;

class CountdownNotice : public ActionListener {
public:
    static constexpr int32_t kWidth = 120;
    static constexpr int32_t kHeight = 29;
    static constexpr int32_t kShortTextUnits = 45;   // shorter texts get 15 seconds
    static constexpr int32_t kShortTextSeconds = 15;
    static constexpr int64_t kSecondMs = 1000;

    std::vector<std::string> lines;           // the text; empty: idle
    std::shared_ptr<Command> acceptCommand;   // placed and painted
    std::shared_ptr<Command> otherCommand;    // dressed like it, never shown by the box
    int32_t x = 0, y = 0;
    int32_t width = kWidth;
    int32_t height = kHeight;
    int32_t secondsLeft = 0;
    int64_t lastSecondTime = 0;   // ms
    int64_t now = 0;              // ms, read by the last update

    CountdownNotice() = default;
    ~CountdownNotice() override = default;

    // Starts counting: the text, both commands in the world screen's button images, and 15
    // seconds, or one per three UTF-16 units for a long text.
    void show(const std::string& text, std::shared_ptr<Command> accept, std::shared_ptr<Command> other);
    // Places the box, counts whole seconds and closes at 0; nothing while idle.
    virtual void update();
    virtual void paint(GraphicsContext& g);
    void perform(int32_t /*actionId*/, const std::any& /*param*/) override {}

private:
    // Idle again, and dropped from the world screen when it holds this notice.
    void close();
};
