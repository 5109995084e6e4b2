/*
 * Checks that an engine thread takes its name when it starts, whole inside the engine and cut
 * short for the operating system, and how it handles a throwing body, a second start and a move.
 * namesSeenBy reads both names from within the thread's body, because each is that of the calling
 * thread. Bodies write to locals of the test by reference, so join() comes before those are read.
 */
#include <pthread.h>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

#include "engine/Threads.h"

namespace {

std::string osName() {
    char buf[64] = {};
    pthread_getname_np(pthread_self(), buf, sizeof buf);
    return buf;
}

struct Names {
    std::string engine, os;
};

Names namesSeenBy(const std::string& threadName) {
    Names seen;
    engine::Thread t(threadName, [&] { seen = {engine::currentThreadName(), osName()}; });
    t.start();
    t.join();
    return seen;
}

TEST(Threads, StartedThreadNamesItselfAndTheOsNameIsCutTo15Bytes) {
    struct Case {
        std::string name, os;
    } cases[] = {
        {"Main", "Main"},
        {"SessionReader", "SessionReader"},
        {"AuxSessionSender", "AuxSessionSende"},      // 16 bytes: the OS keeps 15
        {"abcdefghijklmn\xC3\xB6", "abcdefghijklmn"},  // never half a UTF-8 character
        {"", ""},
    };
    for (const Case& c : cases) {
        Names seen = namesSeenBy(c.name);
        EXPECT_EQ(seen.engine, c.name);
        EXPECT_EQ(seen.os, c.os) << c.name;
    }
}

TEST(Threads, NamesArePerThread) {
    engine::setCurrentThreadName("Main");
    std::string inOther = "unset";
    std::thread plain([&] { inOther = engine::currentThreadName(); });
    plain.join();
    EXPECT_EQ(inOther, "");
    EXPECT_EQ(engine::currentThreadName(), "Main");
    EXPECT_EQ(osName(), "Main");
}

TEST(Threads, ThrowingBodyEndsOnlyItsThread) {
    // An exception leaving a plain std::thread's body would end the process through
    // std::terminate, so the wrapper has to stop it.
    engine::Thread t("thrower", [] { throw std::runtime_error("boom"); });
    t.start();
    t.join();
    EXPECT_FALSE(t.joinable());
}

TEST(Threads, StartTwiceIsRefusedAndMovesKeepTheThread) {
    std::atomic<int> runs{0};
    engine::Thread a("worker", [&] { ++runs; });
    a.start();
    EXPECT_THROW(a.start(), std::logic_error);
    engine::Thread b;
    b = std::move(a);
    EXPECT_EQ(b.name(), "worker");
    EXPECT_TRUE(b.joinable());
    b.join();
    EXPECT_EQ(runs.load(), 1);
}

}  // namespace
