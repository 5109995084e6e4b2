#pragma once
// The pea tree's pictures and those of the screens its menu opens (the card collection and the
// lucky draw): flat shapes in code at zoom 2, in colours the demo's run looks for.
#include <cstdint>
#include <string>

namespace tsupport::demoart {

inline constexpr uint32_t kTreeCrownRgb = 0x2FA84F, kTreeTrunkRgb = 0x7A4A22, kPeaRgb = 0xC8F03C;
inline constexpr uint32_t kRadarPanelRgb = 0x3A2F5A, kDrawButtonRgb = 0xE0B040;

// Writes sheet 4 (the tree, the cards, the draw's button), the pea, "/radar/" and "/e/" under
// root + "/res/x2/".
void writeTreeArt(const std::string& root);

}  // namespace tsupport::demoart
