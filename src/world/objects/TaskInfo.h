#pragma once
// The own character's current task. Name and detail are wrapped to the panel width - 20.
#include <cstdint>
#include <string>
#include <vector>

class TaskInfo {
public:
    static constexpr int32_t kWrapMargin = 20;

    int32_t stepIndex = 0;                 // current step of the task
    std::vector<int16_t> stepCounts;       // per-step numbers sent with the task
    int16_t taskId = 0;                    // task 0 is the tutorial's first
    std::vector<std::string> nameLines;    // title font
    std::vector<std::string> detailLines;  // text font
    std::vector<std::string> stepTexts;
    std::vector<std::string> placeTexts;
    int16_t count = 0;                     // progress count

    TaskInfo() = default;
    TaskInfo(int16_t taskId, int32_t stepIndex, const std::string& name, const std::string& detail,
             std::vector<std::string> stepTexts, std::vector<int16_t> stepCounts, int16_t count,
             std::vector<std::string> placeTexts);
};
