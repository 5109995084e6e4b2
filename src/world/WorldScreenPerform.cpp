// The world screen's command handler: its soft keys, menus, the character and death menus, NPC
// menus and the yes/no questions the message handler raises.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/CountdownNotice.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/WorldScreenParts.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/IntPair.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectObject.h"

namespace {

using namespace worldscreen;

// The any must hold exactly shared_ptr<T>: any_cast does not convert between base and derived, so
// an Npc pointer asked for as Char gives null. An empty any gives null too, which callers must
// expect.
template <class T>
std::shared_ptr<T> paramAs(const std::any& p) {
    if (const auto* v = std::any_cast<std::shared_ptr<T>>(&p)) return *v;
    return nullptr;
}

// A text list shorter than expected yields an empty caption instead of a read past its end.
std::string textAt(const TextList& list, size_t i) { return i < list.size() ? list[i] : std::string(); }

RequestSender& sender() { return *RequestSender::getInstance(); }

// A hero without a task counts as -1 and so fails the task thresholds in buildCharMenu.
int32_t taskIdOf(const Char& c) { return c.task ? c.task->taskId : -1; }

// Reads the row from the menu at the moment the command runs; -1 stands for no menu.
int32_t menuChoice() { return GameCanvas::menu ? GameCanvas::menu->selected : -1; }

constexpr int32_t kSpecialItemTemplate = 673;
constexpr int32_t kSpecialItemPopupId = 5820;
constexpr int32_t kSpecialItemPopupLife = 100000;

// The effect lists are emptied first, even when the command carried no NPC.
void performNpcChoice(const std::shared_ptr<Npc>& n) {
    EffectObject::effects.removeAllElements();
    EffectObject::pendingRemovals.removeAllElements();
    if (!n) return;
    // A carried item template marks the question askSpecialItem raises. Only its first row sends a
    // request; any other row just declines. For other NPCs, the template id and the chosen row go
    // to the server.
    if (n->carriedItemTemplate >= 0) {
        if (menuChoice() == 0) sender().requestCommandNeg20(n->carriedItemTemplate);
        return;
    }
    sender().requestCommand32(n->templateId(), menuChoice());
}

}  // namespace

// Commands come back here by action id, with p holding whatever object the builder attached. The
// ids must match those used in buildCharMenu, showDeadMenu, showItemMenu and the notices that ask
// the player; an id without a case does nothing.
void WorldScreen::perform(int32_t actionId, const std::any& p) {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // Menus can outlive the focus they were built for: without one these do nothing.
    const std::shared_ptr<Char> focus = hero->charFocus;
    switch (actionId) {
        case 1:
        case 2001:
        case 12001:
            GameCanvas::endDialog();
            break;
        case 2:
        case 110004:
            if (GameCanvas::menu) GameCanvas::menu->showing = false;
            break;
        // The accepting answer to a kind 3 invitation from showInviteDialog; 2005 is its kind 4
        // counterpart. The reply goes out even without a character, with id -1, but the move is
        // sent only when there is one.
        case 2000: {
            countdown = nullptr;
            GameCanvas::endDialog();
            const std::shared_ptr<Char> c = paramAs<Char>(p);
            sender().requestCommandNeg59(1, 3, c ? c->charId : -1);
            if (c) sender().charMove();
            break;
        }
        // buildCharMenu attaches no object to 2003 and 2004, so the target is whoever has the
        // focus when the entry is chosen, not when the menu was built.
        case 2003:
            if (!focus) break;
            GameCanvas::endDialog();
            TopNotice::showNotice();
            sender().requestCommandNeg59(0, 3, focus->charId);
            break;
        case 2004:
            if (!focus) break;
            GameCanvas::endDialog();
            sender().requestCommandNeg59(0, 4, focus->charId);
            break;
        case 2005: {
            GameCanvas::endDialog();
            countdown = nullptr;
            const std::shared_ptr<Char> c = paramAs<Char>(p);
            sender().requestCommandNeg59(1, 4, c ? c->charId : -1);
            break;
        }
        case 2006:
            if (!focus) break;
            GameCanvas::endDialog();
            sender().requestCommandNeg59(2, 4, focus->charId);
            break;
        case 2007:
            GameCanvas::endDialog();
            GameApp::exitApp();
            break;
        // The declining answer of invitations and trade questions: the notice goes away and the
        // server is told nothing.
        case 2009:
            countdown = nullptr;
            break;
        case 8002:
            doFire(false, true);
            GameCanvas::clearKeyHold();
            GameCanvas::clearKeyPressed();
            break;
        case 11000:
        case 110001:
            openMainPanel();
            break;
        case 11001:
            hero->updateFocus();
            break;
        case 11002:
            if (GameCanvas::panel) GameCanvas::panel->goBack();
            break;
        case 11038:
            showDeadMenu();
            break;
        // All rows of an item menu share this id; performNpcChoice tells them apart by the menu's
        // selected row.
        case 11057:
            performNpcChoice(paramAs<Npc>(p));
            break;
        case 11059:
            // pendingScreenSkill is -1 while nothing waits.
            if (pendingScreenSkill >= 0 && pendingScreenSkill < kSkillSlots)
                useSkill(screenSkills[static_cast<size_t>(pendingScreenSkill)], false);
            // Cleared whether or not a skill was waiting.
            center = nullptr;
            break;
        // Choosing the zone the hero is already in shows a bubble and sends no request.
        case 11067:
            if (selectedZone == TileMap::zoneId) {
                if (infoBubbles) infoBubbles->showChat(UiText::areAlreadyInThis, 0);
            } else {
                sender().requestCommand21(selectedZone, -1);
                TopNotice::showNotice();
            }
            break;
        case 11111:
            if (!focus) break;
            TopNotice::showNotice();
            // A list that already has entries is kept as it is, since buildCharMenu would refuse
            // to add to it. To get a fresh menu for another character, the list has to be emptied
            // first.
            if (GameCanvas::panel && GameCanvas::panel->charMenuCommands.size() == 0) buildCharMenu(focus);
            if (GameCanvas::panel) {
                GameCanvas::panel->openType10(focus);
                GameCanvas::panel->show();
            }
            sender().requestCommandNeg79(focus->charId);
            sender().requestCommandNeg30B(focus->charId);
            break;
        case 11112:
            if (const std::shared_ptr<Char> c = paramAs<Char>(p)) sender().friendAction(1, c->charId);
            break;
        // Sends trade action 0 to open a trade from the character menu; 11114 below is the yes to
        // confirmCharAction's question and sends action 1.
        case 11113:
            if (const std::shared_ptr<Char> c = paramAs<Char>(p)) sender().tradeAction(0, c->charId, -1, -1);
            break;
        case 11114:
            countdown = nullptr;
            GameCanvas::endDialog();
            if (const std::shared_ptr<Char> c = paramAs<Char>(p)) sender().tradeAction(1, c->charId, -1, -1);
            break;
        // A focus is required even when the command brings its own character; without a usable
        // CharAction, the focus and its actionValue are sent instead.
        case 11115:
            if (!focus) break;
            TopNotice::showNotice();
            // An action-list command carries its own entry's value: the character's actionValue
            // holds only the list's last one.
            if (const auto* action = std::any_cast<CharAction>(&p); action && action->character) {
                sender().requestCommandNeg30(action->character->charId, action->value);
            } else {
                sender().requestCommandNeg30(focus->charId, static_cast<int16_t>(focus->actionValue));
            }
            break;
        // The same helper fills both slot sets: 11120 the screen skills, 11121 the key skills.
        case 11120:
            assignSkillSlot(screenSkills, p);
            break;
        case 11121:
            assignSkillSlot(keySkills, p);
            break;
        case 12000:
            sender().requestCommandNeg46(1, -1, "");
            break;
        // Both answers to showConfirm reach the server, yes as 1 and no as 2, with the same two
        // numbers from the pair. If the parameter is not a pair, the dialog and notice still close
        // but nothing is sent.
        case 12002:
        case 12003: {
            GameCanvas::endDialog();
            if (const std::shared_ptr<IntPair> pair = paramAs<IntPair>(p))
                sender().requestCommandNeg57(actionId == 12002 ? 1 : 2, -1, pair->first, pair->second);
            countdown = nullptr;
            break;
        }
        // Comes from the skill entries buildCharMenu adds. useSkill receives a null pointer if the
        // parameter is not an icon record.
        case 12004:
            useSkill(paramAs<IconRecord>(p), true);
            break;
        case 110382:
            sender().requestCommandNeg15();
            break;
        case 110383:
            sender().requestCommandNeg16();
            break;
        // The clan entry of the character menu; the focus may be gone by the time it is chosen,
        // and then nothing is sent.
        case 110391:
            if (focus) sender().requestCommandNeg57(0, focus->charId, -1, -1);
            break;
        case 888351:
            sender().requestCommandNeg108(5);
            GameCanvas::endDialog();
            break;
        default:
            break;
    }
}

// Handles an id set of its own, apart from perform. Action 84 closes the dialog after its request,
// while 120 leaves it open.
void WorldScreen::performActivePoint(int32_t actionId, const std::any& /*p*/) {
    if (actionId == 84) {
        sender().requestCommandNeg108(4);
        GameCanvas::endDialog();
    } else if (actionId == 120) {
        sender().requestCommandNeg26();
    }
}

// Fills the panel's character menu with the entries the hero may use on c. The attack repeat and
// the held keys are reset first, so that happens even when no menu is built.
void WorldScreen::buildCharMenu(const std::shared_ptr<Char>& c) {
    attackRepeat = 0;
    GameCanvas::clearKeyHold();
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (!c || !GameCanvas::panel) return;
    Vector<std::shared_ptr<Command>>& list = GameCanvas::panel->charMenuCommands;
    // A negative id on either side builds nothing, and a filled list is left alone so entries are
    // not added twice.
    if (c->charId < 0 || hero->charId < 0 || list.size() > 0) return;
    // The friend and trade entries carry the hero's focus rather than c. perform passes the focus
    // as c, so there both are the same character; another caller must keep them equal.
    const std::shared_ptr<Char> focus = hero->charFocus;
    const int32_t task = taskIdOf(*hero);
    if (task > 1) {
        list.addElement(std::make_shared<Command>(UiText::makeFriend, 11112, focus));
        list.addElement(std::make_shared<Command>(UiText::trade, 11113, focus));
    }
    const TextList& actions = UiText::playerActionList;
    // Offered when the hero belongs to a clan with a role of 1 or lower and the other character
    // has no clan, which clanId -1 marks.
    if (hero->clanId != -1 && hero->clanRole <= 1 && c->clanId == -1)
        list.addElement(std::make_shared<Command>(textAt(actions, 4), 110391));
    if (!isDownStatus(c->status) && task > 13) list.addElement(std::make_shared<Command>(textAt(actions, 0), 2003));
    // Unlike the entry above, status 5 does not rule this one out.
    if (hero->clanId == c->clanId && c->status != 14 && task > 13)
        list.addElement(std::make_shared<Command>(textAt(actions, 1), 2004));
    // The entries added so far stay; only the skills need a class.
    if (!hero->charClass) return;
    for (const std::shared_ptr<IconTemplate>& t : hero->charClass->skillTemplates) {
        if (!t) continue;
        const std::shared_ptr<IconRecord> skill = hero->findIconRecord(*t);
        // Only type 2 skills the hero has a record for, with at least one point, become entries.
        // Each carries its record, which perform hands to useSkill.
        if (skill && t->isType2() && skill->point > 0)
            list.addElement(std::make_shared<Command>(t->name, 12004, skill));
    }
}

// The captions start at index 1 of the text list. If the list is short, rows keep their actions
// but lose their captions.
void WorldScreen::showDeadMenu() {
    Vector<std::shared_ptr<Command>> commands;
    const TextList& texts = UiText::exhaustedList;
    commands.addElement(std::make_shared<Command>(textAt(texts, 1), 110381));
    commands.addElement(std::make_shared<Command>(textAt(texts, 2), 110382));
    commands.addElement(std::make_shared<Command>(textAt(texts, 3), 110383));
    if (GameCanvas::menu) GameCanvas::menu->startMenu(commands, 3);
}

void WorldScreen::openMainPanel() {
    if (!GameCanvas::panel) return;
    GameCanvas::panel->openMain();
    GameCanvas::panel->show();
}

// Every row gets the same id and NPC, so the position of a caption is its only meaning:
// performNpcChoice acts on the row number.
void WorldScreen::showItemMenu(const std::vector<std::string>& captions, const std::shared_ptr<Npc>& npc) {
    Vector<std::shared_ptr<Command>> commands;
    for (const std::string& caption : captions) commands.addElement(std::make_shared<Command>(caption, 11057, npc));
    if (GameCanvas::menu) GameCanvas::menu->startMenu(commands, 2);
}

void WorldScreen::askSpecialItem() {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // Avatar 0 is used when there is no icon table or the hero's race lies outside it.
    int32_t avatar = 0;
    if (infoBubbles && hero->race >= 0 && static_cast<size_t>(hero->race) < infoBubbles->iconTable.size())
        avatar = infoBubbles->iconTable[static_cast<size_t>(hero->race)][2];
    // Throws when template 5 is not loaded; the caller's handler logs it and the question is skipped.
    const std::shared_ptr<Npc> asker = std::make_shared<Npc>(5, 0, -100, 100, 5, avatar);
    // Without this the answer would go out as an ordinary NPC menu choice. With it,
    // performNpcChoice sends the item request for row 0 only, so the yes caption must stay first
    // below.
    asker->carriedItemTemplate = kSpecialItemTemplate;
    showItemMenu({"Có", "Không"}, asker);
    ChatPopup::createPageWithIcon(UiText::areSureWantTo2, kSpecialItemPopupLife, asker, kSpecialItemPopupId);
}
