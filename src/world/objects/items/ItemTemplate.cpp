/*
 * Fills an item description from its values, passing both texts through GameMath::identityText.
 */
#include "world/objects/items/ItemTemplate.h"


#include "device/GameMath.h"

// The initialisers follow the order of the field declarations, which is the order C++ runs them
// in.
ItemTemplate::ItemTemplate(int16_t id, int8_t type, int8_t race, std::string name, std::string description,
                           int8_t level, int32_t powerRequired, int16_t iconId, int16_t partId, bool stackable)
    : id(id),
      type(type),
      race(race),
      name(GameMath::identityText(name)),
      description(GameMath::identityText(description)),
      level(level),
      iconId(iconId),
      partId(partId),
      stackable(stackable),
      powerRequired(powerRequired) {}
