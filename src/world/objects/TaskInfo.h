#pragma once
// The player's current task.
#include <cstdint>

class TaskInfo {
public:
    int16_t id = 0;   // task 0 is the tutorial's first
    int32_t stepIndex = 0;   // current step of the task
};
