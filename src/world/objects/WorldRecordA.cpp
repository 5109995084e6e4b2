#include "world/objects/WorldRecordA.h"

#include <stdexcept>
#include <string>

int32_t WorldRecordA::indexForId(int32_t id, int32_t count) {
    const int32_t index = id == kLastIndexId ? count - 1 : id;
    if (index < 0 || index >= count) throw std::out_of_range("skill painting record id " + std::to_string(id));
    return index;
}
