#pragma once
// A non-player character: looks from its template, a task indicator, plot icons and labels.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "world/objects/NpcTemplate.h"
#include "world/objects/chars/Char.h"

class Npc : public Char {
public:
    static std::vector<std::shared_ptr<NpcTemplate>> templates;   // by template id
    static bool harvestEvent;     // the plant-plot event is running
    static int32_t harvestTicks;  // painted frames of the event so far
    static constexpr std::array<int32_t, 6> headMasters{9, 9, 10, 10, 11, 11};   // by class id 1..6

    // index -1 builds a chat-popup speaker without a template; any other index takes the
    // template of templateId, which must be inside the table (throws otherwise), and passes
    // its name through GameMath::identityText.
    Npc(int32_t index, int32_t status, int32_t x, int32_t y, int32_t templateId, int32_t avatarIcon);

    std::shared_ptr<NpcTemplate> template_;   // none for a chat-popup speaker
    int32_t iconIndex = 0;
    std::optional<std::vector<int32_t>> icons;   // plot icons; none until the server sends them
    int32_t counter = 0;
    int64_t counterLastMillis = 0;
    int32_t overheadY = 0;
    int32_t carriedItemTemplate = -1;   // a question's stand-in carries the item template it asks about
    bool noTalk = false;     // the hero may not talk to it

    // Template id, or -1 without a template.
    int32_t templateId() const { return template_ ? template_->id : -1; }

    // A hidden NPC cannot be tapped.
    bool isDead() override { return status == STATUS_HIDDEN; }
    void update() override;
    void paint(GraphicsContext& g) override;
    // The name label, painted after the map items.
    virtual void paintNpc(GraphicsContext& g);
    void setTimedState(int32_t iconIndex, int32_t seconds);
    // The server hides or shows the NPC: hidden is status 15, which paint and focus skip;
    // showing it again brings back the status it had.
    void setShown(bool shown);
    // Clears every indicator so the next update chooses it again.
    static void resetAllNpcs();

private:
    int32_t shownStatus = STATUS_STAND;   // the status to go back to when shown again
    bool hiddenFromPaint() const;
    bool focused() const;
    void chooseIndicator();
    void paintArrow(GraphicsContext& g, int32_t ax, int32_t ay);
    void paintParts(GraphicsContext& g);
    void paintPlot(GraphicsContext& g);
    void harvestStep();
    void paintIndicator(GraphicsContext& g);
    // Height of the current plot icon's image; 0 while not loaded or without icons.
    int32_t plotIconHeight() const;
};
