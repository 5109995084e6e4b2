/*
 * Hands an arrived text and its command to the installed handler; nothing happens while either or
 * the handler is missing.
 */
#include "gfx/WebTextRequest.h"

void (*WebTextRequest::performText)(Command&, const std::string&) = nullptr;

void WebTextRequest::deliver(const std::optional<std::string>& text, const std::shared_ptr<Command>& command) {
    if (!text || !command) return;
    if (performText != nullptr) performText(*command, *text);
}
