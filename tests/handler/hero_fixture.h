#pragma once
// A fresh hero, world screen, panel and info bubbles; small skill, item and option tables; the
// records in a temporary data folder; and requests handed to a recording session. Nothing dials out.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/ByteWriter.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Threads.h"
#include "handler/GameMessageHandler.h"
#include "net/AuxSession.h"
#include "net/ISession.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "support/Harness.h"
#include "support/SessionStandIns.h"
#include "texts/EnglishTexts.h"
#include "ui/BubbleManager.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/StaticTableHolder.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/ItemTemplateTable.h"
#include "world/objects/items/MapItem.h"

namespace herotest {

using Bytes = std::vector<int8_t>;

using tsupport::RecordingSession;
using tsupport::Sent;

class NotingBubbles : public BubbleManager {
public:
    void showChat(const std::string& text, int32_t type) override { chats.push_back({text, type}); }
    std::vector<std::pair<std::string, int32_t>> chats;
};

class NotingPanel : public GamePanel {
public:
    void show() override { ++shows; }
    int shows = 0;
};

// Payloads in the wire's forms.
class Payload {
public:
    Payload& byte(int32_t v) { w_.writeByte(v); return *this; }
    Payload& shortv(int32_t v) { w_.writeShort(v); return *this; }
    Payload& intv(int32_t v) { w_.writeInt(v); return *this; }
    Payload& longv(int64_t v) {
        w_.writeInt(static_cast<int32_t>(v >> 32));
        w_.writeInt(static_cast<int32_t>(v));
        return *this;
    }
    Payload& utf(const std::string& s) { w_.writeUTF(s); return *this; }
    Bytes bytes() const { return w_.getData(); }
    // The first n bytes only: a payload that ends early.
    Bytes cut(size_t n) const {
        Bytes b = bytes();
        b.resize(std::min(n, b.size()));
        return b;
    }

private:
    ByteWriter w_;
};

// One row of a table of edge cases: what is set first, the message, and what it must leave.
struct MessageCase {
    const char* what;
    std::function<void()> before;
    int8_t command;
    Bytes payload;
    std::function<void()> check;
};

class HeroHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setCurrentThreadName("Main");
        EnglishTexts::load();
        engine::files::setDataFolder(dirs_.file("data"));
        engine::files::setConfigFolder(dirs_.file("config"));
        RequestSender::getInstance()->useSessions(main, aux);
        // Screens the handlers open may connect at once: never to the built-in server.
        tsupport::useClosedServerAddress();
        AuxSession::connected = false;
        AuxSession::connecting = false;
        Char::myChar = nullptr;
        hero = Char::getMyChar();
        WorldScreen::instance = nullptr;
        world = WorldScreen::getInstance();
        WorldScreen::infoBubbles = bubbles;
        GameCanvas::panel = panel;
        WorldScreen::mainChar = nullptr;
        WorldScreen::keySkills = {};
        WorldScreen::screenSkills = {};
        WorldScreen::charList.removeAllElements();
        WorldScreen::itemList.removeAllElements();
        StaticTableHolder::skills.clear();
        ItemTemplateTable::templates.clear();
        WorldScreen::itemOptionTemplates.clear();
        for (int32_t i = 0; i < 3; ++i)
            WorldScreen::itemOptionTemplates.push_back(std::make_shared<ItemOptionTemplate>(i, "+# opt", 0));
        WorldScreen::charClasses = {std::make_shared<ServerRecordA>(), std::make_shared<ServerRecordA>()};
    }

    void TearDown() override {
        GameCanvas::panel = nullptr;
        WorldScreen::infoBubbles = std::make_shared<BubbleManager>();
        RequestSender::getInstance()->useSessions(nullptr, nullptr);
        engine::files::setDataFolder("");
        engine::files::setConfigFolder("");
    }

    static void dispatch(int8_t command, const Bytes& payload) {
        GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(command, payload));
    }
    // A -30 message: the sub-command byte, then the payload.
    static void subCommand(int8_t sub, const Bytes& payload) {
        Bytes b{sub};
        b.insert(b.end(), payload.begin(), payload.end());
        dispatch(-30, b);
    }

    // A skill level filed under its skill id.
    static std::shared_ptr<IconRecord> skill(int16_t skillId, int8_t templateId, int32_t type, int32_t maxPoint = 0,
                                             int32_t point = 1, const std::string& name = "Kick") {
        auto t = std::make_shared<IconTemplate>();
        t->id = templateId;
        t->type = type;
        t->maxPoint = maxPoint;
        t->name = name;
        auto s = std::make_shared<IconRecord>();
        s->template_ = t;
        s->skillId = skillId;
        s->point = point;
        StaticTableHolder::add(s);
        return s;
    }

    static std::shared_ptr<ItemTemplate> itemTemplate(int16_t id, int8_t type, int16_t partId = 0) {
        auto t = std::make_shared<ItemTemplate>(id, type, 0, "item", "", 0, 0, 0, partId, false);
        ItemTemplateTable::add(t);
        return t;
    }

    // Each row from the state fresh() leaves.
    static void runCases(const std::vector<MessageCase>& cases, const std::function<void()>& fresh) {
        for (const MessageCase& c : cases) {
            SCOPED_TRACE(c.what);
            fresh();
            c.before();
            dispatch(c.command, c.payload);
            c.check();
        }
    }

    // The commands the hero's requests went out with, in order.
    std::vector<int> sentCommands() const {
        std::vector<int> out;
        for (const Sent& s : main->sent) out.push_back(s.command);
        return out;
    }

    // The payloads of the requests of one command, in order.
    std::vector<Bytes> sentOf(int command) const {
        std::vector<Bytes> out;
        for (const Sent& m : main->sent)
            if (m.command == command) out.push_back(m.payload);
        return out;
    }

    std::shared_ptr<RecordingSession> main = std::make_shared<RecordingSession>();
    std::shared_ptr<RecordingSession> aux = std::make_shared<RecordingSession>();
    std::shared_ptr<NotingBubbles> bubbles = std::make_shared<NotingBubbles>();
    std::shared_ptr<NotingPanel> panel = std::make_shared<NotingPanel>();
    std::shared_ptr<Char> hero;
    std::shared_ptr<WorldScreen> world;

private:
    tsupport::TempDir dirs_{"tessera-hero"};
};

}  // namespace herotest
