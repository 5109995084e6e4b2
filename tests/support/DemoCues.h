#pragma once
// The stand-in world's script once the hero stands on the map: each cue is a server message
// sent a fixed time after the map loaded. To add to the demo's world, add a cue to demoCues()
// (the message's command and payload as the client's handler reads it). Header only, so the
// stand-in server builds without GoogleTest.
#include <cstdint>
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
inline constexpr int16_t kOtherLeftX = 330, kOtherRightX = 430, kOtherY = 264;
inline constexpr int64_t kOtherStepMs = 1500;
inline constexpr int kOtherSteps = 400;

inline std::vector<DemoCue> demoCues() {
    const auto b = [](int32_t v) { return Bytes{static_cast<int8_t>(v)}; };
    // -42: base hit points, KI and damage, their maxima, the current values, speed, the three
    // steps, damage, defence, critical chance, potential, upgrade cost, base defence, base
    // critical chance.
    const Bytes points = int32(kDemoHeroHp) + int32(kDemoHeroKi) + int32(30) + int32(kDemoHeroHp) +
                         int32(kDemoHeroKi) + int32(kDemoHeroHp) + int32(kDemoHeroKi) + b(5) + b(1) + b(1) + b(1) +
                         int32(30) + int32(5) + b(1) + int32(0) + int32(0) + int16(1) + int16(5) + b(1);
    // -5: the second player "Fern", level 3, of no clan, race 0, 150 of 150 hit points, no bag,
    // standing at the left place; no effects, no craft, no mount, no flags.
    const Bytes fern = int32(kOtherId) + int32(-1) + b(3) + b(0) + b(0) + b(0) + b(0) + int16(kOtherHead) +
                       utf("Fern") + int32(150) + int32(150) + int16(kOtherBody) + int16(kOtherLeg) + b(-1) + b(0) +
                       int16(kOtherLeftX) + int16(kOtherY) + int16(0) + int16(0) + b(0) + b(0) + b(0) + int16(-1) +
                       b(0) + b(0);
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
        {0, -5, fern},
    };
    // -7: Fern walks back and forth.
    for (int k = 1; k <= kOtherSteps; ++k)
        cues.push_back({k * kOtherStepMs, -7, int32(kOtherId) + int16(k % 2 ? kOtherRightX : kOtherLeftX) + int16(kOtherY)});
    return cues;
}

// Hands out the cues as their time comes, each once.
class DemoCues {
public:
    explicit DemoCues(std::vector<DemoCue> cues) : cues_(std::move(cues)), sent_(cues_.size(), false) {}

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
    std::vector<DemoCue> cues_;
    std::vector<bool> sent_;
};

}  // namespace tsupport
