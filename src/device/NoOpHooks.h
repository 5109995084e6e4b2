#pragma once
// Trace and error hooks of the whole client. They do nothing on purpose: debug texts never
// reach the player or a log. Passwords must never be handed to them anyway.
#include <string>

class NoOpHooks {
public:
    static void logDebug(const std::string&) {}
    static void logTrace(const std::string&) {}
    static void logError(const std::string&) {}
    static void logMessage(const std::string&) {}
    static void logString(const std::string&) {}
    static void logRequest(const std::string&) {}
    static void logNote(const std::string&) {}
    static void logValue(const std::string&) {}
    static void logCaption(const std::string&) {}
    static void logReward(const std::string&) {}
    static void logObject(const std::string&) {}
    static void logEntry(const std::string&) {}
    static void logAction(const std::string&) {}
    static void logAudio(const std::string&) {}
    static void logInfo(const std::string&) {}
    static void logWarning(const std::string&) {}
    static void logFailure(const std::string&) {}
};
