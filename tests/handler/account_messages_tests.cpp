/*
 * Sends account, news, item and map messages through the handler and checks the state they leave
 * in the hero, the screens, the panel and the record store. A payload is built field by field in
 * the order the handler reads it, dispatched under its command number, and the result is read back
 * from static or fixture objects. Much of that state is static and outlives a test, so the cases
 * plant telling values first and clear what they installed afterwards. Short, empty and
 * out-of-range payloads are covered beside the complete ones.
 */
#include <gtest/gtest.h>

#include "world/objects/SmallImageCache.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "gfx/GraphicsContext.h"
#include "hero_fixture.h"
#include "host/Main.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "ui/Command.h"
#include "ui/MessageDialog.h"
#include "world/MapTableScreen.h"
#include "world/objects/TextPairRecord.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"

namespace herotest {
namespace {

// Stands in for the login screen and only counts the requests to load the saved account, so a case
// can tell that a new login was prepared without reading any account.
class NotingLoginScreen : public LoginScreen {
public:
    void loadSavedAccount() override { ++loads; }
    int loads = 0;
};

class AccountMessagesTest : public HeroHandlerTest {
protected:
    void SetUp() override {
        // The base goes first here and last in TearDown, so the screens are installed on top of a
        // ready fixture and taken out of the static pointers before it is dismantled.
        HeroHandlerTest::SetUp();
        GameCanvas::loginScreen = login;
        GameCanvas::serverListScreen = serverList;
        GameCanvas::currentScreen = nullptr;
    }
    void TearDown() override {
        GameCanvas::loginScreen = nullptr;
        GameCanvas::serverListScreen = nullptr;
        GameCanvas::currentScreen = nullptr;
        HeroHandlerTest::TearDown();
    }

    std::shared_ptr<ItemInstance> wornItem(size_t slots, size_t at) {
        // The handler looks for worn items on the main character, so the hero has to be made that
        // first. All slots but one are left empty, and the index must be below the slot count.
        WorldScreen::mainChar = hero;
        hero->bodyItems.assign(slots, nullptr);
        auto it = std::make_shared<ItemInstance>();
        hero->bodyItems[at] = it;
        return it;
    }

    std::shared_ptr<NotingLoginScreen> login = std::make_shared<NotingLoginScreen>();
    std::shared_ptr<ServerListScreen> serverList = std::make_shared<ServerListScreen>();
};

TEST_F(AccountMessagesTest, ARegistrationThatWorkedForgetsTheGuestAndLogsInAgain) {
    login->isGuest = true;
    ServerListScreen::selectedServer = 3;
    // The guest's name is stored per server: the key is "userAo" followed by the selected server's
    // number, here 3. Success overwrites it with an empty string rather than deleting the record.
    RecordStore::saveString("userAo3", "guest123");
    dispatch(1, Payload().byte(1).bytes());
    EXPECT_FALSE(login->isGuest);
    EXPECT_EQ(RecordStore::loadString("userAo3"), std::optional<std::string>(""));
    EXPECT_EQ(login->loads, 1);
}

TEST_F(AccountMessagesTest, AFailedRegistrationShowsTheServersTextAndChangesNoAccountState) {
    struct Case {
        Bytes payload;
        bool shown;
    };
    GameCanvas::messageDialog = std::make_shared<MessageDialog>();
    // A failure is the byte 0 and a text. When the text is absent, no dialog opens, but the guest
    // flag and the load counter must stay as they were in both cases.
    for (const Case& c : {Case{Payload().byte(0).utf("Name taken").bytes(), true}, Case{Payload().byte(0).bytes(), false}}) {
        // Cleared for each round, as a dialog left open by the first case would look like one
        // opened by the second.
        GameCanvas::currentDialog = nullptr;
        login->isGuest = true;
        dispatch(1, c.payload);
        EXPECT_TRUE(login->isGuest);
        EXPECT_EQ(login->loads, 0);
        EXPECT_EQ(GameCanvas::currentDialog != nullptr, c.shown);
        if (c.shown) {
            EXPECT_EQ(GameCanvas::messageDialog->lines, std::vector<std::string>{"Name taken"});
        }
    }
    GameCanvas::messageDialog = nullptr;
    GameCanvas::currentDialog = nullptr;
}

TEST_F(AccountMessagesTest, EnterGameShowsTheMapTableAndResetsIconsOnlyWhenTheWorldWasNotShown) {
    for (bool shown : {false, true}) {
        WorldScreen::isShown = shown;
        Char::loadingMap = false;
        LoginScreen::isLoggingIn = true;
        MapTableScreen::returnFlag = false;
        // Both names hold the same cache object here, so comparing the pointers later tells
        // whether the handler put a new cache in its place.
        const auto before = SmallImageCache::instance = std::make_shared<SmallImageCache>();
        dispatch(2, {});
        // raised by the handler, cleared again by the creation screen it shows
        EXPECT_FALSE(Char::loadingMap);
        EXPECT_FALSE(LoginScreen::isLoggingIn);
        EXPECT_TRUE(MapTableScreen::returnFlag);
        EXPECT_EQ(GameCanvas::currentScreen, MapTableScreen::getInstance());
        EXPECT_EQ(SmallImageCache::instance == before, shown) << "icons reset only when not shown";
    }
}

TEST_F(AccountMessagesTest, SmallStateCommandsSetTheirValues) {
    // Three signed ints in the order gold, gems, locked gems; the negative one shows that values
    // are stored without clamping.
    dispatch(6, Payload().intv(100).intv(-5).intv(7).bytes());
    EXPECT_EQ(hero->gold, 100);
    EXPECT_EQ(hero->gems, -5);
    EXPECT_EQ(hero->lockedGems, 7);

    Char::inputLocked = true;
    // The height has to differ from the 340 in the message, because the flight is what is expected
    // for a change of height.
    hero->y = 100;
    dispatch(46, Payload().shortv(-12).shortv(340).bytes());
    EXPECT_FALSE(Char::inputLocked);
    // another height: the hero flies there
    EXPECT_EQ(hero->status, Char::STATUS_FLY_TO);
    EXPECT_EQ(hero->destX, -12);
    EXPECT_EQ(hero->destY, 340);

    world->popupSelected = 4;
    dispatch(47, {});
    EXPECT_EQ(world->popupSelected, -1) << "the world state is reset";

    GameCanvas::currentScreen = nullptr;
    dispatch(-88, {});
    EXPECT_EQ(GameCanvas::currentScreen, serverList);
}

TEST_F(AccountMessagesTest, ResetPointWithOneCoordinateChangesNothing) {
    Char::inputLocked = true;
    const int32_t status = hero->status;
    // Only x is there. Both coordinates must be read before anything is applied, otherwise the
    // input lock would be released for a reset that never happens.
    dispatch(46, Payload().shortv(5).bytes());
    EXPECT_TRUE(Char::inputLocked);
    EXPECT_EQ(hero->status, status);
}

TEST_F(AccountMessagesTest, TheNewsListFillsThePanelsNewsRowsAndMarksEntriesWhoseRecordExists) {
    struct Case {
        const char* name;
        Bytes payload;
        std::vector<int16_t> ids;
        std::vector<bool> read;
    };
    // An entry counts as read when a record named after its decimal id exists. Of the ids sent, 7
    // has one, 8 has none, and 9 has one whose value does not count.
    RecordStore::saveByte("7", 1);
    RecordStore::saveByte("9", -1);   // the first byte reads as missing
    const Case cases[] = {
        {"three entries",
         Payload().byte(3).shortv(7).utf("t7").utf("c7").shortv(8).utf("t8").utf("c8").shortv(9).utf("").utf("").bytes(),
         {7, 8, 9},
         {true, false, false}},
        {"n = 0 empties", Payload().byte(0).bytes(), {}, {}},
        {"negative n empties", Payload().byte(-4).bytes(), {}, {}},
        {"cut short keeps the full entries", Payload().byte(2).shortv(7).utf("t").utf("c").shortv(8).utf("t").bytes(), {7}, {true}},
    };
    for (const Case& c : cases) {
        GamePanel::type23Rows.removeAllElements();
        // A stale row is planted so that the cases with no entries prove the list is emptied, not
        // merely left alone. In the cut message the second entry lacks its text and is dropped
        // whole, while the first stays.
        GamePanel::type23Rows.addElement(std::make_shared<TextPairRecord>());
        dispatch(50, c.payload);
        std::vector<int16_t> ids;
        std::vector<bool> read;
        for (int32_t i = 0; i < GamePanel::type23Rows.size(); ++i) {
            ids.push_back(GamePanel::type23Rows.elementAt(i)->id);
            read.push_back(GamePanel::type23Rows.elementAt(i)->isRead);
        }
        EXPECT_EQ(ids, c.ids) << c.name;
        EXPECT_EQ(read, c.read) << c.name;
    }
    dispatch(50, Payload().byte(1).shortv(8).utf("Title").utf("Body").bytes());
    EXPECT_EQ(GamePanel::type23Rows.elementAt(0)->title, "Title");
    EXPECT_EQ(GamePanel::type23Rows.elementAt(0)->text, "Body");
    // the panel's news list shows what was sent
    panel->openType23();
    EXPECT_EQ(panel->type, 23);
    EXPECT_EQ(panel->rowCount, 1);
    GamePanel::type23Rows.removeAllElements();
}

TEST_F(AccountMessagesTest, WornItemInfoReadsOptionsToThePayloadsEnd) {
    struct Case {
        const char* name;
        Bytes options;
        std::vector<int32_t> params;
    };
    // A pair is an option id byte and an unsigned short, so 65535 stays positive. An id outside
    // the table ends the reading instead of being skipped: after 5 is kept, id 200 stops the list
    // and the valid pair behind it is not taken.
    const Case cases[] = {
        {"no pairs", {}, {}},
        {"two pairs", Payload().byte(1).shortv(65535).byte(0).shortv(3).bytes(), {65535, 3}},
        {"a pair cut short", Payload().byte(1).shortv(4).byte(2).byte(0).bytes(), {4}},
        {"an option id outside the table", Payload().byte(2).shortv(5).byte(200).shortv(6).byte(0).shortv(1).bytes(), {5}},
    };
    for (const Case& c : cases) {
        auto it = wornItem(4, 2);
        Bytes payload = Payload().byte(2).intv(123).byte(-3).bytes();
        payload.insert(payload.end(), c.options.begin(), c.options.end());
        dispatch(90, payload);
        EXPECT_EQ(it->detailValue, 123) << c.name;
        EXPECT_EQ(it->detailByte, -3) << c.name;
        // An item whose message carried no pairs holds an empty list, which differs from the unset
        // list of an item that was never described.
        ASSERT_TRUE(it->detailOptions.has_value()) << c.name;
        std::vector<int32_t> params;
        for (int32_t i = 0; i < it->detailOptions->size(); ++i) params.push_back(it->detailOptions->elementAt(i)->param);
        EXPECT_EQ(params, c.params) << c.name;
    }
}

TEST_F(AccountMessagesTest, WornItemInfoForASlotOutsideOrEmptyChangesNothing) {
    // With four slots, 4 is the first index past the end and 255 lies far outside; 1 is a valid
    // slot with nothing in it. The item in slot 2 must not be touched by any of them.
    for (int32_t slot : {4, 255, 1}) {
        auto it = wornItem(4, 2);
        dispatch(90, Payload().byte(slot).intv(9).byte(9).byte(0).shortv(1).bytes());
        EXPECT_EQ(it->detailValue, 0) << slot;
        EXPECT_FALSE(it->detailOptions.has_value()) << slot;
    }
    WorldScreen::mainChar = nullptr;
    EXPECT_NO_THROW(dispatch(90, Payload().byte(0).intv(9).byte(9).bytes()));
}

TEST_F(AccountMessagesTest, ItemRemoveTakesOnlyTheFirstMatch) {
    auto make = [](int32_t id) {
        return std::make_shared<MapItem>(static_cast<int16_t>(id), int16_t{1}, 0, 0, 0, 0);
    };
    // Two items share the id -2, so the checks at the end compare pointers: removing the first
    // match from a, b, c has to leave a and c.
    auto a = make(5), b = make(-2), c = make(-2);
    for (const auto& m : {a, b, c}) WorldScreen::itemList.addElement(m);
    dispatch(-21, Payload().shortv(77).bytes());
    EXPECT_EQ(WorldScreen::itemList.size(), 3);
    dispatch(-21, Payload().shortv(-2).bytes());
    ASSERT_EQ(WorldScreen::itemList.size(), 2);
    EXPECT_EQ(WorldScreen::itemList.elementAt(0), a);
    EXPECT_EQ(WorldScreen::itemList.elementAt(1), c);
}

TEST_F(AccountMessagesTest, MapClearDropsTheHerosFocusAndHoldsMoves) {
    // Every field checked below starts from a value other than the expected one, so a reset that
    // did not happen cannot pass unnoticed.
    Char::exitRequested = false;
    Char::inputLocked = false;
    world->viewOffsetA = 4;
    world->viewOffsetB = 5;
    hero->charFocus = std::make_shared<Char>();
    hero->itemFocus = std::make_shared<MapItem>(int16_t{1}, int16_t{1}, 0, 0, 0, 0);
    hero->focusList.addElement(hero->charFocus);
    hero->fightPartnerId = 3;
    hero->fightPartnerId2 = 4;
    world->center = std::make_shared<Command>("c", 1);
    world->popupSelected = 4;
    dispatch(-22, {});
    EXPECT_TRUE(Char::exitRequested);
    EXPECT_TRUE(Char::inputLocked);
    EXPECT_EQ(world->viewOffsetA, 0);
    EXPECT_EQ(world->viewOffsetB, 0);
    EXPECT_EQ(hero->charFocus, nullptr);
    EXPECT_EQ(hero->itemFocus, nullptr);
    EXPECT_EQ(hero->focusList.size(), 0);
    // Here -9999 means no partner; 0 would not do as the empty mark if it can be an id.
    EXPECT_EQ(hero->fightPartnerId, -9999);
    EXPECT_EQ(hero->fightPartnerId2, -9999);
    EXPECT_EQ(world->center, nullptr);
    EXPECT_EQ(world->popupSelected, -1) << "the world state is reset";
}

TEST_F(AccountMessagesTest, DisciplePowerWithoutAShownDiscipleReadsOnlyTheInt) {
    Char::staticChar = nullptr;
    // With no disciple shown, the long and the name behind the int must not reach the character
    // that getStaticChar returns, so its experience stays 0 and its rank name empty.
    dispatch(-79, Payload().intv(1).longv(9000000000LL).utf("Top 3").bytes());
    EXPECT_EQ(Char::getStaticChar()->exp, 0);
    EXPECT_EQ(Char::getStaticChar()->rankName, "");
    Char::staticChar = nullptr;
}

TEST_F(AccountMessagesTest, ClientTypeWipesTheStoreButTheTypeAndZoom) {
    RecordStore::saveByte("speed", 2);
    RecordStore::saveString("acc", "someone");
    // A zoom other than the usual 1 makes the stored value recognisable. It is written after the
    // wipe, as is the client type, or both would be lost with the other records.
    GraphicsContext::zoomLevel = 3;
    GameCanvas::messageDialog = std::make_shared<MessageDialog>();
    GameCanvas::currentDialog = nullptr;
    dispatch(-92, Payload().byte(6).bytes());
    // Asserted, not just expected, because the next lines follow the dialog and its centre command
    // through pointers.
    ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
    ASSERT_NE(GameCanvas::messageDialog->center, nullptr);
    EXPECT_EQ(GameCanvas::messageDialog->center->actionId, 8885);
    EXPECT_EQ(GameCanvas::messageDialog->lines, std::vector<std::string>{"Please restart game to update data"});
    GameCanvas::messageDialog = nullptr;
    GameCanvas::currentDialog = nullptr;
    EXPECT_EQ(Main::typeClient, 6);
    EXPECT_EQ(RecordStore::loadByte("clienttype"), 6);
    EXPECT_EQ(RecordStore::loadByte("lastZoomlevel"), 3);
    // The zoom is static, so it is put back once the stored copy has been compared.
    GraphicsContext::zoomLevel = 1;
    EXPECT_FALSE(RecordStore::loadData("speed").has_value());
    EXPECT_FALSE(RecordStore::loadData("acc").has_value());
    std::vector<std::string> files;
    // The store's own marker file is not a record and is left out. Directory order is unspecified,
    // hence the sort before comparing the names.
    for (const auto& e : std::filesystem::directory_iterator(RecordStore::folder()))
        if (e.path().filename() != RecordStore::kMarkerName) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"clienttype", "lastZoomlevel"}));
}

}  // namespace
}  // namespace herotest
