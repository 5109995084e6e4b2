#pragma once
// A fight flag the server lists, with the image id of the flag.
#include <cstdint>
#include <memory>

#include "device/Vector.h"

class ByteIntPair {
public:
    int8_t flag = 0;
    int32_t imageId = 0;

    ByteIntPair() = default;
    ByteIntPair(int8_t flag, int32_t imageId) : flag(flag), imageId(imageId) {}

    // The list holds that flag, or is empty (an empty list allows every flag).
    static bool allows(const Vector<std::shared_ptr<ByteIntPair>>& list, int32_t flag) {
        if (list.size() == 0) return true;
        for (const auto& p : list)
            if (p && p->flag == flag) return true;
        return false;
    }
};
