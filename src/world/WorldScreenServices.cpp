// Floating texts and the lookups and resets the message handler calls.
#include "handler/TemplateReaders.h"
#include "world/TransportAnimation.h"
#include "world/WorldScreen.h"
#include "world/objects/NpcTemplate.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectObject.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/monsters/Monster.h"

std::array<std::string, WorldScreen::kFlyTextSlots> WorldScreen::flyTexts;
std::array<int32_t, 8> WorldScreen::flyTextColor{};
// An age of -1 marks a free slot. The initializer lists five of them, so raising kFlyTextSlots
// needs more entries here; slots left out would start at 0 and count as taken.
std::array<int32_t, WorldScreen::kFlyTextSlots> WorldScreen::flyTextX{},
    WorldScreen::flyTextY{}, WorldScreen::flyTextDx{}, WorldScreen::flyTextDy{},
    WorldScreen::flyTextAge{-1, -1, -1, -1, -1}, WorldScreen::flyTextRise{}, WorldScreen::flyTextHold{};

// Takes the first free slot; when all are busy the text is dropped without notice.
void WorldScreen::addFlyText(const std::string& text, int32_t x, int32_t y, int32_t dx, int32_t dyDirection,
                             int32_t colour) {
    int32_t slot = -1;
    for (int32_t i = 0; i < kFlyTextSlots && slot < 0; ++i) {
        if (flyTextAge[static_cast<size_t>(i)] == -1) slot = i;
    }
    if (slot < 0) return;
    const size_t s = static_cast<size_t>(slot);
    flyTextColor[s] = colour;
    flyTexts[s] = text;
    flyTextX[s] = x;
    flyTextY[s] = y;
    flyTextDx[s] = dx;
    // Only the sign of the direction counts, and zero moves the text by +5 like a positive one.
    flyTextDy[s] = dyDirection < 0 ? -5 : 5;
    flyTextAge[s] = 0;
    flyTextHold[s] = 0;
    flyTextRise[s] = 10;
    // Texts born at one place rise one after the other.
    for (size_t i = 0; i < static_cast<size_t>(kFlyTextSlots); ++i) {
        if (i == s || flyTextAge[i] == -1) continue;
        // Only a text moving by -5 is staggered, against those within 20 pixels of its x. With
        // slot 0 at rise 10 and slot 1 at rise 20, a new text in slot 2 goes from 10 to 20 to 30.
        // The 64-bit difference cannot overflow for far apart positions.
        const int64_t apart = static_cast<int64_t>(flyTextX[i]) - x;
        if (flyTextDy[s] == -5 && apart >= -20 && apart <= 20 && flyTextRise[i] == flyTextRise[s]) flyTextRise[s] += 10;
    }
}

// Searches charList alone, so callers that may mean the hero, such as setCharFlag, test for it
// first.
std::shared_ptr<Char> WorldScreen::findCharacter(int32_t charId) {
    for (int32_t i = 0; i < charList.size(); ++i) {
        const std::shared_ptr<Char> c = charList.elementAt(i);
        if (c && c->charId == charId) return c;
    }
    return nullptr;
}

// Takes a position in monsterList, whereas getNpcById matches the monster's mobId.
std::shared_ptr<Monster> WorldScreen::getNpc(int32_t index) { return monsterList.elementAt(index); }

std::shared_ptr<Monster> WorldScreen::getNpcById(int32_t mobId) {
    for (int32_t i = 0; i < monsterList.size(); ++i) {
        const std::shared_ptr<Monster> m = monsterList.elementAt(i);
        if (m && m->mobId == mobId) return m;
    }
    return nullptr;
}

// Looks through the NPCs, not the items, and returns the first whose template has this id, or
// null.
std::shared_ptr<Npc> WorldScreen::findItemByTemplate(int32_t templateId) {
    for (int32_t i = 0; i < npcList.size(); ++i) {
        const std::shared_ptr<Npc> npc = npcList.elementAt(i);
        if (npc && npc->template_ && npc->template_->id == templateId) return npc;
    }
    return nullptr;
}

void WorldScreen::clearWorldLists() {
    charList.removeAllElements();
    TransportAnimation::list.removeAllElements();
    itemList.removeAllElements();
    EffectObject::clearWorldLists();
    monsterList.removeAllElements();
    npcList.removeAllElements();
}

void WorldScreen::readPartData() { TemplateReaders::readPartData(); }

void WorldScreen::resetAndInitIcons() {
    readPartData();
    SmallImageCache::reset();
}
