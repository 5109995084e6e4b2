// The friend and enemy lists of the game panel and which friends are logged in.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "device/ByteReader.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "ui/TextPopup.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/objects/chars/Char.h"

namespace {

using Rows = Vector<std::shared_ptr<TextPopup>>;

// A missing panel becomes an exception, which onMessage logs; the rest of that message is dropped.
GamePanel& panel() {
    if (!GameCanvas::panel) throw std::logic_error("no game panel");
    return *GameCanvas::panel;
}

// The first row whose character has the id, or -1.
int32_t rowOf(const Rows& rows, int32_t charId) {
    // Rows without a character are skipped, and of two rows with the same id the lower index wins.
    // An index returned here therefore has a non-null row, which friendList relies on.
    for (int32_t i = 0; i < rows.size(); ++i) {
        const std::shared_ptr<TextPopup>& row = rows.elementAt(i);
        if (row && row->speaker && row->speaker->charId == charId) return i;
    }
    return -1;
}

// Reads the part common to both lists. The flag must match the command: an unsigned byte and a
// short differ in length, so the wrong one would misplace the name and all later reads.
std::shared_ptr<Char> readLooks(ByteReader& r, bool shortBag) {
    auto c = std::make_shared<Char>();
    c->charId = r.readInt();
    c->head = r.readShort();
    c->body = r.readShort();
    c->leg = r.readShort();
    c->bag = shortBag ? r.readShort() : r.readUnsignedByte();
    c->name = r.readUTF();
    return c;
}

// -80: the flag comes before the text here.
void friendList(NetMessage& message) {
    ByteReader& r = message.reader();
    const int8_t kind = r.readByte();
    TopNotice::clearNotice();
    GamePanel& p = panel();
    if (kind == 0) {
        p.type11Rows.removeAllElements();
        const int32_t count = r.readUnsignedByte();
        for (int32_t i = 0; i < count; ++i) {
            std::shared_ptr<Char> c = readLooks(r, false);
            // Kept in a local because it precedes the text on the wire, while the row can be built
            // only once the text is read.
            const bool online = r.readBoolean();
            auto row = std::make_shared<TextPopup>(UiText::power2 + ": " + r.readUTF());
            row->speaker = std::move(c);
            row->isConnected = online;
            p.type11Rows.addElement(std::move(row));
        }
        p.openType11();
        p.show();
    } else if (kind == 2) {
        // The id is read whether or not the row exists; an unknown id removes nothing.
        const int32_t at = rowOf(p.type11Rows, r.readInt());
        if (at >= 0) p.type11Rows.removeElementAt(at);
        if (p.isShown) p.layoutType11List();
    } else if (kind == 3) {
        const int32_t at = rowOf(p.type11Rows, r.readInt());
        // For an unknown id the flag stays unread, as nothing after it is needed.
        if (at >= 0) p.type11Rows.elementAt(at)->isConnected = r.readBoolean();
    }
}

// -99: the flag comes after the text, and the bag part is a short.
void enemyList(NetMessage& message) {
    ByteReader& r = message.reader();
    TopNotice::clearNotice();
    // Any kind but 0 ends the message with the old rows untouched.
    if (r.readByte() != 0) return;
    GamePanel& p = panel();
    // Emptied before reading, so a failure partway leaves the rows read so far, and the panel is
    // not opened by this message.
    p.type16Rows.removeAllElements();
    const int32_t count = r.readUnsignedByte();
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<Char> c = readLooks(r, true);
        auto row = std::make_shared<TextPopup>(r.readUTF());
        row->speaker = std::move(c);
        row->isConnected = r.readBoolean();
        p.type16Rows.addElement(std::move(row));
    }
    p.openType16();
    p.show();
}

// Both lists are reached through their signed command codes, like the other handlers.
const MessageHandlerTable::Rows rows{{-80, &friendList}, {-99, &enemyList}};

}  // namespace
