#include "world/TransportAnimation.h"

#include "world/TileMap.h"

Vector<std::shared_ptr<TransportAnimation>> TransportAnimation::list;

TransportAnimation::TransportAnimation(int32_t x, int32_t y, int32_t headPart, int32_t dir, int32_t arriving,
                                       bool isOwn, int32_t kind)
    : x(x), headPart(headPart), arriving(arriving), isOwn(isOwn), groundY(y), dir(dir), kind(kind) {
    for (int32_t i = 0; i < 100; ++i) {
        groundY += 12;
        if (TileMap::tileTypeAt(x, groundY, TileMap::T_TOP)) {
            groundY -= groundY % 24;
            break;
        }
    }
    if (kind >= 3) groundY += 4;
}
