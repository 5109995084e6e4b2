/*
 * Turns a record id of the data into a checked table index.
 */
#include "world/objects/WorldRecordA.h"

#include <stdexcept>
#include <string>

int32_t WorldRecordA::indexForId(int32_t id, int32_t entryCount, int32_t tableLength) {
    // With entryCount 120, id 1111 gives 119; with entryCount 0 it gives -1, which throws.
    const int32_t index = id == kLastIndexId ? entryCount - 1 : id;
    if (index < 0 || index >= tableLength) throw std::out_of_range("skill painting record id " + std::to_string(id));
    return index;
}
