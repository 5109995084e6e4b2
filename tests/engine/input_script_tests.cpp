// The --input script: its lines, and the platform events it gives at the steps it names.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/InputScript.h"
#include "engine/Engine.h"
#include "engine/Keys.h"
#include "handler/MessageTally.h"
#include "support/FakeGameServer.h"
#include "support/Harness.h"

namespace {

using app::InputAction;
using Kind = InputAction::Kind;

// The name given here is only a label for messages: errors start with walk.txt and the line
// number, though no such file is opened.
app::InputScript parse(const std::string& text) {
    std::istringstream in(text);
    return app::parseInputScript(in, "walk.txt");
}

TEST(InputScriptTest, ReadsTapsAndKeysInStepOrder) {
    // One text mixes the forms the parser must accept: a comment, an empty line, a carriage return
    // before the newline, leading spaces and steps out of order. The line for step 40 comes first
    // but lands at index 2, and the two lines for step 12 keep the order they were written in.
    const app::InputScript s =
        parse("# walk to the world\n\n40 tap 512 300\r\n  12 key H\n12 key enter\n40 key f2\n41 shot w.png\n");
    ASSERT_TRUE(s.ok) << s.error;
    ASSERT_EQ(s.actions.size(), 5u);
    EXPECT_EQ(s.actions[0].step, 12);
    // A capital letter is stored as the lower-case key code with shift set, so H becomes 'h' plus
    // shift.
    EXPECT_EQ(s.actions[0].keyCode, 'h');
    EXPECT_TRUE(s.actions[0].shift);
    EXPECT_EQ(s.actions[1].keyCode, engine::keys::Return);
    EXPECT_FALSE(s.actions[1].shift);
    EXPECT_EQ(s.actions[2].kind, Kind::Tap);
    EXPECT_EQ(s.actions[2].x, 512);
    EXPECT_EQ(s.actions[2].y, 300);
    EXPECT_EQ(s.actions[3].keyCode, engine::keys::F2);
    EXPECT_EQ(s.actions[4].kind, Kind::Shot);
    EXPECT_EQ(s.actions[4].path, "w.png");
}

TEST(InputScriptTest, ABadLineIsAnErrorNamingIt) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"tap 1 2\n", "walk.txt:1: the step must be a whole number from 0 up, not: tap"},
        {"1 tap 1 2\n-3 tap 1 2\n", "walk.txt:2: the step must be"},
        {"1 tap 1 2\n2 key a\n99999999999 tap 1 2\n", "walk.txt:3: the step must be"},
        {"5\n", "walk.txt:1: expected \"STEP tap X Y\", \"STEP key NAME\", \"STEP wait CODE\", \"STEP pause MS\" or \"STEP shot FILE\""},
        {"5 tap 10\n", "walk.txt:1: expected \"STEP tap X Y\""},
        {"5 tap 10 20 30\n", "walk.txt:1: expected \"STEP tap X Y\""},
        {"5 tap -1 20\n", "walk.txt:1: tap needs X and Y from 0 to 65535"},
        {"5 tap 10 65536\n", "walk.txt:1: tap needs X and Y"},
        {"5 tap 1x 2\n", "walk.txt:1: tap needs X and Y"},
        {"5 key\n", "walk.txt:1: expected \"STEP key NAME\""},
        {"5 key ctrl\n", "walk.txt:1: unknown key: ctrl"},
        {"5 key !\n", "walk.txt:1: unknown key: !"},
        {"5 swipe 1 2\n", "walk.txt:1: unknown action: swipe"},
        {"5 wait\n", "walk.txt:1: expected \"STEP wait CODE\""},
        {"5 shot\n", "walk.txt:1: expected \"STEP shot FILE\""},
        {"5 wait 128\n", "walk.txt:1: wait needs a command from -128 to 127, not: 128"},
        {"5 wait -129\n", "walk.txt:1: wait needs a command"},
        {"5 wait x\n", "walk.txt:1: wait needs a command"},
        {"5 wait +3\n", "walk.txt:1: wait needs a command"},
        {"5 TAP 1 2\n", "walk.txt:1: unknown action: TAP"},
        {"5 pause\n", "walk.txt:1: expected \"STEP pause MS\""},
        {"5 pause -1\n", "walk.txt:1: pause needs milliseconds from 0 to 60000, not: -1"},
        {"5 pause 60001\n", "walk.txt:1: pause needs milliseconds"},
    };
    // One bad line voids the whole script: the third case has two good lines before its bad one,
    // and still no action may remain. The message is compared from its start only, so the table
    // can give a shortened text.
    for (const auto& c : cases) {
        const app::InputScript s = parse(c.text);
        EXPECT_FALSE(s.ok) << c.text;
        EXPECT_TRUE(s.actions.empty()) << c.text;
        EXPECT_EQ(s.error.rfind(c.error, 0), 0u) << c.text << " gave " << s.error;
    }
}

TEST(InputScriptTest, KeyNames) {
    const struct {
        const char* name;
        int32_t code;
        bool shift;
    } cases[] = {{"a", 'a', false},           {"Z", 'z', true},          {"7", '7', false},
                 {"ESCAPE", engine::keys::Escape, false}, {"Return", engine::keys::Return, false},
                 {"backspace", engine::keys::Backspace, false}, {"up", engine::keys::Up, false},
                 {"f4", 0, false},            {"", 0, false}};
    for (const auto& c : cases) {
        // Starting from true shows that the lookup writes the flag each time. Were it left alone
        // for an unknown name such as f4, the comparison with false would fail.
        bool shift = true;
        EXPECT_EQ(app::keyCodeByName(c.name, shift), c.code) << c.name;
        EXPECT_EQ(shift, c.shift) << c.name;
    }
}

// Notes each input event with the fixed step it came after.
class RecordingHost : public engine::Host {
public:
    struct Seen {
        int step;
        engine::GuiEvent::Type type;
        int32_t key;
        bool shift;
        int x, y;   // top-left origin
    };
    // Events are stamped with the number of fixed steps already taken, so an event marked 3
    // arrived after the third step and before the fourth.
    void onFixedStep() override { ++steps; }
    void onGuiEvent(const engine::GuiEvent& e) override {
        // Repaints come from drawing and not from the script, and would upset the exact event
        // counts the tests expect.
        if (e.type == engine::GuiEvent::Type::Repaint) return;
        engine::Engine& eng = engine::Engine::get();
        const engine::InputState& in = eng.input();
        // The pointer's y counts from the bottom while scripts count from the top, so it is turned
        // round here. On a screen 600 high, a tap at y 40 is held as 559, and 600 - 1 - 559 gives
        // 40 again.
        seen.push_back({steps, e.type, e.keyCode, e.shift, static_cast<int>(in.pointer.x),
                        eng.screenHeight() - 1 - static_cast<int>(in.pointer.y)});
    }
    int steps = 0;
    std::vector<Seen> seen;
};

TEST(ScriptedInputHostTest, PressesAtTheStepAndReleasesOneStepLater) {
    tsupport::EngineHarness h({.fonts = false});
    auto inner = std::make_shared<RecordingHost>();
    const app::InputScript s = parse("3 tap 100 40\n5 key B\n");
    ASSERT_TRUE(s.ok) << s.error;
    app::ScriptedInputHost host(inner, s.actions);
    h.start(host);
    // Eight steps leave room for the last release: the key goes down at step 5 and comes up at
    // step 6.
    h.step(8);
    using T = engine::GuiEvent::Type;
    ASSERT_EQ(inner->seen.size(), 4u);
    const struct {
        int step;
        T type;
    } want[] = {{3, T::MouseDown}, {4, T::MouseUp}, {5, T::KeyDown}, {6, T::KeyUp}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(inner->seen[i].step, want[i].step) << i;
        EXPECT_EQ(inner->seen[i].type, want[i].type) << i;
    }
    EXPECT_EQ(inner->seen[0].x, 100);
    EXPECT_EQ(inner->seen[0].y, 40);
    EXPECT_EQ(inner->seen[2].key, 'b');
    EXPECT_TRUE(inner->seen[2].shift);
}

TEST(ScriptedInputHostTest, AWaitHoldsTheScriptsClockUntilTheMessageCame) {
    tsupport::EngineHarness h({.fonts = false});
    auto inner = std::make_shared<RecordingHost>();
    const app::InputScript s = parse("2 wait -128\n2 key a\n4 wait -128\n4 key b\n6 key c\n");
    ASSERT_TRUE(s.ok) << s.error;
    ASSERT_EQ(s.actions[0].kind, Kind::Wait);
    EXPECT_EQ(s.actions[0].command, -128);
    // The tally is shared by the process and may already hold messages from other tests, so the
    // final check is made against this starting value.
    const uint64_t before = MessageTally::handled(-128);
    // The 8 limits the script's own clock, not the steps of the game. That is why the ten steps
    // below do not end the run while the clock is held at 2.
    app::ScriptedInputHost host(inner, s.actions, 8);
    h.start(host);
    h.step(10);
    // The first wait holds: nothing after it is given, and the run does not end.
    EXPECT_TRUE(inner->seen.empty());
    EXPECT_EQ(host.scriptSteps(), 2);
    EXPECT_FALSE(engine::Engine::get().quitRequested());
    // One message lets the first wait go at once; the second wait needs a second message, even
    // one that came before it was reached.
    MessageTally::count(-128);
    // The first step frees the wait and presses a at script step 2, the release follows at 3, and
    // the clock then reaches 4 and stops at the second wait. That makes two events, with b still
    // held back.
    h.step(3);
    ASSERT_EQ(inner->seen.size(), 2u);
    EXPECT_EQ(inner->seen[0].key, 'a');
    EXPECT_EQ(host.scriptSteps(), 4);
    MessageTally::count(-128);
    // A single step gives only the press of b, hence three events and not four; its release
    // belongs to the next step.
    h.step(1);
    ASSERT_EQ(inner->seen.size(), 3u);
    EXPECT_EQ(inner->seen[2].key, 'b');
    EXPECT_EQ(MessageTally::handled(-128), before + 2);
    // The clock runs on to the step limit, then the run ends.
    h.step(10);
    // The clock goes from 4 to its limit of 8 and stays there, although ten game steps were taken.
    EXPECT_EQ(host.scriptSteps(), 8);
    EXPECT_TRUE(engine::Engine::get().quitRequested());
    EXPECT_TRUE(host.failure().empty());
}

TEST(ScriptedInputHostTest, APauseHoldsTheScriptsClockWhileTheGameRunsOn) {
    {
        tsupport::EngineHarness h({.fonts = false});
        // A minute's pause: the game steps on, the script does not, and the run does not end.
        auto inner = std::make_shared<RecordingHost>();
        const app::InputScript s = parse("2 pause 60000\n2 key a\n");
        ASSERT_TRUE(s.ok) << s.error;
        ASSERT_EQ(s.actions[0].kind, Kind::Pause);
        EXPECT_EQ(s.actions[0].pauseMs, 60000);
        // With a limit of 3 the run would end within the ten steps below if the pause let the
        // clock go on, so the missing quit request is part of the proof.
        app::ScriptedInputHost host(inner, s.actions, 3);
        h.start(host);
        h.step(10);
        EXPECT_EQ(inner->steps, 10);
        EXPECT_EQ(host.scriptSteps(), 2);
        EXPECT_TRUE(inner->seen.empty());
        EXPECT_FALSE(engine::Engine::get().quitRequested());
    }
    {
        // A pause of 0 holds nothing; a short one lets go once its time has passed.
        tsupport::EngineHarness again({.fonts = false});
        auto inner = std::make_shared<RecordingHost>();
        // The pause of 0 and the key share step 1, so a goes down in that step and comes up in
        // step 2. The pause of 5 ms then holds b, which is due at step 2 as well.
        const app::InputScript s = parse("1 pause 0\n1 key a\n2 pause 5\n2 key b\n");
        ASSERT_TRUE(s.ok) << s.error;
        app::ScriptedInputHost host(inner, s.actions);
        again.start(host);
        again.step(2);
        ASSERT_EQ(inner->seen.size(), 2u);
        EXPECT_EQ(inner->seen[0].key, 'a');
        // The condition itself steps the game, because the pause is only looked at again when a
        // step runs. It stops at the third event, the press of b, before the script's clock has
        // moved past 2.
        ASSERT_TRUE(tsupport::FakeGameServer::waitUntil([&] {
            again.step(1);
            return inner->seen.size() >= 3;
        }));
        EXPECT_EQ(inner->seen[2].key, 'b');
        EXPECT_EQ(host.scriptSteps(), 2);
    }
}

TEST(ScriptedInputHostTest, AWaitPastItsLimitEndsTheRunAsFailed) {
    tsupport::EngineHarness h({.fonts = false});
    auto inner = std::make_shared<RecordingHost>();
    const app::InputScript s = parse("1 wait 127\n2 key a\n");
    ASSERT_TRUE(s.ok) << s.error;
    // The -1 sets no step limit, so only the wait can end this run. The last argument is the
    // longest wait in seconds, the same 0 that the failure text names.
    app::ScriptedInputHost host(inner, s.actions, -1, 0);
    h.start(host);
    ASSERT_TRUE(tsupport::FakeGameServer::waitUntil([&] {
        h.step(1);
        return engine::Engine::get().quitRequested();
    }));
    // The text gives the script step, the command waited for and the limit. The key at step 2 must
    // not be sent once the wait has failed.
    EXPECT_EQ(host.failure(), "step 1: no message 127 in 0 s");
    EXPECT_TRUE(inner->seen.empty());
}

TEST(ScriptedInputHostTest, TheClientRefusesABadScriptWithStatus2) {
    tsupport::TempDir dir("input-script");
    {
        // The inner block closes the stream, which puts the text on disk before runApp reads it.
        std::ofstream f(dir.file("walk.txt"));
        f << "10 tap 5 5\n20 jump\n";
    }
    std::ostringstream out, err;
    // The bad line is meant for step 20 and the run is limited to one step, so the refusal must
    // come from checking the whole script before it is played.
    EXPECT_EQ(app::runApp({"--headless", "--steps", "1", "--input", dir.file("walk.txt"), "--data-dir",
                           dir.file("data")},
                          out, err),
              2);
    EXPECT_NE(err.str().find(dir.file("walk.txt") + ":2: unknown action: jump"), std::string::npos) << err.str();
    std::ostringstream out2, err2;
    EXPECT_EQ(app::runApp({"--headless", "--input", dir.file("none.txt")}, out2, err2), 2);
    EXPECT_NE(err2.str().find("none.txt: cannot be read"), std::string::npos) << err2.str();
}

}  // namespace
