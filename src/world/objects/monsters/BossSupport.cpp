/*
 * Supplies the building blocks that boss classes combine into their update and paint. The free
 * functions work on state passed by reference, so a class decides which position, table or reader
 * they change. BossMonster adds the stored attack: takeAttack fills targets and damages, and a
 * later update passes them to hitAll or forEachTarget when the animation reaches its hit. Crack
 * effects are started by setting cracking and then carried on by paintBoss, not by update.
 */
#include "world/objects/monsters/BossSupport.h"

#include <algorithm>

#include "device/GameMath.h"
#include "gfx/ErrorLog.h"
#include "gfx/GraphicsContext.h"
#include "panel/EffectObjectB.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/ShadowClip.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/monsters/Monster.h"

namespace boss {

void stepTable(const std::vector<int32_t>& table, int32_t& index, int32_t& frame) {
    if (table.empty()) return;
    // Advances before reading, so a table started at index 0 shows entry 1 first and entry 0 only
    // after wrapping. An index left over from a longer table also restarts at 0.
    index += 1;
    if (index < 0 || static_cast<size_t>(index) >= table.size()) index = 0;
    frame = table[static_cast<size_t>(index)];
}

void glide(int32_t& x, int32_t& y, int32_t tx, int32_t ty) {
    if (x == tx && y == ty) return;
    // From 100 away the steps are 25, then 18; at 3 away the quarter truncates to 0 and movement
    // ends.
    x += (tx - x) / 4;
    y += (ty - y) / 4;
}

// The monster's templateId must already be set, since the fallback both requests and looks up by
// it.
void loadEffectData(std::shared_ptr<EffectDataReader>& data, int32_t id, Monster& m) {
    data = nullptr;
    data = std::make_shared<EffectDataReader>();
    const std::string d = std::to_string(id);
    const std::string path = "/x" + std::to_string(GraphicsContext::zoomLevel) + "/effectdata/" + d + "/data";
    bool loaded = false;
    if (ErrorLog::loadResource(path)) {
        data->loadResourceUnsigned(path);
        data->image = GameCanvas::loadImage("/effectdata/" + d + "/img.png");
        // A reader without an image or without frames counts as not loaded, even if the data file
        // was found.
        loaded = data->image && !data->frames.empty();
    }
    if (!loaded) {
        RequestSender::getInstance()->requestCommand11(m.templateId);
        // the answer fills the template's reader, so the class draws from that one
        if (m.templateId >= 0 && static_cast<size_t>(m.templateId) < Monster::templates.size()) {
            if (const std::shared_ptr<EffectDataRecord>& entry = Monster::templates[static_cast<size_t>(m.templateId)]) {
                // A template without a reader adopts this new one; otherwise its existing reader
                // replaces ours. Either way both end up pointing to the same object.
                if (!entry->effectData) entry->effectData = data;
                data = entry->effectData;
            }
        }
    }
    m.w = data->width;
    m.h = data->height;
}

// Gives null for an empty list as well as for a null first entry, so callers have to check the
// result.
std::shared_ptr<Char> firstTarget(const Targets& targets) { return targets.empty() ? nullptr : targets[0]; }

void pointEffect(int32_t id, int32_t x, int32_t y) {
    EffectObjectB::createEffect(id, x, y, 1);
}

void hitAll(const Targets& targets, const Damages& damages) {
    forEachTarget(targets, damages, [](const std::shared_ptr<Char>& c, int32_t damage) {
        c->setHp(damage, 0, false, false);
        pointEffect(102, c->x, c->y);
    });
}

void paintShadow(GraphicsContext& g, const std::shared_ptr<Image>& image, int32_t x, int32_t y) {
    if (image) g.drawImage(image, x, y, GraphicsContext::HCENTER | GraphicsContext::VCENTER);
    // Runs even without an image, so what is painted next gets the world view clip in either case.
    ShadowClip::resetToWorldView(g);
}

void paintBody(GraphicsContext& g, const EffectDataReader& data, int32_t frame, int32_t x, int32_t y, int32_t dir) {
    const int32_t offset = GameCanvas::objectOffsetY;
    g.translate(0, offset);
    data.paint(g, frame, x, y, dir != 1 ? 1 : 0, 2);
    // Undoes the shift above; otherwise everything drawn afterwards would be displaced.
    g.translate(0, -offset);
}

void paintBar(GraphicsContext& g, int32_t x, int32_t top, int32_t hp, int32_t maxHp) {
    if (maxHp <= 0) return;
    // 300 of 1000 gives 15 pixels, while 1 of 100 truncates to 0 and draws no bar. The 64-bit
    // product matters once hp passes about 42.9 million, where hp * 50 no longer fits 32 bits.
    const int64_t b = static_cast<int64_t>(hp) * 50 / maxHp;
    if (b == 0) return;
    g.setColor(0x000000);
    g.fillRect(x - 27, top, 54, 8);
    g.setColor(0xFF0000);
    // beyond 0..50 the clip shows the same pixels as its bound
    g.setClip(x - 25, top + 2, static_cast<int32_t>(std::clamp<int64_t>(b, 0, 50)), 4);
    g.fillRect(x - 25, top + 2, 50, 4);
    // Opens the clip again, as later drawing would otherwise be cut to the red strip.
    g.setClip(0, 0, 3000, 3000);
}

void paintCrack(bool& cracking, int32_t& crackStep, int32_t x, int32_t y, int32_t attackType) {
    if (!cracking) return;
    const int32_t s = crackStep;
    crackStep += 1;
    const int32_t id = attackType == 2 ? 19 : 22;
    // Step 0 places the pair at x + 50 and x - 50, step 1 at 100 to each side, and step 49 at
    // 2500.
    EffectTable::addEffect(std::make_shared<EffectTemplate>(id, x + 50 + 50 * s, y + 25, 2, 1, -1));
    EffectTable::addEffect(std::make_shared<EffectTemplate>(id, x - 50 * (s + 1), y + 25, 2, 1, -1));
    if (crackStep >= 50) {
        cracking = false;
        crackStep = 0;
    }
}

}  // namespace boss

void BossMonster::takeAttack(const boss::Targets& targets_, const boss::Damages& damages_, int32_t kind) {
    targets = targets_;
    damages = damages_;
    attackType = static_cast<int8_t>(kind);
    // Without this the new attack would begin partway through its table and could pass its hit
    // index.
    frameIndex = 0;
}

void BossMonster::dyingSparks(int32_t left, int32_t right, int32_t top, int32_t bottom) {
    // Uses the global tick, so bosses dying together spark on the same ticks.
    if (GameCanvas::gameTick % 5 != 0) return;
    const int32_t rx = GameMath::random(left, right);
    const int32_t ry = GameMath::random(top, bottom);
    boss::pointEffect(167, rx, ry);
}

void BossMonster::paintBoss(GraphicsContext& g, const std::shared_ptr<EffectDataReader>& data,
                            const std::shared_ptr<Image>& shadow, int32_t barTop) {
    if (!data) return;
    // Drawn first so the body covers it, and at yFirst rather than y, so it keeps its height while
    // the body rises or drops.
    if (status != STATUS_GONE) boss::paintShadow(g, shadow, xShadow, yFirst);
    boss::paintBody(g, *data, frame, x, y, dir);
    boss::paintBar(g, x, barTop, hp, maxHp);
    boss::paintCrack(cracking, crackStep, x, y, attackType);
}
