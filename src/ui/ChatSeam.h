#pragma once
// Stand-ins for what the chat popup reaches of classes not built yet: the character class's
// class-wide flags (Char::isBusy, Char::talkingPopup), a speaker's face (Char::avatarId) and the
// world screen's loading state (both flags of WorldScreen::setLoadingState). When those classes
// carry them, these go and the popup uses the classes.
// Empty hooks mean: no face (icon 0), not loading.
#include <cstdint>
#include <functional>
#include <memory>

class Char;
class ChatPopup;

struct ChatSeam {
    static bool isBusy;                                // Char::isBusy: the player is held
    static std::shared_ptr<ChatPopup> talkingPopup;    // Char::talkingPopup

    static std::function<int32_t(const Char&)> avatarId;   // small-icon id of the face
    static std::function<bool()> worldLoading;

    static int32_t avatarIdOf(const Char& c) { return avatarId ? avatarId(c) : 0; }
    static bool isWorldLoading() { return worldLoading && worldLoading(); }
};
