#pragma once
// A small flag grid (10 x 12 tiles of 24 px, all air until a test sets flags), a fresh own hero,
// another character, recording sessions behind the request sender and the manual clock.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "handler/GameMessageHandler.h"
#include "support/SessionStandIns.h"
#include "support/TableEffects.h"
#include "support/WireBytes.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/IntRecord13.h"
#include "world/objects/monsters/Monster.h"

namespace charstatustest {

using tsupport::Bytes;
using tsupport::RecordingSession;

constexpr int64_t kStartMs = 1'000'000;

class CharStatusFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManual(kStartMs);
        TileMap::tileSize = 24;
        TileMap::tilesWide = 10;
        TileMap::tilesHigh = 12;
        TileMap::pixelWidth = 240;
        TileMap::pixelHeight = 288;
        TileMap::tileTypes.assign(120, TileMap::T_EMPTY);
        TileMap::mapId = 0;
        TileMap::waypoints.removeAllElements();
        PopupBox::boxes.removeAllElements();
        WorldScreen::charList.removeAllElements();
        WorldScreen::instance = nullptr;
        WorldScreen::camX = -10000;   // nothing counts as on screen: no footsteps
        WorldScreen::viewWidth = 0;
        GameCanvas::gameTick = 1;
        Char::myChar = nullptr;
        Char::exitRequested = false;
        Char::inputLocked = false;
        GameMessageHandler::holdMessages = false;
        RequestSender::getInstance()->useSessions(main, aux);
        tsupport::fillEffectDefs();
        EffectObject::effects.removeAllElements();
        hero = Char::getMyChar();
        other = std::make_shared<Char>();
    }
    void TearDown() override {
        EffectObject::effects.removeAllElements();
        WorldScreen::effectDefs.clear();
        RequestSender::getInstance()->useSessions(nullptr, nullptr);
        TileMap::waypoints.removeAllElements();
        PopupBox::boxes.removeAllElements();
        WorldScreen::charList.removeAllElements();
        WorldScreen::instance = nullptr;
        WorldScreen::skillPaints.clear();
        Char::myChar = nullptr;
        engine::Clock::useReal();
    }

    static void setTile(int32_t column, int32_t row, int32_t flags) {
        TileMap::tileTypes.at(static_cast<size_t>(row * TileMap::tilesWide + column)) = flags;
    }
    static void groundRow(int32_t row, int32_t flags = TileMap::T_TOP) {
        for (int32_t column = 0; column < TileMap::tilesWide; ++column) setTile(column, row, flags);
    }

    // The move requests the main session received.
    std::vector<Bytes> moves() const {
        std::vector<Bytes> out;
        for (const tsupport::Sent& s : main->sent) {
            if (s.command == -7) out.push_back(s.payload);
        }
        return out;
    }

    // Runs the status handler until pred holds, at most limit ticks; the ticks it took.
    static int32_t runUntil(Char& c, const std::function<bool()>& pred, int32_t limit = 200) {
        for (int32_t t = 1; t <= limit; ++t) {
            c.runStatusHandler();
            if (pred()) return t;
        }
        return -1;
    }

    // The own hero's cast skill of a template (10 rises, 11 holds) with animation 0 of one frame,
    // and a standing monster in focus; a completed hold then starts that animation.
    static void giveCastSkill(Char& c, int8_t templateId) {
        auto anim = std::make_shared<WorldRecordA>();
        anim->framesA = {std::make_shared<IntRecord13>()};
        WorldScreen::skillPaints = {anim};
        auto t = std::make_shared<IconTemplate>();
        t->id = templateId;
        c.mySkill = std::make_shared<IconRecord>();
        c.mySkill->template_ = t;
        c.mobFocus = std::make_shared<Monster>();
        c.mobFocus->status = Monster::STATUS_STAND;
    }
    static bool released(const Char& c) { return c.skillInUse != nullptr; }

    struct EffectOn {
        int32_t id;
        const Char* target;
        int32_t kind;   // its plays
    };
    // The table effects made on characters, in list order.
    static std::vector<EffectOn> effectsOn() {
        std::vector<EffectOn> out;
        for (const tsupport::TableEffect& e : tsupport::tableEffects())
            if (e.followsChar) out.push_back({e.number, e.onChar, e.plays});
        return out;
    }
    std::shared_ptr<RecordingSession> main = std::make_shared<RecordingSession>();
    std::shared_ptr<RecordingSession> aux = std::make_shared<RecordingSession>();
    std::shared_ptr<Char> hero, other;
};

}  // namespace charstatustest
