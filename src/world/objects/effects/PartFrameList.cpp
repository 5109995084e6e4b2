/*
 * Gives a part list one null slot per frame of its type, so an unknown type ends up with an empty
 * list.
 */
#include "world/objects/effects/PartFrameList.h"

int32_t PartFrameList::frameCount(int32_t type) {
    switch (type) {
        case kHead: return 3;
        case kBody: return 17;
        case kLeg: return 14;
        case kType3: return 2;
        default: return 0;
    }
}

PartFrameList::PartFrameList(int32_t type) : type(type), frames(static_cast<size_t>(frameCount(type))) {}
