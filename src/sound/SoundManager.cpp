/*
 * Hands out one shared sound manager, created on the first request and kept afterwards.
 */
#include "sound/SoundManager.h"

std::shared_ptr<SoundManager> SoundManager::instance;

std::shared_ptr<SoundManager> SoundManager::getInstance() {
    if (!instance) instance = std::make_shared<SoundManager>();
    return instance;
}

void SoundManager::loadSounds(int32_t /*mapId*/) {}
