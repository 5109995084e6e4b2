#pragma once
// A monster on the map and the class-wide monster template table. The server drives the fights;
// the monster animates them locally.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "device/Vector.h"
#include "world/objects/MapObject.h"

class Char;
class EffectDataReader;
class EffectDataRecord;
class GraphicsContext;
class Image;

class Monster : public MapObject, public std::enable_shared_from_this<Monster> {
public:
    // Template move types.
    static constexpr int8_t MOVE_NONE = 0;
    static constexpr int8_t MOVE_WALK1 = 1;
    static constexpr int8_t MOVE_WALK2 = 2;
    static constexpr int8_t MOVE_WALK3 = 3;
    static constexpr int8_t MOVE_FLY = 4;
    static constexpr int8_t MOVE_FLY_LAND = 5;
    // Statuses.
    static constexpr int8_t STATUS_GONE = 0;
    static constexpr int8_t STATUS_DYING = 1;
    static constexpr int8_t STATUS_STAND = 2;
    static constexpr int8_t STATUS_ATTACK = 3;
    static constexpr int8_t STATUS_LANDED = 4;
    static constexpr int8_t STATUS_MOVE = 5;
    static constexpr int8_t STATUS_FALL = 6;
    static constexpr int8_t STATUS_INJURE = 7;

    // --- class-wide data -------------------------------------------------------------------
    static std::vector<std::shared_ptr<EffectDataRecord>> templates;   // by template id
    static Vector<std::string> loadedTemplateIds;   // decimal ids whose data was loaded or requested
    static Vector<std::string> mapTemplateIds;      // decimal ids of the monsters built for the current map
    static std::shared_ptr<Image> hpBarImage;       // "/mainImage/myTexture2dmobHP.png": ten 9 x 6 bars
    // The class images, loaded once at start-up: the bar also marks players, NPCs and items.
    static void loadImages();

    // The defaults; the subclasses and the captcha's dummy monster start here.
    Monster();
    // flagA, flagC and extra are accepted and not used. Template 70 loads no data here (its data
    // belongs to EffectMonster). A template id outside the table throws.
    Monster(int32_t mobId, bool flagA, bool rooted, bool flagC, bool frozen, bool bound, int32_t templateId,
            int32_t kind, int32_t hp, int8_t extra, int32_t maxHp, int16_t x, int16_t y, int8_t status,
            int8_t levelBoss);

    // The template entry of a server template id; throws when the id is outside the table.
    static std::shared_ptr<EffectDataRecord> templateAt(int32_t id);
    // Makes sure the template's effect data is there: packaged "/Mob/<id>" data, else asks the server.
    void getData();
    // With 10 or more templates holding their data, every template drops it; readers waiting
    // for the server's answer are neither counted nor dropped.
    static void trimTemplateData();
    std::shared_ptr<EffectDataRecord> getTemplate() const { return templateAt(templateId); }
    static bool indexOfName(const std::string& text);

    // --- finders over WorldScreen::monsterList ---------------------------------------------
    static std::shared_ptr<Monster> findVariantB(int32_t index);
    static std::shared_ptr<Monster> findBigMonster();
    static std::shared_ptr<Monster> findVariantC();
    static std::shared_ptr<Monster> findEffectMonster();
    // One of the four subclasses with their own handling.
    bool isSpecialKind() const;
    static bool isSpecialKind(const std::shared_ptr<Monster>& m) { return m && m->isSpecialKind(); }

    // --- setters of the message handler ----------------------------------------------------
    void setMark(int16_t imageId) {
        markImageId = imageId;
        hasMark = true;
    }
    void clearMark() { hasMark = false; }
    void clearFlagA() { holdEffectId = 0; }
    void clearFlagC() { effect40 = false; }
    void clearFlagD() { effect41 = false; }
    // Attacks, hits and death. The handler stores damage and mpDamage before an attack.
    void setAttackTargetChar(const std::shared_ptr<Char>& target);
    void setAttackTargetMonster(const std::shared_ptr<Monster>& target);
    // The server's kill: the dying fall starts, thrown backwards.
    void startLive();
    // A hit: a short flinch with a push; an attacking or lifeless monster does not flinch.
    void injure();

    // --- map object ------------------------------------------------------------------------
    int32_t getX() override { return x; }
    int32_t getY() override { return y; }
    int32_t getWidth() override { return w; }
    int32_t getHeight() override { return h; }
    // A moving monster stops for 50 ticks when the player focuses it.
    void stopMoving() override;
    bool isDead() override { return status == STATUS_GONE || status == STATUS_DYING; }

    // The per-tick step and the painter (world coordinates, the world translation applied).
    virtual void update();
    // The fall back to the ground after a lift: faster each tick, landing at yFirst.
    void updateFallBack();
    virtual void paint(GraphicsContext& g);

    // The map loader's placement of a boss kind: 20 to the right of the sent x, home line at y.
    void placeOnMap(int32_t mobId, int16_t x, int16_t y, int32_t templateId, int32_t hp, int32_t maxHp);

    // Template entry present, its effect data loaded or requested, and in play.
    bool isReady() const;
    bool isVisible() const;
    void paintShadow(GraphicsContext& g);
    void updateShadow();
    void updateStand();
    void updateMove();
    void updateBossAura();
    void updateAttack();
    void updateInjure();

    // --- instance fields -------------------------------------------------------------------
    bool hasMark = false;
    int16_t markImageId = 0;
    int32_t holdEffectId = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t x = 0, y = 0;
    int32_t dir = 1;
    int32_t dirY = 1;   // 1 down, -1 up
    int32_t status = 0;
    int32_t p1 = 0, p2 = 0, p3 = 0;
    int32_t xFirst = 0, yFirst = 0;   // home point
    int32_t w = 0, h = 0;             // body size from the template's effect data
    int32_t timer = 0;
    int32_t mobId = 0;
    bool rooted = false;
    bool frozen = false;
    bool bound = false;
    bool deathDone = false;
    int32_t templateId = 0;
    // The character it fights; never kept alive by it (it may be the pet's own owner).
    std::weak_ptr<Char> charTarget;
    int32_t damage = 0, mpDamage = 0;
    int32_t kind = 0;
    int8_t levelBoss = 0;
    bool isBoss = false;
    bool isSummoned = false;
    int32_t xShadow = 0, yShadow = 0;
    bool groundSearch = false;
    int32_t groundSearchSteps = 0;
    int32_t frameIndex = 0;
    int32_t frame = 0;
    int32_t auraType = 0;
    bool hitPending = true;
    std::vector<int32_t> standFrames;
    std::vector<int32_t> moveFrames;
    std::vector<int32_t> moveFramesSmall;
    std::vector<int32_t> attackFrames;
    std::vector<int32_t> attackFramesFar;
    // The character whose hit it flinches from; never kept alive by it.
    std::weak_ptr<Char> injurer;
    bool isKilled = false;
    // The monster it fights; never kept alive by it (a pet may be sent at itself).
    std::weak_ptr<Monster> monsterTarget;
    int32_t standTimer = 0;
    bool effect40 = false;
    bool effect41 = false;
    bool isHintTarget = false;   // the hint arrow's chosen monster; it marks and clears it
    // Written by the server's flag commands; nothing reads them.
    bool stateFlag1 = false;
    bool stateFlag3 = false;
    // --- skill ---
    bool skillStun = false;          // held by a player's skill for secondsLeft
    int32_t secondsLeft = 0;
    int64_t startTime = 0, lastTime = 0;

protected:
    // The map loader's form of the variants: index, home position, template and hit points,
    // standing. Their effect data and frame tables come with each variant.
    void placeFromMap(int32_t mobId_, int16_t x_, int16_t y_, int32_t templateId_, int32_t hp_, int32_t maxHp_) {
        mobId = mobId_;
        x = xFirst = x_;
        y = yFirst = y_;
        templateId = templateId_;
        hp = hp_;
        maxHp = maxHp_;
        status = STATUS_STAND;
    }

private:
    // Attack state toward a target standing at this point (none: a blow that strikes nobody).
    void startAttackAt(std::optional<std::pair<int32_t, int32_t>> target);
    // The entry of templateId, or none; never throws.
    EffectDataRecord* templateOrNull() const;
    int32_t moveType() const;
    void updateDying();
    // The owed hit of an attack: the character's hit points, or a flinch of the monster target.
    void landHit();
    // Plays one entry of a frame table, restarting past its end.
    void playFrames(const std::vector<int32_t>& table);
    // The template's effect data slot; throws on an id outside the table or an empty entry.
    static std::shared_ptr<EffectDataReader>& templateData(int32_t id);
    void useFrameRow(int32_t templateId);
};
