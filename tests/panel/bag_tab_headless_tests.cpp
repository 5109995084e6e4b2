// The main panel's bag tab painted by the real host into the offscreen SDL renderer, its pixels
// read back: a worn row, a bag row, the selected row, an option-34 cell and an item's icon.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "panel/GamePanel.h"
#include "support/BagTabPanel.h"
#include "support/HostFixture.h"
#include "texts/VietnameseTexts.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffectPainter.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

// Paints one frame of the bag tab, reads it back and compares single pixels with the colours
// expected there. SetUp puts its own icon slots, option templates, hero items and panel into the
// static state that painting reads, and TearDown returns the saved slots, sheets, templates and
// panel. The two worn items take rows 0 and 1 and the three bag items rows 2 to 4, which is the
// numbering the probes use. h.frame() has to run before h.readFrame(), since the second reads what
// the first painted.
constexpr int16_t kIconId = 41;
constexpr int32_t kIconColour = 0x10C040;   // the items' small icon: a flat 12 x 12 square

class BagTabHeadlessTest : public tsupport::FrameHostTest {
protected:
    void SetUp() override {
        VietnameseTexts::load();
        ASSERT_NO_FATAL_FAILURE(FrameHostTest::SetUp());
        GameCanvas::currentScreen = nullptr;
        GameCanvas::currentDialog = nullptr;
        // These statics outlive the test, so they are copied before anything below replaces them.
        savedTemplates = WorldScreen::itemOptionTemplates;
        savedSlots = SmallImageCache::slots;
        savedSheets = SmallImageCache::bigImages;
        SmallImageCache::bigImages.reset();
        // 42 slots make index 41 the last one; only that slot gets an image, the others stay null.
        SmallImageCache::slots.assign(kIconId + 1, nullptr);
        SmallImageCache::slots[kIconId] = std::make_shared<CharEffectPainter>(square(), kIconId);
        WorldScreen::itemOptionTemplates.clear();
        // Templates are pushed in id order, so position equals id. 80 of them cover the options 34
        // and 72 of the first worn item.
        for (int32_t id = 0; id < 80; ++id)
            WorldScreen::itemOptionTemplates.push_back(std::make_shared<ItemOptionTemplate>(id, "o #", 0));

        // With myChar cleared, getMyChar has to supply another character, so items of an earlier
        // test's hero do not show up in the rows.
        Char::myChar = nullptr;
        hero = Char::getMyChar();
        // The first item carries option 34 for the special cell colour; the second has no options
        // and serves as the plain worn row.
        hero->bodyItems = {item({{34, 1}, {72, 2}}), item({})};
        hero->bagItems = {item({}), item({}), item({})};
        hero->bagItems[1]->quantity = 5;

        savedPanel = GameCanvas::panel;
        panel = tsupport::showBagTab();   // row 3: bag entry 1
    }
    void TearDown() override {
        SmallImageCache::slots = savedSlots;
        SmallImageCache::bigImages = savedSheets;
        WorldScreen::itemOptionTemplates = savedTemplates;
        GameCanvas::panel = savedPanel;
        HostTest::TearDown();
    }
    static std::shared_ptr<Image> square() {
        const std::shared_ptr<Image> img = Image::createImage(12, 12);
        // 144 is 12 x 12 pixels. The shifts split 0x10C040 into red 0x10, green 0xC0 and blue
        // 0x40, and 255 makes each pixel opaque.
        img->texture->setPixels(std::vector<engine::Rgba8>(
            144, engine::Rgba8{uint8_t(kIconColour >> 16), uint8_t(kIconColour >> 8), uint8_t(kIconColour), 255}));
        Image::applyTextureSettings(*img->texture);
        img->texture->apply();
        return img;
    }
    // Makes one item of quantity 1 whose template names the test's icon. An empty list leaves
    // options unset rather than set to an empty vector.
    static std::shared_ptr<ItemInstance> item(const std::vector<std::pair<int32_t, int32_t>>& options) {
        auto it = std::make_shared<ItemInstance>();
        it->template_ = std::make_shared<ItemTemplate>(1, 0, 0, "Giap", "", 0, 0, kIconId, 0, false);
        it->quantity = 1;
        if (!options.empty()) {
            // options is an optional, so the vector must be created before anything is pushed into
            // it.
            it->options.emplace();
            for (const auto& [id, param] : options) it->options->push_back(std::make_shared<ItemOption>(id, param));
        }
        return it;
    }

    std::shared_ptr<Char> hero;
    std::shared_ptr<GamePanel> panel, savedPanel;
    std::vector<std::shared_ptr<CharEffectPainter>> savedSlots;
    decltype(SmallImageCache::bigImages) savedSheets;
    std::vector<std::shared_ptr<ItemOptionTemplate>> savedTemplates;
};

TEST_F(BagTabHeadlessTest, RowsCellsAndIconsOnScreen) {
    ASSERT_GE(z, 2);
    // Two worn plus three bag items. With another count the row numbers in the probes would point
    // at the wrong rows, so the test stops here.
    ASSERT_EQ(panel->rowCount, 5);
    h.frame();
    const engine::FrameImage f = h.readFrame();
    const int32_t x = panel->x + panel->contentX, rowH = panel->rowHeight;
    // Counts from the top of the content without any scroll offset, so the list must stand
    // unscrolled when the frame is painted.
    const auto rowY = [&](int32_t row) { return panel->contentY + row * rowH; };
    // Probes in the text box's right part, clear of the texts, and in the icon cell's corner.
    const int32_t textX = x + panel->contentWidth - 4, cellX = x + 2;
    // Rows 0 to 3 each show one state: option 34, plain worn, plain bag, selected. The gap probe
    // sits one unit above row 2, at the very end of row 1's height.
    const struct {
        const char* what;
        int32_t px, py, rgb;
    } probes[] = {
        {"worn row", textX, rowY(1) + 20, 0xE7DFD2},
        {"worn cell", cellX, rowY(1) + 2, 0x987B55},
        {"bag row", textX, rowY(2) + 20, 0xEFECE7},
        {"bag cell", cellX, rowY(2) + 2, 0xB49F84},
        {"selected row", textX, rowY(3) + 20, 0xF9FF4A},
        {"selected cell", cellX, rowY(3) + 2, 0x919600},
        {"option-34 cell", cellX, rowY(0) + 2, 0x2382D0},
        {"icon", x + 17, rowY(2) + 11, kIconColour},
        {"gap between rows", textX, rowY(2) - 1, -1},
    };
    for (const auto& p : probes) {
        const int32_t got = at(f, p.px, p.py);
        // A negative colour means the pixel may be anything except the two plain row colours,
        // which shows that rows 1 and 2 do not touch.
        if (p.rgb < 0) {
            EXPECT_FALSE(near(got, 0xE7DFD2) || near(got, 0xEFECE7)) << p.what << " " << std::hex << got;
        } else {
            EXPECT_TRUE(near(got, p.rgb)) << p.what << " " << std::hex << got;
        }
    }
}

}  // namespace
