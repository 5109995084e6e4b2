#pragma once
// Where game events become sounds: one small operation per kind of event, the sound switch
// (record "isPlaySound") and the panel's sound and option menu texts. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

class SoundManager {
public:
    static std::shared_ptr<SoundManager> getInstance();
    static std::shared_ptr<SoundManager> getSharedInstance();
    // Test hook: the next getInstance makes a new manager, its counters at their start.
    static void forgetInstance();

    // Music ids 0..2 and sound ids 0..29, each equal to its position.
    static const std::vector<int32_t> musicIds;
    static const std::vector<int32_t> soundIds;

    static int32_t transportCallCount;   // starts at 1
    int32_t playCount = 0;               // counted plays, read by playSoundEvery15

    // Plain event sounds.
    void playSoundC();
    void playSoundB();
    void playSoundH();
    void playSoundG();
    void playSoundK();
    void playSoundE();
    void playButtonSound();
    void playSound10();
    void playSoundL();
    void playSound30();
    void playSoundS();
    void playSoundT();
    void playSoundF();
    void playSoundQ();
    void playSoundA();
    void playSoundM();
    void playSoundD();
    void playSound23();
    void playSoundP();
    void playSoundI();
    void playSoundJ();
    void playSoundU();
    void playSoundR();

    // Sounds with a rule.
    void playSound9(int32_t effectKind);
    void playSoundN(float volume);
    void playSoundO(float volume);
    void playRandomSound(int32_t kindFlag, float volume);
    void playSoundEvery15();
    void playTransportSound();
    // The looped rain sound when a map with rain is entered; no clip exists for it yet.
    void playWeatherLoop() {}
    // Whether music plays; false when the player cannot tell.
    static bool isMusicPlaying();
    void startBackgroundMusic();
    void stopAllSounds();

    // Loads the music and sound clips; only the first call loads. The map id is not used.
    void loadSounds(int32_t mapId);
    bool isExtraSourcePlaying();
    bool isBusy();
    void update();
    void emptySoundHook();

    void toggleSound();
    void buildSoundMenu();
    // The main panel's functions tab: the settings row always, the registration row last.
    void buildFunctionTab();
    void logoutToLogin();

private:
    void play(int32_t soundId, float volume, bool counted);
    static std::shared_ptr<SoundManager> instance;
};
