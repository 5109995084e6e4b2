// The executable's flags and its headless run, called in-process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/App.h"
#include "app/Options.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Keys.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "support/Harness.h"

using Args = std::vector<std::string>;

namespace {

TEST(LoopOptions, ParsesEveryFlag) {
    // A resource folder has to exist to be accepted, so a real one is made here. The data folder
    // is merely stored by the parser and needs no such care.
    tsupport::TempDir res("loop-res");
    const app::ParseResult r = app::parseOptions({"--res", res.path(), "--data-dir", "/tmp/d", "--headless",
                                                  "--steps", "30", "--screenshot", "s.png", "--log", "-"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.resourceRoot, res.path());
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.steps, 30);
    EXPECT_EQ(r.options.screenshot, "s.png");
    EXPECT_EQ(r.options.logTarget, "-");
    EXPECT_FALSE(r.options.help);

    // With no flags the step count is -1, which keeps "no limit given" apart from an explicit 0, a
    // value the parser accepts as it stands.
    const app::ParseResult none = app::parseOptions({});
    ASSERT_TRUE(none.ok);
    EXPECT_EQ(none.options.steps, -1);
    EXPECT_FALSE(none.options.headless);
    EXPECT_TRUE(app::parseOptions({"--help"}).options.help);
    EXPECT_EQ(app::parseOptions({"--steps", "0"}).options.steps, 0);
}

TEST(LoopOptions, RejectsBadFlagsAndValues) {
    // The number cases differ in how they fail. 99999999999 is above the int limit of 2147483647,
    // and the twenty-digit value does not fit 64 bits either, yet both must be reported as too
    // large. The large negative one is refused for its sign, as not being a whole number from 0
    // up.
    const struct {
        Args args;
        const char* inError;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"game.sav"}, "game.sav"},
        {{"-h"}, "-h"},
        {{"--steps"}, "--steps"},
        {{"--steps", "-1"}, "-1"},
        {{"--steps", "ten"}, "ten"},
        {{"--steps", "12x"}, "12x"},
        {{"--steps", "99999999999"}, "too large; the largest is 2147483647"},
        {{"--steps", "99999999999999999999"}, "99999999999999999999 is too large"},
        {{"--steps", "-99999999999"}, "whole number"},
        {{"--steps", ""}, "--steps"},
        {{"--res", "/nonexistent/tessera-res"}, "/nonexistent/tessera-res"},
        {{"--screenshot"}, "--screenshot"},
        {{"--log"}, "--log"},
        {{"--headless", "--data-dir"}, "--data-dir"},
    };
    for (const auto& c : cases) {
        const app::ParseResult r = app::parseOptions(c.args);
        EXPECT_FALSE(r.ok) << c.inError;
        EXPECT_NE(r.error.find(c.inError), std::string::npos) << r.error;
        // The error carries no newline of its own, so a caller can put it after a prefix and still
        // print a single line.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line: " << r.error;
    }
}

TEST(LoopApp, BadArgumentsExitWithStatus2AndTheUsage) {
    // The last case is a well-formed flag whose log file cannot be opened, because its folder does
    // not exist. It must end like the parse errors, with status 2 and the usage on the error
    // stream.
    for (const Args& args : {Args{"--nope"}, Args{"--steps", "x"}, Args{"--res", "/nonexistent/tessera-res"},
                             Args{"--log", "/nonexistent/dir/log.txt"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(app::runApp(args, out, err), 2) << args[0];
        EXPECT_NE(err.str().find("usage: tessera"), std::string::npos);
        EXPECT_EQ(err.str().rfind("tessera: ", 0), 0u) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
    // No engine may be left behind when the arguments are refused.
    EXPECT_FALSE(engine::Engine::exists());
}

TEST(LoopApp, AnUnusableDataFolderIsOneLineAndStatus2) {
    tsupport::TempDir dir("loop-app");
    ASSERT_TRUE(engine::files::writeFile(dir.file("plain"), {1}));
    const struct {
        std::string folder;
        const char* why;
    } cases[] = {
        {"/proc/nope/x", "No such file or directory"},
        {dir.file("plain"), "not a folder"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(app::runApp({"--headless", "--steps", "1", "--data-dir", c.folder}, out, err), 2) << c.folder;
        const std::string text = err.str();
        EXPECT_EQ(text.rfind("tessera: cannot use the data folder " + c.folder + ": ", 0), 0u) << text;
        EXPECT_NE(text.find(c.why), std::string::npos) << text;
        // The first newline must also be the last character, so the message is exactly one line
        // and the usage text is not added to it, unlike for bad arguments.
        EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line: " << text;
    }
    EXPECT_FALSE(engine::Engine::exists());
}

TEST(LoopApp, NoDisplayWithoutHeadlessSaysSoWithStatus2) {
    // The dummy driver stands for a machine without a display.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    tsupport::TempDir dir("loop-app");
    std::ostringstream out, err;
    // The data folder here is usable, so the missing display is the only reason left for status 2.
    EXPECT_EQ(app::runApp({"--steps", "1", "--data-dir", dir.file("data")}, out, err), 2);
    EXPECT_EQ(err.str(), "tessera: no display found; --headless runs without one\n");
    EXPECT_FALSE(engine::Engine::exists());
}

TEST(LoopApp, HelpPrintsTheUsageAndRunsNothing) {
    std::ostringstream out, err;
    // Asked-for help is a success: it goes to the normal output with status 0, while the usage
    // after a mistake goes to the error stream with status 2.
    EXPECT_EQ(app::runApp({"--help"}, out, err), 0);
    EXPECT_NE(out.str().find("--screenshot FILE.png"), std::string::npos);
    EXPECT_NE(out.str().find("the set-up runs at step 10"), std::string::npos);
    EXPECT_TRUE(err.str().empty());
}

TEST(LoopApp, HeadlessStepsWriteA1024x600Screenshot) {
    tsupport::TempDir dir("loop-app");
    const std::string shot = dir.file("shot.png");
    std::ostringstream out, err;
    const int status = app::runApp({"--headless", "--steps", "30", "--screenshot", shot, "--res", TESSERA_FONT_ROOT,
                                    "--data-dir", dir.file("data")},
                                   out, err);
    ASSERT_EQ(status, 0) << err.str();
    EXPECT_FALSE(engine::Engine::exists());
    auto bytes = engine::files::readFile(shot);
    ASSERT_TRUE(bytes.has_value());
    // The texture starts at 0 by 0, so the size checked below can only come from the decoded file.
    engine::Texture tex(0, 0);
    ASSERT_TRUE(tex.loadImage(*bytes));
    EXPECT_EQ(tex.width(), 1024);
    EXPECT_EQ(tex.height(), 600);
}

TEST(LoopTestPattern, PaintsThroughTheRenderer) {
    tsupport::EngineHarness h;
    auto host = app::makeHost(true);
    h.start(*host);
    h.step(30);
    const engine::FrameImage f = h.readFrame();
    // The size is asserted first because the pixel positions below only make sense for a 1024 by
    // 600 frame.
    ASSERT_EQ(f.width, 1024);
    ASSERT_EQ(f.height, 600);
    EXPECT_EQ(f.at(1000, 300), (engine::Rgba8{20, 26, 41, 255}));   // the background
    EXPECT_EQ(f.at(30, 70), (engine::Rgba8{255, 0, 0, 255}));       // the red swatch
    EXPECT_EQ(f.at(25, 240), (engine::Rgba8{220, 40, 40, 255}));    // checker, bottom-left cell
    EXPECT_EQ(f.at(300, 240), (engine::Rgba8{220, 40, 40, 255}));   // flipped: bottom-right
    // The clip group cuts its label off: nothing of it right of the group.
    for (int x = 521; x < 555; ++x) EXPECT_EQ(f.at(x, 342), (engine::Rgba8{20, 26, 41, 255})) << x;
    // Escape ends the run.
    h.key(engine::keys::Escape, true);
    // One more frame lets the host handle the key press before the quit request is looked at.
    h.frame();
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST(LoopApp, AScreenshotThatCannotBeWrittenFails) {
    tsupport::TempDir dir("loop-app");
    std::ostringstream out, err;
    // The folder named missing is not created for the screenshot. The arguments themselves are
    // valid, so this counts as a failed run with status 1 and not as a usage error with status 2.
    EXPECT_EQ(app::runApp({"--headless", "--steps", "1", "--screenshot", dir.file("missing/shot.png"),
                           "--data-dir", dir.file("data")},
                          out, err),
              1);
    EXPECT_NE(err.str().find("screenshot"), std::string::npos);
}

// A file that cannot be opened gives an empty list. Some tests call this while the log is still
// open, so they also rely on each line having reached the file by the time write returns.
std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// A flood of one kind of line: the first ten are written, the rest counted in one summary a
// minute and when the log closes; another kind keeps its own first ten.
TEST(LoopLog, RepeatsOfAKindAreCountedNotWritten) {
    tsupport::TempDir dir("loop-log-cap");
    // A manual clock keeps the flood within a single moment, so no summary can fall due until the
    // test moves the time on.
    engine::Clock::useManual(1'000'000);
    ASSERT_TRUE(engine::log::setTarget(dir.file("err.log")));
    for (int i = 0; i < 10'000; ++i) engine::log::write("PLAYER RECORD FAILED: read past the end " + std::to_string(i));
    engine::log::write("MESSAGE -5 FAILED: x");
    std::vector<std::string> lines = readLines(dir.file("err.log"));
    // Ten lines of the flood plus the one MESSAGE line make 11. The other 9990 are only counted,
    // and the second kind gets through because it has its own count.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "PLAYER RECORD FAILED: read past the end 0");
    EXPECT_EQ(lines[9], "PLAYER RECORD FAILED: read past the end 9");
    // a minute on, the next repeat brings the count
    engine::Clock::advance(60'000);
    // This line is itself a repeat: it is added to the count and not written, so the summary says
    // 9990 + 1 = 9991. The kind named there is the text before the colon.
    engine::log::write("PLAYER RECORD FAILED: again");
    lines = readLines(dir.file("err.log"));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[11], "(9991 more lines like \"PLAYER RECORD FAILED\")");
    // The count began again after the summary, so this one repeat is all that is pending, and
    // closing the log writes it out as 1.
    engine::log::write("PLAYER RECORD FAILED: once more");
    engine::log::setTarget("");
    lines = readLines(dir.file("err.log"));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[12], "(1 more lines like \"PLAYER RECORD FAILED\")");
    // The clock is shared by the process, so tests that run later need the real one back.
    engine::Clock::useReal();
}

TEST(LoopLog, OffUntilATargetIsSet) {
    tsupport::TempDir dir("loop-log");
    // This holds only if earlier tests in the same process closed the log, which is why the tests
    // here end by clearing the target.
    EXPECT_FALSE(engine::log::enabled());
    engine::log::write("nowhere");
    ASSERT_TRUE(engine::log::setTarget(dir.file("err.log")));
    EXPECT_TRUE(engine::log::enabled());
    engine::log::write("one");
    // Muting keeps the target: after it is switched on again, "two" reaches the same file without
    // a new setTarget.
    engine::log::setEnabled(false);
    EXPECT_FALSE(engine::log::enabled());
    engine::log::write("muted");
    engine::log::setEnabled(true);
    engine::log::write("two");
    ASSERT_TRUE(engine::log::setTarget(""));
    EXPECT_FALSE(engine::log::enabled());
    engine::log::write("off");
    EXPECT_EQ(readLines(dir.file("err.log")), (std::vector<std::string>{"one", "two"}));
    // A file is appended to, never truncated.
    ASSERT_TRUE(engine::log::setTarget(dir.file("err.log")));
    engine::log::write("three");
    engine::log::setTarget("");
    // The two earlier lines are still there, and "three" is added after them.
    EXPECT_EQ(readLines(dir.file("err.log")).size(), 3u);
    // A target that cannot be opened returns false and leaves logging off.
    EXPECT_FALSE(engine::log::setTarget(dir.file("no/such/dir.log")));
    EXPECT_FALSE(engine::log::enabled());
}

TEST(LoopLog, LinesFromManyThreadsStayWhole) {
    tsupport::TempDir dir("loop-log");
    ASSERT_TRUE(engine::log::setTarget(dir.file("err.log")));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            // These lines have no colon and are not treated as repeats of one kind: all 200 from
            // each thread must be written, far more than the ten a kind is allowed.
            for (int i = 0; i < 200; ++i) engine::log::write("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    // Every writer must have finished before the target is cleared, or its remaining lines would
    // be dropped and the total would fall short.
    for (auto& th : threads) th.join();
    engine::log::setTarget("");
    const auto lines = readLines(dir.file("err.log"));
    ASSERT_EQ(lines.size(), 800u);
    // The two checks work together: a line broken up by another thread would show a wrong start
    // here, while two lines run into one would make the count above less than 4 * 200 = 800.
    for (const std::string& l : lines) EXPECT_EQ(l.rfind("thread ", 0), 0u) << l;
}

TEST(LoopLog, TheEngineLogGoesToTheTargetWhileEnabled) {
    tsupport::TempDir dir("loop-log");
    tsupport::EngineHarness h;
    ASSERT_TRUE(engine::log::setTarget(dir.file("err.log")));
    h.engine().log("shown");
    // This switch mutes what the engine logs while the log target stays set, so "APP QUIT" must be
    // missing from the file.
    h.engine().setLogEnabled(false);
    h.engine().log("APP QUIT");
    // The harness is still alive here, so anything logged while it is torn down comes after the
    // target is cleared and cannot reach the file.
    engine::log::setTarget("");
    EXPECT_EQ(readLines(dir.file("err.log")), (std::vector<std::string>{"shown"}));
}

}  // namespace
