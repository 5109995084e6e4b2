#pragma once
// A server notification of the panel's notification list.
#include <cstdint>
#include <string>

class TextPairRecord {
public:
    std::string title;
    std::string text;
    int16_t id = 0;
    bool isRead = false;   // the record store holds a record named by the id in decimal

    TextPairRecord() = default;
    // isRead from the record store.
    TextPairRecord(int16_t id, std::string title, std::string text);
};
