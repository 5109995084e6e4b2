#pragma once
// The demo's world-map picture of region 0: 250 x 220 logical pixels at zoom 2, a land mass
// with a dot on every map marker of the region, so the panel's world map has something to pan.
#include <string>

namespace tsupport::demoart {

// Writes root + "/res/x2/img/map0.png".
void writeRegionPicture(const std::string& root);

}  // namespace tsupport::demoart
