/*
 * Runs the pea tree: a local countdown, the state requests it triggers, the text box and the
 * harvest animation. update does the work in a fixed order: clock, request, text, harvest, then
 * the general NPC tick. The harvest asks for new text through refreshText, which the following
 * tick picks up. Painting reads the resulting count and shares its pea coordinates with the
 * harvest, so a flying pea starts where it was drawn.
 */
#include "world/objects/chars/SeedPlantNpc.h"

#include <algorithm>

#include "device/FormatUtil.h"
#include "device/SysUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "panel/EffectObjectB.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "ui/SoundManager.h"
#include "ui/UiText.h"
#include "ui/WeakListener.h"
#include "world/RequestSender.h"
#include "world/objects/IntTriple.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/monsters/Monster.h"

std::shared_ptr<Image> SeedPlantNpc::imgPea;

namespace {

constexpr int32_t kBottomCentre = GraphicsContext::HCENTER | GraphicsContext::BOTTOM;
constexpr int32_t kCentre = GraphicsContext::HCENTER | GraphicsContext::VCENTER;
constexpr int32_t kTopLeft = GraphicsContext::LEFT | GraphicsContext::TOP;
constexpr int64_t kSecondMs = 1000;
constexpr int32_t kBoxGap = 20;        // between the picture's top and the box's bottom
constexpr int32_t kNameGap = 17;       // between the picture's top and the name
constexpr int32_t kFocusedNameGap = 20;

// A missing table or row gives 0, so positions fall back to the tree's foot until the regions are
// there.
int32_t regionValue(int32_t iconId, size_t column) {
    const auto& regions = SmallImageCache::regions;
    if (!regions || iconId < 0 || static_cast<size_t>(iconId) >= regions->size()) return 0;
    return (*regions)[static_cast<size_t>(iconId)][column];
}

}  // namespace

std::shared_ptr<SeedPlantNpc> SeedPlantNpc::create(int32_t index, int32_t status, int32_t x, int32_t y,
                                                   int32_t templateId, int32_t avatar) {
    auto tree = std::make_shared<SeedPlantNpc>(index, status, x, y, templateId, avatar);
    // The weak pointer needs a shared owner, which does not exist yet inside the constructor; that
    // is why the command is attached here.
    const std::weak_ptr<SeedPlantNpc> weak = tree;
    tree->infoBox->command =
        std::make_shared<Command>("", std::make_shared<WeakListener<SeedPlantNpc>>(weak), kActionMenu, std::any());
    return tree;
}

SeedPlantNpc::SeedPlantNpc(int32_t index, int32_t status, int32_t x, int32_t y, int32_t templateId, int32_t avatar)
    : Npc(index, status, x, y, templateId, avatar) {
    if (!imgPea) imgPea = GameCanvas::loadImage("/mainImage/myTexture2dhatdau.png");
    infoBox = std::make_shared<PopupBox>("", 0, 0);
    PopupBox::add(infoBox);
}

int32_t SeedPlantNpc::pictureWidth() const { return regionValue(iconId, 3); }
int32_t SeedPlantNpc::pictureHeight() const { return regionValue(iconId, 4); }

// A full tree has no next pea to wait for, so it counts only while upgrading.
bool SeedPlantNpc::countingDown() const { return secondsLeft >= 0 && (count < maximum || upgrading); }

void SeedPlantNpc::perform(int32_t actionId, const std::any& /*param*/) {
    if (actionId == kActionMenu) RequestSender::getInstance()->requestCommandNeg34(1);
}

void SeedPlantNpc::rebuildText() {
    const std::string counts = std::to_string(count) + "/" + std::to_string(maximum);
    std::vector<std::string> lines;
    // The time must stay the last line, because update overwrites that line while counting.
    // Harvesting is tested first, so a full tree being picked does not show the ready text.
    if (countingDown() || harvesting) {
        lines = {upgrading ? UiText::upgrading : counts, FormatUtil::numberToText(secondsLeft)};
    } else if (count == maximum && !upgrading) {
        lines = {UiText::canHarvest, counts};
    } else {
        return;
    }
    infoBox->setText(lines, x, y - pictureHeight() - kBoxGap);
}

// One pea off the top while the count is above the target; a pea past the spots has no
// flight to show.
void SeedPlantNpc::harvestStep() {
    infoBox->visible = false;
    if (count > countAfterHarvest && count > 0) {
        // Peas fill the spots in order, so the top one has index count - 1: with 5 peas, spot 4
        // flies off and paint then draws spots 0 to 3.
        const size_t spot = static_cast<size_t>(count - 1);
        if (spot < peaX.size() && spot < peaY.size()) {
            EffectObjectB::createEffect(kPeaEffect, x + peaX[spot] - pictureWidth() / 2,
                                        y + peaY[spot] - pictureHeight(), 1);
        }
        --count;
        if (GameCanvas::gameTick % 2 == 0) SoundManager::getInstance()->playSoundA();
    }
    // Checked after the decrement, so the last pea also ends the harvest: from 3 down to 1 takes
    // two ticks. The test against 0 ends it even for a negative target.
    if (count <= countAfterHarvest || count <= 0) {
        infoBox->visible = true;
        refreshText = true;
        harvesting = false;
    }
}

void SeedPlantNpc::update() {
    // Reset on each tick; harvestStep further down may override it for this one.
    infoBox->visible = boxShown;
    now = SysUtil::currentTimeMillis();
    if (now - lastSecondTime >= kSecondMs) {
        secondsLeft = std::max(0, secondsLeft - 1);
        lastSecondTime = now;
    }
    // Clearing upgrading makes this branch fire once per upgrade. The branch below has no such
    // flag and fires again while the tree is short of peas and the time is 0.
    if (upgrading) {
        if (secondsLeft == 0) {
            requestPending = true;
            upgrading = false;
        }
    } else if (count < maximum && secondsLeft == 0) {
        requestPending = true;
    }
    // The tick that sets the flag already counts, so the request leaves on the 20th. If the state
    // has not changed by then, the wait starts over, giving one request per 20 ticks instead of
    // one per tick.
    if (requestPending && ++requestDelay >= kRequestTicks) {
        requestPending = false;
        requestDelay = 0;
        RequestSender::getInstance()->requestCommandNeg34(2);
    }
    if (refreshText) {
        refreshText = false;
        rebuildText();
    }
    // Outside a countdown the last line holds the pea count, which must not be overwritten with
    // the time.
    if (countingDown() && !infoBox->lines.empty()) infoBox->lines.back() = FormatUtil::numberToText(secondsLeft);
    if (harvesting) harvestStep();
    Npc::update();
}

void SeedPlantNpc::paint(GraphicsContext& g) {
    if (iconId == 0) return;
    const int32_t pw = pictureWidth(), ph = pictureHeight();
    SmallImageCache::drawIcon(g, iconId, x, y, 0, kBottomCentre);
    const int32_t top = y - ph;
    int32_t nameY = top - kNameGap;
    if (Char::getMyChar()->npcFocus.get() == this) {
        if (Monster::hpBarImage)
            g.drawRegion(Monster::hpBarImage, 0, 0, 9, 6, GraphicsContext::TRANSFORM_NONE, x, top - 1, kBottomCentre);
        nameY = top - kFocusedNameGap;
    }
    if (BitmapFont::boldWhite) BitmapFont::boldWhite->drawString(g, name, x, nameY, BitmapFont::CENTER, BitmapFont::regularGrey);
    if (imgPea) {
        const size_t spots = std::min(peaX.size(), peaY.size());
        // A negative count is raised to 0 before the cast, which would otherwise turn it into a
        // huge number. Spots are measured from the left edge while x is the centre: x = 200, width
        // 60 and spot 10 give 180.
        for (size_t i = 0; i < static_cast<size_t>(std::max(0, count)) && i < spots; ++i)
            g.drawImage(imgPea, x + peaX[i] - pw / 2, top + peaY[i], kTopLeft);
    }
    paintOverheadIcon(g, pw);
}

void SeedPlantNpc::paintOverheadIcon(GraphicsContext& g, int32_t pictureW) {
    if (!overlayEffectB || overlayEffectBFrame < 0 || pkType != 0) return;
    const auto& frames = overlayEffectB->frames;
    if (frames.empty()) return;
    if (static_cast<size_t>(overlayEffectBFrame) < frames.size()) {
        // The icon stands beside the tree, not over it: a picture 60 wide puts it 35 pixels right
        // of x, plus the frame's own offset.
        if (const std::shared_ptr<IntTriple>& t = frames[static_cast<size_t>(overlayEffectBFrame)])
            SmallImageCache::drawIcon(g, t->imageId, x + t->dx + pictureW / 2 + 5, y + t->dy - 15, 0, kCentre);
    }
    // The increment sits behind the tick test, so odd ticks leave the frame alone.
    if (GameCanvas::gameTick % 2 == 0 && static_cast<size_t>(++overlayEffectBFrame) >= frames.size())
        overlayEffectBFrame = 0;
}
