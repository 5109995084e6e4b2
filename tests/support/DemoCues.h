#pragma once
// The stand-in world's script once the hero stands on the map: each cue is a server message
// sent a fixed time after the map loaded. To add to the demo's world, add a cue to demoCues()
// (the message's command and payload as the client's handler reads it). Header only, so the
// stand-in server builds without GoogleTest.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/WireBytes.h"

namespace tsupport {

struct DemoCue {
    int64_t atMs;   // after the map loaded
    int8_t command;
    Bytes payload;
};

// The hero's points as the demo sends them.
inline constexpr int32_t kDemoHeroHp = 200, kDemoHeroKi = 120;
// The hero's gold, and the task: id 3 (the menu key on the left, the main panel's four tabs) of
// three steps, the first of them current.
inline constexpr int32_t kDemoGold = 125000;
inline constexpr int16_t kDemoTaskId = 3;
inline constexpr int kDemoTaskSteps = 3;
// The second player: who, its parts (the demo art's head, shirt and trousers), and the two
// places it walks between, a step every kOtherStepMs for as long as a demo runs.
inline constexpr int32_t kOtherId = 2002;
inline constexpr int16_t kOtherHead = 0, kOtherBody = 3, kOtherLeg = 4;
inline constexpr int16_t kOtherLeftX = 300, kOtherRightX = 400, kOtherY = 264;
inline constexpr int64_t kOtherStepMs = 1500;
inline constexpr int kOtherSteps = 400;
// Now and then the second player says a line over its head.
inline constexpr int64_t kOtherSayMs = 7000;
inline constexpr int kOtherLines = 90;

// The elder: the map data's one NPC template, who speaks from off the map with its own face.
inline constexpr int16_t kElderTemplate = 0;
inline constexpr const char* kElderName = "Elder Moss";
inline constexpr const char* kWelcome = "Welcome to the stand-in world!";
// The visitor, who comes down in a small craft from the top of the map.
inline constexpr int32_t kVisitorId = 2003;
inline constexpr int16_t kVisitorX = 150, kVisitorY = 5;
// The trip: a spaceship ride of kTripSeconds a while after the walker first falls.
inline constexpr int64_t kTripAfterFallMs = 9000;
inline constexpr int16_t kTripSeconds = 6;

// -5: a character record of the second player's kind: level 3, of no clan, race 0, 150 of 150
// hit points, no bag, at (x, y), no effects; then how it comes (0 walking in, 1 by craft), no
// transformation, no mount, no flags.
inline Bytes otherPlayer(int32_t id, const std::string& name, int16_t body, int16_t leg, int16_t x, int16_t y,
                         int8_t flyIn) {
    const auto b = [](int32_t v) { return Bytes{static_cast<int8_t>(v)}; };
    return int32(id) + int32(-1) + b(3) + b(0) + b(0) + b(0) + b(0) + int16(kOtherHead) + utf(name) + int32(150) +
           int32(150) + int16(body) + int16(leg) + b(-1) + b(0) + int16(x) + int16(y) + int16(0) + int16(0) + b(0) +
           b(flyIn) + b(0) + int16(-1) + b(0) + b(0);
}
// The second player "Fern" at the left end of its walk.
inline Bytes fernRecord() { return otherPlayer(kOtherId, "Fern", kOtherBody, kOtherLeg, kOtherLeftX, kOtherY, 0); }

inline std::vector<DemoCue> demoCues() {
    const auto b = [](int32_t v) { return Bytes{static_cast<int8_t>(v)}; };
    // -42: base hit points, KI and damage, their maxima, the current values, speed, the three
    // steps, damage, defence, critical chance, potential, upgrade cost, base defence, base
    // critical chance.
    const Bytes points = int32(kDemoHeroHp) + int32(kDemoHeroKi) + int32(30) + int32(kDemoHeroHp) +
                         int32(kDemoHeroKi) + int32(kDemoHeroHp) + int32(kDemoHeroKi) + b(5) + b(1) + b(1) + b(1) +
                         int32(30) + int32(5) + b(1) + int32(0) + int32(0) + int16(1) + int16(5) + b(1);
    // -30 4: gold, gems, hit points, KI, locked gems.
    const Bytes money = b(4) + int32(kDemoGold) + int32(40) + int32(kDemoHeroHp) + int32(kDemoHeroKi) + int32(0);
    // 40: the task, its step, name and detail, then each step's title, NPC, map and text; the
    // progress and each step's target (-1 none).
    Bytes task = int16(kDemoTaskId) + b(0) + utf("The walker") + utf("Fern saw a walker by the road.") +
                 b(kDemoTaskSteps);
    const char* const steps[kDemoTaskSteps] = {"Talk to Fern", "Beat the walker", "Bring back the pearl"};
    for (const char* step : steps) task = task + utf(step) + b(-1) + int16(-1) + utf(step);
    task = task + int16(0) + int16(-1) + int16(1) + int16(-1);
    std::vector<DemoCue> cues{
        {0, -42, points},
        {0, -30, money},
        {0, 40, task},
        {0, -5, fernRecord()},
    };
    // -7: Fern walks back and forth.
    for (int k = 1; k <= kOtherSteps; ++k)
        cues.push_back({k * kOtherStepMs, -7, int32(kOtherId) + int16(k % 2 ? kOtherRightX : kOtherLeftX) + int16(kOtherY)});
    // 44: and talks now and then.
    static const char* const lines[] = {"Nice day for a walk.", "Mind the slug!", "That moth never lands."};
    for (int k = 0; k < kOtherLines; ++k)
        cues.push_back({2000 + k * kOtherSayMs, 44, int32(kOtherId) + utf(lines[k % 3])});
    return cues;
}

// Sent once the walker first comes back: a line in the message box (-25), the elder's two pages
// (38, from off the map, with its face) and a visitor coming down by craft (-5 with fly-in mode
// 1 near the top of the map).
inline std::vector<DemoCue> returnCues(int16_t faceIcon, int16_t visitorBody, int16_t visitorLeg) {
    const Bytes speech = int16(kElderTemplate) +
                         utf(std::string("The slug is back already.\n") + "It always comes back. Press Enter to close.") +
                         int16(faceIcon);
    return {{0, -25, utf(kWelcome)},
            {0, 38, speech},
            {0, -5, otherPlayer(kVisitorId, "Wren", visitorBody, visitorLeg, kVisitorX, kVisitorY, 1)}};
}
// Sent once the hero uses an item from the bag (the pearls the walker dropped, which ends the
// walker's task): 40, the next task, id kDemoClanTaskId (from task 12 on the main panel has five
// tabs, the clan's among them), at its first of two steps.
inline constexpr int16_t kDemoClanTaskId = 12;
inline std::vector<DemoCue> clanTaskCues() {
    const auto b = [](int32_t v) { return Bytes{static_cast<int8_t>(v)}; };
    const char* const steps[] = {"Find a clan", "Or found one"};
    Bytes task = int16(kDemoClanTaskId) + b(0) + utf("A clan") + utf("Fern says a clan makes the road safer.") + b(2);
    for (const char* step : steps) task = task + utf(step) + b(-1) + int16(-1) + utf(step);
    return {{0, 40, task + int16(0) + int16(-1) + int16(-1)}};
}
// Sent a while after the walker first falls: -105, a spaceship trip (vehicle 0).
inline std::vector<DemoCue> tripCues() { return {{kTripAfterFallMs, -105, int16(kTripSeconds) + Bytes{0}}}; }

// Hands out the cues as their time comes, each once.
class DemoCues {
public:
    explicit DemoCues(std::vector<DemoCue> cues) : cues_(std::move(cues)), sent_(cues_.size(), false) {}

    // Cues timed from the first message `command` the server sends (see follow).
    void after(int8_t command, std::vector<DemoCue> cues) { later_.push_back({command, std::move(cues)}); }

    // Cues timed from the first request `command` the client sends (see hear).
    void afterRequest(int8_t command, std::vector<DemoCue> cues) { requests_.push_back({command, std::move(cues)}); }

    // What the server sends at sinceMapMs: the first message of a command starts the cues waiting
    // for it.
    void follow(const std::vector<std::pair<int8_t, Bytes>>& sent, int64_t sinceMapMs) {
        for (const auto& message : sent) start(later_, message.first, sinceMapMs);
    }
    // A request the client sent at sinceMapMs: the first of a command starts the cues waiting for it.
    void hear(int8_t command, int64_t sinceMapMs) { start(requests_, command, sinceMapMs); }

    std::vector<std::pair<int8_t, Bytes>> due(int64_t sinceMapMs) {
        std::vector<std::pair<int8_t, Bytes>> out;
        for (size_t i = 0; i < cues_.size(); ++i) {
            if (sent_[i] || cues_[i].atMs > sinceMapMs) continue;
            sent_[i] = true;
            out.push_back({cues_[i].command, cues_[i].payload});
        }
        return out;
    }

private:
    using Waiting = std::vector<std::pair<int8_t, std::vector<DemoCue>>>;
    std::vector<DemoCue> cues_;
    std::vector<bool> sent_;
    Waiting later_, requests_;

    void start(Waiting& waiting, int8_t command, int64_t sinceMapMs) {
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (it->first != command) {
                ++it;
                continue;
            }
            for (const DemoCue& c : it->second) {
                cues_.push_back({sinceMapMs + c.atMs, c.command, c.payload});
                sent_.push_back(false);
            }
            it = waiting.erase(it);
        }
    }
};

}  // namespace tsupport
