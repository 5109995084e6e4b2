/*
 * Holds the state shared by all characters and the basics of a single one: its starting values,
 * the creation of the own hero and its speech bubble. The hero is an ordinary Char marked by isMe,
 * so code that needs it goes through getMyChar.
 */
#include "world/objects/chars/Char.h"

#include "ui/ChatBubble.h"
#include "ui/ChatPopup.h"

std::shared_ptr<Char> Char::myChar;
std::shared_ptr<Char> Char::staticChar;
std::shared_ptr<ChatPopup> Char::npcSpeech;
bool Char::exitRequested = false;
bool Char::inputLocked = false;
bool Char::loadingMap = false;
bool Char::keepFocusOnScreen = false;
bool Char::isBusy = false;
// Only 542 is matched by isSpecialHead; 543 is not the first entry of its row.
std::vector<std::vector<int32_t>> Char::specialHeads{{542, 543}};
Vector<std::shared_ptr<TimedIcon>> Char::timedIcons;
bool Char::worldHidden = false;

namespace {

// -1 x edge, then (0, 0, 1, 1) six times and 0, 0, then -1 x edge.
std::vector<int32_t> faceSequence(size_t edge) {
    std::vector<int32_t> s;
    // The middle part has 6 * 4 + 2 = 26 entries, so edge 4 gives 34 and edge 2 gives 30.
    s.reserve(2 * edge + 26);
    s.insert(s.end(), edge, -1);
    for (int i = 0; i < 6; ++i) s.insert(s.end(), {0, 0, 1, 1});
    s.insert(s.end(), {0, 0});
    s.insert(s.end(), edge, -1);
    return s;
}

// Made once: every character (a map brings hundreds) starts with a copy.
const std::vector<int32_t>& faceSequenceOf(size_t edge) {
    static const std::vector<int32_t> longer = faceSequence(4), shorter = faceSequence(2);
    // An edge other than 4 gets the sequence made for 2.
    return edge == 4 ? longer : shorter;
}

}  // namespace

Char::Char()
    : bobTableA(faceSequenceOf(4)),
      bobTableB{-1, -1, -1, -1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, -1, -1, -1, -1},
      bobTable(faceSequenceOf(2)) {
    status = STATUS_WAIT;
}

std::shared_ptr<Char> Char::getMyChar() {
    // Creation happens again after myChar has been reset, so a pointer kept from before may be to
    // an older hero.
    if (!myChar) {
        myChar = std::make_shared<Char>();
        myChar->isMe = true;
        myChar->cameraFollows = true;
    }
    return myChar;
}

bool Char::isSpecialHead(int32_t head) {
    for (const std::vector<int32_t>& row : specialHeads) {
        if (!row.empty() && row.front() == head) return true;
    }
    return false;
}

void Char::showChat(const std::string& text) {
    if (!chatBubble) chatBubble = std::make_shared<ChatBubble>();
    chatBubble->showChat(text, ChatBubble::TYPE_TEXT, nullptr, false);
}
