#pragma once
// Small icons drawn for real: the icon cache's slots hold a 2 x 2 image per id, the graphics
// context draws into a recording painter, and the draws read back as which icon went where.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/RecordingPainter.h"
#include "world/objects/SmallImageCache.h"

class CharEffectPainter;

namespace tsupport {

// One drawn icon: its id, its centre in logical pixels (a centred draw's anchor point; a draw
// anchored top-left lies one pixel right and down of its point) and the drawing transform.
struct DrawnIcon {
    int32_t id, x, y, transform;
    bool operator==(const DrawnIcon&) const = default;
};

class IconDraws {
public:
    // Icons 0 .. count - 1; the cache's sheets and slots come back when this goes. The draws are
    // read from records when given (a painter the test has put in place), else from painter.
    explicit IconDraws(int32_t count, engine::RecordingPainter* records = nullptr);
    ~IconDraws();
    IconDraws(const IconDraws&) = delete;
    IconDraws& operator=(const IconDraws&) = delete;

    std::vector<DrawnIcon> drawn() const;
    void clear() { records_->clearRecords(); }

    engine::RecordingPainter painter{2048, 2048};

private:
    engine::RecordingPainter* records_;
    std::vector<std::shared_ptr<CharEffectPainter>> savedSlots_;
    decltype(SmallImageCache::bigImages) savedSheets_;
    std::vector<uint64_t> textureIds_;   // per icon id
};

}  // namespace tsupport
