/*
 * Creates the own hero and a character's speech bubble on first use; the creation takes no lock
 * against other threads.
 */
#include "world/objects/Char.h"

#include "ui/ChatBubble.h"

bool Char::isLoading = false;
std::shared_ptr<Char> Char::myChar;

std::shared_ptr<Char> Char::getMyChar() {
    if (!myChar) myChar = std::make_shared<Char>();
    return myChar;
}

void Char::showChat(const std::string& text) {
    if (!chatBubble) chatBubble = std::make_shared<ChatBubble>();
    chatBubble->showChat(text, ChatBubble::TYPE_TEXT, nullptr, false);
}
