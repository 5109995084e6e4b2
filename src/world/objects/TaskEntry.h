/*
 * Plain data for one achievement: its texts, its two rewards and the progress that is compared
 * with the goal.
 */
#pragma once
// An entry of the own character's achievement list.
#include <cstdint>
#include <string>
#include <utility>

class TaskEntry {
public:
    int32_t entryId = 0;
    int32_t progress = 0;
    int16_t goal = 0;
    std::string name;
    std::string description;
    int32_t rewardA = 0, rewardB = 0;

    TaskEntry(int32_t entryId, int32_t progress, int16_t goal, std::string name, std::string description,
              int32_t rewardA, int32_t rewardB)
        : entryId(entryId),
          progress(progress),
          goal(goal),
          name(std::move(name)),
          description(std::move(description)),
          rewardA(rewardA),
          rewardB(rewardB) {}

    // Complete means exactly equal: 10 of 10 is complete, 9 of 10 and 11 of 10 are not.
    bool isComplete() const { return progress == goal; }
};
