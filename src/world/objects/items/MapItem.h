#pragma once
// An item lying on the ground of the current map: popped out of a character or object and
// falling to its landing point, lying still, or flying to the character who picks it up.
// Items of template type 22 also carry an aura: a point circling the item.
#include <cstdint>
#include <memory>
#include <vector>

#include "world/objects/MapObject.h"

class GraphicsContext;
class Image;
class ItemTemplate;

class MapItem : public MapObject {
public:
    static constexpr int8_t kAuraType = 22;        // template type that lies with an aura
    static constexpr int32_t kAuraPoints = 120;    // points of the aura circle
    static constexpr int32_t kAuraStep = 360 / kAuraPoints;
    static constexpr int32_t kTapSize = 20;

    // Thrown or dropped by a character or object at (startX, startY), landing at (landingX,
    // landingY). An id the template table lacks leaves the template null: such an item still
    // moves and flies to its picker, draws its flare but no icon, and never has an aura.
    MapItem(int16_t itemId, int16_t templateId, int32_t startX, int32_t startY, int32_t landingX,
            int32_t landingY);
    // Lying at (x, y), as the map or the server places it; a type-22 template gets the aura of
    // that radius.
    MapItem(int32_t ownerId, int16_t itemId, int16_t templateId, int32_t x, int32_t y, int16_t auraRadius);

    // Pick-up: flies to (x, y), a quarter of the distance per tick (the steps shift right by 2).
    void setTarget(int32_t x, int32_t y);

    // One tick: pop, fall or fly; a finished pick-up flight leaves WorldScreen::itemList and the
    // hero's itemFocus.
    void update();
    // Virtual so the world frame's tests can log the call order.
    virtual void paint(GraphicsContext& g);
    // The aura point, painted by the tile pass.
    virtual void paintSpecial(GraphicsContext& g);
    bool hasAura() const;

    // --- map object ------------------------------------------------------------------------
    int32_t getX() override { return x; }
    int32_t getY() override { return y; }
    int32_t getWidth() override { return kTapSize; }
    int32_t getHeight() override { return kTapSize; }
    void stopMoving() override {}
    bool isDead() override { return false; }

    // "/mainImage/myTexture2dflare.png", loaded on first use; none when the resource is missing.
    static const std::shared_ptr<Image>& getFlareImage();
    // The four images, loaded once on first use; a missing resource leaves its field empty.
    static void loadImages();
    static std::shared_ptr<Image> imgFlare, imgAura1, imgAura2, imgAura3;

    // --- instance fields -------------------------------------------------------------------
    int32_t x = 0, y = 0;               // map pixels; y is the foot line
    int32_t targetX = 0, targetY = 0;
    int32_t stepX = 0, stepY = 0;       // per tick towards the target
    int32_t ownerId = 0;                // the owner's character id as the server sent it
    int32_t itemId = 0;                 // the server's id of this map item
    std::shared_ptr<ItemTemplate> template_;
    int8_t state = 0;                   // 0 and below popping up, 1 resting or falling, 2 flying to the picker
    int32_t auraRadius = 0;
    int32_t auraCenterX = 0, auraCenterY = 0;
    int32_t auraAngle = 0;              // degrees, while the circle is built
    int32_t auraAngleStep = 0;
    int32_t auraPointCount = 0;
    std::vector<int32_t> auraCos, auraSin;   // |radius x cos|, |radius x sin| of each point
    std::vector<int32_t> auraXs, auraYs;     // each point's position
    int32_t auraIndex = 0;
    int32_t auraFrame = 0;              // 0..39

private:
    void initAura();
    void buildAura();
    void advanceAura();
    static void step(int32_t& v, int32_t stepV, int32_t target);

    static bool imagesLoaded;
};
