#pragma once
// Music and sound effects of the game.
#include <cstdint>
#include <memory>

class SoundManager {
public:
    static std::shared_ptr<SoundManager> getInstance();

    // Loads the music and sound lists; only the first call loads. The map id is not used.
    void loadSounds(int32_t mapId);

private:
    static std::shared_ptr<SoundManager> instance;
};
