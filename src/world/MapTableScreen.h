#pragma once
// The character creation screen: a name field, a race and a hair style, and a preview hero
// standing in the race's home map, one of three small maps packaged with the client.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/ActionListener.h"
#include "ui/GameScreen.h"

class GraphicsContext;
class TextField;

class MapTableScreen : public GameScreen, public ActionListener {
public:
    static constexpr int32_t kCreate = 8000, kBack = 8001, kLeaveAccount = 10019, kStay = 10020;
    static constexpr int32_t kMinNameLength = 5, kMaxNameLength = 15;   // UTF-16 units

    static constexpr std::array<std::array<int32_t, 3>, 3> headIds{{{64, 30, 31}, {9, 29, 32}, {6, 27, 28}}};
    static constexpr std::array<int32_t, 3> legIds{2, 13, 8};
    static constexpr std::array<int32_t, 3> bodyIds{1, 12, 7};
    static constexpr std::array<int32_t, 3> creationMapIds{39, 40, 41};

    static std::shared_ptr<MapTableScreen> instance;   // none until getInstance makes it
    static bool returnFlag;   // set just before the screen is shown from the server's command; the creation
                              // screen is handing back to the world
    static std::shared_ptr<TextField> nameField;
    static int32_t race;        // 0..2
    static int32_t hairStyle;   // 0..2
    static int32_t focusRow;    // 0 name, 1 race, 2 hair style

    std::array<int32_t, 3> raceTileSets{0, 4, 8};   // per race: tile set - 1 and backdrop type
    int32_t previewX = 168, previewY = 350, previewYOffset = 45;
    int32_t animTick = 0;
    int32_t pose = 0;
    int32_t raceRowY = 0, rowGap = 0;
    int32_t fieldY = 0;

    // Builds the screen on first use; the creation maps are read then.
    static std::shared_ptr<MapTableScreen> getInstance();
    MapTableScreen();

    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void keyPress(int32_t keyCode) override;
    void paint(GraphicsContext& g) override;
    void perform(int32_t actionId, const std::any& param) override;

    // Puts slot race of the stored maps into TileMap; nothing when the slot holds no map.
    void selectRaceMap();
    // Grids "/mymap/" + id into BackgroundTables; a missing resource throws.
    static void loadCreationMaps(const std::array<int32_t, 3>& ids);
    // Scenery lists "/mymap/mapTable" + id into BackgroundTables::effects; nothing in low graphics.
    static void loadCreationMapTables(const std::array<int32_t, 3>& ids);

private:
    void build();
    // Hands a command's action to this screen without owning it.
    std::shared_ptr<ActionListener> listener();
    void paintHero(GraphicsContext& g, int32_t x, int32_t y, int32_t heroPose);
    void paintScenery(GraphicsContext& g, int32_t layer);
    void paintRows(GraphicsContext& g);
};
