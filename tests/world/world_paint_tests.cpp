// The world frame as a call log: its layer order, the camera offsets, what the shop panel hides,
// the bubbles' lift, the foreground layer's conditions; the image loader and the bar frame.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "panel/GamePanel.h"
#include "support/Harness.h"
#include "ui/ChatBubble.h"
#include "ui/Command.h"
#include "world/TransportAnimation.h"
#include "world/WeatherEffects.h"
#include "world/objects/CaptchaPanel.h"
#include "world/objects/CharEffectPainter.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/effects/EffectData.h"
#include "world/objects/effects/EffectObject.h"
#include "world/objects/effects/IntRecord13.h"
#include "world/objects/effects/PartFrameList.h"
#include "world/objects/items/MapItem.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

using Log = std::vector<std::string>;
// These two pointers lead into the running fixture: SetUp sets them and TearDown clears them.
// While either is null, flushDraws does nothing, and note drops its text when there is no log, so
// a figure painted outside a test does no harm.
Log* g_log = nullptr;
// Draws of labelled textures join the log where they happen.
engine::RecordingPainter* g_painter = nullptr;
// Maps a texture id to the name its draws get in the log. A texture without an entry is left out
// of the log but still counts in the painter's records, which drawsOf reads.
std::map<uint64_t, std::string> g_labels;
// Index of the first painter record not yet looked at. It belongs to the current set of records,
// so it has to go back to 0 when a logged frame starts from cleared records.
size_t g_seen = 0;

// The painter keeps its own list of draws, so the log has to catch up with it. This copies the
// labels of the texture records added since the last call and leaves g_seen at the end, so one
// draw gives one entry.
void flushDraws() {
    if (!g_painter || !g_log) return;
    for (; g_seen < g_painter->records.size(); ++g_seen) {
        const engine::PaintRecord& r = g_painter->records[g_seen];
        if (r.kind != engine::PaintRecord::Kind::Texture) continue;
        if (auto it = g_labels.find(r.textureId); it != g_labels.end()) g_log->push_back(it->second);
    }
}

void note(const std::string& s) {
    // Textures drawn before this call must come before it in the log. Without this flush they
    // would be listed after the figure, and the layer order under test would be wrong.
    flushDraws();
    if (g_log) g_log->push_back(s);
}
// The translation in force at the moment of painting, as text. With the camera at (100, 40) and
// the object offset of 8 a figure logs "@-100,-32": x is -100, y is -40 + 8.
std::string at(GraphicsContext& g) { return "@" + std::to_string(g.getTranslateX()) + "," + std::to_string(g.getTranslateY()); }

// Stands in for a character and logs where it was painted in place of drawing itself. The throwing
// kind fails before note, so it leaves no entry of its own.
class LoggedChar : public Char {
public:
    LoggedChar(std::string name, bool throws = false) : name(std::move(name)), throws(throws) {}
    void paint(GraphicsContext& g) override {
        if (throws) throw std::runtime_error("broken look");
        note("char " + name + at(g));
    }
    std::string name;
    bool throws;
};

// Logs two separate calls, since the frame paints an NPC's body and its label at different depths:
// the body before the monsters, the label after map effect layer 3.
class LoggedNpc : public Npc {
public:
    LoggedNpc() : Npc(-1, 0, 50, 60, 0, 0) {}
    void paint(GraphicsContext& g) override { note("npc" + at(g)); }
    void paintNpc(GraphicsContext&) override { note("npc label"); }
};

class LoggedMonster : public Monster {
public:
    void paint(GraphicsContext& g) override { note("monster" + at(g)); }
};

class LoggedEffect : public EffectObject {
public:
    explicit LoggedEffect(std::string name) : name(std::move(name)) {}
    void paint(GraphicsContext&) override { note(name); }
    std::string name;
};

// Logs its layer, or only the translation it was painted at.
class LoggedEffectData : public EffectData {
public:
    // With offsetOnly set the entry is just the translation, which lets the shake and shock wave
    // tests compare bare offsets. The layer is read at paint time, so a test may set it after
    // construction.
    explicit LoggedEffectData(bool offsetOnly = false) : offsetOnly(offsetOnly) {}
    void paint(GraphicsContext& g) override { note(offsetOnly ? at(g) : "map effect " + std::to_string(layer)); }
    bool offsetOnly;
};

class LoggedItem : public MapItem {
public:
    LoggedItem() : MapItem(int16_t{1}, int16_t{-1}, 0, 0, 0, 0) {}
    void paint(GraphicsContext& g) override { note("item" + at(g)); }
};

// Records the position and direction the caller worked out, so the lift above a figure can be
// checked without drawing a bubble.
class LoggedBubble : public ChatBubble {
public:
    explicit LoggedBubble(std::string name) : name(std::move(name)) {}
    void paint(GraphicsContext&, int32_t x, int32_t y, int32_t dir) override {
        note("bubble " + name + " " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(dir));
    }
    std::string name;
};

// The painter and much of the paint state are static and outlive a test. The fixture therefore
// sets the values a frame depends on before each test and drops the images and pointers it lent
// out afterwards. Tests fill the lists with populate or by hand, then read the result of
// paintFrame or the painter's records.
class WorldPaintTest : public WorldTest {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp returns from that function alone. The macro makes this
        // one stop too, before it uses a world that was not built.
        ASSERT_NO_FATAL_FAILURE(WorldTest::SetUp());
        GraphicsContext::setPainter(&painter);
        g_log = &log;
        g_painter = &painter;
        g_labels.clear();
        resetPaintState();
        WorldScreen::worldPaintOn = true;
        WorldScreen::screenShake = 0;
        WorldScreen::runningTextShown = false;
        // A camera away from the origin makes the world translation show up in the log; with (0,
        // 0) a missing translate would go unnoticed. Tests that look at shake offsets set it back
        // to zero.
        WorldScreen::camX = 100;
        WorldScreen::camY = 40;
        GameCanvas::objectOffsetY = 8;
        GameCanvas::lowGraphics = false;
        GameCanvas::panel = nullptr;
        TileMap::mapId = 1;
        TileMap::effects.removeAllElements();
        TransportAnimation::list.removeAllElements();
        EffectObject::clearWorldLists();
        EffectObject::pendingRemovals.removeAllElements();
        WorldScreen::markerAge = {-1, -1};
        Main::isIpod = Main::isIphone4 = false;
    }
    void TearDown() override {
        resetPaintState();
        // The log and the painter are members of this fixture and die with it, so the globals must
        // let go of them here.
        g_log = nullptr;
        g_painter = nullptr;
        WorldScreen::partFrameLists.clear();
        SmallImageCache::slots.clear();
        TileMap::imgShadow = nullptr;
        // The graphics context holds a pointer to the fixture's painter; it must be taken back
        // before the painter is destroyed.
        GraphicsContext::setPainter(nullptr);
        WorldTest::TearDown();
    }
    // Runs at both ends of a test: at the start against state left by earlier tests, at the end so
    // that images made here do not stay in the statics.
    static void resetPaintState() {
        GameScreen::pressedSoftKey = -1;
        WeatherEffects::reset();
        WeatherEffects::shipImage = WeatherEffects::exhaustImage = WeatherEffects::rainBackImage =
            WeatherEffects::rainFrontImage = WeatherEffects::rainSplashImage = WeatherEffects::fogBandImage =
                WeatherEffects::waveImage1 = WeatherEffects::waveImage2 = nullptr;
        TransportAnimation::craftImages = {};
        TransportAnimation::holeImage = nullptr;
    }
    // Gives a small image whose draws show up in the log under this label. The label hangs on the
    // texture id, so one image used in two places logs the same word for both.
    std::shared_ptr<Image> labelled(const std::string& label) {
        const std::shared_ptr<Image> img = image(4, 4);
        g_labels[img->texture->id()] = label;
        return img;
    }
    // In view: a ship, waves, a rain with one back and one front drop, the fog band and a landed
    // big craft.
    void addWeatherAndCraft() {
        auto ship = std::make_shared<WeatherEffects>(WeatherEffects::SHIP);
        ship->shipX = 150;
        ship->shipY = 60;
        auto rain = std::make_shared<WeatherEffects>(WeatherEffects::RAIN);
        // These vectors run in parallel, one entry per drop, and must keep the same length. Both
        // drops lie inside the view, which starts at (100, 40), and are marked as not landed, so
        // they are drawn as falling.
        rain->xs = {150, 160};
        rain->ys = {60, 60};
        rain->dropLayer = {1, 2};
        rain->landed = {false, false};
        rain->frames = {1, 1};
        WeatherEffects::list.removeAllElements();
        WeatherEffects::list.addElement(ship);
        WeatherEffects::list.addElement(rain);
        WeatherEffects::addWaves(0xFFFFFF, 60);
        // Both wave images are the same one, so the log says "waves" whichever of them is drawn,
        // and neighbouring repeats fold into one entry in paintFrame.
        WeatherEffects::waveImage1 = WeatherEffects::waveImage2 = labelled("waves");
        WeatherEffects::shipImage = labelled("weather back");
        WeatherEffects::exhaustImage = nullptr;
        WeatherEffects::rainBackImage = labelled("weather middle");
        WeatherEffects::rainFrontImage = labelled("weather front");
        WeatherEffects::fogBandImage = labelled("weather strip");
        WeatherEffects::fogBandOn = true;
        WeatherEffects::fogBandOffset = 0;
        WeatherEffects::fogBandY = 100;
        TileMap::pixelWidth = 2400;
        TransportAnimation::holeImage = labelled("hole");
        TransportAnimation::craftImages[3] = labelled("transport");
        auto craft = std::make_shared<TransportAnimation>(150, 10, 0, 1, 0, false, 3);
        // Landing is set by hand, with the height to match, so one frame shows the craft and its
        // hole without running the flight first.
        craft->landed = true;
        craft->y = 100;
        TransportAnimation::list.removeAllElements();
        TransportAnimation::list.addElement(craft);
    }

    // A skill animation whose first frame list holds these steps.
    static std::shared_ptr<WorldRecordA> inSkill(const std::vector<std::shared_ptr<IntRecord13>>& steps) {
        auto a = std::make_shared<WorldRecordA>();
        a->framesA = steps;
        return a;
    }

    // One object in every list.
    void populate() {
        // Has to come before the second craft is added further down, because it empties the
        // transport list.
        addWeatherAndCraft();
        // a head template whose icon is in the cache; the map's shadow image
        auto headPart = std::make_shared<PartFrameList>(PartFrameList::kHead);
        headPart->frames[0] = std::make_shared<PartFrame>();
        headPart->frames[0]->imageId = 5;
        // The way from a figure to its icon: head 1 picks entry 1 here, its frame 0 has image id
        // 5, and slot 5 of the cache holds the 6 by 6 image labelled "icon". Entry 0 stays null,
        // as no figure here uses it.
        WorldScreen::partFrameLists = {nullptr, headPart};
        SmallImageCache::bigImages.reset();
        // The cache is indexed by image id, so it needs more than five slots before slot 5 can be
        // filled.
        SmallImageCache::slots.assign(8, nullptr);
        const std::shared_ptr<Image> icon = image(6, 6);
        SmallImageCache::slots[5] = std::make_shared<CharEffectPainter>(icon, 5);
        g_labels[icon->texture->id()] = "icon";
        TileMap::imgShadow = image(10, 4);
        g_labels[TileMap::imgShadow->texture->id()] = "shadow";
        skillSteps = {std::make_shared<IntRecord13>(), std::make_shared<IntRecord13>(),
                      std::make_shared<IntRecord13>()};

        other = std::make_shared<LoggedChar>("other");
        other->chatBubble = std::make_shared<LoggedBubble>("other");
        other->x = 200;
        other->y = 100;
        other->height = 30;
        // paused: shown as its part icon on map 128, no shadow
        other->paused = true;
        other->head = 1;
        WorldScreen::charList.addElement(other);
        heroStandIn = std::make_shared<LoggedChar>("hero");
        heroStandIn->x = 300;
        heroStandIn->y = 110;
        heroStandIn->height = 40;
        heroStandIn->dir = -1;
        heroStandIn->chatBubble = std::make_shared<LoggedBubble>("hero");
        heroStandIn->head = 1;
        heroStandIn->shadowX = 300;
        heroStandIn->shadowY = 110;
        // Both characters get a skill in use, yet the frame test expects one icon in the skill
        // pass: the hero's.
        for (const std::shared_ptr<LoggedChar>& c : {other, heroStandIn}) {
            c->skillInUse = std::make_shared<WorldRecordA>();
            c->skillAnim = inSkill(skillSteps);
            c->bag = -1;
        }
        // The hero is reached through myChar, not through charList, where populate puts just the
        // other character. That split lets a test hide the list and still expect the hero.
        Char::myChar = heroStandIn;
        npc = std::make_shared<LoggedNpc>();
        npc->hp = 1;
        npc->shadowX = 50;
        npc->shadowY = 60;
        npc->height = 20;
        npc->chatBubble = std::make_shared<LoggedBubble>("npc");
        WorldScreen::npcList.addElement(npc);
        WorldScreen::monsterList.addElement(std::make_shared<LoggedMonster>());
        WorldScreen::itemList.addElement(std::make_shared<LoggedItem>());
        // One effect per layer, told apart in the log by the layer number alone. Layer 1 is
        // present although paintFrame strips its entry.
        for (int8_t layer : {1, 2, 3, 4}) {
            auto e = std::make_shared<LoggedEffectData>();
            e->imageId = 7;
            e->layer = layer;
            TileMap::effects.addElement(e);
        }
        // A second craft with kind 0, for which craftImages has no picture, so it adds no
        // "transport" entry. The one in the expected log comes from the landed craft of kind 3.
        TransportAnimation::list.addElement(std::make_shared<TransportAnimation>(10, 10, 0, 1, 0, false, 0));
        EffectObject::effects.addElement(std::make_shared<LoggedEffect>("effect object"));
        EffectObject::detailEffects.addElement(std::make_shared<LoggedEffect>("decor object"));
        EffectObject::overlayEffects.addElement(std::make_shared<LoggedEffect>("front object"));
        // This entry is missing from the expected frame log on purpose: an object that sits in
        // tickedEffects alone is not painted by the frame.
        EffectObject::tickedEffects.addElement(std::make_shared<LoggedEffect>("ticked object"));
    }
    static std::string name(Char& c) {
        if (auto* l = dynamic_cast<LoggedChar*>(&c)) return l->name;
        return dynamic_cast<Npc*>(&c) ? "npc" : "?";
    }
    // Paints one frame from a clean slate and returns a copy of its log. Folding neighbours means
    // a doubled draw in a row cannot be seen here; drawsOf counts the painter's raw records for
    // that.
    Log paintFrame() {
        log.clear();
        painter.clearRecords();
        // Goes together with clearing the records. With an old index the first draws of the new
        // frame would be passed over and their labels lost.
        g_seen = 0;
        world->paint(*Main::g);
        // Draws after the last logged figure are still waiting in the painter. The fog band,
        // "weather strip", is such a case: it follows map effect 4, the last note of the full
        // frame.
        flushDraws();
        // Moves the origin back to (0, 0), so a translation left by this frame cannot add to the
        // next one. From (-100, -32) it translates by (100, 32).
        Main::g->translate(-Main::g->getTranslateX(), -Main::g->getTranslateY());
        // one skill step asks for its frames more than once
        log.erase(std::unique(log.begin(), log.end()), log.end());
        // the tile pass's own call of the layer-1 effects is its business
        std::erase(log, std::string("map effect 1"));
        return log;
    }
    // Counts raw draws of one image in the current records, repeats included. A null image counts
    // as zero, so a test may ask about an image that was not loaded.
    int drawsOf(const std::shared_ptr<Image>& img) const {
        int n = 0;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture))
            if (img && r.textureId == img->texture->id()) ++n;
        return n;
    }

    engine::RecordingPainter painter{1024, 600};
    Log log;
    std::shared_ptr<LoggedChar> other, heroStandIn;
    std::shared_ptr<LoggedNpc> npc;
    std::vector<std::shared_ptr<IntRecord13>> skillSteps;
};

TEST_F(WorldPaintTest, LayersInFrameOrderWithTheObjectOffsetAroundTheFigures) {
    populate();
    // A paused character is shown as its part icon on this map, which gives the first "icon"; the
    // second comes from the hero's skill pass. The NPC logs -40 and the monster -32, so the object
    // offset starts between them.
    TileMap::mapId = 128;
    // camera (100, 40): world offset (-100, -40); figures a further 8 down; the other character is
    // paused (its part icon, no shadow); the skill pass draws the hero's body (its head icon)
    const Log expected = {
        "weather back",   "waves",          "icon",           "map effect 2",
        "weather middle", "hole",           "shadow",         "npc@-100,-40",
        "shadow",        "monster@-100,-32", "transport",
        "char other@-100,-32", "char hero@-100,-32", "icon",
        "item@-100,-32", "effect object", "decor object", "front object",
        "map effect 3",  "npc label",      "bubble npc 50,32,1", "bubble other 200,56,1",
        "bubble hero 300,66,-1", "weather front", "map effect 4", "weather strip",
    };
    EXPECT_EQ(paintFrame(), expected);
}

TEST_F(WorldPaintTest, NothingAtAllWhilePaintingIsOffAndAWhiteFrameEndsEarly) {
    populate();
    WorldScreen::worldPaintOn = false;
    // A value other than zero, to show that the counter is reset even in a frame that paints
    // nothing.
    WorldScreen::effectPaintCount = 5;
    EXPECT_TRUE(paintFrame().empty());
    EXPECT_TRUE(painter.records.empty());
    EXPECT_EQ(WorldScreen::effectPaintCount, 0);

    WorldScreen::worldPaintOn = true;
    // a blinded hero's flash at a white tick: nothing of the world
    world->flashOn = true;
    world->flashTicks = 10;
    GameCanvas::gameTick = 8;
    EXPECT_TRUE(paintFrame().empty());
    EXPECT_EQ(world->flashTicks, 11);
    // The white fill is itself a texture draw. It has no label, so the log is empty while the
    // painter's records are not.
    EXPECT_FALSE(painter.of(engine::PaintRecord::Kind::Texture).empty());
    world->flashOn = false;
}

TEST_F(WorldPaintTest, TheDimLayerUnderADimmedWorldOrAnAlertLine) {
    struct Row {
        bool dim, alert;
        int32_t backdrop;
        bool low, dimmed;
    };
    // The first row is the plain case, the next two dim by one switch each, and the last two show
    // that backdrop 3 or low graphics keeps the dim layer away although the world is dimmed.
    const Row rows[] = {{false, false, 0, false, false}, {true, false, 0, false, true}, {false, true, 0, false, true},
                        {true, false, 3, false, false}, {true, false, 0, true, false}};
    const int32_t z = GraphicsContext::zoomLevel;
    // The painter records device pixels, so the 240 by 320 screen is scaled by the zoom. A plain
    // colour fill is told from a picture by its texture being one pixel wide.
    const engine::Rect whole{0, 0, 240.0f * z, 320.0f * z};
    // whole-screen fills; the backdrop may add its own, so the dim layer is one more than without it
    const auto fills = [&] {
        paintFrame();
        int n = 0;
        for (const engine::PaintRecord& p : painter.of(engine::PaintRecord::Kind::Texture))
            n += p.screen == whole && p.textureWidth == 1 ? 1 : 0;
        return n;
    };
    for (const Row& r : rows) {
        // The base count needs both switches off but the row's own backdrop and graphics setting,
        // so that fills from the backdrop cancel out in the comparison.
        world->dimWorld = WorldScreen::runningTextShown = false;
        TileMap::backdropType = r.backdrop;
        GameCanvas::lowGraphics = r.low;
        const int base = fills();
        world->dimWorld = r.dim;
        WorldScreen::runningTextShown = r.alert;
        EXPECT_EQ(fills(), base + (r.dimmed ? 1 : 0)) << r.dim << r.alert << r.backdrop << r.low;
    }
    GameCanvas::lowGraphics = false;
}

TEST_F(WorldPaintTest, TheShopPanelHidesOtherCharactersButNotTheHero) {
    populate();
    GameCanvas::panel = std::make_shared<GamePanel>();
    GameCanvas::panel->type = 1;
    GameCanvas::panel->isShown = true;
    // Populate pauses this character, which has its own way of being drawn. Unpausing it leaves
    // the shop panel as the reason it is missing. Its bubble now sits at y 70, against 56 in the
    // full frame.
    other->paused = false;
    Log figures;
    for (const std::string& s : paintFrame())
        if (s.find("other") != std::string::npos || s.find("hero") != std::string::npos || s == "shadow")
            figures.push_back(s);
    // the bubble is not one of the hidden steps; the shadows are the NPC's and the hero's
    EXPECT_EQ(figures, (Log{"shadow", "shadow", "char hero@-100,-32", "bubble other 200,70,1",
                            "bubble hero 300,66,-1"}));
}

TEST_F(WorldPaintTest, ACharacterThatThrowsIsSkippedAndTheOthersPaint) {
    populate();
    // Placed first, so the loop has to go on past the exception before "char other" can appear.
    WorldScreen::charList.insertElementAt(std::make_shared<LoggedChar>("broken", true), 0);
    // The HUD's self-flash step counts a flashing hero's frame: the HUD ran after the broken one.
    const std::shared_ptr<Char> me = Char::getMyChar();
    // Leaves a trace of how far the frame got: invisibleTicks goes to 1 only if painting carries
    // on to the HUD.
    me->invisible = true;
    const Log out = paintFrame();
    EXPECT_NE(std::find(out.begin(), out.end(), "char other@-100,-32"), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), "char hero@-100,-32"), out.end());
    EXPECT_EQ(me->invisibleTicks, 1);
    me->endInvisible();   // the hero outlives the test
}

TEST_F(WorldPaintTest, SkillExtrasOnlyWithAFrameInsideTheList) {
    populate();
    struct Row {
        int32_t count, frame;   // count -1: the skills give no list
        bool inUse, painted;
    };
    // The rows walk the edges of the list: no list, last valid index 2 of 3, one past the end, a
    // negative index, an empty list, and a good index with no skill in use.
    for (const Row& r : {Row{-1, 0, true, false}, Row{3, 2, true, true}, Row{3, 3, true, false},
                         Row{3, -1, true, false}, Row{0, 0, true, false}, Row{3, 0, false, false}}) {
        SCOPED_TRACE(std::to_string(r.count) + " " + std::to_string(r.frame));
        // The count of -1 is raised to 0 first; cast straight to size_t it would become a huge
        // number. The entries all point to one shared record, which is enough because just the
        // index matters here.
        skillSteps.assign(static_cast<size_t>(std::max(r.count, 0)), std::make_shared<IntRecord13>());
        heroStandIn->skillAnim = r.count < 0 ? nullptr : inSkill(skillSteps);
        heroStandIn->skillInUse = r.inUse ? std::make_shared<WorldRecordA>() : nullptr;
        heroStandIn->skillFrame = r.frame;
        paintFrame();
        // the skill pass draws one step and moves the animation on by one
        EXPECT_EQ(heroStandIn->skillFrame, r.painted ? r.frame + 1 : r.frame);
    }
}

TEST_F(WorldPaintTest, ScreenShakeSixRunsItsOffsetsThenStops) {
    auto e = std::make_shared<LoggedEffectData>(true);
    e->layer = 2;
    TileMap::effects.addElement(e);
    e->imageId = 7;
    // With the camera at the origin the logged translation is the shake and nothing else.
    WorldScreen::camX = WorldScreen::camY = 0;
    WorldScreen::screenShake = 6;
    Log offsets;
    // The effect is the one labelled thing in this world, so it is the first entry. If it were not
    // painted, at(0) would throw and fail the test instead of reading past the end.
    for (int frame = 0; frame < 7; ++frame) offsets.push_back(paintFrame().at(0));
    // Four corners in turn, then the first two again, makes six shaken frames. The seventh is
    // still, because the counter has run down to zero.
    EXPECT_EQ(offsets, (Log{"@3,-3", "@-3,-3", "@3,3", "@-3,3", "@3,-3", "@-3,-3", "@0,0"}));
    EXPECT_EQ(WorldScreen::screenShake, 0);
}

TEST_F(WorldPaintTest, TheShockWaveJittersByTheTick) {
    auto e = std::make_shared<LoggedEffectData>(true);
    e->layer = 2;
    TileMap::effects.addElement(e);
    WorldScreen::camX = WorldScreen::camY = 0;
    world->shockwaveOn = true;
    Log offsets;
    e->imageId = 7;
    for (int32_t tick : {0, 1, 2, 3}) {
        // The tick picks the sign of the jitter: +3 at 0 and 3, -3 at 1 and 2, with y untouched.
        // It is set by hand, so the result does not depend on how many frames were painted before.
        GameCanvas::gameTick = tick;
        offsets.push_back(paintFrame().at(0));
    }
    EXPECT_EQ(offsets, (Log{"@3,0", "@-3,0", "@-3,0", "@3,0"}));
}

TEST_F(WorldPaintTest, TheForegroundLayerOnlyWhenEveryConditionHolds) {
    TileMap::topImage = image(40, 30);
    TileMap::pixelWidth = 1000;
    TileMap::tileSetId = 3;
    WorldScreen::camX = WorldScreen::camY = 0;
    const int32_t zoom = GraphicsContext::zoomLevel;
    struct Row {
        const char* name;
        int32_t zoom, tileSet;
        bool kind0, dim, iphone4, painted;
    };
    // The first row meets all the conditions and the others break one each, so a failing row names
    // the condition at fault.
    const Row rows[] = {
        {"all hold", 2, 3, false, false, false, true},  {"zoom 1", 1, 3, false, false, false, false},
        {"tile set 28", 2, 28, false, false, false, false}, {"kind-0 weather", 2, 3, true, false, false, false},
        {"dimmed", 2, 3, false, true, false, false},     {"iPhone 4", 2, 3, false, false, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The zoom is a static that other tests scale their numbers by, so the old value is kept
        // and put back after the loop.
        GraphicsContext::zoomLevel = r.zoom;
        TileMap::tileSetId = r.tileSet;
        WeatherEffects::list.removeAllElements();
        if (r.kind0) WeatherEffects::list.addElement(std::make_shared<WeatherEffects>(WeatherEffects::RAIN));
        world->dimWorld = r.dim;
        Main::isIphone4 = r.iphone4;
        paintFrame();
        // Just whether the layer is drawn matters here; the number of copies is checked in the
        // culling test.
        EXPECT_EQ(drawsOf(TileMap::topImage) > 0, r.painted);
    }
    GraphicsContext::zoomLevel = zoom;
}

TEST_F(WorldPaintTest, ForegroundCopiesAreCulledAgainstTheView) {
    TileMap::topImage = image(40, 30);
    TileMap::pixelWidth = 1000;   // 11 copies, 90 apart
    TileMap::tileSetId = 3;
    WorldScreen::camY = 0;
    struct Row {
        int32_t camX;
        int copies;
    };
    // x_k = 90 (k - 1) - camX / 2 + 100; kept when x_k + 40 >= camX and x_k <= camX + 240
    for (const Row& r : {Row{0, 2}, Row{400, 3}, Row{2000, 0}}) {
        SCOPED_TRACE(r.camX);
        WorldScreen::camX = r.camX;
        painter.clearRecords();
        WorldScreen::paintForeground(*Main::g);
        EXPECT_EQ(drawsOf(TileMap::topImage), r.copies);
    }
    // Camera x 0 drew two copies at camera y 0, so getting none now is due to the vertical check.
    WorldScreen::camY = 11;   // image bottom (h - 20 = 10) above the view
    WorldScreen::camX = 0;
    painter.clearRecords();
    WorldScreen::paintForeground(*Main::g);
    EXPECT_EQ(drawsOf(TileMap::topImage), 0);
}

TEST_F(WorldPaintTest, MarkersWithABadFrameIndexAreSkipped) {
    const std::shared_ptr<Image> sp = image(10, 10);
    WorldScreen::markerImages = {sp};
    WorldScreen::markerAge = {0, 0};
    WorldScreen::markerX = {20, 40};
    WorldScreen::markerY = {30, 30};
    WorldScreen::markerDx = {1, -1};
    struct Row {
        int32_t frame0, frame1;
        int draws;
    };
    // There is one marker image, so index 0 is the sole valid one. Indices 5, 1 and -1 each drop
    // their own marker and leave the other alone.
    for (const Row& r : {Row{0, 0, 2}, Row{0, 5, 1}, Row{-1, 1, 0}}) {
        WorldScreen::markerFrame = {r.frame0, r.frame1};
        painter.clearRecords();
        WorldScreen::paintMarkers(*Main::g);
        EXPECT_EQ(drawsOf(sp), r.draws);
    }
    WorldScreen::markerFrame = {0, 0};
    painter.clearRecords();
    WorldScreen::paintMarkers(*Main::g);
    const auto draws = painter.of(engine::PaintRecord::Kind::Texture);
    // Must be fatal: the next two checks index the vector and would read past its end if a marker
    // were missing.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_FALSE(draws[0].flipX());
    // The second marker has a dx of -1 and is drawn mirrored, while the first, with 1, is not.
    EXPECT_TRUE(draws[1].flipX());
}

TEST_F(WorldPaintTest, TheMap48StripAlongTheMapBottom) {
    const std::shared_ptr<Image> layer = image(300, 50);
    GameCanvas::backdropLayerImages = {layer};
    GameCanvas::backdropLayerWidths = {300};
    GameCanvas::backdropLayerHeights = {50};
    TileMap::pixelWidth = 700;
    TileMap::pixelHeight = 400;
    struct Row {
        int32_t map, width;
        bool low;
        int copies;
    };
    // A 700 pixel map needs two full copies of 300 and a third for the remaining 100. The row with
    // width 0 shows that an empty width gives no copies, though a step of that size would never
    // reach the map's end.
    for (const Row& r : {Row{48, 300, false, 3}, Row{47, 300, false, 0}, Row{48, 300, true, 0}, Row{48, 0, false, 0}}) {
        TileMap::mapId = r.map;
        GameCanvas::lowGraphics = r.low;
        GameCanvas::backdropLayerWidths = {r.width};
        painter.clearRecords();
        WorldScreen::paintMapEffects(*Main::g, 3);
        EXPECT_EQ(drawsOf(layer), r.copies);
    }
    GameCanvas::backdropLayerWidths.clear();
    WorldScreen::paintMapEffects(*Main::g, 3);   // no layer table: nothing read
    GameCanvas::lowGraphics = false;
}

TEST_F(WorldPaintTest, TheHeroCommandBubbleSitsAtItsScreenPoint) {
    WorldScreen::imgChatButton = image(20, 20);
    WorldScreen::imgChatButtonPressed = image(20, 20);
    const std::shared_ptr<Char> hero = Char::getMyChar();
    paintFrame();   // no command: no bubble
    EXPECT_EQ(drawsOf(WorldScreen::imgChatButton) + drawsOf(WorldScreen::imgChatButtonPressed), 0);
    hero->cmdMenu = std::make_shared<Command>();
    hero->cmdMenu->x = 50;
    hero->cmdMenu->y = 60;
    // Key 20 swaps the bubble for its pressed image, other values keep the normal one. The two
    // checks together also make sure that the images are not both drawn.
    for (int32_t pressed : {20, 15, -1}) {
        GameScreen::pressedSoftKey = pressed;
        paintFrame();
        EXPECT_EQ(drawsOf(WorldScreen::imgChatButtonPressed), pressed == 20 ? 1 : 0);
        EXPECT_EQ(drawsOf(WorldScreen::imgChatButton), pressed == 20 ? 0 : 1);
    }
    GameCanvas::isTouch = false;
    paintFrame();
    // The pressed key is -1 by now, so the normal image is the one that would show if touch were
    // still on.
    EXPECT_EQ(drawsOf(WorldScreen::imgChatButton), 0);
    hero->cmdMenu = nullptr;
}

TEST_F(WorldPaintTest, ClearingTheWorldListsEmptiesTheEffectLayers) {
    populate();
    WorldScreen::clearWorldLists();
    // The loop goes over pointers, so it looks at the real lists and not at copies of them.
    for (auto* l : {&EffectObject::worldEffects, &EffectObject::effects, &EffectObject::overlayEffects,
                    &EffectObject::detailEffects, &EffectObject::tickedEffects})
        EXPECT_EQ(l->size(), 0);
}

// --- the image loader and the bar frame ---------------------------------------------------------

class WorldImagesTest : public WorldPaintTest {
protected:
    // Writes a 2 by 2 white picture where the loader will look for it. What it shows does not
    // matter, just that it can be loaded, and it must be there before loadImages runs.
    void put(const std::string& path) {
        tsupport::writePng(h.resourceRoot(), GameCanvas::imagePath(path), 2, 2,
                           tsupport::makePixels(2, 2, [](int, int) { return engine::Rgba8{255, 255, 255, 255}; }));
    }
};

TEST_F(WorldImagesTest, TouchImagesOnlyWithAPointer) {
    for (const char* p : {"/mainImage/myTexture2dchat.png", "/mainImage/myTexture2danalog1.png",
                          "/mainImage/myTexture2dbtnl.png", "/mainImage/myTexture2dnut.png"})
        put(p);
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch);
        // Cleared in each round, so an image found afterwards was loaded in this round and is not
        // left from an earlier one.
        WorldScreen::imgChatButton = WorldScreen::imgJoystickBase = nullptr;
        GameCanvas::isTouch = touch;
        WorldScreen::loadImages();
        EXPECT_EQ(WorldScreen::imgChatButton != nullptr, touch);
        EXPECT_EQ(WorldScreen::imgJoystickBase != nullptr, touch);
        EXPECT_TRUE(WorldScreen::imgButtonL);
        EXPECT_TRUE(WorldScreen::imgKeyCap);
        // A missing file leaves a null image and does not stop the loader from filling the others.
        EXPECT_FALSE(WorldScreen::imgFireButton);   // no such file
    }
}

TEST_F(WorldImagesTest, VersionRecordsAndTheArrays) {
    // Four different starting values, so each check below can tell a version that was kept from
    // one that was read.
    WorldScreen::dataVersion = 4;
    WorldScreen::mapVersion = 5;
    WorldScreen::skillVersion = 6;
    WorldScreen::itemVersion = 7;
    RecordStore::deleteRecord("LMdataVersion");
    RecordStore::saveData("LMmapVersion", {});
    // Only the first byte is the version; the 9 behind it is ignored.
    RecordStore::saveData("LMskillVersion", {-3, 9});
    RecordStore::saveData("LMitemVersion", {12});
    RecordStore::saveByte("analog", 1);
    // Ages in use before the load, so the check for -1 proves that the loader resets them.
    WorldScreen::flyTextAge = {0, 1, 2, 3, 4};
    WorldScreen::loadImages();
    EXPECT_EQ(WorldScreen::dataVersion, 4);    // missing
    EXPECT_EQ(WorldScreen::mapVersion, 5);     // empty
    EXPECT_EQ(WorldScreen::skillVersion, -3);  // negative first byte kept
    EXPECT_EQ(WorldScreen::itemVersion, 12);
    EXPECT_TRUE(WorldScreen::isAnalog);
    EXPECT_TRUE(WorldScreen::joystick);
    EXPECT_EQ(WorldScreen::flyTextColor.size(), 8u);
    for (int32_t age : WorldScreen::flyTextAge) EXPECT_EQ(age, -1);
    // A stored 1 turns the flag on. Going to 2 and loading again shows that another value turns it
    // off and does not leave the old state.
    RecordStore::saveByte("analog", 2);
    WorldScreen::loadImages();
    EXPECT_FALSE(WorldScreen::isAnalog);
}

TEST_F(WorldImagesTest, TheLoaderLoadsTheCaptchaFigure) {
    put("/mainImage/myTexture2dmobCapcha.png");
    // Cleared before the load so that an older image cannot pass the check, and again at the end
    // because the static outlives the test.
    CaptchaPanel::mobImage = nullptr;
    WorldScreen::loadImages();
    EXPECT_TRUE(CaptchaPanel::mobImage);
    CaptchaPanel::mobImage = nullptr;
}

TEST_F(WorldImagesTest, TiledFrameCopiesAndTheClipItLeaves) {
    const std::shared_ptr<Image> l = image(15, 13), m = image(15, 13), r = image(15, 13);
    WorldScreen::camX = 5;
    WorldScreen::camY = 6;
    WorldScreen::viewWidth = 200;
    WorldScreen::viewHeight = 150;
    struct Row {
        int32_t width;
        std::vector<int32_t> middles;
    };
    // The caps are 15 wide. At width 90 there are 60 / 15 = 4 whole middles from 15 to 60, plus a
    // closing one at 90 - 30 = 60. At 44 the gap of 14 holds no whole piece, leaving the closing
    // one at 14. At 30 it lands at 0.
    for (const Row& row : {Row{90, {15, 30, 45, 60, 60}}, Row{44, {14}}, Row{30, {0}}}) {
        SCOPED_TRACE(row.width);
        painter.clearRecords();
        WorldScreen::paintTiledFrame(l, m, r, 10.0f, 20.0f, row.width, 200.0f, *Main::g);
        std::vector<int32_t> middles;
        int lefts = 0, rights = 0;
        for (const engine::PaintRecord& p : painter.of(engine::PaintRecord::Kind::Texture)) {
            // Turns a recorded device pixel back into an offset from the bar's left edge: divided
            // by the zoom, less the 10 the bar starts at.
            const int32_t x = static_cast<int32_t>(p.screen.x) / GraphicsContext::zoomLevel - 10;
            if (p.textureId == m->texture->id()) middles.push_back(x);
            if (p.textureId == l->texture->id()) ++lefts;
            if (p.textureId == r->texture->id()) ++rights;
        }
        EXPECT_EQ(middles, row.middles);
        EXPECT_EQ(lefts, 1);
        EXPECT_EQ(rights, 1);
    }
    // the world view, not the bar's clip
    const GraphicsContext& g = *Main::g;
    const int32_t z = GraphicsContext::zoomLevel;
    EXPECT_TRUE(g.clipOn);
    // The clip is kept in device pixels, so the camera position and view size are multiplied by
    // the zoom.
    EXPECT_EQ((std::vector<int32_t>{g.clipX, g.clipY, g.clipWidth, g.clipHeight}),
              (std::vector<int32_t>{5 * z, 6 * z, 200 * z, 150 * z}));

    // a narrow clip cuts the bar: the right cap at x + 75 lies outside 40 pixels
    painter.clearRecords();
    // Same bar as the 90 wide row, but with 40 for the clip width.
    WorldScreen::paintTiledFrame(l, m, r, 10.0f, 20.0f, 90, 40.0f, *Main::g);
    for (const engine::PaintRecord& p : painter.of(engine::PaintRecord::Kind::Texture))
        EXPECT_NE(p.textureId, r->texture->id());
}

}  // namespace
}  // namespace worldtest
