#pragma once
// A card of the collection book: a character or monster to collect, its pieces and level, its
// options by the level from which each counts, the description box built from them, an
// animated figure and the sparkles of a complete card.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/Vector.h"

class Char;
class ChatPopup;
class GraphicsContext;
class ItemOption;
class Monster;
class SpotRecord;

class MemberEntry {
public:
    static constexpr int64_t kDataRetryMs = 1500;   // a missing monster figure is asked for at most this often

    MemberEntry();

    void setInfo(int32_t cardId, int32_t index, int32_t iconId, int8_t rank, int8_t isChar, int32_t monsterTemplateId,
                 const std::string& name, const std::string& info, const std::shared_ptr<Char>& shownChar,
                 std::vector<std::shared_ptr<ItemOption>> options);
    static std::shared_ptr<Char> createChar(int32_t head, int32_t body, int32_t leg, int32_t bag);
    void setValueA(int8_t level);
    void setValueB(int8_t inUse);
    void setPair(int8_t amount, int8_t maxAmount);
    static std::shared_ptr<MemberEntry> findById(const Vector<std::shared_ptr<MemberEntry>>* list, int32_t cardId);

    // The figure at (x, y), one frame further each call.
    void paintEntry(GraphicsContext& g, int32_t x, int32_t y);
    // The sparkles of a complete card around (x, y).
    void paintMembers(GraphicsContext& g, int32_t x, int32_t y);

    // The coloured description: the info line, then per level from 0 the options counting from
    // it, up to the first level that has none.
    std::string buildDescription() const;

    int8_t rank = 0;
    int8_t amount = 0;
    int8_t maxAmount = 0;
    int8_t isChar = 0;
    int32_t cardId = 0;
    int32_t index = 0;     // 1-based position in the received list
    int32_t iconId = 0;
    std::string name;
    std::string info;
    int8_t level = 0;      // 0: locked
    int8_t isUsed = 0;
    std::shared_ptr<Char> shownChar;
    std::shared_ptr<Monster> shownMonster;
    std::vector<std::shared_ptr<ItemOption>> options;
    std::array<int32_t, 10> frames{0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    int32_t frameIndex = 0;
    int64_t nextFrameTime = 0;   // canvas clock, ms
    std::shared_ptr<ChatPopup> popup;
    Vector<std::shared_ptr<SpotRecord>> sparkles;

private:
    void rebuild();
    void setDescription(const std::string& text);
    void addSparkles();
    bool optionInForce(const ItemOption& o) const;
};
