/*
 * Turns a card's state into a ready-made description popup and a figure drawn call by call.
 * setInfo, setValueA and setValueB store their input and then go through rebuild, which formats
 * the text and lays it out; code that writes level, isUsed, info or options directly leaves the
 * old popup standing. Painting is independent of that: paintEntry and paintMembers move their own
 * counters on each call, so the rate of calls sets the pace of the figure and the delays of the
 * sparkles.
 */
#include "world/objects/items/MemberEntry.h"

#include <algorithm>

#include "device/GameMath.h"
#include "gfx/BitmapFont.h"
#include "gfx/FrameStrip.h"
#include "gfx/GraphicsContext.h"
#include "screens/RadarScreen.h"
#include "ui/ChatPopup.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"
#include "world/objects/SpotRecord.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/monsters/Monster.h"

MemberEntry::MemberEntry() = default;

void MemberEntry::setInfo(int32_t cardId_, int32_t index_, int32_t iconId_, int8_t rank_, int8_t isChar_,
                          int32_t monsterTemplateId, const std::string& name_, const std::string& info_,
                          const std::shared_ptr<Char>& shownChar_, std::vector<std::shared_ptr<ItemOption>> options_) {
    cardId = cardId_;
    index = index_;
    iconId = iconId_;
    rank = rank_;
    isChar = isChar_;
    name = name_;
    info = info_;
    shownChar = shownChar_;
    options = std::move(options_);
    if (monsterTemplateId != -1) {
        shownMonster = std::make_shared<Monster>();
        shownMonster->templateId = monsterTemplateId;
    }
    // Comes last because the text is formatted from the info and options stored above.
    rebuild();
}

std::shared_ptr<Char> MemberEntry::createChar(int32_t head, int32_t body, int32_t leg, int32_t bag) {
    auto c = std::make_shared<Char>();
    c->head = head;
    c->body = body;
    c->leg = leg;
    c->bag = bag;
    return c;
}

void MemberEntry::setValueA(int8_t level_) {
    level = level_;
    rebuild();
}

void MemberEntry::setValueB(int8_t inUse) {
    isUsed = inUse;
    rebuild();
}

// The description does not use these two values, so no rebuild follows; addSparkles compares them
// at the next paintMembers.
void MemberEntry::setPair(int8_t amount_, int8_t maxAmount_) {
    amount = amount_;
    maxAmount = maxAmount_;
}

std::shared_ptr<MemberEntry> MemberEntry::findById(const Vector<std::shared_ptr<MemberEntry>>* list, int32_t id) {
    if (!list) return nullptr;
    for (const std::shared_ptr<MemberEntry>& e : *list) {
        if (e && e->cardId == id) return e;
    }
    return nullptr;
}

bool MemberEntry::optionInForce(const ItemOption& o) const {
    // With level 2 and the card in use, options of activeLevel 0, 1 and 2 count and one of 3 does
    // not. Out of use, just those of activeLevel 0 remain, and at level 0 none do.
    return level != 0 && (o.activeLevel == 0 || (isUsed != 0 && level >= o.activeLevel));
}

std::string MemberEntry::buildDescription() const {
    std::string text = "\n|6|" + info + "\n--";
    // Options need not be sorted, since each pass picks out one level. With options at 0, 1 and 3
    // the pass for 2 finds nothing and ends the loop, so the one at 3 is not listed.
    for (int32_t lv = 0;; ++lv) {
        std::string lines;
        for (const std::shared_ptr<ItemOption>& o : options) {
            if (!o || o->activeLevel != lv) continue;
            const std::string optionText = o->getOptionText();
            // An option without text adds no line, so a level holding nothing else ends the list
            // too.
            if (optionText.empty()) continue;
            lines += "\n|" + std::string(optionInForce(*o) ? "1" : "2") + "|1|" + optionText;
        }
        if (lines.empty()) break;
        text += lv == 0 ? "\n|6|2|--" + UiText::unlock + "--"
                        : "\n|6|2|--" + UiText::equip + " Lv." + std::to_string(lv) + "--";
        text += lines;
    }
    return text;
}

void MemberEntry::rebuild() { setDescription(buildDescription()); }

void MemberEntry::setDescription(const std::string& text) {
    auto p = std::make_shared<ChatPopup>();
    const int32_t width = RadarScreen::infoWidth;
    // Without the font the popup has no lines, and its height becomes 0.
    if (BitmapFont::regular) p->lines = BitmapFont::regular->splitToWidth(text, width - 8);
    p->x = RadarScreen::infoX;
    p->y = RadarScreen::infoY;
    p->width = width;
    p->height = static_cast<int32_t>(p->lines.size()) * ChatPopup::kLineHeight;
    p->life = 10000000;
    p->textShiftY = 10;
    // The part of the text taller than the info box; 0 when everything fits.
    p->scrollLimit = std::max(0, p->height - RadarScreen::infoHeight);
    popup = p;
}

void MemberEntry::paintEntry(GraphicsContext& g, int32_t x, int32_t y) {
    // The index moves before it is read and wraps at the table's end, so each of the two poses is
    // held for five calls.
    if (++frameIndex >= static_cast<int32_t>(frames.size())) frameIndex = 0;
    const int32_t frame = frames[static_cast<size_t>(frameIndex)];
    if (isChar != 0) {
        if (shownChar) shownChar->paintBody(g, x, y, 1, frame, true);
        return;
    }
    if (!shownMonster) return;
    // The template id came with the card: outside the table there is no figure.
    const int32_t id = shownMonster->templateId;
    if (id < 0 || static_cast<size_t>(id) >= Monster::templates.size()) return;
    const std::shared_ptr<EffectDataRecord> t = Monster::templates[static_cast<size_t>(id)];
    if (!t) return;
    if (t->effectData && t->effectData->image) {
        t->effectData->paint(g, frame, x, y, 0, 0);
    } else if (GameCanvas::coarseTime > nextFrameTime) {
        // The next request time is set before asking, so repeated paints do not send a request
        // each while the data is still on its way.
        nextFrameTime = GameCanvas::coarseTime + kDataRetryMs;
        shownMonster->getData();
    }
}

void MemberEntry::addSparkles() {
    // A new batch starts only after the previous one has been used up.
    if (amount != maxAmount || sparkles.size() > 0) return;
    const int32_t n = GameMath::random(1, 5);
    for (int32_t i = 0; i < n; ++i) {
        auto s = std::make_shared<SpotRecord>(GameMath::random(5, 25), GameMath::random(5, 25), -1);
        // The first sparkle gets delay 0 and starts at once; later ones are spread out by their
        // position.
        s->delay = i * GameMath::random(0, 8);
        s->counter = 0;
        sparkles.addElement(s);
    }
}

void MemberEntry::paintMembers(GraphicsContext& g, int32_t x, int32_t y) {
    addSparkles();
    const std::shared_ptr<FrameStrip> strip = RadarScreen::sparkleFrames;
    const int32_t k = strip ? strip->frameCount : 0;
    for (int32_t i = 0; i < sparkles.size();) {
        const std::shared_ptr<SpotRecord> s = sparkles.elementAt(i);
        if (s->counter < s->delay) {
            // A delay of 3 skips two calls and draws on the third.
            ++s->counter;
            if (s->counter < s->delay) {
                ++i;
                continue;
            }
        }
        // The extra value k marks the end of the animation. With 4 frames, values 0 to 3 are drawn
        // for three ticks each and 4 removes the sparkle. Without a strip k is 0, the result is 0
        // and the sparkle goes without touching strip.
        s->frame = (GameCanvas::gameTick / 3) % (k + 1);
        if (s->frame < k) {
            strip->paintFrame(s->frame, x + s->x, y + s->y, 0, GraphicsContext::HCENTER | GraphicsContext::VCENTER, g);
            ++i;
        } else {
            // The index stays, because the next sparkle has moved into this place.
            sparkles.removeElementAt(i);
        }
    }
}
