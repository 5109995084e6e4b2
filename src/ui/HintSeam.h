#pragma once
// Stand-ins for what the hint arrow reads of classes not built yet: the world screen's monsters
// and map items (WorldScreen::monsterList with Monster::isHintTarget, WorldScreen::itemList), the
// tile map's exits and map list (TileMap::waypoints, TileMap::isCurrentMapInList) and the game
// panel's layout and hand image (GamePanel::slideOffset, currentTab, tabsX, the list area,
// closeButton, the item-detail popup, GamePanel::handImage). When those classes carry them,
// these go and the arrow reads the classes. Empty hooks: no monsters, items or exits, the map
// is not listed, the panel shows while GamePanel::isShown and has no layout of its own yet.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Image;

struct HintSeam {
    struct Point {
        int32_t x = 0, y = 0;
    };
    struct MonsterView {
        int32_t x = 0, y = 0;   // map pixels
        int32_t status = 0;     // 0: gone
        bool isHintTarget = false;
    };
    struct MapItemView {
        int32_t x = 0, y = 0;   // map pixels
        int32_t ownerId = 0, templateId = 0;
    };
    struct PanelView {
        bool isShowing = false;
        int32_t slideOffset = 0;   // non-zero while the panel slides in
        int32_t currentTab = 0;
        int32_t tabsX = 0;         // x of the tab row
        int32_t listX = 0, listY = 0, listW = 0, listH = 0;
        std::optional<Point> closeButton;
        bool hasItemDetail = false;   // the item-detail popup is open
    };

    static std::function<std::vector<MonsterView>()> monsters;     // in list order
    static std::function<void(int32_t index, bool marked)> markMonster;
    static std::function<std::vector<MapItemView>()> mapItems;     // in list order
    static std::function<std::optional<Point>()> firstWaypoint;
    static std::function<bool()> isCurrentMapInList;
    static std::function<PanelView()> panel;
    static std::function<std::shared_ptr<Image>()> handImage;

    static std::vector<MonsterView> monsterViews() { return monsters ? monsters() : std::vector<MonsterView>{}; }
    static void setMonsterMark(int32_t index, bool marked) {
        if (markMonster) markMonster(index, marked);
    }
    static std::vector<MapItemView> mapItemViews() { return mapItems ? mapItems() : std::vector<MapItemView>{}; }
    static std::optional<Point> waypoint() { return firstWaypoint ? firstWaypoint() : std::nullopt; }
    static bool mapInList() { return isCurrentMapInList && isCurrentMapInList(); }
    static PanelView panelView();
    // The hook's image, else "/mainImage/myTexture2dbantay.png" loaded once.
    static std::shared_ptr<Image> hand();
};
