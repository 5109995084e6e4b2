/*
 * Holds the storage for the lookup tables shared through WorldScreen, which start out empty. The
 * shown readers test an index before using it, but answer a bad one differently: charClassAt
 * throws, while the dart lookup in CharEffect returns null.
 */
#include "world/WorldScreen.h"

#include <stdexcept>
#include <string>

#include "gfx/EffectParams.h"
#include "gfx/FrameTable.h"
#include "world/objects/NamedValue.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/PartFrameList.h"
#include "world/objects/items/ItemOptionTemplate.h"

std::vector<std::shared_ptr<ServerRecordA>> WorldScreen::charClasses;

// Throws for a negative index and for one at or past the size, so an empty table rejects any
// index. A null entry within range is returned as it stands.
std::shared_ptr<ServerRecordA> WorldScreen::charClassAt(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= charClasses.size())
        throw std::out_of_range("character class " + std::to_string(index));
    return charClasses[static_cast<size_t>(index)];
}
std::vector<std::shared_ptr<ItemOptionTemplate>> WorldScreen::itemOptionTemplates;
std::vector<std::shared_ptr<NamedValue>> WorldScreen::skillOptionTemplates;
std::vector<int64_t> WorldScreen::powerTable;
std::vector<std::shared_ptr<EffectDef>> WorldScreen::effectDefs;
std::vector<std::shared_ptr<PartFrameList>> WorldScreen::partFrameLists;
std::vector<std::shared_ptr<FrameTable>> WorldScreen::dartTemplates;
std::vector<std::shared_ptr<WorldRecordA>> WorldScreen::skillPaints;
std::vector<std::shared_ptr<EffectParams>> WorldScreen::arrowTemplates;
