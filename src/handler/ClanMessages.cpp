// Clan commands: the own clan with its members and board, single member changes, board
// messages, another clan's members, search results and the emblem catalogue.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/ByteReader.h"
#include "device/FormatUtil.h"
#include "gfx/BitmapFont.h"
#include "handler/CountedRead.h"
#include "handler/GameMessageHandler.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/EffectFrameSet.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/LabelLookup.h"
#include "world/objects/PanelTextEntry.h"
#include "world/objects/chars/Char.h"

namespace {

using Members = Vector<std::shared_ptr<LabelLookup>>;

// Arrives in place of a clan id when the hero belongs to none; myClanInfo then reads nothing
// further.
constexpr int32_t kNoClan = -1;
// Added to the 32-bit time on the wire. The sum is taken in 64 bits because it can pass the
// int32_t limit: 2000000000 becomes 3000000000.
constexpr int64_t kBoardTimeBase = 1000000000;
constexpr int32_t kBoardTab = 3;
// boardInView takes tab index 3 for the board only while the main panel has this many tab labels.
constexpr size_t kMainTabsWithClan = 5;
constexpr int32_t kWrapAbove = 60;   // a chat line wider than the panel less this is wrapped
constexpr int32_t kWrapMargin = 10;

// Both pointers are tested before the comparison, since two null pointers would compare equal and
// report a world screen that does not exist.
bool worldIsCurrent() {
    return WorldScreen::instance && GameCanvas::currentScreen &&
           GameCanvas::currentScreen == std::static_pointer_cast<GameScreen>(WorldScreen::instance);
}

// Throws instead of dereferencing null. onMessage catches it, so a message handled before the
// panel exists ends here and is logged.
GamePanel& panel() {
    if (!GameCanvas::panel) throw std::logic_error("no game panel");
    return *GameCanvas::panel;
}

// The board is the main panel's clan tab in its message view.
bool boardInView(const GamePanel& p) {
    // The view flag alone is not enough: it can stay set while the panel is hidden or shows
    // another tab.
    return p.isShown && p.type == 0 && p.currentTab == kBoardTab && p.mainTabLabels.size() == kMainTabsWithClan &&
           p.clanViewMessages;
}

// The own clan's long form carries the personal capsules; the other member lists do not.
std::shared_ptr<LabelLookup> readMember(ByteReader& r, bool withPersonalCapsules) {
    // Fields are read strictly in wire order. The capsule integer sits before the join date, so a
    // wrong withPersonalCapsules would shift the date and whatever follows by four bytes. If a
    // read throws, the caller gets no object, so no half-filled member reaches a list.
    auto m = std::make_shared<LabelLookup>();
    m->memberId = r.readInt();
    m->headPart = r.readShort();
    m->legPart = r.readShort();
    m->bodyPart = r.readShort();
    m->name = r.readUTF();
    m->role = r.readByte();
    m->power = r.readUTF();
    m->beansGiven = r.readInt();
    m->beansReceived = r.readInt();
    m->clanCapsules = r.readInt();
    if (withPersonalCapsules) m->personalCapsules = r.readInt();
    m->joinDate = FormatUtil::formatTimeLeft(r.readInt());
    return m;
}

// -53
void myClanInfo(NetMessage& message) {
    ByteReader& r = message.reader();
    TopNotice::clearNotice();
    const int32_t clanId = r.readInt();
    const std::shared_ptr<Char> hero = Char::getMyChar();
    GamePanel& p = panel();
    // Without a clan the board and both member lists are emptied too, so no rows of the former
    // clan remain. The lists are emptied in place, and either may not exist yet.
    if (clanId == kNoClan) {
        hero->clan = nullptr;
        PanelTextEntry::messages.removeAllElements();
        if (p.clanMembersOther) p.clanMembersOther->removeAllElements();
        if (p.clanMembers) p.clanMembers->removeAllElements();
        if (worldIsCurrent()) p.layoutClanInfo();
        return;
    }
    p.listPanel = nullptr;
    // An existing record is refilled rather than replaced, so other holders of the pointer see the
    // update. The reference taken next relies on hero->clan not being reassigned further down.
    if (!hero->clan) hero->clan = std::make_shared<InfoRecord>();
    InfoRecord& clan = *hero->clan;
    clan.clanId = clanId;
    clan.name = r.readUTF();
    clan.slogan = r.readUTF();
    clan.emblemId = r.readUnsignedByte();
    clan.powerText = r.readUTF();
    clan.leaderName = r.readUTF();
    clan.memberCount = r.readUnsignedByte();
    clan.maxMembers = r.readUnsignedByte();
    // Must be set before the board is read: readClanMessage compares this role with the leader's
    // to decide whether a join request gets its actions.
    hero->clanRole = r.readByte();
    clan.clanValue = r.readInt();
    clan.level = r.readByte();
    // The new list is in place before its members are read. With memberCount 20 and a failure in
    // the sixth record, the list holds five members while memberCount still says 20, so the two
    // can differ.
    p.clanMembers = std::make_shared<Members>();
    for (int32_t i = 0; i < clan.memberCount; ++i) p.clanMembers->addElement(readMember(r, true));
    const int32_t boardCount = r.readUnsignedByte();
    for (int32_t i = 0; i < boardCount; ++i) GameMessageHandler::readClanMessage(message, -1);
    // With none of the three views active there is nothing to lay out; the data is stored all the
    // same.
    if (p.clanViewList || p.clanViewMembers || p.clanViewMessages) p.layoutClanInfo();
}

// -52: a removal outside the list, or with no list, changes nothing.
void clanMemberUpdate(NetMessage& message) {
    ByteReader& r = message.reader();
    GamePanel& p = panel();
    // 0 adds a member, 1 removes one by position, 2 replaces one by member id. Only the first two
    // lay the tab out again, because a replacement leaves the number of rows unchanged.
    switch (r.readByte()) {
        case 0: {
            // The whole record is read before the list is created or changed, so a failed read
            // leaves the panel as it was.
            std::shared_ptr<LabelLookup> m = readMember(r, false);
            if (!p.clanMembers) p.clanMembers = std::make_shared<Members>();
            p.clanMembers->addElement(std::move(m));
            p.layoutClanTab();
            break;
        }
        case 1: {
            const int32_t index = r.readByte();
            // The index comes from a signed byte and can be negative. The test stands before both
            // the removal and the rowCount change, so the count drops only when a row really goes.
            if (!p.clanMembers || index < 0 || index >= p.clanMembers->size())
                throw std::out_of_range("clan member " + std::to_string(index));
            p.clanMembers->removeElementAt(index);
            --p.rowCount;
            p.layoutClanTab();
            break;
        }
        case 2: {
            std::shared_ptr<LabelLookup> m = readMember(r, false);
            if (!p.clanMembers) return;
            for (int32_t i = 0; i < p.clanMembers->size(); ++i) {
                const std::shared_ptr<LabelLookup> held = p.clanMembers->elementAt(i);
                if (!held || held->memberId != m->memberId) continue;
                const std::shared_ptr<Char> hero = Char::getMyChar();
                // The hero's role is held on Char apart from the member list, and readClanMessage
                // uses that copy. It is updated only when the hero's row is found in the list.
                if (m->memberId == hero->charId) hero->clanRole = m->role;
                // Removing and inserting at the same index keeps the member's place. m is empty
                // after the move, so the method has to return here instead of comparing further
                // rows.
                p.clanMembers->removeElementAt(i);
                p.clanMembers->insertElementAt(std::move(m), i);
                return;
            }
            break;
        }
        default:
            break;
    }
}

// -51
void clanMessage(NetMessage& message) {
    TopNotice::clearNotice();
    GameMessageHandler::readClanMessage(message, 0);
    GamePanel& p = panel();
    // The message is stored whatever the panel shows; only the layout depends on the board being
    // in view.
    if (boardInView(p)) p.layoutClanTab();
}

// -50
void clanMembers(NetMessage& message) {
    ByteReader& r = message.reader();
    TopNotice::clearNotice();
    GamePanel& p = panel();
    p.clanMembersOther = std::make_shared<Members>();
    const int32_t count = r.readByte();
    for (int32_t i = 0; i < count; ++i) p.clanMembersOther->addElement(readMember(r, false));
    // The three view flags work as one choice: setting one goes with clearing the other two, or
    // two views would claim the tab at once.
    p.clanViewMembers = true;
    p.clanViewList = p.clanViewMessages = false;
    // Counted from the list, not from the number sent: ten members give 12 rows, and a negative
    // count skips the loop and gives 2.
    p.rowCount = p.clanMembersOther->size() + 2;
    p.layoutClanTab();
}

// -47: a negative count ends it after the banner, before the list is touched.
void clanSearch(NetMessage& message) {
    ByteReader& r = message.reader();
    TopNotice::clearNotice();
    // With 0 bytes per entry the size test cannot fail, so only a negative count is refused here.
    // The signed byte limits the rest to 127.
    const int32_t count = counted::checkedCount(r, r.readByte(), 0, "clan search");
    GamePanel& p = panel();
    if (count == 0) {
        p.clanSubtitle = UiText::canNotFindClan;
        p.clanList.clear();
    } else {
        // Slots after a record cut short stay empty.
        p.clanList.assign(static_cast<size_t>(count), nullptr);
        // A slot is filled only once its whole record is read. With three results and a failure in
        // the second, the list holds one record and two null slots, and the view flags below keep
        // their old values.
        for (std::shared_ptr<InfoRecord>& slot : p.clanList) {
            auto c = std::make_shared<InfoRecord>();
            c->clanId = r.readInt();
            c->name = r.readUTF();
            c->slogan = r.readUTF();
            c->emblemId = r.readUnsignedByte();
            c->powerText = r.readUTF();
            c->leaderName = r.readUTF();
            c->memberCount = r.readUnsignedByte();
            c->maxMembers = r.readUnsignedByte();
            c->birthday = r.readInt();
            slot = std::move(c);
        }
    }
    p.clanViewList = true;
    p.clanViewMembers = p.clanViewMessages = false;
    p.layoutClanTab();
}

// -46: the own emblem needs a clan to belong to.
void clanEmblems(NetMessage& message) {
    ByteReader& r = message.reader();
    TopNotice::clearNotice();
    const int8_t kind = r.readByte();
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // Kinds 1 and 3 both carry the catalogue and are treated alike; kind 4 carries the emblem and
    // slogan of the hero's clan. Other kinds read nothing more.
    if (kind == 1 || kind == 3) {
        GameCanvas::endDialog();
        EffectFrameSet::emblems.removeAllElements();
        const int32_t count = r.readUnsignedByte();
        for (int32_t i = 0; i < count; ++i) {
            auto e = std::make_shared<EffectFrameSet>();
            e->id = r.readUnsignedByte();
            e->name = r.readUTF();
            e->goldPrice = r.readInt();
            e->gemPrice = r.readInt();
            // For an id already held, the name and prices are copied into the existing record, so
            // pointers to it stay valid and its other fields survive. A new id registers the
            // record just read.
            if (const std::shared_ptr<EffectFrameSet> held = EffectFrameSet::getTemplate(e->id)) {
                held->name = e->name;
                held->goldPrice = e->goldPrice;
                held->gemPrice = e->gemPrice;
            } else {
                EffectFrameSet::addTemplate(e);
            }
        }
        // The catalogue is taken in even for a hero without a clan; just the picker stays closed.
        if (hero->clan) panel().openClanIconPicker();
    } else if (kind == 4) {
        // Tested before the two reads, so a hero without a clan ends the message with nothing
        // changed.
        if (!hero->clan) throw std::logic_error("clan emblem without a clan");
        hero->clan->emblemId = r.readUnsignedByte();
        hero->clan->slogan = r.readUTF();
    }
}

// Chat lines wider than the panel allows are wrapped; before the fonts exist a line stays whole.
std::vector<std::string> chatLines(const std::string& text) {
    const std::shared_ptr<BitmapFont>& font = BitmapFont::regular;
    // The limit for staying whole is narrower than the width used for splitting. On a panel 200
    // wide, text up to 140 stays one line, and wider text is split to 190.
    if (!font || font->getWidth(text) <= GamePanel::panelWidth - kWrapAbove) return {text};
    return font->splitToWidth(text, GamePanel::panelWidth - kWrapMargin);
}

// Keys are the signed command codes that onMessage looks up, so each must match the byte the
// server sends.
const MessageHandlerTable::Rows rows{{-53, &myClanInfo},  {-52, &clanMemberUpdate}, {-51, &clanMessage},
                                     {-50, &clanMembers}, {-47, &clanSearch},       {-46, &clanEmblems}};

}  // namespace

// Reads the head shared by all board messages, then the tail its type calls for, and stores the
// entry last. A read that throws therefore adds nothing to the board, though the alert flag may
// already have changed.
void GameMessageHandler::readClanMessage(NetMessage& message, int32_t index) {
    ByteReader& r = message.reader();
    auto entry = std::make_shared<PanelTextEntry>();
    entry->type = r.readByte();
    entry->id = r.readInt();
    entry->playerId = r.readInt();
    entry->playerName = r.readUTF();
    entry->senderRole = r.readByte();
    entry->time = int64_t{r.readInt()} + kBoardTimeBase;
    // Lowered first, then raised again by the cases worth an alert, so the flag speaks for the
    // latest message alone.
    WorldScreen::clanMessageAlert = false;
    bool moveToTop = false;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    switch (entry->type) {
        case PanelTextEntry::kChat:
            entry->lines = chatLines(r.readUTF());
            WorldScreen::clanMessageAlert = true;
            entry->textStyle = r.readByte();
            break;
        case PanelTextEntry::kBeanRequest: {
            entry->received = r.readByte();
            entry->requested = r.readByte();
            moveToTop = r.readByte() == 1;
            if (moveToTop) WorldScreen::clanMessageAlert = true;
            // Donating is offered on other players' requests that are still open: 3 of 5 received
            // gets the action, 5 of 5 does not, nor does the hero's own request.
            if (entry->playerId != hero->charId && entry->received < entry->requested)
                entry->actions = std::vector<std::string>{UiText::donate};
            // An open detail popup is given the new numbers at once, whichever player's request
            // this is.
            if (GameCanvas::panel && GameCanvas::panel->detailPopup)
                GameCanvas::panel->setBeansReceivedLine(entry->received, entry->requested);
            break;
        }
        case PanelTextEntry::kJoinRequest:
            // Depends on the role already stored for the hero. Other members get the entry without
            // actions or alert.
            if (hero->clanRole == LabelLookup::kLeader) {
                WorldScreen::clanMessageAlert = true;
                entry->actions = std::vector<std::string>{UiText::cancel, UiText::receive2};
            }
            break;
        default:
            break;
    }
    const std::shared_ptr<GamePanel>& p = GameCanvas::panel;
    // Withdraws the alert when the world is not the current screen or the clan tab is already
    // open. Unlike boardInView, this accepts any view of that tab.
    if (!worldIsCurrent() || (p && p->isShown && p->type == 0 && p->currentTab == kBoardTab))
        WorldScreen::clanMessageAlert = false;
    PanelTextEntry::add(entry, index, moveToTop);
}
