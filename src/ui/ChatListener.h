#pragma once
// Who receives what the player typed into a chat input: the world screen and the game panel.
#include <string>

class ChatListener {
public:
    virtual ~ChatListener() = default;
    // The player sent text; target is the chat input's receiver tag at that moment.
    virtual void onChatFromMe(const std::string& text, const std::string& target) = 0;
    // The input was closed while empty.
    virtual void onCancelChat() = 0;
};
