/*
 * Keeps a static card list and shows a window of five of it, plus the detail of the selected card.
 * open() stores the list, filterOwned() derives the equipped subset, and fillPage() turns the page
 * number into card ids per slot. On each tick update() resolves the selected slot to a card and
 * computes the bar lengths, which the paint methods then only read. Input enters through
 * updateKey(), which moves the selection, the page or the scroll offset, or runs one of the three
 * button actions. The constructor computes the static layout from the canvas size, so an instance
 * must exist before slotPos, buttonX and arrowPos are meaningful.
 */
#include "screens/RadarScreen.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "device/SysUtil.h"
#include "engine/Log.h"
#include "gfx/BitmapFont.h"
#include "gfx/FrameStrip.h"
#include "gfx/GraphicsContext.h"
#include "ui/ChatInput.h"
#include "ui/ChatPopup.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "ui/TopNotice.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/items/MemberEntry.h"

std::shared_ptr<RadarScreen> RadarScreen::instance;
bool RadarScreen::showAll = true;
std::shared_ptr<FrameStrip> RadarScreen::cardFrames;
std::shared_ptr<FrameStrip> RadarScreen::emptySlotFrames;
std::shared_ptr<FrameStrip> RadarScreen::sparkleFrames;
std::shared_ptr<Image> RadarScreen::imgPanel, RadarScreen::imgInfoPanel, RadarScreen::imgArrowLeft,
    RadarScreen::imgArrowRight, RadarScreen::imgSelectGlow, RadarScreen::imgLocked, RadarScreen::imgEquipButton,
    RadarScreen::imgEquipMark, RadarScreen::imgCloseButton, RadarScreen::imgFilterButton, RadarScreen::imgGaugeFrame,
    RadarScreen::imgGaugeFill, RadarScreen::imgCollectBar, RadarScreen::imgCollectFill;
std::array<std::shared_ptr<Image>, RadarScreen::kRarities> RadarScreen::rarityImages;
int32_t RadarScreen::panelX = 0, RadarScreen::panelY = 0, RadarScreen::panelWidth = 200,
        RadarScreen::panelHeight = 219;
int32_t RadarScreen::modelX = 0, RadarScreen::modelY = 0;
int32_t RadarScreen::infoX = 0, RadarScreen::infoY = 0, RadarScreen::infoWidth = 120;
int32_t RadarScreen::infoScroll = 0;
int32_t RadarScreen::infoHeight = RadarScreen::kInfoOpenHeight;
int32_t RadarScreen::buttonY = 0;
std::array<int32_t, 3> RadarScreen::buttonX{};
std::array<int32_t, 3> RadarScreen::buttonPressed{};
std::array<std::array<int32_t, 2>, 3> RadarScreen::arrowPos{};
std::array<std::array<int32_t, 2>, RadarScreen::kSlots> RadarScreen::slotPos{};
// These starting ids are never looked up: cardAt() first asks slotFilled_, which is all false
// until fillPage() has written both arrays.
std::array<int32_t, RadarScreen::kSlots> RadarScreen::pageIds{-2, -1, 0, 1, 2};
RadarScreen::Cards RadarScreen::allEntries;
RadarScreen::Cards RadarScreen::equippedEntries;
int32_t RadarScreen::collectedCount = 0;
int32_t RadarScreen::totalCount = 0;

namespace {

constexpr int32_t kTopLeft = GraphicsContext::LEFT | GraphicsContext::TOP;
constexpr int32_t kCentre = GraphicsContext::HCENTER | GraphicsContext::VCENTER;
constexpr int32_t kSlotSize = 30;
constexpr int32_t kButtonArea = 20;
constexpr int32_t kEquipMarkSize = 17;
constexpr int32_t kFrameSelected = 7, kFrameEquipped = 8;
constexpr int32_t kGaugeWidth = 7;
constexpr int32_t kKeyDown[] = {8, 22}, kKeyUp[] = {2, 21}, kKeyLeft[] = {4, 23}, kKeyRight[] = {6, 24},
                  kKeyFire[] = {5, 25};
constexpr int32_t kSoftLeft = 12, kSoftRight = 13;

std::shared_ptr<Image> radarImage(int32_t n) { return SysUtil::loadImage("/radar/" + std::to_string(n) + ".png"); }

// The key of either layout, cleared when it was pressed.
bool take(const int32_t (&keys)[2]) {
    bool hit = false;
    // The loop goes on after a hit so that both codes are cleared; stopping early would leave the
    // second one to fire again on the next tick.
    for (const int32_t k : keys) {
        if (GameCanvas::isKeyPressed(k)) {
            GameCanvas::consumeKey(k);
            hit = true;
        }
    }
    return hit;
}

bool take(int32_t key) {
    if (!GameCanvas::isKeyPressed(key)) return false;
    GameCanvas::consumeKey(key);
    return true;
}

// Only reads the flags. updatePointer() clears pointerUp itself after its last hit test, so every
// area tested in one pass sees the same tap.
bool tapped() { return GameCanvas::pointerUp && GameCanvas::pointerClick; }

// A count from the server used as a divisor.
int32_t divisor(int32_t v, const char* what) {
    // An integer division by zero is undefined behaviour and throws nothing by itself. Throwing
    // here lets update() catch and log the case like any other failure.
    if (v == 0) throw std::domain_error(std::string(what) + " is 0");
    return v;
}

}  // namespace

// The first call loads the images and fixes the layout, so the canvas must already have its size
// by then.
std::shared_ptr<RadarScreen> RadarScreen::getInstance() {
    if (!instance) instance = std::make_shared<RadarScreen>();
    return instance;
}

RadarScreen::RadarScreen() {
    showAll = true;
    cardFrames = std::make_shared<FrameStrip>(radarImage(17), 28, 28);
    emptySlotFrames = std::make_shared<FrameStrip>(radarImage(3), 30, 30);
    sparkleFrames = std::make_shared<FrameStrip>(radarImage(23), 11, 11);
    imgPanel = radarImage(0);
    imgInfoPanel = radarImage(18);
    imgArrowLeft = radarImage(1);
    imgArrowRight = radarImage(2);
    imgSelectGlow = radarImage(4);
    imgLocked = radarImage(5);
    imgEquipButton = radarImage(6);
    imgEquipMark = radarImage(14);
    imgCloseButton = radarImage(15);
    imgFilterButton = radarImage(16);
    imgGaugeFrame = radarImage(22);
    imgGaugeFill = radarImage(19);
    imgCollectBar = radarImage(20);
    imgCollectFill = radarImage(21);
    // Rarity r uses image r + 7, so the seven rarities take the files 7 to 13.
    for (int32_t i = 0; i < kRarities; ++i) rarityImages[static_cast<size_t>(i)] = radarImage(i + 7);

    const int32_t hw = GameCanvas::halfWidth, hh = GameCanvas::halfHeight;
    panelWidth = 200;
    panelHeight = 219;
    // The description box sticks out to the right of the 200 wide panel, so panel and box are
    // centred together as 240. With halfWidth 160, panelX is 40, infoX is 159 and the box ends at
    // 279.
    panelX = hw - (panelWidth + 40) / 2;
    panelY = hh - panelHeight / 2;
    infoX = panelX + 119;
    infoY = panelY + 29;
    infoWidth = 120;
    infoHeight = kInfoOpenHeight;
    modelX = panelX + 73;
    modelY = panelY + panelHeight / 2 + 5;
    buttonY = panelY + panelHeight - 22;
    // Offsets from the panel's middle, 80 apart. The order is the action number that doAction()
    // takes, because updatePointer() passes the button's index on.
    buttonX = {panelX + 100 - 88, panelX + 100 - 8, panelX + 100 + 72};
    // The middle entry is a filler: the arrows use entries 0 and 2, in updatePointer() as well as
    // in paintScreen().
    arrowPos = {{{panelX + 34, panelY + 177}, {0, 0}, {panelX + 159, panelY + 177}}};
    slotPos = {{{panelX + 25, panelY + 137},
                {panelX + 57, panelY + 157},
                {panelX + 86, panelY + 117},
                {panelX + 115, panelY + 157},
                {panelX + 147, panelY + 137}}};
    buttonPressed = {0, 0, 0};
    arrowPressed = {0, 0};
    bob = 0;
    // The gauge fills upward from this line: paintDetail() clips from gaugeBottom - gaugeHeight
    // down to it.
    gaugeBottom = infoY + 80;
    gaugeHeight = 0;
    page = 1;
    pageCount = 2;
}

// Rounds up: 0 cards give 0 pages, 5 give 1 and 11 give 3. Testing the remainder avoids adding to
// size, which could overflow near the top of the range.
int32_t RadarScreen::pagesOf(int32_t size) { return size / kSlots + (size % kSlots != 0 ? 1 : 0); }

const RadarScreen::Cards& RadarScreen::shownList() { return showAll ? allEntries : equippedEntries; }

// The slot keeps an id, not the card, and the search runs in the list shown now. After showAll or
// a list changes, fillPage() must run again or the slots still carry the ids of the former view.
std::shared_ptr<MemberEntry> RadarScreen::cardAt(int32_t slot) const {
    if (slot < 0 || slot >= kSlots || !slotFilled_[static_cast<size_t>(slot)]) return nullptr;
    return MemberEntry::findById(&shownList(), pageIds[static_cast<size_t>(slot)]);
}

// The order matters: filterOwned() reads the new allEntries, and fillPage() reads showAll and
// page. An empty list gives pageCount 0 while page stays 1, and all five slots are then empty.
void RadarScreen::open(const Cards& entries, int32_t collected, int32_t total) {
    allEntries = entries;
    collectedCount = collected;
    totalCount = total;
    selectedSlot = 2;
    page = 1;
    showAll = true;
    filterOwned();
    pageCount = pagesOf(allEntries.size());
    fillPage();
}

void RadarScreen::setCounters(int32_t collected, int32_t total) {
    collectedCount = collected;
    totalCount = total;
}

// Membership is a snapshot. The card objects are shared, so a changed isUsed shows at once on the
// card, but the card enters or leaves the equipped list only when this runs again. Empty entries
// are skipped.
void RadarScreen::filterOwned() {
    Cards owned;
    for (const std::shared_ptr<MemberEntry>& card : allEntries) {
        if (card && card->isUsed == 1) owned.addElement(card);
    }
    equippedEntries = owned;
}

// Maps the page to list positions: page 3 of a 12 card list covers positions 10 to 14, so slots 0
// and 1 are filled and the other three get id -1. It also folds the description shut and plays a
// sound, which is why it is called for a tapped slot even though the page stays the same.
void RadarScreen::fillPage() {
    const Cards& list = shownList();
    for (int32_t k = 0; k < kSlots; ++k) {
        // Computed in 64 bits so that a large page number cannot overflow before the range check
        // below.
        const int64_t index = static_cast<int64_t>(page - 1) * kSlots + k;
        const std::shared_ptr<MemberEntry> card =
            index >= 0 && index < list.size() ? list.elementAt(static_cast<int32_t>(index)) : nullptr;
        slotFilled_[static_cast<size_t>(k)] = card != nullptr;
        pageIds[static_cast<size_t>(k)] = card ? card->cardId : -1;
    }
    // Starting from height 0 makes update() open the box again, and a scroll offset left from
    // another card would start its text in the middle.
    infoScroll = 0;
    infoHeight = 0;
    SoundManager::getInstance()->playSoundR();
}

void RadarScreen::toggleFilter() {
    showAll = !showAll;
    // The flag is flipped first because shownList() depends on it, both for the page count here
    // and in fillPage().
    selectedSlot = 0;
    page = 1;
    pageCount = pagesOf(shownList().size());
    fillPage();
}

// The page stays at 1 or more: with nothing shown there are no pages, and page 0 would fill
// from before the list.
void RadarScreen::turnPage(bool forward) {
    // Counted afresh because filterOwned() may have changed the length of the shown list since the
    // last count.
    pageCount = pagesOf(shownList().size());
    int32_t next = page;
    if (forward) {
        if (page == pageCount) return;
        // The limits also handle a page that no longer exists: on page 4 with 2 pages left, a
        // forward step lands on page 2. With 0 pages the result is 1, which equals the current
        // page, so nothing is refilled.
        next = std::max(1, std::min(pageCount, page + 1));
    } else {
        if (page == 1) return;
        next = std::max(1, page - 1);
    }
    if (next == page) return;
    page = next;
    fillPage();
}

// Steps through the slots and runs over into the next page at the ends. Left from slot 0 of page 2
// selects slot 4 of page 1; on page 1 it stays at slot 0. Right from slot 4 goes to slot 0 of the
// next page, or stays when there is none.
void RadarScreen::moveSelection(bool left) {
    int32_t target = selectedSlot + (left ? -1 : 1);
    int32_t newPage = page;
    if (target < 0) {
        target = 0;
        if (page >= 2) {
            target = kSlots - 1;
            newPage = page - 1;
        }
    }
    if (target >= kSlots) {
        if (page < pageCount) {
            target = 0;
            newPage = page + 1;
        } else {
            target = kSlots - 1;
        }
    }
    // A move within the page does not go through fillPage(), so the description has to be folded
    // and rewound here.
    if (target != selectedSlot) {
        selectedSlot = target;
        infoScroll = 0;
        infoHeight = 0;
    }
    if (newPage != page) {
        page = newPage;
        fillPage();
    }
}

void RadarScreen::clampScroll() {
    const std::shared_ptr<MemberEntry> card = selectedEntry;
    // The limit is raised to at least 0 because std::clamp requires that its lower bound does not
    // exceed the upper one. A card without a popup cannot be scrolled at all.
    const int32_t limit = card && card->popup ? std::max(0, card->popup->scrollLimit) : 0;
    infoScroll = std::clamp(infoScroll, 0, limit);
}

// Positive steps move down the text. From offset 6, one step up gives -6, which is clamped to 0.
void RadarScreen::scrollInfo(int32_t steps) {
    infoScroll += kScrollStep * steps;
    clampScroll();
}

void RadarScreen::doAction(int32_t action) {
    switch (action) {
        case 0:
            toggleFilter();
            break;
        case 1:
            // Nothing changes locally: the card counts as equipped only once its isUsed flag has
            // been updated.
            if (selectedEntry) RequestSender::getInstance()->requestCommand127(1, static_cast<int16_t>(selectedEntry->cardId));
            break;
        case 2:
            WorldScreen::getInstance()->switchToMe();
            break;
        default:
            break;
    }
    SoundManager::getInstance()->playSoundU();
}

void RadarScreen::switchToMe() {
    WorldScreen::subScreenActive = true;
    GameScreen::switchToMe();
}

void RadarScreen::update() {
    try {
        // Adds 4 per update, so a box folded to 0 is fully open after 20 updates.
        if (infoHeight <= kInfoOpenHeight - 1) infoHeight = std::min(kInfoOpenHeight, infoHeight + 4);
        // Resolved before anything uses it, so that painting, scrolling and the equip action all
        // refer to a card of the current list.
        selectedEntry = cardAt(selectedSlot);
        WorldScreen::getInstance()->update();
        const int32_t t = GameCanvas::gameTick;
        // In each ten ticks the even ticks 0, 2 and 4 lift the card to -1, -2 and -3, and ticks 6
        // to 9 put it back to 0.
        if (t % 10 > 5) {
            bob = 0;
        } else if (t % 2 == 0) {
            --bob;
        }
        const std::shared_ptr<MemberEntry> card = selectedEntry;
        // With an empty slot selected, both bar lengths keep their last values.
        if (!card) return;
        const int32_t fillH = GraphicsContext::getImageHeight(imgGaugeFill);
        // Multiplying before dividing keeps the fraction, which whole-number division would
        // otherwise drop to 0. An amount of 3 out of 8 gives 37 percent, and with a fill image 70
        // high that is 25 pixels.
        gaugeHeight = card->amount * 100 / divisor(card->maxAmount, "card progress maximum") * fillH / 100;
        const int32_t fillW = GraphicsContext::getImageWidth(imgCollectFill);
        // The bar is measured against the length of the card list, not against totalCount.
        collectBarWidth = collectedCount * 100 / divisor(allEntries.size(), "card count") * fillW / 100;
    } catch (const std::exception& e) {
        engine::log::write(std::string("-upd-radaScr-null: ") + e.what());
    }
}

void RadarScreen::updateKey() {
    if (TopNotice::isWaiting) return;
    const bool chatOpen = ChatInput::instance && ChatInput::instance->isShown;
    const bool menuOpen = GameCanvas::menu && GameCanvas::menu->showing;
    // An open chat line or menu takes the pointer; without this test a tap on it would also hit
    // the cards beneath.
    if (GameCanvas::isTouch && !chatOpen && !menuOpen) updatePointer();
    if (take(kKeyDown)) scrollInfo(1);
    if (take(kKeyUp)) scrollInfo(-1);
    if (take(kKeyLeft)) moveSelection(true);
    if (take(kKeyRight)) moveSelection(false);
    if (take(kKeyFire)) doAction(1);
    if (take(kSoftRight)) doAction(2);
    if (take(kSoftLeft)) doAction(0);
    // Drops the presses not taken above, so that they do not linger for a later tick.
    GameCanvas::clearKeyPressed();
}

void RadarScreen::updatePointer() {
    // Entered for a press as well as for a release: the press only lowers a button or arrow, and
    // the release acts.
    if (GameCanvas::pointerClick && (GameCanvas::pointerDown || GameCanvas::pointerUp)) {
        for (int32_t k = 0; k < kSlots; ++k) {
            const auto& p = slotPos[static_cast<size_t>(k)];
            // The slot already selected is left out, so tapping it again does not fold and reopen
            // its description.
            if (k != selectedSlot && GameCanvas::isPointerHoldIn(p[0], p[1], kSlotSize, kSlotSize) && tapped()) {
                selectedSlot = k;
                fillPage();
            }
        }
        // Pairs the index in arrowPos with the direction; the position in this list is the index
        // in arrowPressed.
        const std::array<std::pair<size_t, bool>, 2> arrows{{{0, false}, {2, true}}};
        for (size_t a = 0; a < arrows.size(); ++a) {
            const auto& p = arrowPos[arrows[a].first];
            // The touch area starts 5 pixels above and left of the image and is 20 wide and high,
            // so an arrow at x 74 reacts from 69 to 89.
            if (!GameCanvas::isPointerHoldIn(p[0] - 5, p[1] - 5, kButtonArea, kButtonArea)) continue;
            arrowPressed[a] = 1;
            if (tapped()) {
                turnPage(arrows[a].second);
                arrowPressed[a] = 0;
            }
        }
        for (int32_t k = 0; k < 3; ++k) {
            const size_t i = static_cast<size_t>(k);
            if (!GameCanvas::isPointerHoldIn(buttonX[i] - 5, buttonY - 5, kButtonArea, kButtonArea)) continue;
            buttonPressed[i] = 1;
            if (tapped()) {
                buttonPressed[i] = 0;
                doAction(k);
            }
        }
        // The release is used up only after slots, arrows and buttons were tested. Cleared
        // earlier, it would be lost to the later ones; left set, it would act again on the next
        // tick.
        if (tapped()) GameCanvas::pointerUp = false;
    } else {
        buttonPressed = {0, 0, 0};
        arrowPressed = {0, 0};
    }
    // The area reaches from the top of the screen to the lower edge of the description, so it
    // grows while the box opens.
    if (GameCanvas::isPointerHoldIn(infoX, 0, infoWidth, infoY + infoHeight)) {
        if (!GameCanvas::pointerDragging) {
            dragLastY = 0;
            return;
        }
        // The first tick of a drag only records the position, so the text does not jump by the
        // whole pointer coordinate. After that, moving from 120 to 114 adds 6 to the offset.
        if (dragLastY == 0) dragLastY = GameCanvas::pointerY;
        if (GameCanvas::pointerY != dragLastY) {
            infoScroll += dragLastY - GameCanvas::pointerY;
            dragLastY = GameCanvas::pointerY;
        }
        clampScroll();
    }
}

void RadarScreen::paint(GraphicsContext& g) {
    try {
        WorldScreen::getInstance()->paint(g);
        // The world may leave a clip of its own behind, which would cut this screen's images.
        WorldScreen::resetClipTall(g);
        paintScreen(g);
    } catch (const std::exception& e) {
        engine::log::write(std::string("-pnt-radaScr-null: ") + e.what());
    }
}

void RadarScreen::paintScreen(GraphicsContext& g) {
    // Each clip set below must be undone before the next unrelated draw, or that draw would be cut
    // to the old rectangle.
    const auto reset = [&g] { WorldScreen::resetClipTall(g); };
    g.drawImage(imgPanel, panelX, panelY, kTopLeft);
    if (imgCollectBar) {
        const int32_t w = GraphicsContext::getImageWidth(imgCollectBar), h = GraphicsContext::getImageHeight(imgCollectBar);
        g.drawImage(imgCollectBar, panelX + 100 - w / 2, panelY - h / 2 - 2, kTopLeft);
        const int32_t cx = panelX + 100 - w / 2 + 13, cy = panelY - h / 2 + 3;
        // The full fill image is drawn and the clip cuts it to the collected share, so the picture
        // is never stretched.
        g.setClip(cx, cy, collectBarWidth, h);
        g.drawImage(imgCollectFill, cx, cy, kTopLeft);
        reset();
    }
    const std::array<std::shared_ptr<Image>, 3> buttons{imgFilterButton, imgEquipButton, imgCloseButton};
    for (size_t k = 0; k < buttons.size(); ++k) g.drawImage(buttons[k], buttonX[k], buttonY + buttonPressed[k], kTopLeft);
    if (imgEquipMark)
        g.drawRegion(imgEquipMark, 0, 0, kEquipMarkSize, kEquipMarkSize, showAll ? 0 : 1, buttonX[1],
                     buttonY + buttonPressed[1], kTopLeft);

    const std::shared_ptr<MemberEntry> card = selectedEntry;
    if (card) paintDetail(g, *card);
    // The panel image is drawn at full size; the growing clip height is what makes it appear to
    // open. The text below gets a slightly smaller clip that ends 2 pixels higher, inside the
    // panel's edge.
    g.setClip(infoX, infoY, infoWidth + 5, infoHeight + 8);
    if (card) g.drawImage(imgInfoPanel, infoX, infoY, kTopLeft);
    reset();
    g.setClip(infoX, infoY + 1, infoWidth, infoHeight + 5);
    if (card && card->popup) card->popup->paintLines(g, infoScroll);
    reset();

    // The arrows appear only where a neighbouring page exists, by the same page and pageCount that
    // moveSelection() uses.
    if (page > 1) g.drawImage(imgArrowLeft, arrowPos[0][0], arrowPos[0][1] + arrowPressed[0], kTopLeft);
    if (page < pageCount) g.drawImage(imgArrowRight, arrowPos[2][0], arrowPos[2][1] + arrowPressed[1], kTopLeft);
    paintSlots(g);
}

void RadarScreen::paintDetail(GraphicsContext& g, MemberEntry& card) {
    // Confines the figure to a window in the panel, whatever its size.
    g.setClip(panelX + 30, panelY + 13, 140, 109);
    card.paintEntry(g, modelX, modelY);
    WorldScreen::resetClipTall(g);
    // A level below 1 is not written: level 3 gives "Lv.3 " before the name, level 0 only a space.
    const std::string title = (card.level < 1 ? std::string(" ") : "Lv." + std::to_string(card.level) + " ") + card.name;
    if (BitmapFont::boldYellow) BitmapFont::boldYellow->drawString(g, title, panelX + 100, panelY + 15, BitmapFont::CENTER);
    if (BitmapFont::regularWhite)
        BitmapFont::regularWhite->drawString(g, "no." + std::to_string(card.index), panelX + 30, infoY - 2, BitmapFont::LEFT);
    g.drawImage(imgGaugeFrame, panelX + 36, infoY + 10, kTopLeft);
    g.setClip(panelX + 36, gaugeBottom - gaugeHeight, kGaugeWidth, gaugeHeight);
    g.drawImage(imgGaugeFill, panelX + 36, infoY + 10, kTopLeft);
    WorldScreen::resetClipTall(g);
    // The rarity came with the card: outside the seven there is no frame.
    if (card.rank >= 0 && card.rank < kRarities)
        g.drawImage(rarityImages[static_cast<size_t>(card.rank)], panelX + 48, infoY + 12, kTopLeft);
}

void RadarScreen::paintSlots(GraphicsContext& g) {
    for (int32_t k = 0; k < kSlots; ++k) {
        const int32_t sx = slotPos[static_cast<size_t>(k)][0], sy = slotPos[static_cast<size_t>(k)][1];
        const bool selected = k == selectedSlot;
        int32_t dy = 0;
        if (selected) {
            g.drawImage(imgSelectGlow, sx + 10, sy + bob + 19, kTopLeft);
            // The selected card is raised by 10 and bobs up to 3 more, while its glow follows the
            // bob only.
            dy = bob - 10;
        }
        const std::shared_ptr<MemberEntry> card = cardAt(k);
        if (!card) {
            // These frames are 30 wide against 28 for a card, so they start one pixel further out
            // to stay centred on the slot.
            emptySlotFrames->paintFrame(selected ? 1 : 0, sx - 1, sy + dy - 1, 0, kTopLeft, g);
            continue;
        }
        // The bound also keeps the strip's other frames out: a rank of 7 would otherwise draw the
        // selection frame as if it were a rarity.
        if (card->rank >= 0 && card->rank < kRarities) cardFrames->paintFrame(card->rank, sx, sy + dy, 0, kTopLeft, g);
        SmallImageCache::drawIcon(g, card->iconId, sx + 14, sy + dy + 14, 0, kCentre);
        card->paintMembers(g, sx, sy + dy);
        // The order is back to front: the lock image covers the icon, and the selection and
        // equipped frames lie on top of both.
        if (card->level == 0) g.drawImage(imgLocked, sx, sy + dy, kTopLeft);
        if (selected) cardFrames->paintFrame(kFrameSelected, sx, sy + dy, 0, kTopLeft, g);
        if (card->isUsed == 1) cardFrames->paintFrame(kFrameEquipped, sx, sy + dy, 0, kTopLeft, g);
    }
}
