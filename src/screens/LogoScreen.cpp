/*
 * Shows the start logo for kLogoTicks updates, then does the start-up work once and passes on to
 * loading the server list. The static tick links the two halves: update() advances it and paint()
 * picks the logo or the black waiting screen from it. restoreServer() stands apart from that
 * clock: it needs a filled server table, settles on one entry and hands its data to the other
 * classes before connecting.
 */
#include "screens/LogoScreen.h"

#include <stdexcept>

#include "device/GameMath.h"
#include "device/RecordStore.h"
#include "gfx/BitmapFont.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "ui/UiText.h"

std::shared_ptr<LogoScreen> LogoScreen::instance;
int32_t LogoScreen::tick = 0;
std::shared_ptr<Image> LogoScreen::logoImage;

void LogoScreen::loadLogo() { logoImage = GameCanvas::loadImage("/gamelogo.png"); }

// startDone is untouched, so starting the clock again does not repeat the start-up work.
void LogoScreen::resetTicks() { tick = 0; }

namespace {

// Relies on the table listing servers grouped by language, in language order. With counts 7, 2 and
// 3, language 2 starts at index 9. Languages outside 0 to 2 are clamped to the nearest.
int32_t randomOfLanguage(int32_t language) {
    const auto& counts = ServerListScreen::languageServerCounts;
    const int32_t lang = language < 0 ? 0 : (language > 2 ? 2 : language);
    int32_t first = 0;
    for (int32_t l = 0; l < lang; ++l) first += counts[static_cast<size_t>(l)];
    return first + GameMath::random(0, counts[static_cast<size_t>(lang)]);
}

}  // namespace

void LogoScreen::restoreServer() {
    const int32_t size = static_cast<int32_t>(ServerListScreen::serverHosts.size());
    // The four lists are read with one index, so unequal lengths are refused before any state
    // changes.
    if (size == 0 || ServerListScreen::serverPorts.size() != static_cast<size_t>(size) ||
        ServerListScreen::serverNames.size() != static_cast<size_t>(size) ||
        ServerListScreen::serverLanguages.size() != static_cast<size_t>(size))
        throw std::out_of_range("restoreServer: no server table");
    const int32_t stored = RecordStore::loadByte(ServerListScreen::kSelectRecord);
    // Asked separately, because the byte alone does not show whether a record exists.
    const bool absent = !RecordStore::loadData(ServerListScreen::kSelectRecord).has_value();
    int32_t index = stored;
    // A negative byte counts as past the end, never as an index.
    if (absent || stored < 0 || stored >= size) {
        const int32_t fallback = ServerListScreen::defaultServer;
        index = fallback == -1 ? randomOfLanguage(UiText::language) : fallback;
        // A default or a language with no servers that points outside the table takes the first.
        if (index < 0 || index >= size) index = 0;
        // Saved so that a random pick stays the same on the next start.
        RecordStore::saveByte(ServerListScreen::kSelectRecord, index);
    }
    const size_t i = static_cast<size_t>(index);
    ServerListScreen::selectedServer = index;
    GameApp::serverHost = ServerListScreen::serverHosts[i];
    GameApp::serverPort = ServerListScreen::serverPorts[i];
    UiText::setLanguage(ServerListScreen::serverLanguages[i]);
    LoginScreen::serverName = ServerListScreen::serverNames[i];
    // Comes last, once host and port are set.
    GameCanvas::connectToServer();
}

void LogoScreen::update() {
    if (tick == kLogoTicks && !startDone) {
        startDone = true;
        // Without a record isSoundOn keeps its present value.
        if (RecordStore::loadData(kSoundRecord).has_value())
            GameCanvas::isSoundOn = RecordStore::loadByte(kSoundRecord) == 1;
        const std::shared_ptr<SoundManager> sound = SoundManager::getInstance();
        if (GameCanvas::isSoundOn) sound->loadSounds(0);
        sound->buildSoundMenu();
        ServerListScreen::loadServerList();
    }
    tick += 1;
    ServerListScreen::checkClearDataCommand();
}

void LogoScreen::paint(GraphicsContext& g) {
    // Without a logo image nothing is painted until the ticks are up.
    if (logoImage && tick <= kLogoTicks - 1) {
        g.setColor(0xFFFFFF);
        g.fillRect(0, 0, GameCanvas::width, GameCanvas::height);
        g.drawImage(logoImage, GameCanvas::halfWidth, GameCanvas::halfHeight, DrawConstants::VCENTER_HCENTER);
        return;
    }
    if (tick < kLogoTicks) return;
    g.setColor(0x000000);
    g.fillRect(0, 0, GameCanvas::width, GameCanvas::height);
    GameCanvas::paintWaitIcon(GameCanvas::halfWidth, GameCanvas::halfHeight, g);
    if (ServerListScreen::clearDataCommand && BitmapFont::regular)
        BitmapFont::regular->drawString(g, UiText::clearData, GameCanvas::width - 2, GameCanvas::height - 15,
                                        BitmapFont::RIGHT, BitmapFont::regularGrey);
}
