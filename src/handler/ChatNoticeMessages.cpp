// Texts for the player: chat over a head, the world chat log, server notices, the server's
// message dialog, the top banner, timed world icons, the zone list and the question boxes.
#include <cstdint>
#include <memory>
#include <string>

#include "device/ByteReader.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "ui/BubbleManager.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/TimedIcon.h"

namespace {

// The panel type whose list is laid out again when a chat line arrives.
constexpr int32_t kLogPanelType = 8;
// Both ready steps of the world must reach this value before the top notice appears.
constexpr int32_t kNoticeReady = 2;
constexpr int32_t kServerDialogState = 2;
constexpr int32_t kYesAction = 888397;   // closes the dialog like No; nothing goes out
constexpr int32_t kNoAction = 888396;

void notice(const std::string& text) {
    // The text is dropped while there is no bubble manager to show it.
    if (WorldScreen::infoBubbles) WorldScreen::infoBubbles->showChat(text, 0);
}

// 44: a speaker neither the hero nor on the map says nothing.
void chatMap(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t charId = r.readInt();
    const std::string text = r.readUTF();
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // The hero's own id is compared first; the map is searched only for somebody else.
    const std::shared_ptr<Char> speaker = charId == hero->charId ? hero : WorldScreen::findCharacter(charId);
    if (speaker) speaker->showChat(text);
}

// 92: an empty name is a server notice; a named line brings its speaker's looks, the bag
// before the legs.
void chatWorld(NetMessage& message) {
    ByteReader& r = message.reader();
    // A dialog is closed only when the world is the current screen. On another screen it stays
    // open, while the chat line is still handled.
    if (WorldScreen::instance && GameCanvas::currentScreen == std::static_pointer_cast<GameScreen>(WorldScreen::instance))
        GameCanvas::endDialog();
    const std::string name = r.readUTF();
    const std::string text = r.readUTF();
    std::shared_ptr<Char> speaker;
    bool isPrivate = false;
    if (!name.empty()) {
        // This character only carries the id, name and looks for the chat entry. It is not put on
        // the map, and a speaker who is there is not changed.
        speaker = std::make_shared<Char>();
        speaker->charId = r.readInt();
        speaker->head = r.readShort();
        speaker->body = r.readShort();
        speaker->bag = r.readShort();
        speaker->leg = r.readShort();
        // The flag is inverted: 0 marks a private line, any other value a public one.
        isPrivate = r.readByte() == 0;
        speaker->name = name;
    }
    TopNotice::clearNotice();
    if (!speaker) {
        notice(text);
        return;
    }
    // The line is added before the panel is laid out below, so an open log already includes it.
    if (WorldScreen::chatBubbles) WorldScreen::chatBubbles->addCharChat(text, speaker, isPrivate);
    const std::shared_ptr<GamePanel>& panel = GameCanvas::panel;
    // A closed panel, or one showing another type, is left alone.
    if (panel && panel->isShown && panel->type == kLogPanelType) panel->layoutLogList();
}

// -25 and 94
void serverNotice(NetMessage& message) { notice(message.reader().readUTF()); }

// -26: from the login screen the player goes back to the server list.
void serverDialog(NetMessage& message) {
    ServerListScreen::connectionState = kServerDialogState;
    // The text is read before the flags below are reset; a message without one fails here and
    // leaves them set.
    GameCanvas::showMessageDialog(message.reader().readUTF());
    TopNotice::clearNotice();
    // Neither a login nor a map load is awaited any longer once the server has answered with a
    // dialog.
    LoginScreen::isLoggingIn = false;
    Char::loadingMap = false;
    // The switch needs three things: a login screen, that screen being the current one, and a
    // server list to go to. Elsewhere the player just sees the dialog.
    if (GameCanvas::loginScreen && GameCanvas::currentScreen == std::static_pointer_cast<GameScreen>(GameCanvas::loginScreen) &&
        GameCanvas::serverListScreen)
        GameCanvas::serverListScreen->switchToMe();
}

// 39
void showNotice(NetMessage&) {
    const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
    world->readyStepB = kNoticeReady;
    // This command completes only step B. With step A at 1 nothing is shown yet and the 2 in step
    // B stays as a mark; with step A at 2 or more the notice appears at once.
    if (world->readyStepA >= kNoticeReady) TopNotice::showNotice();
}

// 65: seconds 0 removes a known icon; a new one is added whatever its seconds.
void worldIcon(NetMessage& message) {
    ByteReader& r = message.reader();
    const int8_t id = r.readByte();
    const std::string text = r.readUTF();
    const int16_t seconds = r.readShort();
    // The id decides between adding, removing and renewing, so the text may change freely for the
    // same icon.
    const std::shared_ptr<TimedIcon> held = TimedIcon::findWorldIcon(id);
    if (!held) {
        auto icon = std::make_shared<TimedIcon>();
        icon->setIcon(id, text, seconds);
        WorldScreen::timedIcons.addElement(std::move(icon));
    } else if (seconds == 0) {
        WorldScreen::timedIcons.removeElement(held);
    } else {
        // A known icon is renewed in place and keeps its position in the list.
        held->setIcon(id, text, seconds);
    }
}

// 29
void openUiZone(NetMessage& message) { WorldScreen::openUiZone(message); }

// -59: the value is not used.
void invite(NetMessage& message) {
    ByteReader& r = message.reader();
    const int8_t kind = r.readByte();
    const int32_t charId = r.readInt();
    const int32_t value = r.readInt();
    const std::string text = r.readUTF();
    // The payload starts with the kind, but the dialog takes it last. Reading into named values
    // first keeps the two orders apart.
    WorldScreen::getInstance()->showInviteDialog(charId, value, text, kind);
}

// -57
void confirm(NetMessage& message) {
    // The text comes before the two ints in this payload, unlike the invitation above, where it is
    // last.
    ByteReader& r = message.reader();
    const std::string text = r.readUTF();
    const int32_t first = r.readInt();
    const int32_t second = r.readInt();
    WorldScreen::getInstance()->showConfirm(text, first, second);
}

// -98
void yesNo(NetMessage& message) {
    ByteReader& r = message.reader();
    const int8_t kind = r.readByte();
    // An open menu is closed for every kind, even one that brings no question.
    if (GameCanvas::menu) GameCanvas::menu->showing = false;
    // Only kind 0 is followed by a question and a parameter.
    if (kind != 0) return;
    const std::string question = r.readUTF();
    const std::string parameter = r.readUTF();
    // The parameter travels with the Yes command alone; No gets an empty value.
    GameCanvas::showYesNoDialog(question,
                                std::make_shared<Command>(UiText::yes, GameCanvas::instance, kYesAction, parameter),
                                std::make_shared<Command>(UiText::no, GameCanvas::instance, kNoAction, std::any()));
}

// Commands -25 and 94 share one function, so a change to serverNotice affects both.
const MessageHandlerTable::Rows rows{
    {44, &chatMap},     {92, &chatWorld}, {-25, &serverNotice}, {94, &serverNotice}, {-26, &serverDialog},
    {39, &showNotice},  {65, &worldIcon}, {29, &openUiZone},    {-59, &invite},      {-57, &confirm},
    {-98, &yesNo}};

}  // namespace
