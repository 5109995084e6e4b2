/*
 * Exercises the hand-over of record loads and saves from other threads to the main one. A call off
 * the main thread posts a request in the shared requestState and polls until RecordStore::pump,
 * run here by the test's own thread, has carried it out. Handshake holds the poster in its first
 * poll, so that the test can look at the state before and after the pump. The timeout tests use a
 * wait that returns at once, so the polls run out quickly and the request stays posted.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "device/RecordStore.h"
#include "engine/Threads.h"
#include "record_fixture.h"

namespace {

using Bytes = std::vector<int8_t>;
using namespace std::chrono_literals;
constexpr auto kBound = 10s;   // generous bound on every hand-over; never reached when it works

class RecordPosting : public RecordFixture {
protected:
    // Runs body on a thread that is not the main one and returns its result.
    template <class F>
    static auto offMain(F body, const char* name = "") {
        // The async policy forces a new thread; a deferred task would run inside get() on the main
        // thread and post nothing. The name is kept as a bare pointer, so it must outlive the
        // thread, as a string literal does.
        return std::async(std::launch::async, [body, name] {
            if (name[0]) engine::setCurrentThreadName(name);
            return body();
        });
    }
};

// A poll wait that lets the main thread run the pump while the poster waits.
struct Handshake {
    std::promise<void> posted, pumped;
    std::shared_future<void> pumpedFuture = pumped.get_future().share();
    std::atomic<int> polls{0};
    std::function<void(int32_t)> wait() {
        return [this](int32_t ms) {
            EXPECT_EQ(ms, 5);
            // Only the first poll signals, because setting a promise twice throws. The wait is
            // bounded so that a failed assertion on the main thread cannot hang the poster for
            // good.
            if (polls++ == 0) {
                posted.set_value();
                pumpedFuture.wait_for(kBound);
            }
        };
    }
};

TEST_F(RecordPosting, LoadAndSaveFromAnotherThreadGoThroughThePump) {
    RecordStore::saveByte("speed", 3);
    {
        // Declared before the future, so it is destroyed after it: the future's destructor joins
        // the thread, which still uses this object through the wait function.
        Handshake h;
        RecordStore::setPollWait(h.wait());
        auto result = offMain([] { return RecordStore::loadByte("speed"); }, "Session reader");
        ASSERT_EQ(h.posted.get_future().wait_for(kBound), std::future_status::ready);
        EXPECT_EQ(RecordStore::requestState.load(), RecordStore::kLoadRequested);
        RecordStore::pump();
        EXPECT_EQ(RecordStore::requestState.load(), RecordStore::kIdle);
        // The poster is released only after the pump, finds its request served and polls no more,
        // hence the count of 1.
        h.pumped.set_value();
        EXPECT_EQ(result.get(), 3);
        EXPECT_EQ(h.polls.load(), 1);
    }
    {
        Handshake h;
        RecordStore::setPollWait(h.wait());
        auto done = offMain([] { RecordStore::saveString("pass", "s3cret"); return true; });
        ASSERT_EQ(h.posted.get_future().wait_for(kBound), std::future_status::ready);
        EXPECT_FALSE(engine::files::exists(RecordStore::pathOf("pass")));   // nothing until the pump
        RecordStore::pump();
        h.pumped.set_value();
        EXPECT_TRUE(done.get());
        EXPECT_EQ(RecordStore::loadString("pass"), "s3cret");   // posted saves are protected too
    }
}

TEST_F(RecordPosting, TimeoutLeavesTheRequestPostedAndRefusesOthersUntilThePump) {
    RecordStore::saveByte("speed", 2);
    std::atomic<int> polls{0};
    RecordStore::setPollWait([&polls](int32_t) { ++polls; });

    EXPECT_EQ(offMain([] { return RecordStore::loadData("speed"); }).get(), std::nullopt);
    // At the 5 ms asked for per poll, 500 polls make a limit of 2.5 seconds; this wait only counts
    // them.
    EXPECT_EQ(polls.load(), 500);
    EXPECT_NE(logText().find("TOO LONG TO LOAD RMS speed"), std::string::npos);
    EXPECT_EQ(RecordStore::requestState.load(), RecordStore::kLoadRequested);

    // Refused at once, without waiting.
    EXPECT_EQ(offMain([] { return RecordStore::loadByte("acc"); }).get(), -1);
    offMain([] { RecordStore::saveByte("speed", 9); return 0; }).get();
    // The count has not moved, so both refusals came before the first poll.
    EXPECT_EQ(polls.load(), 500);
    EXPECT_NE(logText().find("Cannot load RMS acc because current is loading speed"), std::string::npos);
    EXPECT_NE(logText().find("Cannot save RMS speed because current is saving speed"), std::string::npos);
    // On the main thread a load goes straight to the file even while a request is posted. Reading
    // 2 shows that the refused 9 was dropped.
    EXPECT_EQ(RecordStore::loadByte("speed"), 2);

    // The pump still carries out the stale request, then posting works again.
    RecordStore::pump();
    EXPECT_EQ(RecordStore::requestState.load(), RecordStore::kIdle);
    // Nobody pumps during this call, so it times out too, but the value stays with the request and
    // the next pump writes it.
    offMain([] { RecordStore::saveByte("speed", 1); return 0; }).get();
    EXPECT_NE(logText().find("TOO LONG TO SAVE RMS speed"), std::string::npos);
    RecordStore::pump();
    EXPECT_EQ(RecordStore::loadByte("speed"), 1);
}

TEST_F(RecordPosting, FailedSaveInThePumpIsLoggedAndTheStoreRecovers) {
    // A folder under the record's name makes the write fail.
    std::filesystem::create_directory(RecordStore::pathOf("blocked"));
    RecordStore::setPollWait([](int32_t) {});
    offMain([] { RecordStore::saveByte("blocked", 1); return 0; }).get();
    ASSERT_EQ(RecordStore::requestState.load(), RecordStore::kSaveRequested);
    // The failure must stay inside the pump and the state must still return to idle, or later
    // requests would be refused.
    EXPECT_NO_THROW(RecordStore::pump());
    EXPECT_EQ(RecordStore::requestState.load(), RecordStore::kIdle);
    EXPECT_NE(logText().find("SAVE RMS FAILED blocked"), std::string::npos);

    offMain([] { RecordStore::saveByte("after", 4); return 0; }).get();
    RecordStore::pump();
    EXPECT_EQ(RecordStore::loadByte("after"), 4);
}

TEST_F(RecordPosting, PumpWithNothingPostedDoesNothing) {
    RecordStore::pump();
    EXPECT_EQ(RecordStore::requestState.load(), RecordStore::kIdle);
    EXPECT_TRUE(recordFiles().empty());
}

}  // namespace
