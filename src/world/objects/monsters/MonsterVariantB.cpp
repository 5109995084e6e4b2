/*
 * Runs a monster whose animation rows are looked up by template id and whose pictures come from
 * the template's effect data. Either may be absent after construction, so update keeps trying to
 * load the rows and does nothing more until a usable set is found. From then on it places the
 * shadow and lets the status choose what is played. moveTo and setAttack mostly store a goal and a
 * status for later updates to carry out, while paint reads the frame, position and facing they
 * leave behind.
 */
#include "world/objects/monsters/MonsterVariantB.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "device/GameMath.h"
#include "device/SysUtil.h"
#include "gfx/GraphicsContext.h"
#include "handler/GameMessageHandler.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/ShadowClip.h"
#include "world/TileMap.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectDataRecord.h"

std::shared_ptr<Image> MonsterVariantB::shadowImage;

MonsterVariantB::MonsterVariantB(int32_t mobId_, int16_t x_, int16_t y_, int32_t templateId_, int32_t hp_,
                                 int32_t maxHp_, int32_t /*level*/) {
    if (!shadowImage) shadowImage = SysUtil::loadImage(boss::kShadowPath);
    placeOnMap(mobId_, x_, y_, templateId_, hp_, maxHp_);
    xFirst = targetX = x;
    targetY = y;
    // update polls templateReader, so the effect data may turn up at any time after this request.
    if (!templateReader()) RequestSender::getInstance()->requestCommand11(templateId);
    frameTables = nullptr;
    status = STATUS_STAND;
}

// The negative test must come before the cast to size_t. An id outside the list, an empty entry
// and an entry without effect data all give null.
std::shared_ptr<EffectDataReader> MonsterVariantB::templateReader() const {
    if (templateId < 0 || static_cast<size_t>(templateId) >= templates.size()) return nullptr;
    const std::shared_ptr<EffectDataRecord>& entry = templates[static_cast<size_t>(templateId)];
    return entry ? entry->effectData : nullptr;
}

int32_t MonsterVariantB::templateSpeed() const {
    if (templateId < 0 || static_cast<size_t>(templateId) >= templates.size()) return 0;
    const std::shared_ptr<EffectDataRecord>& entry = templates[static_cast<size_t>(templateId)];
    return entry ? entry->speed : 0;
}

void MonsterVariantB::loadFrameTables() {
    auto rows = GameMessageHandler::frameTables.get(std::to_string(templateId));
    // All or nothing: update indexes the stand, walk and dying rows unchecked, and the size test
    // guarantees that indexes up to 16 exist. Attack rows may be empty here, since updateAttack
    // checks them itself.
    const bool usable = rows && rows->size() >= kMinRows && !(*rows)[kStandRow].empty() &&
                        !(*rows)[kWalkRow].empty() && !(*rows)[kDyingRow].empty();
    frameTables = usable ? rows : nullptr;
    if (const std::shared_ptr<EffectDataReader> data = templateReader()) {
        w = data->width;
        h = data->height;
    }
}

void MonsterVariantB::moveTo(int32_t x_, int32_t y_) {
    // targetY keeps its value here, and updateWalk puts the monster on that line.
    if (y_ == -1) {
        targetX = x_;
        status = STATUS_MOVE;
    } else if (GameMath::distance(x, y, targetX, targetY) > 100) {
        x = x_;
        y = y_;
        status = STATUS_STAND;
    } else {
        targetX = x_;
        targetY = y_;
        status = STATUS_MOVE;
    }
}

void MonsterVariantB::setAttack(const boss::Targets& targets_, const boss::Damages& damages_, int32_t kind,
                                int32_t direction) {
    targets = targets_;
    damages = damages_;
    attackType = static_cast<int8_t>(kind);
    dir = direction;
    frameIndex = 0;
    status = STATUS_ATTACK;
    boss::glide(x, y, targetX, targetY);
}

void MonsterVariantB::groundSnap() {
    xShadow = x;
    yShadow = y;
    if (TileMap::tileTypeAt(x, y, TileMap::T_TOP)) return;
    // Searches at most 30 tiles of 24 pixels, 720 in all. From y 100 the probes are 124, 148 and
    // so on; a hit at 148 is pulled back to the tile's upper edge at 144. Without a hit the shadow
    // stays at y + 720.
    for (int32_t i = 0; i < 30; ++i) {
        yShadow += 24;
        if (TileMap::tileTypeAt(x, yShadow, TileMap::T_TOP)) {
            // For -10 the double remainder is 14 and gives -24; a plain remainder would give 0,
            // the edge below.
            yShadow -= ((yShadow % 24) + 24) % 24;   // down, also above the map
            return;
        }
    }
}

void MonsterVariantB::update() {
    if (!frameTables) {
        if (templateReader()) loadFrameTables();
        if (!frameTables) return;
    }
    if (status == STATUS_GONE) return;
    groundSnap();
    const std::vector<std::vector<int32_t>>& rows = *frameTables;
    switch (status) {
        case STATUS_DYING: {
            const std::vector<int32_t>& dying = rows[kDyingRow];
            // Holds the last dying frame instead of looping. An index left over from a longer row
            // is also brought into range: 9 with a row of 4 becomes 3.
            frameIndex = std::clamp<int32_t>(frameIndex + 1, 0, static_cast<int32_t>(dying.size()) - 1);
            frame = dying[static_cast<size_t>(frameIndex)];
            boss::glide(x, y, targetX, targetY);
            break;
        }
        case STATUS_STAND:
            boss::stepTable(rows[kStandRow], frameIndex, frame);
            boss::glide(x, y, targetX, targetY);
            break;
        case STATUS_ATTACK:
            updateAttack();
            break;
        case STATUS_MOVE:
            timer = 0;
            updateWalk();
            break;
        case STATUS_FALL:
            updateFallBack();
            break;
        // STATUS_LANDED, set by setDead, ends up here, so the monster keeps its last frame and
        // position.
        default:
            break;
    }
}

void MonsterVariantB::updateAttack() {
    const std::vector<std::vector<int32_t>>& rows = *frameTables;
    const int32_t k = attackType;
    // Kind k plays row k + 1 and finds its hit data in column k - 1: kind 3 uses row 4 and column
    // 2. r is used only once k is known to be 1 to 10.
    const size_t r = static_cast<size_t>(k) + 1;
    // a kind the rows do not describe ends without a hit
    if (k < 1 || k > 10 || rows[r].empty() || rows[kHitIndexRow].size() < static_cast<size_t>(k) ||
        rows[kHitEffectRow].size() < static_cast<size_t>(k)) {
        status = STATUS_STAND;
        return;
    }
    const std::vector<int32_t>& row = rows[r];
    // Only the status changes on the last entry; the rest of the call still runs, so a hit due in
    // this tick is not lost.
    if (static_cast<size_t>(frameIndex) + 1 == row.size()) status = STATUS_STAND;
    boss::stepTable(row, frameIndex, frame);
    if (frameIndex != rows[kHitIndexRow][static_cast<size_t>(k) - 1]) return;
    const int32_t effect = rows[kHitEffectRow][static_cast<size_t>(k) - 1];
    boss::forEachTarget(targets, damages, [effect](const std::shared_ptr<Char>& c, int32_t damage) {
        c->setHp(damage, 0, false, false);
        boss::pointEffect(effect, c->x, c->y);
    });
}

void MonsterVariantB::updateWalk() {
    boss::stepTable((*frameTables)[kWalkRow], frameIndex, frame);
    const int64_t gap = std::abs(static_cast<int64_t>(x) - targetX);
    // a negative speed from the template would walk away for ever
    const int32_t s = static_cast<int32_t>(std::min<int64_t>(gap, std::max(0, templateSpeed())));
    // The step never exceeds the gap, so the target is not overshot: from 100 to 130 at speed 12 x
    // goes 112, 124, 130. At speed 0 a distant target leaves the monster in the walking status.
    x += x < targetX ? s : -s;
    y = targetY;
    if (x < targetX) dir = 1;
    if (x > targetX) dir = -1;
    if (std::abs(static_cast<int64_t>(x) - targetX) <= 1) {
        x = targetX;
        status = STATUS_STAND;
    }
}

void MonsterVariantB::paintShadow(GraphicsContext& g) {
    const int32_t map = TileMap::mapId;
    if (!((map >= 114 && map <= 120) || map == 127 || map == 128)) ShadowClip::clipAtLedge(g, xShadow, yShadow);
    if (shadowImage) g.drawImage(shadowImage, xShadow, yShadow - 5, GraphicsContext::HCENTER | GraphicsContext::VCENTER);
    // Runs for the unclipped maps too, and before paint draws the body.
    ShadowClip::resetToWorldView(g);
}

void MonsterVariantB::paint(GraphicsContext& g) {
    const std::shared_ptr<EffectDataReader> data = templateReader();
    if (!data) return;
    paintShadow(g);
    boss::paintBody(g, *data, frame, x, y, dir);
    if (maxHp <= 0) return;
    // Widened so that hp * 50 cannot overflow. 300 of 400 gives 37 pixels; 7 of 400 rounds down to
    // 0, and then even the black box is left out.
    const int64_t b = static_cast<int64_t>(hp) * 50 / maxHp;
    if (b == 0) return;
    g.setColor(0x000000);
    g.fillRect(x - 27, y - h - 7, 54, 8);
    g.setColor(0xFF0000);
    g.fillRect(x - 25, y - h - 5, static_cast<int32_t>(std::clamp<int64_t>(b, INT32_MIN, INT32_MAX)), 4);
}
