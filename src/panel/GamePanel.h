#pragma once
// The multi-tab game panel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ChatInput;
class GraphicsContext;
class ItemInstance;

class GamePanel {
public:
    static int32_t panelWidth;      // 240; the canvas init sets 176, or its width when 175 or less
    static int32_t graphicsLevel;   // the raw record "lowGraphic", set by the canvas init
    static std::vector<std::string> optionTexts;     // the option-menu entries
    static std::vector<std::string> soundMenuTexts;  // the sound and graphics entries

    // The panel's static images; run once by the host's set-up.
    static void loadImages();
    static int32_t itemStatus(ItemInstance* item);   // better/worse value; -1 none, 0 not usable

    // What the canvas ticks, feeds and paints; the panel's own behaviour comes with the panel.
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool isShown = false;         // up and taking input
    bool inputEnabled = true;     // input reaches the main panel
    std::shared_ptr<ChatInput> chatInput;

    virtual ~GamePanel() = default;
    virtual void update() {}
    virtual void pointerEvent() {}
    virtual void updateChatInputKeys() {}
    virtual void paint(GraphicsContext& /*g*/) {}
    virtual void scrollBy(int32_t /*amount*/) {}
    virtual void goBack() {}
    // Closes the panel (sliding out); comes with the panel.
};
