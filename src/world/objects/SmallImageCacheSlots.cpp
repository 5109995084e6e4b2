// SmallImageCache's icon slots: they hold the world's effect painters, and their drawing and
// sweeping follow the canvas and the world screen.
#include "world/objects/SmallImageCache.h"

#include "device/RecordStore.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffectPainter.h"

// Without the null test, two null pointers would compare equal and count as the world screen being
// shown.
bool SmallImageCache::worldScreenIsCurrent() {
    return GameCanvas::currentScreen != nullptr && GameCanvas::currentScreen == WorldScreen::instance;
}

void SmallImageCache::drawIcon(GraphicsContext& g, int32_t id, int32_t x, int32_t y, int32_t transform,
                               int32_t anchor) {
    if (id < 0) return;
    if (bigImages) {
        // While the region table is missing, the world screen draws no icon and requests none;
        // other screens go on to the slots.
        if (!regions && worldScreenIsCurrent()) return;
        if (const Region* r = regionOf(id); r && onSheet(*r)) {
            if (std::shared_ptr<Image> img = sheet((*r)[0]))
                g.drawRegion(img, (*r)[1], (*r)[2], (*r)[3], (*r)[4], transform, x, y, anchor);
            // A row that lies on a sheet ends the draw even if that sheet is none, so such an icon
            // never reaches createImage.
            return;
        }
        if (hasSlot(id)) {
            // The local pointer keeps the entry alive until paint returns, even if its slot is
            // emptied or refilled meanwhile.
            const std::shared_ptr<CharEffectPainter> entry = slots[static_cast<size_t>(id)];
            entry->paint(g, transform, x, y, anchor);
            return;
        }
    } else if (hasSlot(id)) {
        // Before the sheets are loaded the slot's image is drawn directly, not through the entry's
        // paint. The image can be null, as when the slot was filled before the placeholder was
        // made.
        const std::shared_ptr<Image> img = slots[static_cast<size_t>(id)]->image;
        if (img) g.drawRegion(img, 0, 0, img->getWidth(), img->getHeight(), transform, x, y, anchor);
        return;
    }
    // Reached when the id has neither a usable region nor a filled slot. This call draws nothing;
    // a later draw finds what createImage put in the slot.
    createImage(id);
}

void SmallImageCache::drawIconFrame(GraphicsContext& g, int32_t id, int32_t frame, int32_t x, int32_t y, int32_t w,
                                    int32_t h, int32_t transform, int32_t anchor) {
    if (id < 0) return;
    const int32_t frameY = frame * w;
    if (bigImages) {
        if (!regions && worldScreenIsCurrent()) return;
        // Rows on sheet kNoFrameSheet are passed over here, so frames of those icons come from the
        // slot's own image, while drawIcon still uses their region.
        if (const Region* r = regionOf(id); r && (*r)[0] != kNoFrameSheet && onSheet(*r)) {
            // The strip starts at the icon's own place on the sheet.
            if (std::shared_ptr<Image> img = sheet((*r)[0]))
                g.drawRegion(img, (*r)[1], (*r)[2] + frameY, w, h, transform, x, y, anchor);
            return;
        }
        if (hasSlot(id)) {
            const std::shared_ptr<CharEffectPainter> entry = slots[static_cast<size_t>(id)];
            entry->paintFrame(g, transform, frame, x, y, w, h, anchor);
            return;
        }
    } else if (hasSlot(id)) {
        const std::shared_ptr<Image> img = slots[static_cast<size_t>(id)]->image;
        if (img) g.drawRegion(img, 0, frameY, w, h, transform, x, y, anchor);
        return;
    }
    createImage(id);
}

void SmallImageCache::createImage(int32_t id) {
    // No table yet, or an id it does not hold: nothing to fill and nothing to ask for.
    if (id < 0 || id >= static_cast<int32_t>(slots.size())) return;
    auto& slot = slots[static_cast<size_t>(id)];
    // A packaged file wins over a stored record and the server, and its length is not compared
    // with sizeChecks.
    if (std::shared_ptr<Image> img = GameCanvas::loadImage("/SmallImage/Small" + std::to_string(id) + ".png")) {
        slot = std::make_shared<CharEffectPainter>(img, id);
        return;
    }
    // Icons are stored only above zoom level 1.
    if (GraphicsContext::zoomLevel != 1) {
        const std::optional<RecordStore::Bytes> data = RecordStore::loadData(recordName(id));
        if (data) {
            const int32_t length = static_cast<int32_t>(data->size());
            // Without a sizeChecks table a record of any length is accepted. With one, an id past
            // its end counts as a mismatch and goes to the server. A record of 1000 bytes matches
            // the value 111, since 1000 = 7 * 127 + 111; remainders stay within 0 to 126 and so
            // fit an int8_t.
            bool lengthMatches = !sizeChecks;
            if (sizeChecks && id < static_cast<int32_t>(sizeChecks->size()))
                lengthMatches = length % 127 == (*sizeChecks)[static_cast<size_t>(id)];
            if (lengthMatches) {
                // If no image comes of the bytes, control falls through to the placeholder and the
                // request below.
                if (std::shared_ptr<Image> img = Image::createImage(*data, 0, length)) {
                    slot = std::make_shared<CharEffectPainter>(img, id);
                    return;
                }
            }
        }
    }
    // The placeholder keeps further draws from asking again; the icon message replaces it.
    slot = std::make_shared<CharEffectPainter>(placeholder, id);
    RequestSender::getInstance()->requestIcon(id);
}

void SmallImageCache::loadBigImages() {
    // The array counts as loaded even if some sheets failed, so those are not tried again.
    if (bigImages) return;
    std::array<std::shared_ptr<Image>, kSheetCount> sheets;
    for (int32_t i = 0; i < kSheetCount; ++i)
        sheets[static_cast<size_t>(i)] = GameCanvas::loadImageWithFallback("/img/Big" + std::to_string(i) + ".png");
    // Stored only after the whole loop; from here on drawIcon and drawIconFrame try the regions
    // before the slots.
    bigImages = std::move(sheets);
}

void SmallImageCache::update() {
    // Tick 0 passes as well as 1000, 2000 and so on.
    if (GameCanvas::gameTick % kSweepTicks != 0) return;
    int32_t count = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        // Held here: the entry may empty its own slot.
        const std::shared_ptr<CharEffectPainter> entry = slots[i];
        if (!entry) continue;
        // Counted before the entry's update, so entries that drop themselves in this sweep still
        // count towards the limit.
        ++count;
        entry->update();
    }
    // With low graphics on, 201 entries empty the table and 200 do not. The new table gets
    // slotCount empty slots instead of none, because createImage ignores ids beyond the table's
    // size.
    if (count > kLowGraphicsMax && GameCanvas::lowGraphics)
        slots = std::vector<std::shared_ptr<CharEffectPainter>>(static_cast<size_t>(slotCount > 0 ? slotCount : 0));
}
