/*
 * Draws the picture of region 0 pixel by pixel from the panel's own marker tables, so the dots
 * follow those tables. Each picture pixel is divided by the zoom first, which keeps the marker
 * coordinates and the margins in logical pixels.
 */
#include "support/DemoRegionMap.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "panel/GamePanel.h"
#include "support/Harness.h"

namespace tsupport::demoart {

namespace {

constexpr int kZoom = 2;
constexpr int kWidth = 250, kHeight = 220;
constexpr uint32_t kSeaRgb = 0x2B5F8C, kLandRgb = 0x5E9A4E, kCoastRgb = 0xD8C890, kDotRgb = 0x7A2E1E;
constexpr int kDotRadius = 4, kCoast = 3, kMargin = 6;

}  // namespace

void writeRegionPicture(const std::string& root) {
    const std::vector<int32_t>& xs = GamePanel::mapXByRegion[0];
    const std::vector<int32_t>& ys = GamePanel::mapYByRegion[0];
    const auto pixel = [&](int px, int py) {
        const int x = px / kZoom, y = py / kZoom;
        // Stops at the shorter of the two lists. Dots are tested before the land, so they also
        // show over coast and sea.
        for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
            const int dx = x - xs[i], dy = y - ys[i];
            if (dx * dx + dy * dy <= kDotRadius * kDotRadius) return rgb(kDotRgb);
        }
        // Distance to the nearest border: 0 to 5 is sea, 6 to 8 coast, 9 and more land.
        const int edge = std::min({x, y, kWidth - 1 - x, kHeight - 1 - y});
        if (edge < kMargin) return rgb(kSeaRgb);
        return rgb(edge < kMargin + kCoast ? kCoastRgb : kLandRgb);
    };
    writePng(root, "res/x2/img/map0", kWidth * kZoom, kHeight * kZoom,
             makePixels(kWidth * kZoom, kHeight * kZoom, pixel));
}

}  // namespace tsupport::demoart
