// The described item's star row drawn headless through the SDL renderer: empty slots with the
// filled stars over the first of them, centred on the popup 13 pixels above its bottom.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "panel/GamePanel.h"
#include "support/HostFixture.h"
#include "texts/VietnameseTexts.h"
#include "ui/ChatPopup.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

constexpr int32_t kFilled = 0xFF2020, kEmpty = 0x2020FF;
constexpr int32_t kStarSize = 8;

class PopupStarRowTest : public tsupport::HostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(HostTest::SetUp());
        ASSERT_EQ(GraphicsContext::zoomLevel, 2);
        clearDialogAndInput();
        VietnameseTexts::load();
        savedPanel = GameCanvas::panel;
        savedStar = GamePanel::imgStar;
        savedEmpty = GamePanel::imgStarEmpty;
        GamePanel::imgStar = star(kFilled);
        GamePanel::imgStarEmpty = star(kEmpty);
        WorldScreen::itemOptionTemplates.clear();
        for (int32_t id = 0; id < 110; ++id)
            WorldScreen::itemOptionTemplates.push_back(std::make_shared<ItemOptionTemplate>(id, "x #", 0));
        Char::myChar = nullptr;
        panel = std::make_shared<GamePanel>();
        GameCanvas::panel = panel;
        GameCanvas::panel2 = nullptr;
    }
    void TearDown() override {
        GameCanvas::panel = savedPanel;
        GamePanel::imgStar = savedStar;
        GamePanel::imgStarEmpty = savedEmpty;
        WorldScreen::itemOptionTemplates.clear();
    }
    // A square of one colour, made in code.
    static std::shared_ptr<Image> star(int32_t colour) {
        const int32_t side = kStarSize * GraphicsContext::zoomLevel;
        return Image::createFromRgb(std::vector<int32_t>(static_cast<size_t>(side * side), colour), side, side, false);
    }
    std::shared_ptr<GamePanel> panel, savedPanel;
    std::shared_ptr<Image> savedStar, savedEmpty;
};

bool near(engine::Rgba8 p, int32_t c) { return tsupport::nearRgb(p, static_cast<uint32_t>(c)); }

TEST_F(PopupStarRowTest, ThreeSlotsWithOneStar) {
    auto item = std::make_shared<ItemInstance>();
    item->template_ = std::make_shared<ItemTemplate>(1, 6, 3, "Ngọc", "Sáng", 0, 0, -1, -1, false);
    item->options = std::vector<std::shared_ptr<ItemOption>>{std::make_shared<ItemOption>(107, 3),
                                                              std::make_shared<ItemOption>(102, 1)};
    GameCanvas::menu->menuY = 200;
    panel->x = 20;
    panel->detailItem = item;
    panel->describeItem(item);
    const std::shared_ptr<ChatPopup> popup = panel->detailPopup;
    ASSERT_TRUE(popup);
    // The whole popup on screen, over nothing else of the panel.
    panel->isShown = true;
    panel->width = panel->height = 0;
    panel->contentWidth = 172;   // not slid out
    panel->combineEffectState = -1;
    h.step();
    const engine::FrameImage f = h.readFrame();
    ASSERT_TRUE(panel->isShown && panel->detailPopup == popup);
    const int32_t z = GraphicsContext::zoomLevel;
    const auto at = [&](int32_t x, int32_t y) { return f.at(x * z + z / 2, y * z + z / 2); };

    // Centres at x + 81 + the star's width - 30 + 20 i, 13 above the bottom.
    const int32_t cy = popup->y + popup->height - 13;
    const int32_t first = popup->x + (popup->width + 2) / 2 + kStarSize - 10 * 3;
    EXPECT_TRUE(near(at(first, cy), kFilled)) << int{at(first, cy).r} << " " << int{at(first, cy).b};
    for (const int32_t i : {1, 2}) EXPECT_TRUE(near(at(first + 20 * i, cy), kEmpty)) << i;
    // Half a star past the row's ends and between two stars: the popup's own fill.
    for (const int32_t x : {first - kStarSize, first + 10, first + 40 + kStarSize}) {
        EXPECT_FALSE(near(at(x, cy), kFilled) || near(at(x, cy), kEmpty)) << x;
    }
}

}  // namespace
