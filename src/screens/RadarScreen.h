#pragma once
// The collection-book screen. Minimal until it is built: the card lists and counters the
// server's messages keep and change, and its opening; being shown only reports itself
// (HandlerSeam) instead of making a screen current that paints nothing yet.
#include <cstdint>
#include <memory>

#include "device/Vector.h"
#include "ui/GameScreen.h"

class MemberEntry;

class RadarScreen : public GameScreen {
public:
    using Cards = Vector<std::shared_ptr<MemberEntry>>;

    static std::shared_ptr<RadarScreen> instance;   // none until first use
    static std::shared_ptr<RadarScreen> getInstance();

    static Cards allEntries;        // every card, in received order
    static Cards equippedEntries;   // the cards of allEntries in use, same objects, same order
    static int32_t collectedCount, totalCount;

    // Takes a new card list and its counts, and rebuilds the in-use list.
    void open(const Cards& entries, int32_t collected, int32_t total);
    static void setCounters(int32_t collected, int32_t total);
    // equippedEntries becomes the cards of allEntries whose isUsed is 1.
    static void filterOwned();

    void switchToMe() override;
};
