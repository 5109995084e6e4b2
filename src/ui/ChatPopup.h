#pragma once
// Speech popups: the notice popup and the NPC speech popup the canvas ticks and paints.
// Minimal until the chat popup is built.
#include <memory>

#include "world/objects/EffectObject.h"

class ChatPopup : public EffectObject {
public:
    static std::shared_ptr<ChatPopup> notice;    // the notice popup, or none
    static std::shared_ptr<ChatPopup> current;   // the NPC speech popup, or none

    void update() override {}
    virtual void updateKey() {}
    void paint(GraphicsContext& /*g*/) override {}
};
