/*
 * Checks how SoundManager turns game events into AudioPlayer plays, fills the option and function
 * rows of GamePanel, and flips and saves the sound switch. Most cases run without a device and
 * write no clips, so they read the plays caught by the observer instead of asking whether
 * something is audible. Two counters carry state from call to call: playCount sets the rhythm of
 * the fifteenth-count ring, and transportCallCount decides which calls play the jingle. Expected
 * slots are the sound id plus 3, because the music slots come first. The last test loads through
 * the toggle with the device open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "device/GameMath.h"
#include "device/RecordStore.h"
#include "engine/Audio.h"
#include "gfx/GraphicsContext.h"
#include "host/Main.h"
#include "net/Session_ME.h"
#include "panel/GamePanel.h"
#include "screens/LoginScreen.h"
#include "sound/AudioPlayer.h"
#include "sound/sound_fixture.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Char.h"

namespace {

// Loads the slots before each test, since a play is dropped unreported while there are none. No
// clip files are needed: an empty slot still reports its slot and volume.
class SoundManagerTest : public SoundFixture {
protected:
    void SetUp() override {
        // The base goes first: it names the thread, loads the texts and installs the observer
        // before the manager is used.
        SoundFixture::SetUp();
        sm = SoundManager::getInstance();
        sm->loadSounds(0);
    }
    // The rhythm and jingle tests count on playCount being 0 when they start.
    std::shared_ptr<SoundManager> sm;
};

using Op = std::function<void(SoundManager&)>;

TEST_F(SoundManagerTest, SingletonIsSharedAndLoadsOnce) {
    EXPECT_EQ(SoundManager::getSharedInstance(), sm);
    size_t sources = engine::SceneObject::find("Main Camera")->audioSources().size();
    EXPECT_EQ(AudioPlayer::clips.size(), 33u);
    // A different argument from the fixture's 0, and still no source is added.
    sm->loadSounds(5);
    EXPECT_EQ(engine::SceneObject::find("Main Camera")->audioSources().size(), sources);
    EXPECT_FALSE(sm->isExtraSourcePlaying());
    EXPECT_FALSE(sm->isBusy());
}

TEST_F(SoundManagerTest, EventSoundsPlayAtTheirVolumesAndCountTheirPlays) {
    struct Case {
        const char* name;
        Op op;
        // The sound id, not the slot; 3 is added in the check. The number in a method's name need
        // not be the id: playSound10 plays 11, playSound30 plays 13 and playSound9 plays 14 or 16.
        int32_t sound;
        float volume;
        // Whether the call raises playCount. The uncounted ones leave the fifteenth-count rhythm
        // where it was.
        bool counted;
    } cases[] = {
        {"C", [](SoundManager& s) { s.playSoundC(); }, 0, 0.3f, true},
        {"B", [](SoundManager& s) { s.playSoundB(); }, 1, 0.1f, true},
        {"H", [](SoundManager& s) { s.playSoundH(); }, 1, 0.2f, true},
        {"G", [](SoundManager& s) { s.playSoundG(); }, 4, 0.2f, true},
        {"K", [](SoundManager& s) { s.playSoundK(); }, 6, 0.5f, true},
        {"E", [](SoundManager& s) { s.playSoundE(); }, 7, 0.5f, true},
        {"button", [](SoundManager& s) { s.playButtonSound(); }, 8, 0.5f, true},
        {"10", [](SoundManager& s) { s.playSound10(); }, 11, 0.5f, true},
        {"L", [](SoundManager& s) { s.playSoundL(); }, 12, 0.5f, true},
        {"30", [](SoundManager& s) { s.playSound30(); }, 13, 0.5f, false},
        {"S", [](SoundManager& s) { s.playSoundS(); }, 15, 0.3f, true},
        {"T", [](SoundManager& s) { s.playSoundT(); }, 16, 0.3f, true},
        {"F", [](SoundManager& s) { s.playSoundF(); }, 17, 0.5f, true},
        {"Q", [](SoundManager& s) { s.playSoundQ(); }, 19, 1.0f, true},
        {"A", [](SoundManager& s) { s.playSoundA(); }, 20, 0.5f, false},
        {"M", [](SoundManager& s) { s.playSoundM(); }, 21, 0.5f, true},
        {"D", [](SoundManager& s) { s.playSoundD(); }, 22, 0.5f, true},
        {"23", [](SoundManager& s) { s.playSound23(); }, 23, 0.2f, true},
        {"P", [](SoundManager& s) { s.playSoundP(); }, 25, 0.5f, true},
        {"I", [](SoundManager& s) { s.playSoundI(); }, 26, 0.3f, true},
        {"J", [](SoundManager& s) { s.playSoundJ(); }, 27, 0.3f, true},
        {"U", [](SoundManager& s) { s.playSoundU(); }, 28, 0.5f, false},
        {"R", [](SoundManager& s) { s.playSoundR(); }, 29, 0.5f, false},
        {"9 kind 13", [](SoundManager& s) { s.playSound9(13); }, 14, 0.1f, true},
        {"9 kind 12", [](SoundManager& s) { s.playSound9(12); }, 16, 0.1f, true},
        {"9 kind 0", [](SoundManager& s) { s.playSound9(0); }, 16, 0.1f, true},
    };
    // The second pass shows that counting does not depend on the switch, so the rhythm keeps
    // moving while sound is off.
    for (bool soundOn : {true, false}) {
        GameCanvas::isSoundOn = soundOn;
        for (const Case& c : cases) {
            plays.clear();
            // playCount runs on through the whole table, so each case is measured as a difference.
            int32_t before = sm->playCount;
            c.op(*sm);
            EXPECT_EQ(sm->playCount - before, c.counted ? 1 : 0) << c.name;
            if (!soundOn) {
                EXPECT_TRUE(plays.empty()) << c.name;   // counted all the same, nothing heard
                continue;
            }
            // Stops here unless exactly one play was caught, as plays[0] is read next.
            ASSERT_EQ(plays.size(), 1u) << c.name;
            EXPECT_EQ(plays[0].slot, c.sound + 3) << c.name;
            EXPECT_FLOAT_EQ(plays[0].volume, c.volume) << c.name;
        }
    }
}

TEST_F(SoundManagerTest, RunningSoundsPlayOnlyOnEveryEighthTick) {
    struct Case {
        int32_t tick;
        // True where the tick divides by 8 without remainder: 9992 is 8 * 1249 and 10000 is 8 *
        // 1250, while 7 and 9 sit on either side of a multiple.
        bool plays;
    } cases[] = {{0, true}, {1, false}, {7, false}, {8, true}, {9, false}, {9992, true}, {10000, true}};
    for (const Case& c : cases) {
        GameCanvas::gameTick = c.tick;
        plays.clear();
        int32_t before = sm->playCount;
        sm->playSoundN(0.7f);
        sm->playSoundO(0.9f);
        EXPECT_EQ(sm->playCount - before, c.plays ? 2 : 0) << c.tick;
        if (!c.plays) {
            EXPECT_TRUE(plays.empty()) << c.tick;
            continue;
        }
        ASSERT_EQ(plays.size(), 2u) << c.tick;
        EXPECT_EQ(plays[0].slot, 1 + 3);
        EXPECT_FLOAT_EQ(plays[0].volume, 0.7f);   // the caller's volume
        EXPECT_EQ(plays[1].slot, 24 + 3);
        EXPECT_FLOAT_EQ(plays[1].volume, 0.2f);   // the caller's volume is ignored
    }
}

TEST_F(SoundManagerTest, RandomSoundDrawsFromItsPairOnly) {
    // A fixed seed makes the generator's sequence the same on every run; 300 draws per flag leave
    // ample room for both sounds of a pair to turn up.
    GameMath::rng = RandomGen(20240101);
    for (int32_t flag : {1, 0}) {
        std::set<int32_t> heard;
        for (int i = 0; i < 300; ++i) {
            plays.clear();
            int32_t before = sm->playCount;
            sm->playRandomSound(flag, 0.9f);
            ASSERT_EQ(plays.size(), 1u);
            EXPECT_FLOAT_EQ(plays[0].volume, 0.1f);
            EXPECT_EQ(sm->playCount, before + 1);
            // Turned back from slot to sound id, so slot 6 counts as 3. Comparing whole sets below
            // demands both ids of the pair and rejects a third.
            heard.insert(plays[0].slot - 3);
        }
        EXPECT_EQ(heard, flag ? std::set<int32_t>({3, 10}) : std::set<int32_t>({2, 9})) << flag;
    }
}

TEST_F(SoundManagerTest, EveryFifteenthCountRingsAndOtherCountedSoundsShiftTheRhythm) {
    // Makes the given number of calls and returns those that were heard, numbered from 1 within
    // this run. playCount carries over between runs, so the same call number can fall on a
    // different count.
    auto ringsAt = [&](int calls) {
        std::vector<int> rings;
        for (int i = 1; i <= calls; ++i) {
            plays.clear();
            sm->playSoundEvery15();
            if (!plays.empty()) {
                EXPECT_EQ(plays[0].slot, 19 + 3);
                EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
                rings.push_back(i);
            }
        }
        return rings;
    };
    // A ring comes when the call brings playCount to a multiple of 15. From 0, 31 calls pass 15
    // and 30.
    EXPECT_EQ(ringsAt(31), (std::vector<int>{15, 30}));   // count now 31
    sm->playSoundC();                                      // 32
    sm->playSoundA();                                      // not counted
    EXPECT_EQ(ringsAt(14), (std::vector<int>{13}));        // 45 on the 13th call
    // Counted with sound off as well.
    GameCanvas::isSoundOn = false;
    ringsAt(15);
    // The 14 calls above left the count at 46, and 15 silent ones bring it to 61, passing 60 on
    // the way.
    EXPECT_EQ(sm->playCount, 61);
}

TEST_F(SoundManagerTest, TransportJinglePlaysOnOddCallsOnce) {
    std::vector<int> heardOn;
    for (int call = 1; call <= 5; ++call) {
        plays.clear();
        sm->playTransportSound();
        if (!plays.empty()) {
            EXPECT_EQ(plays[0].slot, 0);
            // Slot 0 is music 0, and 0.21 is what the player tests get when they ask playMusicSoft
            // for 0.3.
            EXPECT_FLOAT_EQ(plays[0].volume, 0.21f);
            heardOn.push_back(call);
        }
    }
    EXPECT_EQ(heardOn, (std::vector<int>{1, 3, 5}));
    // Six after five calls fits a counter that starts at 1 and rises by one per call, playing on
    // odd values.
    EXPECT_EQ(SoundManager::transportCallCount, 6);
    // The jingle is not counted, so it does not shift the fifteenth-count ring.
    EXPECT_EQ(sm->playCount, 0);
}

TEST_F(SoundManagerTest, BackgroundMusicIsMusicOneLoopingSoftly) {
    sm->startBackgroundMusic();
    // No device is open here, so the test reads how the source was set up and not whether it
    // plays.
    EXPECT_EQ(AudioPlayer::musicSource->clip(), AudioPlayer::clips[1]);
    EXPECT_TRUE(AudioPlayer::musicSource->loop());
    EXPECT_FLOAT_EQ(AudioPlayer::musicSource->volume(), 0.01f);
    EXPECT_TRUE(plays.empty());
}

TEST_F(SoundManagerTest, SoundMenuFollowsTheSwitchesAndThePlatform) {
    struct Case {
        bool soundOn, pc, analog;
        int32_t zoom;
        // The first entry follows the sound switch. The second is about screen size on a PC, where
        // zoom 1 offers the big screen and zoom 2 the small one even with analog on; elsewhere it
        // offers to flip the analog setting.
        std::string first, second;
    } cases[] = {
        {true, true, false, 1, "Turn off sound", UiText::bigScreen},
        {false, true, true, 2, "Turn on sound", UiText::smallScreen},
        {true, false, true, 1, "Turn off sound", UiText::turnOffAnalog},
        {true, false, false, 3, "Turn off sound", UiText::turnOnAnalog},
    };
    for (const Case& c : cases) {
        GameCanvas::isSoundOn = c.soundOn;
        Main::isPC = c.pc;
        WorldScreen::isAnalog = c.analog;
        GraphicsContext::zoomLevel = c.zoom;
        sm->buildSoundMenu();
        // Comparing the whole list also shows that each build replaces the entries of the one
        // before instead of adding to them.
        EXPECT_EQ(GamePanel::optionsList, (std::vector<std::string>{c.first, c.second}));
    }
    // Had the texts not been loaded, empty strings on both sides would compare equal above; this
    // rules that out.
    EXPECT_FALSE(UiText::bigScreen.empty());
}

// The settings row is there for every player; a guest past the first task gets the registration
// row last, a hero with a disciple the disciple row after the settings row.
TEST_F(SoundManagerTest, FunctionTabForGuestsWithATaskAndTheDiscipleEntry) {
    const std::string notice = "Th\u00f4ng b\u00e1o server", functions = "Ch\u1ee9c n\u0103ng";
    const std::vector<std::string> rows{notice, functions, UiText::changeFlag, UiText::changeZone,
                                        UiText::worldChat, UiText::account, UiText::option, UiText::changeAccount};
    // Takes the rows by value, so the shared base list stays as it is. The disciple row goes in at
    // index 2, behind the first two labels, and the registration row at the end; with both, 8 rows
    // become 10.
    auto with = [](std::vector<std::string> texts, bool disciple, bool registration) {
        if (disciple) texts.insert(texts.begin() + 2, UiText::disciple);
        if (registration) texts.push_back(UiText::registerToProtectAccount);
        return texts;
    };
    struct Case {
        bool isGuest;
        int32_t taskId;   // -1: no task
        bool disciple;
        // The registration row needs a guest and a task id past 1: a guest at task 2 has it, while
        // a guest at 1, a guest without a task and a non-guest at 5 do not.
        std::vector<std::string> expected;
    } cases[] = {
        {true, 2, false, with(rows, false, true)}, {true, 2, true, with(rows, true, true)},
        {true, 1, false, rows},                    {true, -1, true, with(rows, true, false)},
        {false, 5, true, with(rows, true, false)}, {false, 5, false, rows},
    };
    auto hero = Char::getMyChar();
    // The guest flag sits on the login screen, so one has to exist before the loop sets it.
    GameCanvas::loginScreen = std::make_shared<LoginScreen>();
    for (const Case& c : cases) {
        GameCanvas::loginScreen->isGuest = c.isGuest;
        // Cleared on each pass; otherwise the no-task case would inherit the task of the case
        // before it.
        hero->task = nullptr;
        if (c.taskId >= 0) {
            hero->task = std::make_shared<TaskInfo>();
            hero->task->taskId = static_cast<int16_t>(c.taskId);
        }
        hero->discipleMenuFlag = c.disciple;
        sm->buildFunctionTab();
        EXPECT_EQ(GamePanel::functionTabRows, c.expected) << c.isGuest << " " << c.taskId << " " << c.disciple;
    }
}

TEST_F(SoundManagerTest, GuestLogoutShowsTheLoginScreen) {
    GameCanvas::loginScreen = std::make_shared<LoginScreen>();
    sm->logoutToLogin();
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::loginScreen);
    EXPECT_FALSE(Session_ME::getInstance()->isConnected());
}

// Loading happens in the fixture here, so the toggle's own load is tested below.
TEST_F(SoundManagerTest, ToggleFlipsSavesAndRewritesTheMenuEntry) {
    // Built first because the toggle rewrites entry 0 of this list, which the checks below index.
    sm->buildSoundMenu();
    // -1 is the answer while nothing is stored under the key, so neither the fixture nor building
    // the menu has saved the switch.
    ASSERT_EQ(RecordStore::loadByte("isPlaySound"), -1);
    sm->toggleSound();
    EXPECT_FALSE(GameCanvas::isSoundOn);
    EXPECT_EQ(RecordStore::loadByte("isPlaySound"), 0);
    EXPECT_EQ(GamePanel::optionsList[0], "Turn on sound");
    sm->playSoundC();
    EXPECT_TRUE(plays.empty());

    sm->toggleSound();
    EXPECT_TRUE(GameCanvas::isSoundOn);
    EXPECT_EQ(RecordStore::loadByte("isPlaySound"), 1);
    EXPECT_EQ(GamePanel::optionsList[0], "Turn off sound");
    // Still two entries after two toggles: the text is replaced in place, not appended.
    EXPECT_EQ(GamePanel::optionsList.size(), 2u);
    sm->playSoundC();
    EXPECT_EQ(plays.size(), 1u);
}

// Built on the open fixture and not on SoundManagerTest, so that no slots exist before the toggle
// and isPlaying can turn true.
class SoundToggleTest : public OpenSoundFixture {};

TEST_F(SoundToggleTest, OffStopsWhatPlaysAndOnLoadsTheClipsOnlyOnce) {
    // Written before the toggle, because it loads the clips and later toggles will not. Sound 0 is
    // the one playSoundC plays, music 1 the background track.
    writeClip("res/sound/0");
    writeClip("res/music/1");
    auto sm = SoundManager::getInstance();
    auto camera = engine::SceneObject::find("Main Camera");
    size_t sources = camera->audioSources().size();

    GameCanvas::isSoundOn = false;   // as read from "isPlaySound" at start: nothing loaded
    sm->toggleSound();               // on: loads
    ASSERT_EQ(AudioPlayer::clips.size(), 33u);
    EXPECT_EQ(camera->audioSources().size(), sources + 33);
    sm->startBackgroundMusic();
    sm->playSoundC();
    // Both must be heard playing first, or the checks after switching off would pass without
    // proving anything.
    ASSERT_TRUE(effectsVoice()->isPlaying());
    ASSERT_TRUE(AudioPlayer::isMusicPlaying());

    sm->toggleSound();   // off
    EXPECT_FALSE(effectsVoice()->isPlaying());
    EXPECT_FALSE(AudioPlayer::isMusicPlaying());
    EXPECT_EQ(RecordStore::loadByte("isPlaySound"), 0);

    // A copy of the table, to compare with what is there after the third toggle.
    auto clips = AudioPlayer::clips;
    sm->toggleSound();   // on again: nothing reloads
    EXPECT_EQ(RecordStore::loadByte("isPlaySound"), 1);
    EXPECT_EQ(AudioPlayer::clips, clips);
    EXPECT_EQ(camera->audioSources().size(), sources + 33);
}

}  // namespace
