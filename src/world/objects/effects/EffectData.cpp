/*
 * Places and paints map scenery and keeps the images it needs. useImage loads the base picture
 * under its plain id, then requestImages adds a variant blended for the item's layer under a
 * second key. paint only looks images up through imageKey and draws nothing if the entry is
 * absent, so useImage has to run first. Items are built from templates by tile position, and
 * building one does not load its image.
 */
#include "world/objects/effects/EffectData.h"

#include <algorithm>
#include <optional>
#include <string>

#include "device/RecordStore.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/GameCanvas.h"
#include "world/ImageExport.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

// 121, 122 and 144 are listed twice.
const std::vector<int16_t> EffectData::plainImageIds = {
    79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,  91,  92,  95,  144, 99,  100, 101, 102, 103,
    104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 117, 118, 119, 120, 121, 122, 123, 124, 125,
    126, 127, 132, 133, 134, 139, 140, 141, 142, 143, 144, 145, 146, 147, 171, 121, 122, 229, 218,
};
const std::vector<int16_t> EffectData::parallaxImageIds = {79, 80, 81, 85, 86, 90, 91, 92, 99,
                                                           100, 101, 102, 103, 104, 105, 106, 107, 108};

namespace {

bool listed(const std::vector<int16_t>& ids, int16_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Images of the mirror maps that are not repeated on the far side.
bool mirrored(int16_t id) {
    if (id < 138) return false;
    if (id >= 241 && id <= 265) return false;
    switch (id) {
        case 156: case 157: case 159: case 165: case 167: case 168: case 169: case 170: case 238:
            return false;
        default:
            return true;
    }
}

}  // namespace

// True where the plain picture is used for every layer: at zoom level 1, on the maps of group A
// and for the listed ids.
bool EffectData::shouldSkipImages() const {
    if (GraphicsContext::zoomLevel == 1 || TileMap::isMapGroupA()) return true;
    return listed(plainImageIds, imageId);
}

bool EffectData::isParallaxImage() const { return listed(parallaxImageIds, imageId); }

// Holds plain and blended pictures side by side, told apart by their keys.
HashMap<std::string, std::shared_ptr<Image>> EffectData::images;
Vector<std::string> EffectData::usedImageIds;
Vector<std::string> EffectData::loadedImageIds;
std::vector<int8_t> EffectData::imageVersions;

bool EffectData::isNameInList(const std::string& text) {
    return std::find(usedImageIds.begin(), usedImageIds.end(), text) != usedImageIds.end();
}

void EffectData::requestImages() {
    // These conditions must agree with imageKey, or paint would look for a key that is not filled
    // here.
    if (shouldSkipImages() || layer == 2 || layer == 4) return;
    const std::string key = ImageExport::blendKey(imageId, layer);
    if (images.containsKey(key)) return;
    const std::shared_ptr<Image> base = images.get(std::to_string(imageId));
    if (!base || base->getWidth() < 5) return;
    // A variant stored earlier is preferred; if the record is missing or does not decode, the
    // blend is computed from the base.
    if (const std::optional<RecordStore::Bytes> data = RecordStore::loadData(ImageExport::blendRecordName(imageId, layer))) {
        if (std::shared_ptr<Image> stored = Image::createImage(*data, 0, static_cast<int32_t>(data->size()))) {
            images.put(key, stored);
            return;
        }
    }
    images.put(key, ImageExport::blendLayer(base, layer, imageId));
}

std::string EffectData::imageKey() const {
    if (layer == 2 || layer == 4 || shouldSkipImages()) return std::to_string(imageId);
    return ImageExport::blendKey(imageId, layer);
}

void EffectData::paint(GraphicsContext& g) {
    if (Char::worldHidden) return;
    if (imageId == 279) {
        const std::shared_ptr<WorldScreen> world = WorldScreen::instance;
        if (world && world->eventTicks > 109) return;
    }
    if (imageId == 96) return;
    const std::shared_ptr<Image> image = images.get(imageKey());
    if (!image) return;
    const int32_t cx = WorldScreen::camX, cy = WorldScreen::camY;
    // The offset comes on top of normal scrolling, so this layer moves half as fast again as the
    // map: it is 0 at camera x 200 and -100 at 400.
    if (layer == 4) offsetX = 100 + (-cx / 2);
    if (layer == 3 && (imageId == 28 || (imageId >= 67 && imageId <= 70))) offsetX = 200 + (-cx / 3);
    // Applied after the layer offsets, so it would win for an id in both groups. Camera x 160
    // gives 50 - 10 = 40, and camera y 320 gives 10 - 15 = -5.
    if (isParallaxImage() && layer <= 3) {
        offsetX = 50 - (cx >> 4);
        offsetY = (cy >> 5) - 15;
    }
    const int32_t w = image->getWidth(), h = image->getHeight();
    const int32_t px = x + dx + offsetX, py = y + dy + offsetY;
    // Shared by both copies, since mirroring changes only the horizontal position.
    const bool rowsOut = py + h < cy || py > cy + GameCanvas::height;
    if (!(px + w < cx || px > cx + GameCanvas::width || rowsOut)) {
        g.drawRegion(image, 0, 0, w, h, transform, px, py, 0);
        if (imageId == 11 && TileMap::mapId != 122 && TileMap::imgSurface) {
            // Animates a surface strip made of two 24-pixel tiles, cut to 14 rows. The source row
            // is 0 for ticks 0 to 3 and 24 for ticks 4 to 7.
            g.setClip(px, py + 24, 48, 14);
            const int32_t s = 24 * ((GameCanvas::gameTick % 8) / 4);
            g.drawRegion(TileMap::imgSurface, 0, s, 24, 24, 0, px, py + 24, 0);
            g.drawRegion(TileMap::imgSurface, 0, s, 24, 24, 0, px + 24, py + 24, 0);
            // Without restoring the view's clip, whatever is drawn next would be cut to the strip.
            g.setClip(cx, cy, WorldScreen::viewWidth, WorldScreen::viewHeight);
        }
    }
    if (TileMap::isSceneryMirrorMap() && mirrored(imageId)) {
        // This is the right edge of the copy. On a map 1000 wide, a picture covering 100 to 150 is
        // repeated from 850 to 900.
        const int32_t mx = TileMap::pixelWidth - x - dx - offsetX;
        if (!(mx < cx || mx - w > cx + GameCanvas::width || rowsOut))
            g.drawRegion(image, 0, 0, w, h, 2, mx, py, GraphicsContext::TOP | GraphicsContext::RIGHT);
    }
}

std::shared_ptr<EffectData> EffectData::fromTemplate(int16_t templateId, int16_t column, int16_t row) {
    const std::shared_ptr<EffectData> tmpl = TileMap::findEffectTemplate(templateId);
    if (!tmpl) return nullptr;
    return fromTemplate(*tmpl, column, row);
}

std::shared_ptr<EffectData> EffectData::fromTemplate(const EffectData& tmpl, int16_t column, int16_t row) {
    auto item = std::make_shared<EffectData>();
    item->id = tmpl.id;
    item->imageId = tmpl.imageId;
    // a scenery template keeps its image offset in x and y
    item->dx = tmpl.x;
    item->dy = tmpl.y;
    item->layer = tmpl.layer;
    // Column and row are tiles, while x and y are pixels; the template's own offset stays apart in
    // dx and dy.
    item->x = TileMap::tileSize * column;
    item->y = TileMap::tileSize * row;
    return item;
}

void EffectData::useImage(const std::function<std::shared_ptr<Image>(int16_t)>& load) {
    const std::string key = std::to_string(imageId);
    if (!images.containsKey(key)) {
        images.put(key, load(imageId));
        loadedImageIds.addElement(key);
    }
    // Noted even when the picture was already cached, so the used list covers more than the fresh
    // loads.
    if (!isNameInList(key)) usedImageIds.addElement(key);
    // Has to come last, because the blend reads the base picture from the cache.
    requestImages();
}
