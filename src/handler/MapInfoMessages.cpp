// The map loader: -24 (map info), its body and map effects, the tile numbers of -28's
// sub-command 10, and the small world tables -31 (scenery), -82 (tile types), -84 (a monster's
// maximum hit points).
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "device/ByteReader.h"
#include "device/RecordStore.h"
#include "device/SysUtil.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "handler/CountedRead.h"
#include "handler/GameMessageHandler.h"
#include "handler/MessageHandlerTable.h"
#include "handler/NotMapMessages.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WeatherEffects.h"
#include "world/WorldScreen.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/chars/SeedPlantNpc.h"
#include "world/objects/effects/EffectData.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/items/MapWaypoint.h"
#include "world/objects/monsters/BigMonster.h"
#include "world/objects/monsters/EffectMonster.h"
#include "world/objects/monsters/Monster.h"
#include "world/objects/monsters/MonsterVariantB.h"
#include "world/objects/monsters/MonsterVariantC.h"

namespace {

// A whole decimal number; anything else (empty, signs alone, trailing text, overflow) throws.
int32_t parseDecimal(const std::string& text) {
    size_t used = 0;
    // stol itself throws on text without digits and on values beyond long. It also stops quietly
    // at the first foreign character, which is why used is compared: for "12a" it is 2 and the
    // size is 3.
    const long value = std::stol(text, &used, 10);
    if (used != text.size() || value < INT32_MIN || value > INT32_MAX)
        throw std::invalid_argument("not a number: " + text);
    return static_cast<int32_t>(value);
}

// Numbers between dots, each as parseDecimal takes it. A map brings hundreds of these, so plain
// digits are read in place; any other piece goes through parseDecimal (and its errors).
std::vector<int32_t> parseDotted(const std::string& text) {
    std::vector<int32_t> out;
    // One more piece than there are dots: "3.10.20" has two dots and three numbers.
    out.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '.')) + 1);
    const char* const end = text.data() + text.size();
    // The loop has no condition of its own; it returns after the piece that reaches the end of the
    // text.
    for (const char* first = text.data();;) {
        const char* const last = std::find(first, end, '.');
        int32_t value = 0;
        const auto [at, ec] = std::from_chars(first, last, value);
        // from_chars takes no plus sign or leading space, so "+5" fails here and is then accepted
        // by parseDecimal. An empty piece, as in "1..2" or an empty text, throws there.
        out.push_back(ec == std::errc() && at == last ? value : parseDecimal(std::string(first, last)));
        if (last == end) return out;
        first = last + 1;
    }
}

// The name must not refer to an element of the list being emptied. The callers pass names from a
// copy they made beforehand.
void removeAll(Vector<std::string>& list, const std::string& name) {
    while (list.contains(name)) list.removeElement(name);
}

// Whether the hero's task keeps a gated NPC away. Without a task no gated NPC shows.
bool taskBelow(int32_t id, int32_t maxStepAtId) {
    const std::shared_ptr<TaskInfo>& task = Char::getMyChar()->task;
    if (!task) return true;
    // With (7, 1) the NPC stays away through task 7, step 1, and shows from step 2. With (6, -1)
    // the step is not looked at, and reaching task 6 is enough.
    return task->taskId < id || (maxStepAtId >= 0 && task->taskId == id && task->stepIndex <= maxStepAtId);
}

void placeHero(ByteReader& r) {
    const int16_t x = r.readShort();
    const int16_t y = r.readShort();
    Char& hero = *Char::getMyChar();
    // The sent, previous and shadow positions are set along with the real one, so no distance from
    // the old map is left between them.
    hero.x = hero.sentX = hero.prevX = hero.shadowX = x;
    hero.y = hero.sentY = hero.prevY = hero.shadowY = y;
    // The map's width in tiles, as the facing rule has it.
    if (x >= 0 && x <= 100)
        hero.dir = 1;
    else if (x >= TileMap::tilesWide - 100 && x <= TileMap::tilesWide)
        hero.dir = -1;
}

void readWaypoints(ByteReader& r) {
    const int8_t n = r.readByte();
    const std::shared_ptr<BubbleManager>& bubbles = WorldScreen::infoBubbles;
    // Starts the bubbles at the hero's place on the screen. This needs the hero's new position,
    // which is why placeHero runs before.
    if (bubbles && !bubbles->keepPosition) {
        const Char& hero = *Char::getMyChar();
        bubbles->curX = hero.x - WorldScreen::camX;
        bubbles->curY = hero.y - WorldScreen::camY;
    }
    // A negative count gives no rounds, so it is treated like 0.
    for (int32_t i = 0; i < n; ++i) {
        // The fields are read into locals, one statement each, because reads placed inside the
        // create call would have no fixed order.
        const int16_t minX = r.readShort();
        const int16_t minY = r.readShort();
        const int16_t maxX = r.readShort();
        const int16_t maxY = r.readShort();
        const bool flagA = r.readBoolean();
        const bool flagB = r.readBoolean();
        const std::string name = r.readUTF();
        MapWaypoint::create(minX, minY, maxX, maxY, flagA, flagB, name);
    }
}

void readMonsters(ByteReader& r) {
    const int8_t n = r.readByte();
    // Emptied before the first monster is made, so the list is built anew for this map.
    Monster::mapTemplateIds.removeAllElements();
    // Each record adds one entry to the monster list, whichever class it gets. The server
    // addresses monsters by their index in that list, so leaving a record out would shift all
    // later ones.
    for (int32_t i = 0; i < n; ++i) {
        const bool flag1 = r.readBoolean();
        const bool flag2 = r.readBoolean();
        const bool flag3 = r.readBoolean();
        const bool frozen = r.readBoolean();
        const bool flag5 = r.readBoolean();
        const int8_t templateId = r.readByte();
        const int8_t grade = r.readByte();
        const int32_t hp = r.readInt();
        const int8_t level = r.readByte();
        const int32_t maxHp = r.readInt();
        const int16_t x = r.readShort();
        const int16_t y = r.readShort();
        const int8_t status = r.readByte();
        const int8_t aura = r.readByte();
        auto monster = std::make_shared<Monster>(i, flag1, flag2, flag3, frozen, flag5, templateId, grade, hp, level,
                                                 maxHp, x, y, status, aura);
        // The shadow takes the position as sent, before the shift below.
        monster->xShadow = monster->x;
        monster->yShadow = monster->y;
        monster->isBoss = r.readBoolean();
        // Monsters that move are varied by their index. Numbers 0, 3, 6 and so on face -1 and the
        // others 1; the shift in x runs from +10 at index 0 through 0 at index 10 to -9 at index
        // 19, then starts over.
        if (Monster::templateAt(templateId)->moveType != Monster::MOVE_NONE) {
            monster->dir = i % 3 == 0 ? -1 : 1;
            monster->x += 10 - i % 20;
        }
        monster->isSummoned = false;
        // Taken after the shift, so a variant built from these values stands where the plain
        // monster would.
        const auto mx = static_cast<int16_t>(monster->x);
        const auto my = static_cast<int16_t>(monster->y);
        // Stays null for ordinary templates. The plain monster is built in any case, since its hit
        // points and kind are handed to the variant that replaces it.
        std::shared_ptr<Monster> variant;
        if (templateId == 70)
            variant = std::make_shared<EffectMonster>(i, mx, my, 70, monster->hp, monster->maxHp, monster->kind);
        else if (templateId == 71)
            variant = std::make_shared<BigMonster>(i, mx, my, 71, monster->hp, monster->maxHp, monster->kind);
        else if (templateId == 72)
            variant = std::make_shared<MonsterVariantC>(i, mx, my, 72, monster->hp, monster->maxHp, 3);
        // The boss flag is tested first, so a boss of template 70, 71 or 72 becomes a
        // MonsterVariantB and the variant chosen above is dropped.
        if (monster->isBoss)
            WorldScreen::monsterList.addElement(std::make_shared<MonsterVariantB>(
                i, mx, my, monster->templateId, monster->hp, monster->maxHp, monster->kind));
        else
            WorldScreen::monsterList.addElement(variant ? variant : monster);
    }
}

void releaseMonsterData() {
    // A copy, because the loop removes names from the list it came from.
    const std::vector<std::string> loaded(Monster::loadedTemplateIds.begin(), Monster::loadedTemplateIds.end());
    for (const std::string& name : loaded) {
        // A name that is still found belongs to data to keep. For the others the effect data is
        // released, and the name is removed with it so that the list matches what is held.
        if (Monster::indexOfName(name)) continue;
        // The id was written by the client, yet the table it indexes came from the server.
        if (const std::shared_ptr<EffectDataRecord> entry = Monster::templateAt(parseDecimal(name)))
            entry->effectData = nullptr;
        removeAll(Monster::loadedTemplateIds, name);
    }
}

void addHeroPet() {
    Char& hero = *Char::getMyChar();
    // Without a pet, or with one whose id is already in the world, there is nothing to add; this
    // prevents a second entry for the same pet.
    if (!hero.pet || WorldScreen::getNpcById(hero.pet->mobId)) return;
    hero.pet->getData();
    hero.pet->x = hero.x;
    hero.pet->y = hero.y - 40;
    // Added behind the monsters of the message, so the indexes the server uses for them are not
    // moved.
    WorldScreen::monsterList.addElement(hero.pet);
}

void readNpcs(ByteReader& r) {
    const int8_t n = r.readByte();
    for (int32_t i = 0; i < n; ++i) {
        const int8_t status = r.readByte();
        const int16_t x = r.readShort();
        const int16_t y = r.readShort();
        const int8_t templateId = r.readByte();
        const int16_t avatar = r.readShort();
        // The tests come after the whole record has been read, so a skipped NPC leaves the reader
        // at the start of the next one. The number i still counts it.
        if (templateId == 6) continue;
        if ((templateId == 7 || templateId == 8 || templateId == 9) && taskBelow(7, 1)) continue;
        if (templateId == 16 && taskBelow(6, -1)) continue;
        // The plant is kept twice: in the NPC list and as the world's seedPlant, which mapInfo
        // clears for a new map. Its y is passed on as sent, while other NPCs are placed 3 pixels
        // lower.
        if (templateId == 4) {
            auto tree = SeedPlantNpc::create(i, status, x, y, 4, avatar);
            WorldScreen::getInstance()->seedPlant = tree;
            RequestSender::getInstance()->requestCommandNeg34(2);
            WorldScreen::npcList.addElement(tree);
        } else {
            WorldScreen::npcList.addElement(std::make_shared<Npc>(i, status, x, y + 3, templateId, avatar));
        }
    }
}

void readItems(ByteReader& r) {
    const int8_t n = r.readByte();
    for (int32_t i = 0; i < n; ++i) {
        const int16_t itemId = r.readShort();
        const int16_t templateId = r.readShort();
        const int16_t x = r.readShort();
        const int16_t y = r.readShort();
        const int32_t ownerId = r.readInt();
        // The extra short is present only for owner -2, which makes a record 14 bytes instead of
        // 12. Reading it for other owners would take the next item's id.
        const int32_t extra = ownerId == -2 ? r.readShort() : 0;
        std::shared_ptr<MapItem> item = std::make_shared<MapItem>(
            ownerId, static_cast<int16_t>(itemId), static_cast<int16_t>(templateId), x, y, static_cast<int16_t>(extra));
        // An item whose id is already on the map is dropped and the earlier entry stays. The
        // record has been read in full by then.
        bool present = false;
        for (const std::shared_ptr<MapItem>& other : WorldScreen::itemList)
            present = present || (other && other->itemId == item->itemId);
        if (!present) WorldScreen::itemList.addElement(item);
    }
}

// Reads past the same fields that readBackgroundItems and readMapEffects would take, so the
// backdrop variant and the arrival kind are found in their place. A change to either layout has to
// be made here too.
void skipBackgroundAndEffects(ByteReader& r) {
    const int16_t items = r.readShort();
    for (int32_t i = 0; i < items; ++i) {
        r.readShort();
        r.readShort();
        r.readShort();
    }
    const int16_t effects = r.readShort();
    for (int32_t i = 0; i < effects; ++i) {
        r.readUTF();
        r.readUTF();
    }
}

std::shared_ptr<Image> loadBackgroundImage(int16_t imageId) {
    const std::string id = std::to_string(imageId);
    const std::string resource = "/mapBackGround/" + id + ".png";
    // At zoom levels other than 1 a stored copy is tried first, under a key made of the zoom level
    // and the image id. After that come the bundled resource and finally a request to the server.
    if (GraphicsContext::zoomLevel != 1) {
        const std::optional<RecordStore::Bytes> bytes =
            RecordStore::loadData(std::to_string(GraphicsContext::zoomLevel) + "bgItem" + id);
        if (bytes) {
            // Without a version table there is nothing to compare with, so the stored copy is
            // taken as it is.
            bool current = EffectData::imageVersions.empty();
            if (!current) {
                // The version table is indexed by a server image id.
                if (imageId < 0 || static_cast<size_t>(imageId) >= EffectData::imageVersions.size())
                    throw std::out_of_range("no version for background image " + id);
                // The version is the byte length modulo 127: a copy of 1000 bytes has version 111,
                // as 7 times 127 is 889. A different number in the table makes the copy outdated.
                current = static_cast<int64_t>(bytes->size()) % 127 ==
                          EffectData::imageVersions[static_cast<size_t>(imageId)];
            }
            if (current) {
                // When no image comes out of the stored bytes, the search goes on below.
                if (std::shared_ptr<Image> image =
                        Image::createImage(*bytes, 0, static_cast<int32_t>(bytes->size())))
                    return image;
            }
        }
    }
    if (std::shared_ptr<Image> image = GameCanvas::loadImage(resource)) return image;
    // Asks the server for the image and returns a single pixel meanwhile, so the caller has
    // something to draw with.
    RequestSender::getInstance()->requestCommandNeg32(imageId);
    return Image::createFromRgb({0}, 1, 1, false);
}

void readBackgroundItems(ByteReader& r) {
    const int16_t n = r.readShort();
    TileMap::effects.removeAllElements();
    // Cleared before the items load their images, because the clean-up at the end keeps the images
    // that are still listed as used.
    EffectData::usedImageIds.removeAllElements();
    // effects starts empty and only this loop fills it, so a count per template id answers
    // mayMirrorEffect without walking the whole list for every item; the template is looked up
    // once per id
    struct Placed {
        std::shared_ptr<EffectData> tmpl;
        int64_t count = 0;
    };
    std::unordered_map<int16_t, Placed> placed;
    for (int32_t j = 0; j < n; ++j) {
        const int16_t id = r.readShort();
        const int16_t column = r.readShort();
        const int16_t row = r.readShort();
        // The flag is true the first time an id appears. A template that was not found is
        // remembered as null, so it is not looked up again either.
        auto [at, first] = placed.try_emplace(id);
        if (first) at->second.tmpl = TileMap::findEffectTemplate(id);
        // The three shorts have been read already, so an unknown template costs just this item.
        if (!at->second.tmpl) continue;
        const std::shared_ptr<EffectData> item = EffectData::fromTemplate(*at->second.tmpl, column, row);
        int64_t& same = at->second.count;
        // The count passed in excludes the current item. Where mirroring is allowed, items at odd
        // positions of the message get transform 2, except on map 45; j also counts the items
        // skipped for lack of a template.
        if (TileMap::mayMirrorEffect(id, same)) item->transform = (j % 2 == 1 && TileMap::mapId != 45) ? 2 : 0;
        // the image depends on the template alone: its first item has loaded and listed it
        if (same == 0) item->useImage(loadBackgroundImage);
        TileMap::effects.addElement(item);
        ++same;
    }
    // Copied because removeAll changes the list during the loop.
    const std::vector<std::string> loaded(EffectData::loadedImageIds.begin(), EffectData::loadedImageIds.end());
    for (const std::string& name : loaded) {
        if (EffectData::isNameInList(name)) continue;
        EffectData::images.remove(name);
        // The two blended forms are stored under names derived from the image's own and must go
        // with it, or they would outlast it.
        EffectData::images.remove(name + "blend1");
        EffectData::images.remove(name + "blend3");
        removeAll(EffectData::loadedImageIds, name);
    }
}

void readMapEffects(ByteReader& r) {
    // The weather and both effect lists are emptied before the count is read, so a map without
    // effects does not keep those of the last one.
    WeatherEffects::reset();
    EffectTable::effects.removeAllElements();
    EffectTemplate::usedIds.removeAllElements();
    const int16_t n = r.readShort();
    for (int32_t i = 0; i < n; ++i) {
        const std::string key = r.readUTF();
        const std::string value = r.readUTF();
        GameMessageHandler::addMapEffect(key, value);
    }
    const std::vector<std::string> loaded(EffectTemplate::loadedIds.begin(), EffectTemplate::loadedIds.end());
    for (const std::string& name : loaded) {
        // Data of effects still in use is kept; for the rest the data and the loaded id are
        // removed together.
        if (EffectTemplate::indexOfLoaded(name)) continue;
        EffectTemplate::removeData(parseDecimal(name));
        removeAll(EffectTemplate::loadedIds, name);
    }
}

// -24
void mapInfo(NetMessage& message) {
    ByteReader& r = message.reader();
    // Both loading flags are raised before anything is cleared. They are lowered at the end of a
    // load that succeeds, isMapLoading in loadGameScreen and loadingMap in loadMapInfo.
    Char::loadingMap = true;
    WorldScreen::getInstance()->seedPlant = nullptr;
    GameCanvas::isMapLoading = true;
    // The old world has to be empty before the body is read, because the readers append to these
    // lists.
    WorldScreen::clearWorldLists();
    GameCanvas::endDialog();
    TileMap::waypoints.removeAllElements();
    PopupBox::boxes.removeAllElements();
    SysUtil::freeMemory();
    // Read unsigned, so map ids above 127 stay positive; the other single-byte fields here are
    // signed.
    TileMap::mapId = r.readUnsignedByte();
    TileMap::planetId = r.readByte();
    TileMap::tileSetId = r.readByte();
    TileMap::backdropType = r.readByte();
    TileMap::mapType = r.readByte();
    TileMap::mapName = r.readUTF();
    TileMap::zoneId = r.readByte();
    TileMap::loadMapData(TileMap::mapId);
    // Goes on with the same reader, so the message body starts exactly where the header fields
    // end.
    GameMessageHandler::loadMapInfo(message);
    TileMap::plainBackground = r.readByte() != 0;
    // The camera jumps to its target instead of scrolling there from its place on the old map.
    WorldScreen::camX = WorldScreen::camTargetX;
    WorldScreen::camY = WorldScreen::camTargetY;
}

// -31
void mapScenery(NetMessage& message) {
    // Low graphics does without the scenery and leaves the old templates alone, except on map 51,
    // whose background items loadMapInfo reads even then.
    if (GameCanvas::lowGraphics && TileMap::mapId != 51) return;
    ByteReader& r = message.reader();
    TileMap::effectTemplates.removeAllElements();
    const int16_t n = r.readShort();
    for (int32_t k = 0; k < n; ++k) {
        auto scenery = std::make_shared<EffectData>();
        // The id is not sent: it is the entry's place in the message, so the order of the list
        // matters.
        scenery->id = k;
        scenery->imageId = r.readShort();
        scenery->layer = r.readByte();
        scenery->x = r.readShort();
        scenery->y = r.readShort();
        const int32_t c = counted::checkedCount(r, r.readByte(), 2, "scenery pair");
        for (int32_t j = 0; j < c; ++j) {
            // The two lists grow together, so equal indexes form a pair.
            scenery->valuesA.push_back(r.readByte());
            scenery->valuesB.push_back(r.readByte());
        }
        TileMap::effectTemplates.addElement(scenery);
    }
}

// -82
void tileTypes(NetMessage& message) {
    ByteReader& r = message.reader();
    // Only negatives are refused up front: what a cut message brought so far is kept.
    const int32_t sets = counted::checkedCount(r, r.readByte(), 0, "tile set");
    // The flags and the tiles are parallel tables, with the set as first index and the type as
    // second. They are resized and extended together to keep those indexes matching.
    TileMap::tileTypeFlags.assign(static_cast<size_t>(sets), {});
    TileMap::tileTypeTiles.assign(static_cast<size_t>(sets), {});
    for (size_t s = 0; s < static_cast<size_t>(sets); ++s) {
        const int32_t entries = counted::checkedCount(r, r.readByte(), 0, "tile type");
        for (int32_t e = 0; e < entries; ++e) {
            TileMap::tileTypeFlags[s].push_back(r.readInt());
            // The empty tile list is added right after its flag, so a message that ends among the
            // tiles still leaves a list for that flag.
            TileMap::tileTypeTiles[s].emplace_back();
            const int32_t k = counted::checkedCount(r, r.readByte(), 0, "tile");
            for (int32_t t = 0; t < k; ++t) TileMap::tileTypeTiles[s].back().push_back(r.readByte());
        }
    }
}

// -84
void mobMaxHp(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::shared_ptr<Monster> monster = WorldScreen::getNpc(r.readUnsignedByte());
    // The server may name a monster that is not in the list; the value is then left unread.
    if (!monster) return;
    // Only the maximum changes; the current hit points stay.
    monster->maxHp = r.readInt();
}

// -28 / 10: the tile numbers of the map in the message instead of its tile file.
void requestMapTemplate(NetMessage& message) {
    try {
        ByteReader& r = message.reader();
        Char::loadingMap = true;
        GameCanvas::isMapLoading = true;
        TileMap::tiles.clear();
        TileMap::tileTypes.clear();
        SysUtil::freeMemory();
        // The sizes are stored before the cells are checked, since their product is the expected
        // count: 60 by 24 tiles need 1440 bytes.
        TileMap::tilesWide = r.readByte();
        TileMap::tilesHigh = r.readByte();
        const int32_t cells = counted::checkedCount(r, TileMap::tilesWide * TileMap::tilesHigh, 1, "map cell");
        // Read before the grid is made, so a short message cannot leave a half grid.
        std::vector<int32_t> grid;
        // The cast undoes the sign of the byte, so tile 200 does not arrive as -56.
        for (int32_t i = 0; i < cells; ++i) grid.push_back(static_cast<uint8_t>(r.readByte()));
        TileMap::tiles = std::move(grid);
        // One type per tile, zero to begin with, so both lists share the same cell index.
        TileMap::tileTypes.assign(TileMap::tiles.size(), 0);
        // No map-info message is ever held back for the tiles, so nothing more follows here.
    } catch (...) {
    }
}

// These handlers are found by message id, while the table below is keyed by the sub-command of
// -28. The two number ranges must not be mixed.
const MessageHandlerTable::Rows dispatchRows{
    {-24, &mapInfo}, {-31, &mapScenery}, {-82, &tileTypes}, {-84, &mobMaxHp}};
const NotMapTable::Rows notMapRows{{10, &requestMapTemplate}};

}  // namespace

void GameMessageHandler::loadMapInfo(NetMessage& message) {
    // One catch-all: a failure ends the load where it happens; what was added stays.
    try {
        ByteReader& r = message.reader();
        // The calls follow the order of the fields in the message and cannot be rearranged. The
        // hero also has to be placed first, because the bubbles and the pet take their position
        // from him.
        placeHero(r);
        readWaypoints(r);
        SysUtil::freeMemory();
        readMonsters(r);
        // Runs after the monsters are read, when it is known which templates the new map uses.
        releaseMonsterData();
        addHeroPet();
        r.readByte();   // the empty list: only its count is sent
        readNpcs(r);
        readItems(r);
        // Maps 51 and 103 get their background and effects even with low graphics.
        if (GameCanvas::lowGraphics && TileMap::mapId != 51 && TileMap::mapId != 103) {
            skipBackgroundAndEffects(r);
        } else {
            readBackgroundItems(r);
            readMapEffects(r);
        }
        TileMap::backdropVariant = r.readByte();
        // The last byte is the arrival kind. The world screen is entered only when everything
        // before it was read without a failure.
        loadGameScreen(r.readByte());
        Char::loadingMap = false;
        SysUtil::freeMemory();
    } catch (...) {
    }
}

// A key other than "eff" and "beff" is ignored without an error, while a malformed number throws
// and so ends the map load in loadMapInfo.
void GameMessageHandler::addMapEffect(const std::string& key, const std::string& value) {
    if (key == "eff") {
        // The two kinds differ in when they are left out: "eff" at levels above 0, "beff" only
        // above 1.
        if (GamePanel::graphicsLevel > 0) return;
        const std::vector<int32_t> v = parseDotted(value);
        if (v.size() < 4) throw std::invalid_argument("effect value with too few numbers: " + value);
        const bool looped = v.size() >= 6;
        auto effect = std::make_shared<EffectTemplate>(v[0], v[2], v[3], v[1], looped ? v[4] : -1, looped ? v[5] : 1);
        if (v.size() >= 7) effect->mode = v[6];
        // The loop bounds need both numbers; with eight numbers the last one is ignored.
        if (v.size() >= 9) {
            effect->loopStart = v[7];
            effect->loopEnd = v[8];
        }
        EffectTable::addEffect(effect);
    } else if (key == "beff") {
        if (GamePanel::graphicsLevel > 1) return;
        // The value is one whole number here, not a dotted list.
        WeatherEffects::addEffect(parseDecimal(value));
    }
}
