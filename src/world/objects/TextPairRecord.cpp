/*
 * Builds a notification and settles isRead once; a record stored later does not change an existing
 * object.
 */
#include "world/objects/TextPairRecord.h"

#include <utility>

#include "device/RecordStore.h"

TextPairRecord::TextPairRecord(int16_t id, std::string title, std::string text)
    : title(std::move(title)), text(std::move(text)), id(id), isRead(RecordStore::loadData(std::to_string(id)).has_value()) {}
