#pragma once
// One monster template: Monster::templates holds one per template id.
#include <cstdint>
#include <memory>
#include <string>

class EffectDataReader;

class EffectDataRecord {
public:
    int8_t id = 0;         // template id, equal to the record's index in the table
    int8_t range = 0;      // half-width of the patrol area around a monster's home x
    int8_t speed = 0;      // pixels moved per tick
    int8_t moveType = 0;   // 0 stands, 1 to 3 walk, 4 flies, 5 flies and may land
    int32_t hp = 0;        // hit points a monster gets back when its death ends
    std::string name;
    std::shared_ptr<EffectDataReader> effectData;   // none until loaded or received
    int8_t dartKind = 0;   // dart template thrown by a ranged attack

    EffectDataRecord() = default;
};
