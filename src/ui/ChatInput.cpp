#include "ui/ChatInput.h"

std::shared_ptr<ChatInput> ChatInput::instance;

std::shared_ptr<ChatInput> ChatInput::getInstance() {
    if (!instance) instance = std::make_shared<ChatInput>();
    return instance;
}
