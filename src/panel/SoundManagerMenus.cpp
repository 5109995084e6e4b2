// SoundManager's members that follow the game: the sounds paced by the canvas's tick, the sound
// switch and the option menus it fills, and the way back to the login.
#include "ui/SoundManager.h"

#include <memory>
#include <string>

#include "device/MainPlatform.h"
#include "device/RecordStore.h"
#include "gfx/GraphicsContext.h"
#include "net/Session_ME.h"
#include "panel/GamePanel.h"
#include "screens/LoginScreen.h"
#include "sound/AudioPlayer.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Char.h"

namespace {

using Labels = GamePanel::Labels;

const char kSoundRecord[] = "isPlaySound";
// Shown in these words in every language.
const char kServerNotice[] = "Th\u00f4ng b\u00e1o server";
const char kFunctions[] = "Ch\u1ee9c n\u0103ng";

}  // namespace

void SoundManager::playSoundN(float volume) {
    // Callers may ask on every tick; only ticks divisible by 8 start the sound, so it repeats
    // evenly instead of piling up.
    if (GameCanvas::gameTick % 8 == 0) play(1, volume, true);
}

void SoundManager::playSoundO(float /*volume*/) {
    if (GameCanvas::gameTick % 8 == 0) play(24, 0.2f, true);
}

// The label names what the next press will do, so it is the opposite of the new state. It is
// always row 0 of optionsList, which is empty until the menu has been built. The choice is saved
// as 0 or 1.
void SoundManager::toggleSound() {
    GameCanvas::isSoundOn = !GameCanvas::isSoundOn;
    if (!GameCanvas::isSoundOn) {
        if (!GamePanel::optionsList.empty()) GamePanel::optionsList[0] = UiText::turnOnSound;
        AudioPlayer::stopAll();
        RecordStore::saveByte(kSoundRecord, 0);
    } else {
        if (!GamePanel::optionsList.empty()) GamePanel::optionsList[0] = UiText::turnOffSound;
        loadSounds(0);
        RecordStore::saveByte(kSoundRecord, 1);
    }
}

void SoundManager::buildSoundMenu() {
    std::string second;
    if (MainPlatform::isPC)
        second = GraphicsContext::zoomLevel < 2 ? UiText::bigScreen : UiText::smallScreen;
    else
        second = WorldScreen::isAnalog ? UiText::turnOffAnalog : UiText::turnOnAnalog;
    // The sound row must stay first, because toggleSound rewrites index 0.
    GamePanel::optionsList = {GameCanvas::isSoundOn ? UiText::turnOffSound : UiText::turnOnSound, second};
}

// Builds the rows anew from the hero's state. The optional disciple row moves all later ones: the
// flag row is index 2 without it and 3 with it, so a row's number alone does not tell its action.
void SoundManager::buildFunctionTab() {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    Labels rows{kServerNotice, kFunctions};
    if (hero->discipleMenuFlag) rows.push_back(UiText::disciple);
    rows.insert(rows.end(), {UiText::changeFlag, UiText::changeZone, UiText::worldChat, UiText::account,
                             UiText::option, UiText::changeAccount});
    const std::shared_ptr<LoginScreen> login = GameCanvas::loginScreen;
    // Offered only to guests past task 1, and added last so that it shifts no other row.
    if (login && login->isGuest && hero->task && hero->task->taskId > 1) rows.push_back(UiText::registerToProtectAccount);
    GamePanel::functionTabRows = std::move(rows);
}

// The connection is closed first, so this happens even when there is no panel or login screen.
// Without a login screen the current screen stays.
void SoundManager::logoutToLogin() {
    Session_ME::getInstance()->close();
    if (GameCanvas::panel) GameCanvas::panel->goBack();
    if (!GameCanvas::loginScreen) return;
    GameCanvas::loginScreen->onBack();
    GameCanvas::loginScreen->switchToMe();
}
