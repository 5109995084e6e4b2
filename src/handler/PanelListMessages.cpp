// The panel's server lists (two-line info, rankings, the special list), the two yes/no
// questions whose answers go back through the panel, and the combine panel and its result.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/ByteReader.h"
#include "device/GameMath.h"
#include "gfx/BitmapFont.h"
#include "handler/MessageHandlerTable.h"
#include "handler/PanelHandlerSupport.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"
#include "world/objects/TextRecord.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/items/ItemInstance.h"

namespace {

using panelsupport::mainPanel;

constexpr int32_t kCombineNpc = 21;   // the combine scene turns round the first NPC of this template
// Index of this list's labels in the panel's table of tabs; at() throws if the table is shorter.
constexpr size_t kSpecType = 25;

// A byte count ahead of an array; a negative one ends the command before the array.
int32_t readCount(ByteReader& r, const char* what) {
    // The byte is signed, so 200 arrives as -56. Unchecked, the callers' cast to size_t would turn
    // that into an enormous length.
    const int32_t n = r.readByte();
    if (n < 0) throw std::length_error(std::string(what) + " count " + std::to_string(n));
    return n;
}

// 7 CONFIRM_DIALOG
void confirmDialog(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t type = r.readByte();
    // Type and id are read in statements of their own because the order of evaluation among call
    // arguments is not fixed. Only the text, last on the wire, is read inside the call, although
    // it is the middle argument.
    const int32_t id = r.readShort();
    mainPanel().confirmServerOffer(type, r.readUTF(), id);
}

// -43 CONFIRM_DIALOG_EX
void confirmDialogEx(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t type = r.readByte();
    const int32_t param = r.readByte();
    // Wire order is type, param, id, text, which differs from the argument order below.
    const int32_t id = r.readByte();
    mainPanel().confirmServerOfferWithParam(type, r.readUTF(), param, id);
}

// -91 INFO_LIST
void infoList(NetMessage& message) {
    ByteReader& r = message.reader();
    GamePanel& panel = mainPanel();
    const size_t n = static_cast<size_t>(readCount(r, "info row"));
    // Both lists take the same length, so a row index is valid in each. A payload cut short leaves
    // the remaining rows blank and throws before the panel is opened.
    panel.infoLines.assign(n, "");
    panel.infoDetails.assign(n, "");
    for (size_t i = 0; i < n; ++i) {
        panel.infoLines[i] = r.readUTF();
        panel.infoDetails[i] = r.readUTF();
    }
    panel.openType14();
    panel.show();
}

// -96 TOP_LIST
void topList(NetMessage& message) {
    ByteReader& r = message.reader();
    GamePanel& panel = mainPanel();
    const int32_t type = r.readByte();
    panel.type15Rows.removeAllElements();
    const std::string title = r.readUTF();
    // Unlike readCount, a negative count is accepted here: the loop does not run and the panel
    // opens with its title and no rows.
    const int32_t n = r.readByte();
    for (int32_t k = 0; k < n; ++k) {
        auto row = std::make_shared<TextRecord>();
        row->rank = r.readInt();
        row->playerId = r.readInt();
        row->headPart = r.readShort();
        row->bodyPart = r.readShort();
        row->legPart = r.readShort();
        row->name = r.readUTF();
        row->info = r.readUTF();
        row->info2 = r.readUTF();
        // Added only once complete, so a row cut short never enters the list.
        panel.type15Rows.addElement(row);
    }
    panel.type15Title = title;
    panel.openType15(type);
    panel.show();
}

// Kind 1 of SPEC_INFO: per tab a label and its rows of an icon and a text.
void specialList(ByteReader& r, GamePanel& panel) {
    // The rows are kept on the hero and the labels on the panel; all three lists are sized by the
    // same tab count and share its index.
    Char& me = *Char::getMyChar();
    const size_t tabs = static_cast<size_t>(readCount(r, "special tab"));
    me.specTexts.assign(tabs, {});
    me.specIcons.assign(tabs, {});
    panel.specTabLabels.assign(tabs, {"", ""});
    for (size_t t = 0; t < tabs; ++t) {
        const std::vector<std::string> parts = GameMath::split(r.readUTF(), "\n", 0);
        // A label holds two lines: "A\nB" fills both, "A" fills the first and leaves the second
        // empty. A split into three or more parts leaves both empty.
        if (parts.size() == 2) panel.specTabLabels[t] = parts;
        if (parts.size() == 1) panel.specTabLabels[t][0] = parts[0];
        const size_t rows = static_cast<size_t>(readCount(r, "special row"));
        me.specTexts[t].assign(rows, "");
        me.specIcons[t].assign(rows, 0);
        for (size_t i = 0; i < rows; ++i) {
            me.specIcons[t][i] = r.readShort();
            me.specTexts[t][i] = r.readUTF();
        }
    }
    // The tab table receives a copy, and only after all tabs were read, so a list cut short does
    // not reach it.
    panel.tabLabelsByType.at(kSpecType) = panel.specTabLabels;
    panel.openType25();
    panel.show();
}

// 112 SPEC_INFO
void specInfo(NetMessage& message) {
    ByteReader& r = message.reader();
    switch (r.readByte()) {
        case 0:
            // Kind 0 writes static fields and works without a panel; kind 1 throws if there is
            // none.
            GamePanel::specialIcon = r.readShort();
            GamePanel::specialText = r.readUTF();
            break;
        case 1:
            specialList(r, mainPanel());
            break;
        default:
            break;
    }
}

// Wraps the text to the panel's width in the given font, since the width of a line depends on the
// font that draws it.
std::vector<std::string> linesOf(const std::shared_ptr<BitmapFont>& font, const std::string& text) {
    if (!font) throw std::logic_error("no panel font");
    return font->splitToWidth(text, GamePanel::panelWidth);
}

// Action 1: the bag items the server placed. Items no longer listed lose their mark.
void placeCombineItems(ByteReader& r, GamePanel& panel) {
    // The marks are cleared while the old list still names its items; once it is emptied they
    // could no longer be found through it.
    for (int32_t i = 0; i < panel.combineItems.size(); ++i) {
        if (const std::shared_ptr<ItemInstance> dropped = panel.combineItems.elementAt(i)) dropped->isSelected = false;
    }
    panel.combineItems.removeAllElements();
    const std::vector<std::shared_ptr<ItemInstance>>& bag = Char::getMyChar()->bagItems;
    const int32_t n = r.readByte();
    for (int32_t k = 0; k < n; ++k) {
        const int32_t slot = r.readByte();
        for (const std::shared_ptr<ItemInstance>& item : bag) {
            // Matches the index stored in the item, not its position in this loop. A slot that no
            // item carries adds nothing.
            if (!item || item->slotIndex != slot) continue;
            item->isSelected = true;
            panel.combineItems.addElement(item);
        }
    }
    if (panel.isShown) panel.layoutType12List();
}

// Actions 2 to 6: the result scene, anchored on the combine NPC when it is on the map.
void combineResult(ByteReader& r, GamePanel& panel, int32_t action) {
    // The first NPC of the template gives the centre, turned from world into screen coordinates: x
    // 500 with the camera at 380 gives 120. If none is found, the centre and NPC id stay as they
    // were.
    for (int32_t i = 0; i < WorldScreen::npcList.size(); ++i) {
        const std::shared_ptr<Npc> npc = WorldScreen::npcList.elementAt(i);
        if (!npc || npc->templateId() != kCombineNpc) continue;
        panel.combineCenterX = npc->x - WorldScreen::camX;
        panel.combineCenterY = npc->y - WorldScreen::camY;
        panel.combineNpcId = kCombineNpc;
        break;
    }
    // The result flag the wire gives as false is the scene's 0, success; only action 3 sets it.
    constexpr int8_t kSuccess = 0, kFailure = 1;
    switch (action) {
        case 2:
        case 3:
            panel.combineEffectState = action == 3 ? kFailure : kSuccess;
            panel.startCombineAnimation(0);
            break;
        case 4:
        case 5:
            // Read ahead of the start, so a payload without the icon starts no animation.
            panel.combineResultIcon = r.readShort();
            panel.combineEffectState = kSuccess;
            // Scene numbers: actions 2 and 3 run scene 0, action 4 scene 1, action 5 scene 2 and
            // action 6 scene 3.
            panel.startCombineAnimation(action == 4 ? 1 : 2);
            break;
        case 6: {
            // Both icons are read before the panel is touched, then held in locals until the
            // animation has started.
            const int16_t a = r.readShort();
            const int16_t b = r.readShort();
            panel.combineEffectState = kSuccess;
            panel.startCombineAnimation(3);
            // After the start, which takes its icons from the placed items.
            panel.combineIconA = a;
            panel.combineResultIcon = b;
            break;
        }
        default:
            break;
    }
}

// -81 COMBINE
void combine(NetMessage& message) {
    ByteReader& r = message.reader();
    GamePanel& panel = mainPanel();
    const int32_t action = r.readByte();
    switch (action) {
        case 0: {
            // Both texts are read before the panel opens, so a payload cut short leaves it as it
            // was.
            const std::string info = r.readUTF();
            const std::string hint = r.readUTF();
            panel.openCombine();
            panel.combineInfoLines = linesOf(BitmapFont::boldBlue, info);
            panel.combineHintLines = linesOf(BitmapFont::regular, hint);
            panel.show();
            break;
        }
        case 1:
            placeCombineItems(r, panel);
            break;
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            combineResult(r, panel, action);
            break;
        default:
            break;
    }
}

// These keys are whole message numbers; the 7 here is a different table's key from the sub-command
// 7 that loads a character.
const MessageHandlerTable::Rows rows{{7, &confirmDialog}, {-43, &confirmDialogEx}, {-91, &infoList},
                                     {-96, &topList},     {112, &specInfo},        {-81, &combine}};

}  // namespace
