/*
 * Builds monsters and keeps the effect data of the shared template table filled. The constructor
 * sets the home and shadow points, trims the table, loads its template's data, notes the id for
 * the map and copies in the frame tables chosen by template id. Data comes from packaged bytes,
 * cached per resource root, or else from a server request whose empty reader already occupies the
 * slot. The finders scan WorldScreen::monsterList by runtime type.
 */
#include "world/objects/monsters/Monster.h"

#include <map>
#include <stdexcept>

#include "device/ByteReader.h"
#include "device/MainPlatform.h"
#include "engine/Resources.h"
#include "gfx/ErrorLog.h"
#include "gfx/ResourceBytesLoader.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/monsters/BigMonster.h"
#include "world/objects/monsters/EffectMonster.h"
#include "world/objects/monsters/MonsterVariantB.h"
#include "world/objects/monsters/MonsterVariantC.h"

std::vector<std::shared_ptr<EffectDataRecord>> Monster::templates;
Vector<std::string> Monster::loadedTemplateIds;
Vector<std::string> Monster::mapTemplateIds;
std::shared_ptr<Image> Monster::hpBarImage;

namespace {

// Each number is a body frame for one playFrames call, so repeating it holds the picture longer. A
// stand list of eight 0s and four 1s shows frame 0 for 8 ticks and frame 1 for 4.
struct FrameRow {
    std::vector<int32_t> stand, move, moveSmall, attack, attackFar;
};

const FrameRow kRowDefault{{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
                           {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2},
                           {1, 1, 2, 2, 3, 3, 2},
                           {4, 5, 6},
                           {7, 8, 9}};
// The attack list also times the blow: updateAttack strikes when p2 reaches its length, so after 8
// ticks here and after 3 with the default row. Adding an entry delays the damage too.
const FrameRow kRowS{{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
                     {2, 2, 3, 3, 2, 2, 4, 4, 2, 2, 3, 3, 2, 2, 4, 4},
                     {2, 2, 3, 3, 2, 2, 4, 4},
                     {5, 6, 7, 8, 9, 10, 11, 12},
                     {5, 12, 13, 14}};
// This list and the next must stay above kRow76. Objects in one file are initialised in order, and
// the row copies both vectors when it is built.
const std::vector<int32_t> kStand76{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2};
const std::vector<int32_t> kAttack76{3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
const FrameRow kRow76{kStand76, kStand76, kStand76, kAttack76, kAttack76};
const FrameRow kRowH{{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
                     {1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 3, 3, 3, 3},
                     {1, 1, 2, 2, 1, 1, 3, 3},
                     {4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6},
                     {7, 7, 7, 8, 8, 8, 9, 9, 9, 9, 9}};

// The test for 76 must come first, or that id would fall into the range from 73 up. Ids outside
// the listed ranges, such as 0, 66 and 70, get the default row.
const FrameRow& rowFor(int32_t templateId) {
    if (templateId == 76) return kRow76;
    if (templateId >= 73) return kRowH;
    if ((templateId >= 58 && templateId <= 65) || templateId == 67 || templateId == 68) return kRowS;
    return kRowDefault;
}

// The packaged data file of each template, read once per resource root: the trim drops the
// parsed data from the templates, and every map entry would read the file again. Null for a
// template that is not packaged. Holds one root's templates, so it stays within the table.
struct PackagedData {
    std::string root;
    std::map<int32_t, std::shared_ptr<const ByteReader::Bytes>> bytes;
};

// The returned reference points into the static cache. Later insertions leave it valid because map
// nodes do not move, but a change of root clears the map and ends it.
const std::shared_ptr<const ByteReader::Bytes>& packagedData(int32_t templateId, const std::string& path) {
    static PackagedData cache;
    // The line break keeps the two parts apart: "a" with "bc" and "ab" with "c" would otherwise
    // give the same key.
    const std::string root = engine::Resources::root() + "\n" + MainPlatform::res;
    if (cache.root != root) {
        cache.root = root;
        cache.bytes.clear();
    }
    auto it = cache.bytes.find(templateId);
    if (it == cache.bytes.end()) {
        std::shared_ptr<const ByteReader::Bytes> data;
        if (const std::shared_ptr<ResourceBytesLoader> res = ErrorLog::loadResource(path))
            data = res->byteReader().buffer();
        // A null result is stored as well, so a template without a packaged file is looked for
        // once per root and not on every load.
        it = cache.bytes.emplace(templateId, std::move(data)).first;
    }
    return it->second;
}

// The first match in list order wins. The cast of an empty entry gives null, so such entries are
// passed over.
template <class T>
std::shared_ptr<Monster> firstOf() {
    for (const std::shared_ptr<Monster>& m : WorldScreen::monsterList) {
        if (std::dynamic_pointer_cast<T>(m)) return m;
    }
    return nullptr;
}

}  // namespace

void Monster::loadImages() {
    if (hpBarImage) return;
    hpBarImage = GameCanvas::loadImage("/mainImage/myTexture2dmobHP.png");
}

Monster::Monster() { useFrameRow(0); }

Monster::Monster(int32_t mobId, bool /*flagA*/, bool rooted, bool /*flagC*/, bool frozen, bool bound,
                 int32_t templateId, int32_t kind, int32_t hp, int8_t /*extra*/, int32_t maxHp, int16_t x, int16_t y,
                 int8_t status, int8_t levelBoss)
    : Monster() {
    this->mobId = mobId;
    this->rooted = rooted;
    this->frozen = frozen;
    this->bound = bound;
    this->templateId = templateId;
    this->kind = kind;
    this->hp = hp;
    this->maxHp = maxHp;
    this->status = status;
    this->levelBoss = levelBoss;
    this->x = xFirst = xShadow = x;
    this->y = yFirst = yShadow = y;
    // The trim must run before the load: in the other order it could drop the data this monster
    // has just fetched. An id outside the table throws here, before it is noted in mapTemplateIds.
    if (templateId != 70) {
        trimTemplateData();
        getData();
    }
    const std::string id = std::to_string(templateId);
    if (!indexOfName(id)) mapTemplateIds.addElement(id);
    useFrameRow(templateId);
    deathDone = false;
}

// The vectors are copied, so a monster can change its own tables without touching the shared rows.
void Monster::useFrameRow(int32_t id) {
    const FrameRow& row = rowFor(id);
    standFrames = row.stand;
    moveFrames = row.move;
    moveFramesSmall = row.moveSmall;
    attackFrames = row.attack;
    attackFramesFar = row.attackFar;
}

// Only the range is checked. An entry inside the table may still be null, and the caller has to
// test for that, as templateData does.
std::shared_ptr<EffectDataRecord> Monster::templateAt(int32_t id) {
    // the id comes from the server
    if (id < 0 || static_cast<size_t>(id) >= templates.size()) {
        throw std::out_of_range("Monster: template id " + std::to_string(id) + " outside the table");
    }
    return templates[static_cast<size_t>(id)];
}

// Returns the slot itself, so getData can fill it in place. The reference outlives the local
// pointer because the table also owns the entry; it must not be kept past a change to the table.
std::shared_ptr<EffectDataReader>& Monster::templateData(int32_t id) {
    const std::shared_ptr<EffectDataRecord> entry = templateAt(id);
    // the template reader may have left a hole in the table
    if (!entry) throw std::out_of_range("Monster: no template " + std::to_string(id));
    return entry->effectData;
}

void Monster::getData() {
    std::shared_ptr<EffectDataReader>& data = templateData(templateId);
    // A reader still waiting for its answer counts as present, so a second monster of that
    // template sends no second request.
    if (data) {
        w = data->width;
        h = data->height;
        return;
    }
    data = std::make_shared<EffectDataReader>();
    const std::string path = "/Mob/" + std::to_string(templateId);
    // "/Mob/<id>" is a folder: its data file tells whether the template is packaged
    if (const std::shared_ptr<const ByteReader::Bytes>& bytes = packagedData(templateId, path + "/data")) {
        ByteReader in(bytes);
        data->readFrom(in);
        data->image = GameCanvas::loadImage(path + "/img.png");
    } else {
        data->requested = true;
        RequestSender::getInstance()->requestCommand11(templateId);
    }
    // the list is read as a set; a template whose data was dropped and loaded again must not
    // add another copy each time, or the list grows with every map
    const std::string id = std::to_string(templateId);
    if (!loadedTemplateIds.contains(id)) loadedTemplateIds.addElement(id);
}

// Counts first and drops afterwards, all or nothing: with 9 loaded templates nothing happens, with
// 10 all ten lose their data. Monsters of a dropped template fail isReady and isVisible until
// getData fills the slot again.
void Monster::trimTemplateData() {
    // A reader still waiting for the server's answer must stay, or the answer finds none and its
    // monsters are never drawn; so it neither counts nor goes.
    const auto held = [](const std::shared_ptr<EffectDataRecord>& t) {
        return t && t->effectData && !t->effectData->waiting();
    };
    int32_t holding = 0;
    for (const std::shared_ptr<EffectDataRecord>& t : templates) {
        if (held(t)) ++holding;
    }
    if (holding < 10) return;
    for (const std::shared_ptr<EffectDataRecord>& t : templates) {
        if (held(t)) t->effectData = nullptr;
    }
}

// Tells only whether the exact text is in mapTemplateIds; no position is returned.
bool Monster::indexOfName(const std::string& text) {
    for (const std::string& id : mapTemplateIds) {
        if (id == text) return true;
    }
    return false;
}

// The argument is a position in the monster list, not a mob id. An entry of another type gives
// null.
std::shared_ptr<Monster> Monster::findVariantB(int32_t index) {
    std::shared_ptr<Monster> m = WorldScreen::monsterList.elementAt(index);
    return std::dynamic_pointer_cast<MonsterVariantB>(m) ? m : nullptr;
}

std::shared_ptr<Monster> Monster::findBigMonster() { return firstOf<BigMonster>(); }
std::shared_ptr<Monster> Monster::findVariantC() { return firstOf<MonsterVariantC>(); }
std::shared_ptr<Monster> Monster::findEffectMonster() { return firstOf<EffectMonster>(); }

bool Monster::isSpecialKind() const {
    return dynamic_cast<const BigMonster*>(this) || dynamic_cast<const MonsterVariantC*>(this) ||
           dynamic_cast<const EffectMonster*>(this) || dynamic_cast<const MonsterVariantB*>(this);
}

// Acts only on a moving monster, so an attack, flinch or death is never interrupted. The states
// share p1 to p3 for different purposes, hence the reset. updateStand counts standTimer down and
// holds the standing state until it reaches 0.
void Monster::stopMoving() {
    if (status != STATUS_MOVE) return;
    status = STATUS_STAND;
    p1 = p2 = p3 = 0;
    standTimer = 50;
}

void Monster::placeOnMap(int32_t mobId_, int16_t x_, int16_t y_, int32_t templateId_, int32_t hp_, int32_t maxHp_) {
    mobId = mobId_;
    templateId = templateId_;
    hp = hp_;
    maxHp = maxHp_;
    // The sum is made in int and stored in 32 bits, so a sent x near 32767 does not wrap.
    x = x_ + 20;
    y = yFirst = y_;
}
