// The record in which the server describes a whole player character.
#include <array>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "handler/GameMessageHandler.h"
#include "net/NetMessage.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/TimedEffectRecord.h"

namespace {

struct RaceParts {
    int32_t leg;
    int32_t body;
};
// Indexed by race, with the leg first in each pair: race 1 gives leg 60 and body 59. Races 0 and 2
// share the same parts.
constexpr std::array<RaceParts, 3> kRaceParts{{{58, 57}, {60, 59}, {58, 57}}};

// Fills the character while reading, in the order of the message. A throw midway therefore leaves
// the fields read so far in place.
void readRecord(Char& c, NetMessage& message) {
    ByteReader& r = message.reader();
    c.level = r.readByte();
    c.hasSpecialEffect = r.readBoolean();
    c.pkType = r.readByte();
    const int32_t classIndex = r.readByte();
    c.charClass = WorldScreen::charClassAt(classIndex);
    c.race = r.readByte();
    c.head = r.readShort();
    c.name = r.readUTF();
    c.hp = message.readInt();
    c.shownHp = c.hp;
    if (c.hp == 0) c.status = Char::STATUS_DEAD;
    c.maxHp = message.readInt();
    // The position before this record's own: a character low in the map rises into view.
    if (c.y >= TileMap::pixelHeight - 100) c.risingFromBottom = true;
    c.body = r.readShort();
    c.leg = r.readShort();
    c.bag = r.readUnsignedByte();
    c.trackShadow = true;
    // This byte is not used, but it must be consumed or the reads after it would shift by one.
    r.readByte();
    if (c.headDefault == -1 && c.race == 0) c.headDefault = 0;
    const bool knownRace = c.race >= 0 && c.race < static_cast<int32_t>(kRaceParts.size());
    // The race comes from the message, so it is checked before it indexes the table. With a race
    // outside 0 to 2, a part of -1 stays -1.
    if (knownRace) {
        const RaceParts& parts = kRaceParts[static_cast<size_t>(c.race)];
        if (c.body == -1) c.body = parts.body;
        if (c.leg == -1) c.leg = parts.leg;
    }
    c.x = r.readShort();
    c.y = r.readShort();
    c.shadowX = c.x;
    c.shadowY = c.y;
    c.hpRegen = r.readShort();
    c.mpRegen = r.readShort();
    // A count of zero or below adds no effects.
    const int32_t effects = r.readByte();
    for (int32_t i = 0; i < effects; ++i) {
        const int32_t templateId = r.readByte();
        const int32_t value = r.readInt();
        const int32_t milliseconds = r.readInt();
        const int16_t param = r.readShort();
        auto effect = std::make_shared<TimedEffectRecord>(templateId, value, milliseconds, param);
        // An effect without a template is refused before it joins the list, because the next steps
        // use the template.
        if (!effect->template_) throw std::out_of_range("timed effect template " + std::to_string(templateId));
        c.timedEffects.addElement(effect);
        // Can only switch the flag on; a true value read earlier in the record stays.
        if (effect->template_->marksCharacter()) c.hasSpecialEffect = true;
    }
}

}  // namespace

// Turns a failed read into a logged line and false, so that the caller can go on without the
// character. The target may be partly filled then.
bool GameMessageHandler::readPlayerRecord(Char& target, NetMessage& message) {
    try {
        readRecord(target, message);
        return true;
    } catch (const std::exception& e) {
        engine::log::write(std::string("PLAYER RECORD FAILED: ") + e.what());
        return false;
    }
}
