// The screens that run the world's tick beneath them keep their own keys: F2 (the right soft
// key) and q (a letter typed into a field) reach the screen on top, through the canvas's tick,
// and the world behind neither moves the hero's focus nor picks anything up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/KeyMap.h"
#include "engine/Keys.h"
#include "message_screens_fixture.h"
#include "screens/ButtonPanelScreen.h"
#include "screens/RadarScreen.h"
#include "world/objects/items/MapItem.h"

namespace screenstest {
namespace {

// Checks which screen gets a key when a server-opened screen sits above the running world. Each
// case opens its screen through the message handler, puts an item beside the hero as bait, sends
// one key through the canvas and then looks at the screen, the hero's item focus and the recorded
// requests. A second test sends the same keys with the world on top, which proves that the bait
// works and that silence in the first test means something. The bait is placed after the screen
// opens and the record is cleared just before the key, so the result belongs to that key's tick.
class OverWorldKeysTest : public MessageScreensTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MessageScreensTest::SetUp());
        // Has to follow the base SetUp, which sets this flag to false.
        Main::isPC = true;
        RadarScreen::instance = nullptr;
        ButtonPanelScreen::instance = nullptr;
        GameCanvas::panel = nullptr;
        GameCanvas::menu = nullptr;
        world = WorldScreen::getInstance();
        hero = Char::getMyChar();
        GameCanvas::currentScreen = world;
    }
    void TearDown() override {
        WorldScreen::itemList.removeAllElements();
        RadarScreen::instance = nullptr;
        ButtonPanelScreen::instance = nullptr;
        // The case that leaves the lucky pick open never reaches its close, after which this flag
        // is expected to be false, so it is put back here.
        world->dimWorld = false;
        MessageScreensTest::TearDown();
    }
    // One map item in the view beside the hero, within reach: the world's focus key would
    // focus it and its pick-up key would ask for it.
    void itemBesideTheHero() {
        WorldScreen::itemList.removeAllElements();
        // Placed from the camera so that both are in view wherever it stands: the hero 100 right
        // of the view's left edge, the item at 110 on the same height.
        hero->x = WorldScreen::camX + 100;
        hero->y = WorldScreen::camY + 60;
        auto item = std::make_shared<MapItem>(int16_t{12}, int16_t{-1}, hero->x + 10, hero->y, hero->x + 10, hero->y);
        item->x = hero->x + 10;
        item->y = hero->y;
        WorldScreen::itemList.addElement(item);
        // With no focus of any kind beforehand, an item focus found after the tick was set by that
        // tick.
        hero->mobFocus = nullptr;
        hero->charFocus = nullptr;
        hero->npcFocus = nullptr;
        hero->itemFocus = nullptr;
    }
    // A desktop key down as the input pump hands it over, the canvas's tick, then the key up.
    static void typeAndTick(int32_t engineKey) {
        const int32_t code = KeyMap::lookup(engineKey);
        GameCanvas::keyPressed(code);
        GameCanvas::instance->update();
        GameCanvas::keyReleased(code);
    }
    // Gives the focus to fields[index] and takes it from the others; index must be below
    // fields.size(). The screen's own focusIndex comes in by reference and is set too, so field
    // and screen agree. The text starts as "ab" so that one key shows either way: "abq" after a
    // letter, "a" after a clear.
    static std::shared_ptr<TextField> focusField(const std::vector<std::shared_ptr<TextField>>& fields, size_t index,
                                                 int32_t& focusIndex) {
        for (size_t i = 0; i < fields.size(); ++i) fields[i]->setFocus(i == index);
        focusIndex = static_cast<int32_t>(index);
        fields[index]->setText("ab");
        return fields[index];
    }

    std::shared_ptr<WorldScreen> world;
    std::shared_ptr<Char> hero;
};

TEST_F(OverWorldKeysTest, F2AndQReachTheScreenOnTopAndNotTheWorldBehind) {
    struct Case {
        std::string what;
        int32_t key;
        // Opens the screen; returns the check of what the screen made of the key.
        std::function<std::function<void()>()> open;
    };
    // A list of zero cards is enough to open the book.
    const auto radar = [] {
        ByteWriter w;
        w.writeByte(0);
        w.writeShort(0);
        dispatch(127, w);
        return RadarScreen::instance;
    };
    const auto luckyPick = [] {
        ByteWriter w;
        w.writeByte(0);
        w.writeByte(2);
        w.writeShort(500);
        w.writeShort(501);
        w.writeByte(0);
        w.writeInt(100);
        w.writeShort(77);
        dispatch(-127, w);
        return ButtonPanelScreen::instance;
    };
    const auto cardTopUp = [] {
        ByteWriter w;
        w.writeByte(16);
        dispatch(-28, w);
        return TwoFieldInputScreen::instance;
    };
    const auto serverForm = [] {
        ByteWriter w;
        w.writeUTF("Form");
        // Two inputs, since the cases below type into fields 0 and 1.
        w.writeByte(2);
        for (const char* hint : {"a", "b"}) {
            w.writeUTF(hint);
            w.writeByte(1);
        }
        dispatch(-125, w);
        return TitleListScreen::instance;
    };
    // Typing into field `index` of a form: q is added, F2 (the field's clear key) takes one back.
    const auto cardField = [&](size_t index, const std::string& want) {
        // Copies index and want, which are parameters of the outer lambda and gone by the time the
        // loop calls this opener.
        return [=] {
            const std::shared_ptr<TwoFieldInputScreen> s = cardTopUp();
            const std::shared_ptr<TextField> f = focusField({s->serialField, s->codeField}, index, s->focusIndex);
            // F2 works through the right command, and the test focuses the field directly, so the
            // field's clear command is put there by hand.
            s->right = f->clearCommand;
            return std::function<void()>([=] {
                EXPECT_EQ(f->text, want);
                EXPECT_EQ(GameCanvas::currentScreen, s);
            });
        };
    };
    const auto formField = [&](size_t index, const std::string& want) {
        return [=] {
            const std::shared_ptr<TitleListScreen> s = serverForm();
            const std::shared_ptr<TextField> f = focusField(s->fields, index, s->focusIndex);
            s->right = f->clearCommand;
            return std::function<void()>([=] {
                EXPECT_EQ(f->text, want);
                EXPECT_EQ(GameCanvas::currentScreen, s);
            });
        };
    };
    const int32_t F2 = engine::keys::F2, Q = 'q';
    const std::vector<Case> cases{
        {"F2 closes the radar", F2,
         [&] {
             radar();
             return std::function<void()>([&] { EXPECT_EQ(GameCanvas::currentScreen, world); });
         }},
        {"q leaves the radar up", Q,
         [&] {
             const std::shared_ptr<RadarScreen> s = radar();
             // s is local to the opener, so the check holds its own copy; a reference would dangle
             // once open() returns.
             return std::function<void()>([=] { EXPECT_EQ(GameCanvas::currentScreen, s); });
         }},
        {"F2 focuses the lucky pick's right button", F2,
         [&] {
             const std::shared_ptr<ButtonPanelScreen> s = luckyPick();
             // Starts on button 0 so that the move to 1 can be seen; the next case starts on 1,
             // where the same key presses the button instead.
             s->focusedButton = 0;
             return std::function<void()>([=] { EXPECT_EQ(s->focusedButton, 1); });
         }},
        {"F2 presses the lucky pick's focused right button", F2,
         [&] {
             const std::shared_ptr<ButtonPanelScreen> s = luckyPick();
             s->focusedButton = 1;
             return std::function<void()>([&] {
                 EXPECT_EQ(GameCanvas::currentScreen, world);
                 EXPECT_FALSE(world->dimWorld);
             });
         }},
        {"q leaves the lucky pick up", Q,
         [&] {
             const std::shared_ptr<ButtonPanelScreen> s = luckyPick();
             return std::function<void()>([=] { EXPECT_EQ(GameCanvas::currentScreen, s); });
         }},
        {"q into the serial", Q, cardField(0, "abq")},
        {"q into the card code", Q, cardField(1, "abq")},
        {"F2 clears back in the card code", F2, cardField(1, "a")},
        {"q into the form's first field", Q, formField(0, "abq")},
        {"q into the form's second field", Q, formField(1, "abq")},
        {"F2 clears back in the form's first field", F2, formField(0, "a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have left its screen on top. Starting from the world lets the
        // assertion after open() catch a message that opened nothing.
        GameCanvas::currentScreen = world;
        const std::function<void()> check = c.open();
        ASSERT_NE(GameCanvas::currentScreen, world);
        itemBesideTheHero();
        // Drops anything sent while the screen was opening, so the final check sees the requests
        // of the coming tick.
        recording->sent.clear();
        typeAndTick(c.key);
        check();
        EXPECT_FALSE(hero->itemFocus);
        EXPECT_TRUE(recording->sent.empty());
    }
}

// The control for the test above: same item, same keys, no screen on top. Both keys focus the
// item, but q also sends the pick-up request -20, so F2 expects 0 of them and q expects 1.
TEST_F(OverWorldKeysTest, TheWorldOnItsOwnStillTakesBoth) {
    const struct {
        int32_t key;
        size_t pickUps;
    } cases[] = {{engine::keys::F2, 0}, {'q', 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        GameCanvas::currentScreen = world;
        // Also clears the focus that the F2 case set, so q has to focus the item itself.
        itemBesideTheHero();
        recording->sent.clear();
        typeAndTick(c.key);
        EXPECT_EQ(hero->itemFocus, WorldScreen::itemList.elementAt(0));
        EXPECT_EQ(sentOf(-20).size(), c.pickUps);
    }
}

}  // namespace
}  // namespace screenstest
