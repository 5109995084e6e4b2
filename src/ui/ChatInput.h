#pragma once
// The one-line chat box floating over the lower screen: a framed text field with OK and
// Clear/Close, and on desktops a caption. What the player sends goes to a ChatListener with
// the receiver tag. The world screen uses the singleton; the panel makes its own instances.
// On phones the typing happens in the platform keyboard (KeyboardInput hand-off).
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/ActionListener.h"

class ChatListener;
class Command;
class GraphicsContext;
class TextField;

class ChatInput : public ActionListener {
public:
    static constexpr int32_t kSendAction = 8000;
    static constexpr int32_t kClearAction = 8001;
    static constexpr int64_t kSendIntervalMs = 1000;   // at most one send per second
    static constexpr int32_t kMaxLength = 80;
    static constexpr int32_t kDesktopFieldWidth = 250;

    static std::shared_ptr<ChatInput> instance;   // the singleton, none until first use
    static std::shared_ptr<ChatInput> getInstance();

    std::shared_ptr<TextField> textField;
    bool isShown = false;                      // owners also set and clear it directly
    std::shared_ptr<ChatListener> listener;
    int64_t lastSendTime = 0;                  // ms of the last accepted send
    std::shared_ptr<Command> left;             // "OK", 8000
    std::shared_ptr<Command> keyboardDoneCommand;
    std::shared_ptr<Command> right;            // "Clear" / "Close", 8001
    std::shared_ptr<Command> center;           // none after layout; an owner may put one here
    int32_t x = 0, y = 0, w = 0, h = 0;        // the frame box
    std::shared_ptr<Command> keyboardCloseCommand;
    std::string target;
    std::string title = "Chat ";

    // Builds the field (size, hint, 80 characters); the commands come with initCommands.
    ChatInput();
    ~ChatInput() override;
    ChatInput(const ChatInput&) = delete;
    ChatInput& operator=(const ChatInput&) = delete;

    // The commands and the frame box from the field's geometry; the owner sets the field's y first.
    void initCommands();
    // Shows the box for the listener already set, the right command reading "Close".
    void open(const std::string& target);
    void openChat(const std::shared_ptr<ChatListener>& listener, const std::string& target);
    // Starts an entry with a first key; shown only when that key produced text.
    void openWithKey(int32_t key, const std::shared_ptr<ChatListener>& listener, const std::string& target);
    void keyPress(int32_t key);
    virtual void update();
    virtual void paint(GraphicsContext& g);
    // Empties the text and hides; the listener is not told.
    void close();
    void perform(int32_t actionId, const std::any& param) override;
    // Platform keyboard results: the text of open() and of openChat().
    void onKeyboardText(const std::string& text);
    void onKeyboardTextAndClose(const std::string& text);

private:
    class Forwarder;
    std::shared_ptr<Forwarder> forwarder_;   // the commands' listener; does not own this input

    void applyPlatformOptions();
    void setRightCaption();
};
