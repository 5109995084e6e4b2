#include "screens/RadarScreen.h"

#include "handler/HandlerSeam.h"
#include "world/objects/items/MemberEntry.h"

std::shared_ptr<RadarScreen> RadarScreen::instance;
RadarScreen::Cards RadarScreen::allEntries;
RadarScreen::Cards RadarScreen::equippedEntries;
int32_t RadarScreen::collectedCount = 0;
int32_t RadarScreen::totalCount = 0;

std::shared_ptr<RadarScreen> RadarScreen::getInstance() {
    if (!instance) instance = std::make_shared<RadarScreen>();
    return instance;
}

void RadarScreen::open(const Cards& entries, int32_t collected, int32_t total) {
    allEntries = entries;
    collectedCount = collected;
    totalCount = total;
    filterOwned();
    HandlerSeam::note("RadarScreen.open", {collected, total});
}

void RadarScreen::setCounters(int32_t collected, int32_t total) {
    collectedCount = collected;
    totalCount = total;
}

void RadarScreen::filterOwned() {
    Cards owned;
    for (const std::shared_ptr<MemberEntry>& card : allEntries) {
        if (card && card->isUsed == 1) owned.addElement(card);
    }
    equippedEntries = owned;
}

void RadarScreen::switchToMe() { HandlerSeam::note("RadarScreen.switchToMe"); }
