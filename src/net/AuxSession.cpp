/*
 * Creates one shared session on first use; close() just clears the connected flag, and update()
 * does nothing.
 */
#include "net/AuxSession.h"

std::shared_ptr<AuxSession> AuxSession::instance;
bool AuxSession::isMain = true;
std::atomic<bool> AuxSession::connected{false};

std::shared_ptr<AuxSession> AuxSession::getInstance() {
    if (!instance) instance = std::make_shared<AuxSession>();
    return instance;
}

void AuxSession::close() { connected = false; }

void AuxSession::update() {}
