// Whether the hero has a disciple, and the disciple's whole description opened as its view.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "device/ByteReader.h"
#include "handler/ItemRecordReader.h"
#include "handler/MessageHandlerTable.h"
#include "handler/PanelHandlerSupport.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "ui/TopNotice.h"
#include "world/objects/IconRecord.h"
#include "world/objects/StaticTableHolder.h"
#include "world/objects/chars/Char.h"

namespace {

using panelsupport::mainPanel;

constexpr int16_t kTextSkill = -1;   // a skill sent as a text, not an id

// A text entry, the shared record of a known skill, or for an id the table lacks a record
// without template and text, so the view never meets an empty entry.
std::shared_ptr<IconRecord> readSkill(ByteReader& r) {
    const int16_t id = r.readShort();
    if (id != kTextSkill) {
        if (std::shared_ptr<IconRecord> known = StaticTableHolder::getSkillTemplate(id)) return known;
        return std::make_shared<IconRecord>();
    }
    auto entry = std::make_shared<IconRecord>();
    entry->moreInfo = r.readUTF();
    return entry;
}

void readDisciple(ByteReader& r, Char& d) {
    d.head = r.readShort();
    d.applyRaceDefaults();
    const int32_t worn = r.readUnsignedByte();
    d.bodyItems.assign(static_cast<size_t>(worn), nullptr);
    ItemRecordReader::readWornItems(r, d, worn);
    d.hp = r.readInt();
    d.maxHp = r.readInt();
    d.mp = r.readInt();
    d.maxMp = r.readInt();
    d.damage = r.readInt();
    d.name = r.readUTF();
    d.rankName = r.readUTF();
    d.exp = r.readLong();
    d.potentialPoints = r.readLong();
    d.discipleMode = r.readByte();
    d.vitality = r.readShort();
    d.maxVitality = r.readShort();
    d.critPercent = r.readByte();
    d.defense = r.readShort();
    const int32_t k = r.readByte();
    if (k < 0) throw std::length_error("disciple skill count " + std::to_string(k));
    d.skills.removeAllElements();
    for (int32_t i = 0; i < k; ++i) d.skills.addElement(readSkill(r));
}

// -107 DISCIPLE_INFO
void discipleInfo(NetMessage& message) {
    ByteReader& r = message.reader();
    switch (r.readByte()) {
        case 0:
            Char::getMyChar()->discipleMenuFlag = false;
            break;
        case 1:
            Char::getMyChar()->discipleMenuFlag = true;
            break;
        case 2: {
            TopNotice::clearNotice();
            readDisciple(r, *Char::getStaticChar());
            GamePanel& panel = mainPanel();
            if (panelsupport::isWideScreen()) panelsupport::openSecondBag();
            panel.openType21();
            panel.show();
            break;
        }
        default:
            break;
    }
}

const MessageHandlerTable::Rows rows{{-107, &discipleInfo}};

}  // namespace
