/*
 * Unpacks the -28 message: its first byte picks a row of NotMapTable, and the handler found there
 * reads the rest from the same reader. dispatchRows leads -28 through onNotMap to messageNotMap,
 * and rows supplies six of the sub-commands. The handlers keep no state of their own; they change
 * the hero, the canvas dialogs and the world screen.
 */
#include "handler/NotMapMessages.h"

#include <any>
#include <memory>
#include <string>

#include "handler/GameMessageHandler.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "screens/TwoFieldInputScreen.h"
#include "ui/BubbleManager.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace {

constexpr int32_t kChangeNameAction = 88829;

void showInfo(const std::string& text) {
    // updatePkPoint has already stored its points when this throws, so a missing bubble manager
    // loses only the text.
    if (!WorldScreen::infoBubbles) throw std::runtime_error("no information bubbles");
    WorldScreen::infoBubbles->showChat(text, 0);
}

void openTwoFieldScreen(NetMessage&) { TwoFieldInputScreen::getInstance()->switchToMe(); }

void clearTask(NetMessage&) { Char::getMyChar()->clearTask(); }

void changeName(NetMessage& m) {
    // Both steps come before the read, so a payload cut short still ends the loading state and the
    // dialog.
    GameCanvas::isMapLoading = false;
    GameCanvas::endDialog();
    const int32_t value = m.reader().readInt();
    // The any holds an int32_t, and a cast that reads it back must name exactly that type.
    auto command = std::make_shared<Command>(UiText::ok, GameCanvas::instance, kChangeNameAction, std::any(value));
    if (!GameCanvas::inputDialog) throw std::runtime_error("no input dialog");
    GameCanvas::inputDialog->setNotice(UiText::characterNeedToChange, command, TextField::INPUT_ANY);
}

void updatePkPoint(NetMessage& m) {
    const int8_t points = m.reader().readByte();
    Char::getMyChar()->pkFlag = points;
    showInfo(UiText::pkPointIs + " " + std::to_string(points));
}

void showServerText(NetMessage& m) {
    GameCanvas::endDialog();
    WorldScreen::getInstance()->resetWorldState();
    showInfo(m.reader().readUTF());
}

void meActive(NetMessage& m) { WorldScreen::meActive = m.reader().readByte(); }

void onNotMap(NetMessage& m) { GameMessageHandler::messageNotMap(m); }

const NotMapTable::Rows rows{{16, &openTwoFieldScreen}, {17, &clearTask},  {18, &changeName},
                             {20, &updatePkPoint},      {35, &showServerText}, {36, &meActive}};
const MessageHandlerTable::Rows dispatchRows{{-28, &onNotMap}};

}  // namespace

void GameMessageHandler::messageNotMap(NetMessage& message) {
    // A -28 message ends at its first failure, silently; what it stored stays.
    try {
        const int8_t subCommand = message.reader().readByte();
        // A sub-command without a row gives a null handler and is ignored.
        if (NotMapTable::Handler handler = NotMapTable::find(subCommand)) handler(message);
    } catch (...) {
    }
}
