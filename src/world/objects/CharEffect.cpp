#include "world/objects/CharEffect.h"

#include "handler/HandlerSeam.h"

int32_t CharEffect::findRangeIndex(int32_t v) {
    for (int32_t i = 0; i + 1 < static_cast<int32_t>(sectorBounds.size()); ++i) {
        if (sectorBounds[i] <= v && v <= sectorBounds[i + 1]) return i == kSectorCount ? 0 : i;
    }
    return 0;
}

void CharEffect::create(int32_t x, int32_t y, bool flag, int32_t a, int32_t b, const std::shared_ptr<Char>& owner,
                        int32_t effectId) {
    HandlerSeam::note("CharEffect.create", {x, y, flag, a, b, owner, effectId});
}
