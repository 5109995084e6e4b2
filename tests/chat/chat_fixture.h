#pragma once
// A started host on the headless harness (canvas, fonts, sizes), a recording painter, a chat
// listener that logs what it is told, and speakers whose ids the popup reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/RecordingPainter.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "host/Main.h"
#include "support/HostFixture.h"
#include "ui/BubbleManager.h"
#include "ui/ChatBubble.h"
#include "ui/ChatListener.h"
#include "ui/ChatPopup.h"
#include "ui/GameCanvas.h"
#include "ui/TextPopup.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectObject.h"

namespace chattest {

using Log = std::vector<std::string>;

class RecordingChatListener : public ChatListener {
public:
    explicit RecordingChatListener(Log& log) : log(log) {}
    void onChatFromMe(const std::string& text, const std::string& target) override {
        log.push_back("chat " + text + " to " + target);
    }
    void onCancelChat() override { log.push_back("cancel"); }
    Log& log;
};

class ChatTest : public tsupport::PaintedHostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PaintedHostTest::SetUp());
        ASSERT_TRUE(BitmapFont::regular && BitmapFont::regularRed);
        clearDialogAndInput();
        listener = std::make_shared<RecordingChatListener>(log);
        guide = std::make_shared<BubbleManager>();
        WorldScreen::infoBubbles = guide;
    }

    // A chat-popup speaker without a template, with a character id (5 is the guide).
    static std::shared_ptr<Npc> npc(int32_t id) {
        auto c = std::make_shared<Npc>(-1, 0, 0, 0, 0, 0);
        c->charId = id;
        return c;
    }
    static void updates(const std::shared_ptr<ChatPopup>& p, int n) {
        for (int i = 0; i < n; ++i) p->update();
    }
    static bool inEffectList(const std::shared_ptr<ChatPopup>& p) {
        return EffectObject::effects.contains(std::static_pointer_cast<EffectObject>(p));
    }
    // Labels drawn (the fonts above zoom 1), in order.
    std::vector<engine::PaintRecord> labels() const { return painter.of(engine::PaintRecord::Kind::Label); }

    Log log;
    std::shared_ptr<RecordingChatListener> listener;
    std::shared_ptr<BubbleManager> guide;   // the world screen's guide bubble
};

}  // namespace chattest
