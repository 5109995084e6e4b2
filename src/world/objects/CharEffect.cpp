#include "world/objects/CharEffect.h"

int32_t CharEffect::findRangeIndex(int32_t v) {
    for (int32_t i = 0; i + 1 < static_cast<int32_t>(sectorBounds.size()); ++i) {
        if (sectorBounds[i] <= v && v <= sectorBounds[i + 1]) return i == kSectorCount ? 0 : i;
    }
    return 0;
}
