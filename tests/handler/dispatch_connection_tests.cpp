/*
 * Checks how connection reports wait in GameMessageHandler until they are collected. report() puts
 * them in through the handler's callbacks, and drain() takes them out one at a time, so a test can
 * compare what arrived with the order in which it leaves. The pending marks are static and kept by
 * kind and by session, so the main and the second session don't overwrite each other. That order
 * follows kind and session, not arrival, which also makes the test with two threads predictable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "handler/GameMessageHandler.h"

namespace {

using Event = GameMessageHandler::ConnectionEvent;
using Pending = GameMessageHandler::PendingConnection;

// One call a session would make, kept as data so that a table of cases or a thread can replay it.
struct Report {
    Event event;
    bool isMain;
};

void report(const Report& r) {
    auto h = GameMessageHandler::getInstance();
    switch (r.event) {
        case Event::connected: h->onConnectOK(r.isMain); break;
        case Event::disconnected: h->onDisconnected(r.isMain); break;
        case Event::connectFail: h->onConnectFail(r.isMain); break;
    }
}

// Taking an event also removes it, so the loop ends at the first empty result and a second call
// would return nothing.
std::vector<std::pair<Event, bool>> drain() {
    std::vector<std::pair<Event, bool>> out;
    while (std::optional<Pending> p = GameMessageHandler::takeConnectionEvent()) out.emplace_back(p->event, p->isMain);
    return out;
}

TEST(ConnectionEvents, EachSessionKeepsItsEventsUntilTheTickInTheCanvasOrder) {
    constexpr bool M = true, A = false;
    // The reports stand in order of arrival, the taken events in the order expected back:
    // connected, then lost, then failed, and within a kind the main session first. A failure
    // reported before a connection therefore still comes out after it.
    struct Case {
        std::string name;
        std::vector<Report> reports;
        std::vector<std::pair<Event, bool>> taken;
    } cases[] = {
        {"main connected, then second failed",
         {{Event::connected, M}, {Event::connectFail, A}},
         {{Event::connected, M}, {Event::connectFail, A}}},
        {"second connected before main: main first",
         {{Event::connected, A}, {Event::connected, M}},
         {{Event::connected, M}, {Event::connected, A}}},
        {"kinds in order connected, lost, failed",
         {{Event::connectFail, M}, {Event::disconnected, A}, {Event::connected, A}},
         {{Event::connected, A}, {Event::disconnected, A}, {Event::connectFail, M}}},
        {"main connected and lost before the tick: both",
         {{Event::disconnected, M}, {Event::connected, M}},
         {{Event::connected, M}, {Event::disconnected, M}}},
        {"one event reported twice is pending once",
         {{Event::disconnected, A}, {Event::disconnected, A}},
         {{Event::disconnected, A}}},
        {"nothing reported", {}, {}},
    };
    for (const Case& c : cases) {
        for (const Report& r : c.reports) report(r);
        EXPECT_EQ(drain(), c.taken) << c.name;
        // The cases share the static marks, so one left behind would turn up in the next case. A
        // flag reads false only when neither session has that kind pending.
        EXPECT_FALSE(GameMessageHandler::connectedPending) << c.name;
        EXPECT_FALSE(GameMessageHandler::disconnectedPending) << c.name;
        EXPECT_FALSE(GameMessageHandler::connectFailPending) << c.name;
    }
}

TEST(ConnectionEvents, FlagsShowAnySessionAndTheLastReporter) {
    auto h = GameMessageHandler::getInstance();
    h->onConnectOK(true);
    h->onConnectFail(false);
    EXPECT_TRUE(GameMessageHandler::connectedPending);
    EXPECT_TRUE(GameMessageHandler::connectFailPending);
    EXPECT_FALSE(GameMessageHandler::disconnectedPending);
    // The second session reported last, so lastIsMain is false although the pending connection
    // belongs to the main one. It can't tell whose event a flag stands for; isPending() can.
    EXPECT_FALSE(GameMessageHandler::lastIsMain);
    EXPECT_TRUE(GameMessageHandler::connectedPending.isPending(true));
    EXPECT_FALSE(GameMessageHandler::connectedPending.isPending(false));

    // Taking one session's event leaves the other's.
    h->onConnectOK(false);
    EXPECT_TRUE(GameMessageHandler::lastIsMain == false);
    // take() reports true once and clears that session's mark alone. The second call gives false,
    // yet the flag stays up for the other session.
    EXPECT_TRUE(GameMessageHandler::connectedPending.take(true));
    EXPECT_FALSE(GameMessageHandler::connectedPending.take(true));
    EXPECT_TRUE(GameMessageHandler::connectedPending);

    // Flag-style clearing drops both sessions' events of that kind; raising goes to lastIsMain.
    GameMessageHandler::connectedPending = false;
    EXPECT_FALSE(GameMessageHandler::connectedPending);
    // This has to be set before the flag is raised, because a plain assignment carries no session
    // of its own. Raising disconnectedFlag shows up in disconnectedPending.
    GameMessageHandler::lastIsMain = true;
    GameMessageHandler::disconnectedFlag = true;
    EXPECT_TRUE(GameMessageHandler::disconnectedPending.isPending(true));
    EXPECT_FALSE(GameMessageHandler::disconnectedPending.isPending(false));
}

TEST(ConnectionEvents, ReportsFromBothSessionThreadsAreAllKept) {
    // Each session's connector and reader report from their own threads at the same time,
    // to the handler made beforehand on this thread, as the application's init makes it.
    GameMessageHandler::getInstance();
    std::vector<std::thread> threads;
    // The two threads may interleave in any way, but the expected list is still fixed, since
    // events leave sorted by kind and session.
    threads.emplace_back([] { report({Event::connected, true}); report({Event::disconnected, true}); });
    threads.emplace_back([] { report({Event::connected, false}); report({Event::connectFail, false}); });
    // Both threads must have ended before the drain, or a late report would be missed.
    for (std::thread& t : threads) t.join();
    const std::vector<std::pair<Event, bool>> expected{
        {Event::connected, true}, {Event::connected, false}, {Event::disconnected, true}, {Event::connectFail, false}};
    EXPECT_EQ(drain(), expected);
}

}  // namespace
