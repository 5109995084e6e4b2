#include "world/objects/chars/Npc.h"

#include <stdexcept>

#include "device/GameMath.h"

std::vector<std::shared_ptr<NpcTemplate>> Npc::templates;

Npc::Npc(int32_t index, int32_t status, int32_t x, int32_t y, int32_t templateId, int32_t avatarIcon) {
    trackShadow = true;
    this->avatarIcon = avatarIcon;
    this->x = shadowX = x;
    this->y = shadowY = y;
    this->status = status;
    if (index != -1) {
        // the id comes from the server's map list
        if (templateId < 0 || static_cast<size_t>(templateId) >= templates.size()) {
            throw std::out_of_range("Npc: template id outside the table");
        }
        template_ = templates[static_cast<size_t>(templateId)];
        if (template_) template_->name = GameMath::identityText(template_->name);
    }
    if (templateId == 23 || templateId == 42) height = 45;
    if (templateId == 51) {
        iconIndex = status;
        trackShadow = false;
    }
}
