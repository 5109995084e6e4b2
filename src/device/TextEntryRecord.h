#pragma once
// One entry of the numbered task list that the server sends and the panel shows.
#include <cstdint>
#include <string>

class TextEntryRecord {
public:
    std::string title;         // already numbered: position + ". " + the text received
    std::string description;
    int32_t reward = 0;        // shown with UiText::ruby
    bool done = false;
    bool claimed = false;      // the reward of a done entry was taken

    TextEntryRecord() = default;
};
