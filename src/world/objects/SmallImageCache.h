#pragma once
// Small icons by numeric id (items, skills, faces, effects). An icon comes from a region of
// one of five icon sheets, else from a packaged file, else from its record, else from the
// server, with the transparent placeholder meanwhile. Icons no longer drawn are dropped on
// the periodic sweep. Static, main thread only. An id outside the tables is ignored.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/Vector.h"

class CharEffectPainter;
class GraphicsContext;
class Image;

class SmallImageCache {
public:
    static constexpr int32_t kSheetCount = 5;
    static constexpr int32_t kSweepTicks = 1000;     // the sweep runs on multiples of this tick
    static constexpr int32_t kLowGraphicsMax = 200;  // more entries than this empty the table
    static constexpr int32_t kMaxSheetRegion = 255;  // larger region values are not on a sheet
    static constexpr int32_t kNoFrameSheet = 4;      // the sheet that never serves frame draws

    // A region row: sheet index, x, y, width, height (logical pixels in the sheet).
    using Region = std::array<int32_t, 5>;

    static std::optional<std::array<std::shared_ptr<Image>, kSheetCount>> bigImages;   // none until loaded
    static std::optional<std::vector<Region>> regions;            // none until read from "LM_image"
    static std::vector<std::shared_ptr<CharEffectPainter>> slots; // per icon id; empty: no table yet
    static std::optional<std::vector<int8_t>> sizeChecks;         // stored PNG length mod 127 per id
    static int16_t slotCount;                                     // ids the server announced
    static std::shared_ptr<Image> placeholder;                    // 1 x 1, transparent
    static std::shared_ptr<SmallImageCache> instance;
    // Small-image ids (decimal) still to be loaded for emblem frames, each once.
    static Vector<std::string> requestList;

    // Loads regions from record "LM_image".
    SmallImageCache();

    static void drawIcon(GraphicsContext& g, int32_t id, int32_t x, int32_t y, int32_t transform, int32_t anchor);
    static void drawSmallImage(GraphicsContext& g, int32_t id, int32_t x, int32_t y, int32_t transform,
                               int32_t anchor) {
        drawIcon(g, id, x, y, transform, anchor);
    }
    // One w x h frame of an icon whose frames are stacked top to bottom (source y = frame * w).
    static void drawIconFrame(GraphicsContext& g, int32_t id, int32_t frame, int32_t x, int32_t y, int32_t w,
                              int32_t h, int32_t transform, int32_t anchor);
    // Fills slot id from the packaged file, the record or, with the placeholder, the server.
    static void createImage(int32_t id);
    // The five sheets "/img/Big0.png" .. "/img/Big4.png", once; a sheet that fails stays none.
    static void loadBigImages();
    // A new instance, which reads the region table again.
    static void reset();
    static void makePlaceholder();
    // The periodic sweep; does its work on multiples of kSweepTicks only.
    static void update();
    static void emptyStaticHook() {}

    // zoom level + "Small" + id.
    static std::string recordName(int32_t id);

private:
    static void loadRegions();
    static bool hasSlot(int32_t id);
    // The region row of id, when the table has one.
    static const Region* regionOf(int32_t id);
    static bool onSheet(const Region& r);
    static std::shared_ptr<Image> sheet(int32_t index);
    static bool worldScreenIsCurrent();
};
