#pragma once
// A non-player character; will hold its template's looks, task indicator, plot icons and labels.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "world/objects/chars/Char.h"

class NpcTemplate;

class Npc : public Char {
public:
    static std::vector<std::shared_ptr<NpcTemplate>> templates;   // by template id

    // index -1 builds a chat-popup speaker without a template; any other index takes the
    // template of templateId, which must be inside the table (throws otherwise).
    Npc(int32_t index, int32_t status, int32_t x, int32_t y, int32_t templateId, int32_t avatarIcon);

    std::shared_ptr<NpcTemplate> template_;   // none for a chat-popup speaker
    int32_t iconIndex = 0;

    // NpcTemplate::id of the NPC's template, -1 without one. A hook until the template record
    // lands; then the readers use template_->id and this goes. Empty hook: -1.
    static std::function<int32_t(const Npc&)> templateIdHook;
    static int32_t templateIdOf(const Npc& npc) { return templateIdHook ? templateIdHook(npc) : -1; }
};
