#pragma once
// Guide and chat bubbles shown over the world.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class GraphicsContext;

class BubbleManager {
public:
    static std::shared_ptr<BubbleManager> getInstance();

    // Refills the icon table with three rows of three zeros.
    void initSlots();
    // Paints the bubbles; nothing until the bubbles are built.
    void paint(GraphicsContext& /*g*/) {}

    std::vector<std::array<int32_t, 3>> iconTable;

private:
    static std::shared_ptr<BubbleManager> instance;
};
