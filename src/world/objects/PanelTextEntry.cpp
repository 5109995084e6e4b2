/*
 * Keeps the shared board of clan messages and draws its rows. An arriving message goes through
 * add, which merges it by id and holds the list to its limit. update works out a message's age
 * from the clock, and paint only formats the stored age, so the text stands still unless update
 * runs. The message type picks the row's layout.
 */
#include "world/objects/PanelTextEntry.h"

#include "device/FormatUtil.h"
#include "device/SysUtil.h"
#include "gfx/BitmapFont.h"
#include "panel/GamePanel.h"
#include "ui/UiText.h"

Vector<std::shared_ptr<PanelTextEntry>> PanelTextEntry::messages;

void PanelTextEntry::add(const std::shared_ptr<PanelTextEntry>& message, int32_t position, bool moveToTop) {
    if (!message) return;
    bool replaced = false;
    // The index moves on only when nothing was removed, since a removal shifts the next entry into
    // position i. The walk ends at a matching id, so filled requests behind it stay for a later
    // call.
    for (int32_t i = 0; i < messages.size();) {
        const std::shared_ptr<PanelTextEntry> entry = messages.elementAt(i);
        // Tested before isFilled, so a filled request with the same id is replaced, not dropped,
        // and the new message keeps its place.
        if (entry && entry->id == message->id) {
            messages.removeElementAt(i);
            messages.insertElementAt(message, moveToTop ? 0 : i);
            replaced = true;
            break;
        }
        if (entry && entry->isFilled()) {
            messages.removeElementAt(i);
            continue;
        }
        ++i;
    }
    if (!replaced) {
        if (position == -1)
            messages.addElement(message);
        else
            messages.insertElementAt(message, 0);
    }
    // One call adds at most one entry, so a single removal is enough to keep the limit.
    if (messages.size() > kMaxMessages) messages.removeElementAt(messages.size() - 1);
}

void PanelTextEntry::update() {
    // A time of 0 leaves elapsed as it was. The clock is cut to whole seconds first: at 100500 ms
    // with time 40, elapsed is 60.
    if (time != 0) elapsed = static_cast<int32_t>(SysUtil::currentTimeMillis() / 1000 - time);
}

namespace {
std::shared_ptr<BitmapFont> roleFont(int8_t role) {
    switch (role) {
        case 0: return BitmapFont::boldRed;
        case 1: return BitmapFont::boldBlue;
        case 2: return BitmapFont::boldGreen;
        default: return BitmapFont::boldWhite;
    }
}

void draw(const std::shared_ptr<BitmapFont>& font, GraphicsContext& g, const std::string& text, int32_t x, int32_t y,
          int32_t align) {
    // A font that is not set skips its text; the rest of the row is still drawn.
    if (font) font->drawString(g, text, x, y, align);
}
}  // namespace

void PanelTextEntry::paint(GraphicsContext& g, int32_t x, int32_t y) {
    const int32_t tx = x + 3, line1 = y + 1, line2 = y + 11;
    const std::shared_ptr<BitmapFont> nameFont = roleFont(senderRole);
    const std::string ago = FormatUtil::numberToText3(elapsed) + " " + UiText::ago;
    switch (type) {
        case kChat: {
            draw(nameFont, g, playerName, tx, line1, BitmapFont::LEFT);
            if (!lines.empty()) {
                // The row has room for one line of chat, so the dots mark that more lines follow.
                const std::string first = lines.size() > 1 ? lines.front() + "..." : lines.front();
                draw(textStyle != 0 ? BitmapFont::regularBlue : BitmapFont::regular, g, first, tx, line2,
                     BitmapFont::LEFT);
            }
            draw(BitmapFont::regularGrey, g, ago, x + GamePanel::panelWidth - 3, line1, BitmapFont::RIGHT);
            break;
        }
        case kBeanRequest:
            draw(nameFont, g,
                 playerName + " (" + std::to_string(received) + "/" + std::to_string(requested) + ")", tx, line1,
                 BitmapFont::LEFT);
            draw(BitmapFont::regular, g, UiText::requestBean + " " + ago, tx, line2, BitmapFont::LEFT);
            break;
        case kJoinRequest:
            draw(nameFont, g, playerName, tx, line1, BitmapFont::LEFT);
            draw(BitmapFont::regular, g, UiText::requestJoin, tx, line2, BitmapFont::LEFT);
            break;
        default:
            break;
    }
}

void PanelTextEntry::perform(int32_t /*actionId*/, const std::any& /*param*/) {}
