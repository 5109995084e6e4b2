#pragma once
// The map's ambient animations: rain, falling leaves and snow, stars, drifting dots, the passing
// ship, water waves, fog clouds, the fog band and lightning. One object per kind asked for, all
// in one list; the world screen steps them each tick and paints them in passes at their depths.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "device/Vector.h"

class GraphicsContext;
class Image;

class WeatherEffects {
public:
    static constexpr int32_t RAIN = 0, LEAVES_A = 1, LEAVES_B = 2, LIGHTNING = 3, STARS = 4, LEAVES_C = 5,
                             LEAVES_D = 6, LEAVES_E = 7, SHIP = 8, DOTS = 9, WAVES = 10, SNOW = 11,
                             RAIN_FRONT = 12, FOG_CLOUDS = 13, FOG_BAND = 14;

    int32_t kind = 0;
    int32_t count = 0;       // rain, falling pieces, stars
    int32_t itemCount = 0;   // dots, waves
    std::vector<int32_t> xs, ys, dxs, dys, frames, frameTicks, dropLayer, twinkleStep;
    std::vector<bool> landed;
    std::vector<int32_t> dotSizes;   // each effect its own: waves never touch the dots

    int32_t shipX = 0, shipY = 0, shipDir = 1, shipSpeed = 3, shipMirror = 0, shipFrame = 0, shipFrameTicks = 0,
            shipInterval = 100;
    bool shipFlying = false;

    int32_t waveColor = 0xFFFFFF, waveY = 0;

    static constexpr std::array<int32_t, 6> twinkleFrames{0, 1, 2, 1, 0, 0};

    static Vector<std::shared_ptr<WeatherEffects>> list;

    static std::shared_ptr<Image> rainSplashImage, rainFrontImage, rainBackImage, fallingImage, starImage, shipImage,
        exhaustImage, dotImage1, dotImage2, waveImage1, waveImage2, fogCloudImage, fogBandImage;

    static bool fogBandOn, fogCloudsBehind;
    static int32_t fogCloudCount, fogCloudWidth, fogBandOffset, fogBandStep, fogBandY;

    // A kind outside 0..14 gives an inert effect.
    explicit WeatherEffects(int32_t kind);

    static void addEffect(int32_t kind);   // nothing under low graphics
    static void addWaves(int32_t color, int32_t y);
    static void updateAll();
    static bool hasKind(int32_t kind);
    static bool hasKind0or12();
    // A new map: no effects, no fog.
    static void reset();
    static void resetWaterLine();

    static void paintSkyEffects(GraphicsContext& g);
    static void paintBackLayer(GraphicsContext& g);
    static void paintWaves(GraphicsContext& g);
    static void paintMiddleLayer(GraphicsContext& g);
    static void paintFrontLayer(GraphicsContext& g);
    static void paintStrip(GraphicsContext& g);

    static void loadFogImages();
    static void scrollFogBand();
    static void driftFogClouds();
    static void paintFogClouds(GraphicsContext& g);
    void respawnShip();

    void update();

    static bool isFalling(int32_t kind);

private:
    void createRain();
    void createFalling();
    void createStars();
    void createDots();
    void createWaves();
    void sizeItems(int32_t n);
    void respawnDrop(size_t i);
    void respawnPiece(size_t i);
    void updateRain();
    void updateFalling();
    void updateStars();
    void updateShip();
    void updateDots();
    void updateWavesStep();

    void paintSky(GraphicsContext& g) const;
    void paintBack(GraphicsContext& g) const;
    void paintWaveItems(GraphicsContext& g) const;
    void paintMiddle(GraphicsContext& g) const;
    void paintFront(GraphicsContext& g) const;
    void paintPieces(GraphicsContext& g, bool third) const;
};
