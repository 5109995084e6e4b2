// The hero's storage box, task items and task steps.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "device/RecordStore.h"
#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/ChatPopup.h"
#include "ui/GameCanvas.h"
#include "ui/HintArrow.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/chars/SeedPlantNpc.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

// The box slot an item says it lies in; the index comes from the server.
std::shared_ptr<ItemInstance>& slot(std::vector<std::shared_ptr<ItemInstance>>& box, int32_t index) {
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    // The throw is caught in boxSort, which then stops with the box as it stands.
    if (index < 0 || static_cast<size_t>(index) >= box.size()) throw std::out_of_range("box slot outside the box");
    return box[static_cast<size_t>(index)];
}

}  // namespace

void Char::boxSort() {
    try {
        std::vector<std::shared_ptr<ItemInstance>> candidates;
        for (const std::shared_ptr<ItemInstance>& item : boxItems) {
            // Items that are not stackable or are marked noMerge stay out of the merging but still
            // take part in the packing below.
            if (item && item->template_ && item->template_->stackable && !item->noMerge) candidates.push_back(item);
        }
        for (size_t i = 0; i < candidates.size(); ++i) {
            const std::shared_ptr<ItemInstance> c = candidates[i];
            for (size_t j = i + 1; j < candidates.size();) {
                // A copy of the pointer keeps the item alive after its slot is emptied and its
                // entry erased.
                const std::shared_ptr<ItemInstance> d = candidates[j];
                if (d->template_ == c->template_ && d->variantFlag == c->variantFlag) {
                    c->quantity += d->quantity;
                    slot(boxItems, d->slotIndex) = nullptr;
                    // The next candidate moves into place j, so j stays. Stacks of 5, 3 and 2 with
                    // one template and variantFlag end as one stack of 10 in the first one's slot.
                    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(j));
                } else {
                    ++j;
                }
            }
        }
        for (size_t i = 0; i < boxItems.size(); ++i) {
            if (!boxItems[i]) continue;
            // Moves the item to the first free slot before it, so the order is kept: A, empty,
            // empty, B becomes A, B. slotIndex must follow the move, because the merging above
            // finds slots by it.
            for (size_t j = 0; j < i; ++j) {
                if (boxItems[j]) continue;
                boxItems[j] = boxItems[i];
                boxItems[j]->slotIndex = static_cast<int32_t>(j);
                boxItems[i] = nullptr;
                break;
            }
        }
    } catch (const std::exception&) {
        // "Char.boxSort()": what was merged or packed stays.
    }
}

void Char::clearTask() {
    task = nullptr;
    for (std::shared_ptr<ItemInstance>& item : bagItems) {
        // Slots are emptied, not removed, so the other items keep their places in the bag.
        if (item && item->template_ && item->template_->type == 8) item = nullptr;
    }
    Npc::resetAllNpcs();
}

bool Char::useFirstItemOfType6() {
    for (const std::shared_ptr<ItemInstance>& item : bagItems) {
        if (item && item->template_ && item->template_->type == 6) {
            // Just the first match is asked for. True means the request was sent, not that the
            // item has been used.
            RequestSender::getInstance()->useItem(0, 1, -1, item->template_->id);
            return true;
        }
    }
    return false;
}

namespace {

// Entry 2 of the race's row of the portrait table; -1 (no portrait) outside the table.
int32_t guidePortrait(int32_t race) {
    const std::shared_ptr<BubbleManager> bubbles = WorldScreen::infoBubbles;
    if (!bubbles || race < 0 || static_cast<size_t>(race) >= bubbles->iconTable.size()) return -1;
    return bubbles->iconTable[static_cast<size_t>(race)][2];
}

void showStepText(std::string s, bool showText) {
    if (s.empty()) return;
    // A leading '#' makes the text an NPC's speech, shown even when showText is false but just on
    // the world screen; without it the text goes to the info bubble if showText allows. The '#'
    // signs are all removed.
    if (s[0] == '#') {
        s.erase(std::remove(s.begin(), s.end(), '#'), s.end());
        auto speaker = std::make_shared<Npc>(-1, 0, -100, -100, 5, guidePortrait(Char::getMyChar()->race));
        speaker->charId = 5;
        if (GameCanvas::currentScreen && GameCanvas::currentScreen == WorldScreen::instance)
            ChatPopup::showNpcSay(s, ChatPopup::kSpeechLife, speaker);
    } else if (showText && WorldScreen::infoBubbles) {
        WorldScreen::infoBubbles->showChat(s, 0);
    }
}

}  // namespace

void Char::onTaskStep(bool showText) {
    const std::shared_ptr<Char> hero = getMyChar();
    const std::shared_ptr<TaskInfo> t = hero->task;
    if (!t) return;
    // A step beyond the texts shows the last one; with no text at the step (none at all, or a
    // negative step) nothing is shown and the step stays.
    const int32_t last = static_cast<int32_t>(t->placeTexts.size()) - 1;
    // With three texts and step 5, the stored step itself becomes 2, and the choices below work on
    // that value.
    if (t->stepIndex > last && last >= 0) t->stepIndex = last;
    if (t->stepIndex >= 0 && t->stepIndex <= last)
        showStepText(t->placeTexts[static_cast<size_t>(t->stepIndex)], showText);

    const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
    WorldScreen::controlsEnabled = true;
    hero->canMove = t->taskId > 2;
    world->left = nullptr;
    if (t->taskId == 0) {
        HintArrow::goToMap = false;
        world->right = nullptr;
        WorldScreen::controlsEnabled = false;
        world->left = nullptr;
        // Steps below 4 keep the box hidden, step 4 shows it, and later steps give back the right
        // command, which was cleared just above.
        if (t->stepIndex < 4) {
            SeedPlantNpc::boxShown = false;
            WorldScreen::seedStage = -1;
        } else if (t->stepIndex == 4) {
            WorldScreen::seedStage = 1;
            SeedPlantNpc::boxShown = true;
        } else {
            world->right = world->cmdFocus;
        }
    }
    if (t->taskId == 1) WorldScreen::controlsEnabled = true;
    if (t->taskId > 0) {
        world->right = world->cmdFocus;
        world->left = world->cmdMenu;
    }
    GamePanel::mapAvailable = t->taskId >= 0;
    if (const std::shared_ptr<GamePanel> panel = GameCanvas::panel) {
        panel->mainTabLabels = t->taskId < 12 ? UiText::mainTabs : UiText::mainTabsWithClan;
        // Row 0 must follow the main tab labels, or the two lists would differ once task 12
        // switches to the labels with the clan.
        if (!panel->tabLabelsByType.empty()) panel->tabLabelsByType[0] = panel->mainTabLabels;
    }
    if (t->taskId > 10) RecordStore::saveString("fake", "aa");
}
