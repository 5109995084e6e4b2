#pragma once
// One playing effect: a world effect of the effect table or one attached to a character.
// The effect data is shared through a class-wide cache keyed by effect id.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/Vector.h"

class Char;
class EffectDataReader;
class GraphicsContext;

class EffectTemplate {
public:
    int32_t id = 0;
    int32_t mode = 1;        // 0 approach loop, 1 play, 2 flicker loop, 3 play and hide, 4 attached
    int32_t loopStart = -1;  // mode 0 only
    int32_t loopEnd = -1;
    bool triggered = false;
    std::weak_ptr<Char> owner;   // attached effects; the effect never keeps its owner alive
    int32_t frameIndex = 0;      // position in the data's sequence
    int32_t frame = 0;           // frame number drawn
    int32_t x = 0, y = 0;
    int32_t loops = -1;   // -1 repeats for ever
    int32_t period = 1;   // -1: leaves the table at the end
    int32_t tickCount = 0;
    bool visible = true;
    int32_t layer = 0;
    int32_t alwaysShown = 0;
    int32_t flipMode = 0;
    bool started = false;

    // Loaded data, oldest first; the ids whose data a world effect loaded or requested; the ids of
    // the world effects made since the last map load.
    static Vector<std::shared_ptr<EffectDataReader>> dataCache;
    // Frames of effects 42 to 46, in that order: the same for every effect, so made once.
    static const std::array<std::vector<int32_t>, 5> frameTables;
    static Vector<std::string> loadedIds;
    static Vector<std::string> usedIds;

    EffectTemplate();
    // A world effect.
    EffectTemplate(int32_t id, int32_t x, int32_t y, int32_t layer, int32_t loops, int32_t period);
    // An effect attached to a character.
    EffectTemplate(int32_t id, const std::shared_ptr<Char>& owner, int32_t layer, int32_t loops, int32_t period,
                   int32_t alwaysShown);

    void update();
    void stepFrameTable();
    void paint(GraphicsContext& g) const;
    void paintAt(GraphicsContext& g, int32_t dx, int32_t dy) const;

    // Effects 42 to 46 play the data of effect 106 and share its cache entry.
    static int32_t dataIdFor(int32_t effectId);
    static std::shared_ptr<EffectDataReader> findData(int32_t id);
    static void removeData(int32_t id);
    // Trims the five oldest once eleven are held (not on map 130); readers still waiting for the
    // server's answer are passed over, so the cache may then hold more than ten.
    static void cacheData(const std::shared_ptr<EffectDataReader>& reader);
    static bool indexOfLoaded(const std::string& text);

private:
    // Loads the data from the packaged resources or asks the server for it; true when it was missing.
    static bool loadData(int32_t dataId);
    void tick(const EffectDataReader& data);
    void removeFromTable();
    void advance(int32_t length) {
        if (frameIndex < length) ++frameIndex;
    }
};
