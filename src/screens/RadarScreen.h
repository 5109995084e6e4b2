#pragma once
// The collection book over the running world: the cards five to a page on an arc, the selected
// card's figure, title, number, progress gauge and rarity, its description opening out beside
// the panel, the collection bar above it, and three buttons: all or equipped cards, equip the
// selected card (a request; the server answers with its flag), and close.
#include <array>
#include <cstdint>
#include <memory>

#include "device/Vector.h"
#include "ui/GameScreen.h"

class FrameStrip;
class GraphicsContext;
class Image;
class MemberEntry;

class RadarScreen : public GameScreen {
public:
    using Cards = Vector<std::shared_ptr<MemberEntry>>;
    static constexpr int32_t kSlots = 5;
    static constexpr int32_t kRarities = 7;
    static constexpr int32_t kInfoOpenHeight = 80;
    static constexpr int32_t kScrollStep = 12;

    static std::shared_ptr<RadarScreen> instance;   // none until first use
    static std::shared_ptr<RadarScreen> getInstance();

    static bool showAll;   // false: only the equipped cards
    static std::shared_ptr<FrameStrip> cardFrames;       // 0..6 frames by rarity, 7 selection, 8 equipped
    static std::shared_ptr<FrameStrip> emptySlotFrames;  // 0 empty slot, 1 selected
    static std::shared_ptr<FrameStrip> sparkleFrames;    // what a complete card sparkles with
    static std::shared_ptr<Image> imgPanel, imgInfoPanel, imgArrowLeft, imgArrowRight, imgSelectGlow, imgLocked,
        imgEquipButton, imgEquipMark, imgCloseButton, imgFilterButton, imgGaugeFrame, imgGaugeFill, imgCollectBar,
        imgCollectFill;
    static std::array<std::shared_ptr<Image>, kRarities> rarityImages;
    static int32_t panelX, panelY, panelWidth, panelHeight;
    static int32_t modelX, modelY;
    static int32_t infoX, infoY, infoWidth;
    static int32_t infoScroll;   // 0 .. the selected card's largest description offset
    static int32_t infoHeight;   // opens out by 4 a tick up to 80
    static int32_t buttonY;
    static std::array<int32_t, 3> buttonX;         // filter, equip, close
    static std::array<int32_t, 3> buttonPressed;   // 1 while held: drawn a pixel lower
    static std::array<std::array<int32_t, 2>, 3> arrowPos;   // 0 left arrow, 2 right arrow
    static std::array<std::array<int32_t, 2>, kSlots> slotPos;
    static std::array<int32_t, kSlots> pageIds;    // card ids of the page, -1 an empty slot
    static Cards allEntries;        // every card, in received order
    static Cards equippedEntries;   // the cards of allEntries in use, same objects, same order
    static int32_t collectedCount, totalCount;

    int32_t bob = 0;                        // 0 to -3, the selected card's bob
    std::array<int32_t, 2> arrowPressed{};  // left, right
    int32_t page = 1;                       // from 1
    int32_t pageCount = 2;
    int32_t selectedSlot = 0;
    std::shared_ptr<MemberEntry> selectedEntry;   // refreshed every tick
    int32_t dragLastY = 0;                  // 0: no drag over the description
    int32_t collectBarWidth = 0;
    int32_t gaugeBottom = 0;
    int32_t gaugeHeight = 0;

    RadarScreen();

    // Takes a new card list and its counts: page 1 of all cards, the middle slot selected.
    void open(const Cards& entries, int32_t collected, int32_t total);
    static void setCounters(int32_t collected, int32_t total);
    // equippedEntries becomes the cards of allEntries whose isUsed is 1.
    static void filterOwned();
    void fillPage();
    void toggleFilter();
    void turnPage(bool forward);
    void moveSelection(bool left);
    void scrollInfo(int32_t steps);
    // 0 filter, 1 equip the selected card, 2 close.
    void doAction(int32_t action);

    void updateKey() override;
    void paint(GraphicsContext& g) override;
    void update() override;
    void switchToMe() override;
    void updatePointer();

    // The list the pages show.
    static const Cards& shownList();
    // The card of slot k, none for an empty slot.
    std::shared_ptr<MemberEntry> cardAt(int32_t slot) const;

private:
    static int32_t pagesOf(int32_t size);
    void clampScroll();
    void paintScreen(GraphicsContext& g);
    void paintDetail(GraphicsContext& g, MemberEntry& card);
    void paintSlots(GraphicsContext& g);

    std::array<bool, kSlots> slotFilled_{};   // pageIds alone cannot tell a card of id -1 from a gap
};
