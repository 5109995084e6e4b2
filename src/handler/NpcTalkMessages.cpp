// NPC talk: speech pages, questions with answers, server-named menus, the large message with
// its link, the one-line input, the hero's task and its progress, and the seed plant's state.
#include <any>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/ByteReader.h"
#include "device/SysUtil.h"
#include "handler/CountedRead.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/TextField.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/chars/SeedPlantNpc.h"

namespace {

using Commands = Vector<std::shared_ptr<Command>>;

constexpr int32_t kMenuMode = 3;
constexpr int32_t kGuideTemplate = 5;
constexpr int32_t kAskX = -100, kAskY = 100;
constexpr int32_t kMenuOneAction = 88817;
constexpr int32_t kInputAction = 88818;
constexpr int32_t kValueAction = 88819;
constexpr int32_t kTemplateEntryAction = 88820;
constexpr int32_t kCaptionAction = 88822;
constexpr int32_t kTreeMenuAction = 888392;
constexpr int32_t kShortestStep = 7;   // two empty texts, the NPC byte and the map short

std::shared_ptr<Command> canvasCommand(const std::string& caption, int32_t action, std::any param = {}) {
    return std::make_shared<Command>(caption, GameCanvas::instance, action, std::move(param));
}

void openMenu(const Commands& commands) {
    if (GameCanvas::menu) GameCanvas::menu->startMenu(commands, kMenuMode);
}

// The face of the hero's race in the guide bubble's icon table; 0 without one.
int32_t raceAvatar() {
    const std::shared_ptr<BubbleManager>& bubbles = WorldScreen::infoBubbles;
    const int32_t race = Char::getMyChar()->race;
    if (!bubbles || race < 0 || static_cast<size_t>(race) >= bubbles->iconTable.size()) return 0;
    return bubbles->iconTable[static_cast<size_t>(race)][2];
}

// An NPC the server speaks for that is not on the map. A template outside the table throws.
std::shared_ptr<Npc> detachedNpc(int32_t templateId, int32_t x, int32_t y) {
    return std::make_shared<Npc>(templateId, 0, x, y, templateId, raceAvatar());
}

// Captions until the payload ends; one cut short ends the list.
std::vector<std::string> trailingCaptions(ByteReader& r) {
    std::vector<std::string> captions;
    while (r.available() >= 1) {
        try {
            captions.push_back(r.readUTF());
        } catch (const std::exception&) {
            break;
        }
    }
    return captions;
}

void closePanel() {
    if (GameCanvas::panel) GameCanvas::panel->onClose();
}

// 38: the portrait id follows only for an NPC not on the map.
void openUiSay(NetMessage& message) {
    ByteReader& r = message.reader();
    TopNotice::clearNotice();
    const int16_t templateId = r.readShort();
    const std::string text = r.readUTF();
    std::shared_ptr<Npc> npc = WorldScreen::findItemByTemplate(templateId);
    if (!npc) {
        npc = detachedNpc(templateId, 0, 0);
        if (templateId == kGuideTemplate) npc->charId = kGuideTemplate;
        npc->avatarIcon = r.readShort();
    }
    ChatPopup::showNpcSay(text, ChatPopup::kSpeechLife, npc);
    closePanel();
}

// 32: only the focused NPC of the template answers on the map.
void npcAsk(NetMessage& message) {
    ByteReader& r = message.reader();
    const int16_t templateId = r.readShort();
    const std::shared_ptr<Npc>& focus = Char::getMyChar()->npcFocus;
    std::shared_ptr<Npc> npc;
    for (int32_t i = 0; i < WorldScreen::npcList.size() && !npc; ++i) {
        const std::shared_ptr<Npc> n = WorldScreen::npcList.elementAt(i);
        if (n && n == focus && n->templateId() == templateId) npc = n;
    }
    const bool detached = !npc;
    if (detached) npc = detachedNpc(templateId, kAskX, kAskY);
    const std::string text = r.readUTF();
    std::vector<std::string> options(static_cast<size_t>(counted::checkedCount(r, r.readByte(), 2, "answer")));
    for (std::string& option : options) option = r.readUTF();
    if (detached) npc->avatarIcon = r.readShort();
    WorldScreen::getInstance()->showItemMenu(options, npc);
    ChatPopup::createPage(text, ChatPopup::kSpeechLife, npc);
}

// 33: the server's captions, then the focused NPC's own menu; nothing without a focus.
void openUiMenu(NetMessage& message) {
    ByteReader& r = message.reader();
    TopNotice::clearNotice();
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
    Commands commands;
    for (const std::string& caption : trailingCaptions(r)) commands.addElement(canvasCommand(caption, kCaptionAction));
    const std::shared_ptr<Npc>& focus = Char::getMyChar()->npcFocus;
    if (!focus) return;
    if (focus->template_) {
        for (const std::vector<std::string>& entry : focus->template_->menu) {
            if (entry.empty()) continue;
            commands.addElement(canvasCommand(entry.front(), kTemplateEntryAction, entry));
        }
    }
    openMenu(commands);
}

// 27: the title is not shown.
void menuValues(NetMessage& message) {
    ByteReader& r = message.reader();
    Commands commands;
    r.readUTF();
    const int32_t count = r.readByte();
    for (int32_t i = 0; i < count; ++i) {
        const std::string caption = r.readUTF();
        commands.addElement(canvasCommand(caption, kValueAction, r.readShort()));
    }
    if (GameCanvas::menu) GameCanvas::menu->startMenuFlagged(commands, kMenuMode);
}

// 57
void menuOne(NetMessage& message) {
    Commands commands;
    commands.addElement(canvasCommand(message.reader().readUTF(), kMenuOneAction));
    openMenu(commands);
}

// -70: the link button hands its text to the popup's link action, which opens web addresses only.
void bigMessage(NetMessage& message) {
    ByteReader& r = message.reader();
    GameCanvas::endDialog();
    const int16_t portrait = r.readShort();
    const std::string text = r.readUTF();
    auto npc = std::make_shared<Npc>(-1, 0, 0, 0, 0, 0);
    npc->avatarIcon = portrait;
    ChatPopup::showNotice(text, ChatPopup::kSpeechLife, npc);
    const std::shared_ptr<ChatPopup> popup = ChatPopup::notice;
    const int32_t buttonY = GameCanvas::height - 35;
    const int8_t kind = r.readByte();
    if (!popup) return;
    if (kind == 0) {
        popup->leftCommand = std::make_shared<Command>(UiText::close, ChatPopup::actions(),
                                                       ChatPopup::kCloseNoticeAction, std::any(),
                                                       GameCanvas::width / 2 - 35, buttonY);
    } else if (kind == 1) {
        const std::string link = r.readUTF();
        const std::string caption = r.readUTF();
        popup->leftCommand = std::make_shared<Command>(caption, ChatPopup::actions(), ChatPopup::kLinkAction,
                                                       std::any(link), GameCanvas::width / 2 - 75, buttonY);
        popup->rightCommand = std::make_shared<Command>(UiText::close, ChatPopup::actions(),
                                                        ChatPopup::kCloseNoticeAction, std::any(),
                                                        GameCanvas::width / 2 + 11, buttonY);
    }
}

// 88
void inputText(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::string title = r.readUTF();
    const int16_t value = r.readShort();
    if (!GameCanvas::inputDialog) throw std::logic_error("no input dialog");
    GameCanvas::inputDialog->setNotice(title, canvasCommand(UiText::accept, kInputAction, value), TextField::INPUT_ANY);
}

// 40: the tables of the steps are replaced together with the task, so a list cut short leaves
// the old task with its own tables. The progress and the targets may be left out.
void taskGet(NetMessage& message) {
    ByteReader& r = message.reader();
    const int16_t id = r.readShort();
    const int8_t step = r.readByte();
    const std::string name = r.readUTF();
    const std::string detail = r.readUTF();
    const size_t n = static_cast<size_t>(counted::checkedCount(r, r.readByte(), kShortestStep, "task step"));
    std::vector<std::string> titles(n), contents(n);
    std::vector<int32_t> npcs(n), maps(n);
    std::vector<int16_t> targets(n, -1);
    for (size_t i = 0; i < n; ++i) {
        std::string title = r.readUTF();
        npcs[i] = r.readByte();
        maps[i] = r.readShort();
        std::string content = r.readUTF();
        if (title.empty()) continue;
        titles[i] = std::move(title);
        contents[i] = std::move(content);
    }
    int16_t progress = -1;
    if (r.available() >= 2) {
        progress = r.readShort();
        for (size_t i = 0; i < n && r.available() >= 2; ++i) targets[i] = r.readShort();
    }
    const std::shared_ptr<Char> hero = Char::getMyChar();
    WorldScreen::npcTaskTable = std::move(npcs);
    WorldScreen::taskValueTable = std::move(maps);
    hero->task = std::make_shared<TaskInfo>(id, step, name, detail, std::move(titles), std::move(targets), progress,
                                            std::move(contents));
    if (hero->npcFocus) Npc::resetAllNpcs();
    Char::onTaskStep(false);
}

// 41: without a task nothing changes.
void taskNext(NetMessage&) {
    const std::shared_ptr<TaskInfo> task = Char::getMyChar()->task;
    if (!task) return;
    ++task->stepIndex;
    task->count = 0;
    Npc::resetAllNpcs();
    Char::onTaskStep(true);
}

// 43: without a task nothing changes.
void taskCount(NetMessage& message) {
    const int16_t count = message.reader().readShort();
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (!hero->task) return;
    hero->task->count = count;
    if (hero->npcFocus) Npc::resetAllNpcs();
}

// -34 state: the spots are taken whole or not at all, so both spot lists stay of one length.
void treeState(ByteReader& r, SeedPlantNpc& tree) {
    tree.iconId = r.readShort();
    tree.name = r.readUTF();
    tree.valueA = r.readShort();
    tree.valueB = r.readShort();
    tree.level = r.readByte();
    tree.count = r.readShort();
    tree.maximum = r.readShort();
    tree.extraText = r.readUTF();
    tree.secondsReceived = tree.secondsLeft = r.readInt();
    const size_t spots = static_cast<size_t>(counted::checkedCount(r, r.readByte(), 2, "pea spot"));
    std::vector<int32_t> xs(spots), ys(spots);
    for (size_t i = 0; i < spots; ++i) {
        xs[i] = r.readByte();
        ys[i] = r.readByte();
    }
    tree.peaX = std::move(xs);
    tree.peaY = std::move(ys);
    tree.upgrading = r.readBoolean();
    tree.lastSecondTime = tree.now = SysUtil::currentTimeMillis();
    tree.refreshText = true;
}

void treeHarvest(ByteReader& r, SeedPlantNpc& tree) {
    tree.countAfterHarvest = r.readShort();
    tree.secondsLeft = r.readInt();
    tree.lastSecondTime = tree.now = SysUtil::currentTimeMillis();
    tree.refreshText = true;
    tree.harvesting = true;
}

// -34: the state and the harvest are ignored on a map without the tree.
void magicTree(NetMessage& message) {
    ByteReader& r = message.reader();
    const int8_t kind = r.readByte();
    if (kind == 1) {
        Commands commands;
        for (const std::string& caption : trailingCaptions(r)) commands.addElement(canvasCommand(caption, kTreeMenuAction));
        openMenu(commands);
        return;
    }
    const std::shared_ptr<SeedPlantNpc> tree = WorldScreen::getInstance()->seedPlant;
    if (!tree) return;
    if (kind == 0) treeState(r, *tree);
    if (kind == 2) treeHarvest(r, *tree);
}

const MessageHandlerTable::Rows rows{
    {38, &openUiSay},   {32, &npcAsk},    {33, &openUiMenu}, {27, &menuValues}, {57, &menuOne},    {-70, &bigMessage},
    {88, &inputText},   {40, &taskGet},   {41, &taskNext},   {43, &taskCount},  {-34, &magicTree}};

}  // namespace
