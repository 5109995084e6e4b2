#pragma once
// The fixed description of one kind of item; never changed after construction.
#include <cstdint>
#include <string>

class ItemTemplate {
public:
    int16_t id = 0;
    int8_t type = 0;      // 0 body garment, 1 leg garment, 0..5 and 32 equipment, 22 lies with an aura
    int8_t race = 0;      // 0, 1 or 2: that race only; any other value: every race
    std::string name;
    std::string description;
    int8_t level = 0;     // carried in the data, unused by the client
    int16_t iconId = 0;   // small-icon id
    int16_t partId = 0;   // character part the item gives when worn
    bool stackable = false;   // merges into one slot when the box is sorted
    int32_t powerRequired = 0;

    ItemTemplate(int16_t id, int8_t type, int8_t race, std::string name, std::string description, int8_t level,
                 int32_t powerRequired, int16_t iconId, int16_t partId, bool stackable);
};
