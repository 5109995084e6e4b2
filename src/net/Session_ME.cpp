/*
 * Holds the main session's shared instance, created on first request; close only clears the
 * connected flag and update does nothing.
 */
#include "net/Session_ME.h"

std::shared_ptr<Session_ME> Session_ME::instance;
bool Session_ME::isMain = true;
std::atomic<bool> Session_ME::connected{false};

std::shared_ptr<Session_ME> Session_ME::getInstance() {
    if (!instance) instance = std::make_shared<Session_ME>();
    return instance;
}

void Session_ME::close() { connected = false; }

void Session_ME::update() {}
