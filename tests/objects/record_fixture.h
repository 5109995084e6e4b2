#pragma once
// Small helpers for the record tests: option templates on the world screen, items made from
// them, and a manual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "world/WorldScreen.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"

namespace records {

// Option templates 0..n-1 with these names.
inline void setOptionTemplates(const std::vector<std::string>& names) {
    WorldScreen::itemOptionTemplates.clear();
    for (size_t i = 0; i < names.size(); ++i)
        WorldScreen::itemOptionTemplates.push_back(
            std::make_shared<ItemOptionTemplate>(static_cast<int32_t>(i), names[i], 0));
}

inline std::shared_ptr<ItemTemplate> itemTemplate(int16_t id, int8_t type) {
    return std::make_shared<ItemTemplate>(id, type, 3, "Item " + std::to_string(id), "", 0, 0, 0, -1, false);
}

class ClockedTest : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 1'700'000'000'000;
    void SetUp() override { engine::Clock::useManual(kNow); }
    void TearDown() override { engine::Clock::useReal(); }
};

}  // namespace records
