// Hit points, damage, revival and level of a character.
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "device/NoOpHooks.h"
#include "panel/EffectObjectB.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace {

// The server's ints subtracted without overflow; never below 0.
int32_t lowered(int32_t value, int32_t by) {
    // The subtraction is done in 64 bits, so 10 less 30 gives 0 and a negative amount raises the
    // value up to the int32_t maximum.
    const int64_t v = static_cast<int64_t>(value) - by;
    if (v < 0) return 0;
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

// Room for the difference of two int64_t values times 10000, which can exceed 64 bits in
// updateLevelPercent.
__extension__ typedef __int128 Wide;

}  // namespace

// Takes losses, not new totals: both points go down by the given amounts, then the bars flash, the
// text flies up and a waiting death is carried out.
void Char::setHp(int32_t damage, int32_t mpLoss, bool crit, bool showText) {
    pendingShowText = showText;
    pendingCrit = crit;
    NoOpHooks::logDebug("CHP= " + std::to_string(hp) + " dame -= " + std::to_string(damage) +
                        " HP FULL= " + std::to_string(maxHp));
    mp = lowered(mp, mpLoss);
    hp = lowered(hp, damage);
    const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
    world->hpFlash = true;
    world->hpFlashTicks = 0;
    world->mpFlash = true;
    world->mpFlashTicks = 0;
    // showText forces the text; otherwise pkType 4 or a markValue of -100 suppresses it. The
    // points are lowered either way.
    if (showText || (pkType != 4 && markValue != -100)) {
        if (damage < 1) {
            WorldScreen::addFlyText(UiText::miss, x, y - height, 0, -2, isMe ? 7 : 4);
        } else {
            WorldScreen::addFlyText("-" + std::to_string(damage), x, y - height, 0, -2, crit ? 3 : 0);
        }
    }
    if (damage > 0) hurtTicks = 6;
    EffectObjectB::createEffect(80, *this, 1);
    // A death marked earlier waits for this hit. The flag is cleared first so that the next hit
    // does not start the dying again.
    if (!pendingDeath) return;
    pendingDeath = false;
    inputLocked = false;
    startDying(shadowX, shadowY);
}

void Char::revive() {
    mp = maxMp;
    hp = maxHp;
    statusTick = 0;
    destX = 0;
    destY = 0;
    status = STATUS_STAND;
    EffectObjectB::createEffect(109, *this, 2);
    WorldScreen::getInstance()->center = nullptr;
    WorldScreen::controlsEnabled = true;
}

void Char::updateLevelPercent() {
    try {
        const std::vector<int64_t>& table = WorldScreen::powerTable;
        if (table.empty()) throw std::out_of_range("no level table");
        // Searched from the top, so the first threshold not above exp is the highest one reached;
        // this needs the table in ascending order.
        for (size_t i = table.size(); i-- > 0;) {
            if (exp < table[i]) continue;
            level = static_cast<int32_t>(i);
            // positive: exp lies below the next threshold
            const Wide span = i + 1 < table.size() ? static_cast<Wide>(table[i + 1]) - table[i] : 1;
            // Hundredths of a percent: with thresholds 1000 and 3000, exp 1500 gives 500 * 10000 /
            // 2000 = 2500, shown as 25.00%. The last level has no next threshold and divides by 1,
            // hence the cap below.
            const Wide percent = (static_cast<Wide>(exp) - table[i]) * 10000 / span;
            const Wide cap = std::numeric_limits<int64_t>::max();
            levelPercent = static_cast<int64_t>(percent > cap ? cap : percent);
            return;
        }
        // Reached only when exp is below even the first threshold.
        level = 0;
        levelPercent = 0;
    } catch (const std::exception& e) {
        // An empty table ends here, with level and levelPercent left as they were.
        NoOpHooks::logDebug(std::string("Loi char level percent: ") + e.what());
    }
}

// A levelPercent of 2507 becomes "+25.07%" after the level's name; the zero is put in because 7
// alone would read as 70 hundredths. A level outside levelNames makes at() throw.
std::string Char::formatStatText() const {
    const std::string& name = levelNames.at(static_cast<size_t>(level));
    const int64_t fraction = levelPercent % 100;
    return name + "+" + std::to_string(levelPercent / 100) + "." + (fraction < 10 ? "0" : "") +
           std::to_string(fraction) + "%";
}
