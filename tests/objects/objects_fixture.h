#pragma once
// Empty world lists and template tables, packaged resources in a temporary root, and the
// request sender handing its messages to a recording session: nothing dials out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/RecordingPainter.h"
#include "engine/Resources.h"
#include "gfx/GraphicsContext.h"
#include "net/AuxSession.h"
#include "net/ISession.h"
#include "net/NetMessage.h"
#include "support/Harness.h"
#include "support/SessionStandIns.h"
#include "support/WireBytes.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/monsters/Monster.h"

namespace objtest {

using tsupport::IdleCanvasSession;
using tsupport::RecordingSession;
using tsupport::Sent;

class ObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = engine::Resources::root();
        engine::Resources::setRoot(resources.path());
        GraphicsContext::zoomLevel = 1;
        GraphicsContext::setPainter(&painter);
        RequestSender::getInstance()->useSessions(main, aux);
        GameCanvas::useSessions(std::make_shared<IdleCanvasSession>(), std::make_shared<IdleCanvasSession>());
        AuxSession::connected = false;
        AuxSession::connecting = false;
        Monster::templates.clear();
        Monster::loadedTemplateIds.removeAllElements();
        Monster::mapTemplateIds.removeAllElements();
        WorldScreen::monsterList.removeAllElements();
        Npc::templates.clear();
    }

    void TearDown() override {
        GameCanvas::useSessions(nullptr, nullptr);
        RequestSender::getInstance()->useSessions(nullptr, nullptr);
        GraphicsContext::setPainter(nullptr);
        engine::Resources::setRoot(savedRoot_);
    }

    // n template entries, none holding data yet.
    static void loadTemplates(size_t n) {
        Monster::templates.clear();
        for (size_t i = 0; i < n; ++i) {
            auto t = std::make_shared<EffectDataRecord>();
            t->id = static_cast<int8_t>(i);
            Monster::templates.push_back(t);
        }
    }

    // The template's effect data as the template record holds it.
    static std::shared_ptr<EffectDataReader>& templateData(int32_t id) {
        return Monster::templates.at(static_cast<size_t>(id))->effectData;
    }

    // A packaged "/Mob/<id>" set (its data file; the image is optional).
    void packageMob(int32_t id) {
        const std::string dir = resources.file("res/Mob/" + std::to_string(id));
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/data", std::ios::binary) << '\0';
    }

    // An ordinary monster of the template at (x, y), moving.
    static std::shared_ptr<Monster> build(int32_t templateId, int16_t x = 100, int16_t y = 200) {
        return std::make_shared<Monster>(1, false, false, false, false, false, templateId, 0, 50, 0, 60, x, y,
                                         Monster::STATUS_MOVE, 0);
    }

    // The payloads of the requests with that command.
    std::vector<tsupport::Bytes> requests(int command) const {
        std::vector<tsupport::Bytes> out;
        for (const Sent& s : main->sent) {
            if (s.command == command) out.push_back(s.payload);
        }
        return out;
    }

    tsupport::TempDir resources{"tessera-objects-res"};
    engine::RecordingPainter painter;
    std::shared_ptr<RecordingSession> main = std::make_shared<RecordingSession>();
    std::shared_ptr<RecordingSession> aux = std::make_shared<RecordingSession>();

private:
    std::string savedRoot_;
};

}  // namespace objtest
