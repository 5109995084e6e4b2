#pragma once
// A non-player character; will hold its template's looks, task indicator, plot icons and labels.
#include <cstdint>
#include <memory>
#include <vector>

#include "world/objects/NpcTemplate.h"
#include "world/objects/chars/Char.h"

class Npc : public Char {
public:
    static std::vector<std::shared_ptr<NpcTemplate>> templates;   // by template id

    // index -1 builds a chat-popup speaker without a template; any other index takes the
    // template of templateId, which must be inside the table (throws otherwise), and passes
    // its name through GameMath::identityText.
    Npc(int32_t index, int32_t status, int32_t x, int32_t y, int32_t templateId, int32_t avatarIcon);

    std::shared_ptr<NpcTemplate> template_;   // none for a chat-popup speaker
    int32_t iconIndex = 0;
    bool isHidden = false;   // the server hides the NPC
};
