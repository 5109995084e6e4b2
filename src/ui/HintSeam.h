#pragma once
// Stand-ins for what the hint arrow reads of classes not built yet: the world screen's monsters
// and map items (WorldScreen::monsterList with Monster::isHintTarget, WorldScreen::itemList) and
// the tile map's exits and map list (TileMap::waypoints, TileMap::isCurrentMapInList). When those
// classes carry them, these go and the arrow reads the classes. Empty hooks: no monsters, items
// or exits, the map is not listed.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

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

    static std::function<std::vector<MonsterView>()> monsters;     // in list order
    static std::function<void(int32_t index, bool marked)> markMonster;
    static std::function<std::vector<MapItemView>()> mapItems;     // in list order
    static std::function<std::optional<Point>()> firstWaypoint;
    static std::function<bool()> isCurrentMapInList;

    static std::vector<MonsterView> monsterViews() { return monsters ? monsters() : std::vector<MonsterView>{}; }
    static void setMonsterMark(int32_t index, bool marked) {
        if (markMonster) markMonster(index, marked);
    }
    static std::vector<MapItemView> mapItemViews() { return mapItems ? mapItems() : std::vector<MapItemView>{}; }
    static std::optional<Point> waypoint() { return firstWaypoint ? firstWaypoint() : std::nullopt; }
    static bool mapInList() { return isCurrentMapInList && isCurrentMapInList(); }
};
