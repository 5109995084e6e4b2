#pragma once
// A character on the map: the own hero, other players, NPCs and followers.
#include <memory>

class TaskInfo;

class Char {
public:
    static bool isLoading;   // the full-screen loading cover is up
    static std::shared_ptr<Char> myChar;   // the own hero, made by getMyChar

    // The own hero, created on first use.
    static std::shared_ptr<Char> getMyChar();

    std::shared_ptr<TaskInfo> task;   // the player's current task, or none
    bool discipleMenuFlag = true;     // the option menu offers the disciple entry
};
