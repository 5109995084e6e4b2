#pragma once
// Small reads and walks the world screen's source files share.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "device/Vector.h"
#include "ui/ChatInput.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/chars/Char.h"

namespace worldscreen {

inline int32_t templateIdOf(const std::shared_ptr<IconRecord>& k) {
    return k && k->template_ ? k->template_->id : -1;
}
inline int32_t kindOf(const std::shared_ptr<IconRecord>& k) { return k && k->template_ ? k->template_->type : -1; }

// The hero's skill animation has frames still to play.
inline bool attackInProgress(const Char& hero) {
    const auto* frames = hero.getSkillFrames();
    return frames && hero.skillFrame >= 0 && static_cast<size_t>(hero.skillFrame) < frames->size();
}

// How far apart two coordinates lie; 64 bits, as positions may come from the server at any size.
inline int64_t gapOf(int64_t a, int64_t b) { return std::llabs(a - b); }

// The statuses of a character that is down.
inline bool isDownStatus(int32_t status) { return status == 14 || status == 5; }

inline bool menuShowing() { return GameCanvas::menu && GameCanvas::menu->showing; }
inline bool chatInputShowing() {
    const std::shared_ptr<ChatInput> chat = ChatInput::instance;
    return chat && chat->isShown;
}

// Each live element in list order; the size is read again before each one, since a step may
// change the list.
template <typename T, typename F>
void forEachLive(const Vector<std::shared_ptr<T>>& list, F&& f) {
    for (int32_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<T> e = list.elementAt(i);
        if (e) f(*e);
    }
}

}  // namespace worldscreen
