#pragma once
// What a command hands its action to: one operation switching on the action id.
#include <any>
#include <cstdint>

class ActionListener {
public:
    virtual ~ActionListener() = default;
    // param is whatever the command carries (a text, a number, a record) or empty.
    virtual void perform(int32_t actionId, const std::any& param) = 0;
};
