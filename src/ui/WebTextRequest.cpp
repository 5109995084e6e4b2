/*
 * Performs the command before returning; a missing text or null command is ignored.
 */
#include "ui/WebTextRequest.h"

#include "ui/Command.h"

void WebTextRequest::deliver(const std::optional<std::string>& text, const std::shared_ptr<Command>& command) {
    if (!text || !command) return;
    command->perform(*text);
}
