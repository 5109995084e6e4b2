// The -111 list: which names are asked for against record "ImageSource", the exact bytes of
// the request, and the requests of the caches on the wire.
#include <algorithm>
#include <stdexcept>

#include "cache_fixture.h"
#include "device/RecordStore.h"

namespace cachetest {
namespace {

using List = std::vector<std::pair<std::string, int8_t>>;

// Compares the server's list of image names and versions with the list kept in the record, and
// checks the request that results. Most tests store a record with recordOf, run announce, and read
// the one message back through onlyRequest. What was saved by one announcement is the stored side
// of the next. The last two tests call RequestSender directly, to check which session carries a
// message and when none is sent.
class ImageSourceTest : public CacheTest {
protected:
    void SetUp() override {
        CacheTest::SetUp();
        // These are statics and outlive the fixture; ImageRequestsOnTheWire, for one, ends with
        // resourceOverMain set to true.
        RequestSender::resourceOverMain = false;
        ImageSource::serverList = {};
        ImageSource::storedList = {};
    }

    static Vector<std::shared_ptr<ImageSource>> listOf(const List& entries) {
        Vector<std::shared_ptr<ImageSource>> v;
        for (const auto& [name, version] : entries) v.addElement(std::make_shared<ImageSource>(name, version));
        return v;
    }
    // The record holds a version byte after each name; the request payloads hold the count and the
    // names only.
    static Bytes recordOf(const List& entries) {
        Bytes b = int16(static_cast<int32_t>(entries.size()));
        for (const auto& [name, version] : entries) b = b + utf(name) + Bytes{version};
        return b;
    }
    // What the -111 handler does with an announcement.
    static void announce(const List& entries) {
        // The order matters: requestChanged compares against the record, so saving first would
        // make both sides equal and nothing would be asked for.
        ImageSource::serverList = listOf(entries);
        ImageSource::requestChanged();
        ImageSource::save();
    }
    // The payload of the one message sent, which must be a -111.
    Bytes onlyRequest() const {
        const std::vector<Sent> sent = allSent();
        // ADD_FAILURE is used because the ASSERT macros cannot return from a function with a
        // result. The empty Bytes returned then match no expected payload, since even an empty
        // request carries its count.
        if (sent.size() != 1 || sent[0].command != -111) {
            ADD_FAILURE() << sent.size() << " messages";
            return {};
        }
        return sent[0].payload;
    }
};

// New names come first, in server order, then the stored names whose version differs, in stored
// order. In the first case a is new, b went from 1 to 2, and c counts as changed because a name
// the server lacks has version -1 against the stored 5. Equal lists still send a message, with
// count 0.
TEST_F(ImageSourceTest, ChangedListAsksForNewChangedAndDroppedNames) {
    struct Case {
        const char* name;
        List stored, server;
        Bytes payload;
    } cases[] = {
        {"new, changed, then no longer announced",
         {{"b", 1}, {"c", 5}},
         {{"a", 1}, {"b", 2}},
         int16(3) + utf("a") + utf("b") + utf("c")},
        {"equal lists", {{"a", 1}, {"b", 2}}, {{"a", 1}, {"b", 2}}, int16(0)},
        {"names compare exactly", {{"hero", 1}}, {{"Hero", 1}}, int16(2) + utf("Hero") + utf("hero")},
        {"the byte count of a UTF-8 name",
         {},
         {{"Vi\xE1\xBB\x87t", 3}},
         int16(1) + utf("Vi\xE1\xBB\x87t")},
        {"an empty stored list", {}, {{"a", 1}}, int16(1) + utf("a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->sent.clear();
        RecordStore::saveData("ImageSource", recordOf(c.stored));
        announce(c.server);
        EXPECT_EQ(onlyRequest(), c.payload);
        // The record now holds the announcement, for the next comparison.
        EXPECT_EQ(RecordStore::loadData("ImageSource"), recordOf(c.server));
    }
}

// A missing record is not the same as a record with no entries: here nothing is asked for, while
// the empty stored list in the table above asks for every announced name.
TEST_F(ImageSourceTest, FirstRunSendsAnEmptyRequestThenKeepsTheList) {
    announce({{"a", 1}, {"b", 2}});
    EXPECT_EQ(onlyRequest(), int16(0));
    EXPECT_EQ(RecordStore::loadData("ImageSource"), recordOf({{"a", 1}, {"b", 2}}));

    main->sent.clear();
    announce({{"a", 1}, {"b", 3}});
    EXPECT_EQ(onlyRequest(), int16(1) + utf("b"));
}

TEST_F(ImageSourceTest, DamagedRecordKeepsTheEntriesBeforeTheDamage) {
    Bytes damaged = recordOf({{"a", 1}, {"b", 2}, {"c", 3}});
    // The count in front still says 3, so reading runs out of bytes in the third entry. The first
    // two stay, and c is then asked for as a new name.
    damaged.resize(damaged.size() - 3);   // "c" cut off inside its name
    RecordStore::saveData("ImageSource", damaged);
    announce({{"a", 1}, {"b", 2}, {"c", 3}});
    ASSERT_EQ(ImageSource::storedList.size(), 2);
    EXPECT_EQ(ImageSource::storedList.elementAt(1)->name, "b");
    EXPECT_EQ(onlyRequest(), int16(1) + utf("c"));
}

TEST_F(ImageSourceTest, VersionLookupsTakeTheFirstEntryOrMinusOne) {
    ImageSource::serverList = listOf({{"a", 4}, {"a", 9}});
    ImageSource::storedList = listOf({{"b", -7}});
    EXPECT_EQ(ImageSource::serverVersion("a"), 4);
    EXPECT_EQ(ImageSource::serverVersion("b"), -1);
    EXPECT_EQ(ImageSource::storedVersion("b"), -7);
    EXPECT_TRUE(ImageSource::isStored("b"));
    EXPECT_FALSE(ImageSource::isStored("a"));
}

// A full list (as many entries as one message holds, with repeated names and changed,
// dropped and new ones) asks for exactly what a name-by-name comparison asks for.
TEST_F(ImageSourceTest, AFullListAsksForWhatTheNameByNameComparisonAsksFor) {
    List stored, server;
    // From i = 5000 on the names repeat, so img0 is stored with version 0 and again with 2. The
    // server list leaves out multiples of 11, which drops img1001, and changes some versions at
    // multiples of 13: img13 is stored as 6 and announced as 3.
    for (int i = 0; i < 6000; ++i) {
        const std::string name = "img" + std::to_string(i % 5000);
        stored.emplace_back(name, static_cast<int8_t>(i % 7));
        if (i % 11 != 0) server.emplace_back(name, static_cast<int8_t>(i % 13 == 0 ? i % 5 : i % 7));
    }
    for (int i = 0; i < 500; ++i) server.emplace_back("new" + std::to_string(i), 1);
    auto firstVersion = [](const List& l, const std::string& name) -> int {
        for (const auto& [n, v] : l)
            if (n == name) return v;
        return -1;
    };
    List expected;
    for (const auto& e : server)
        if (firstVersion(stored, e.first) == -1 &&
            std::none_of(stored.begin(), stored.end(), [&](const auto& s) { return s.first == e.first; }))
            expected.push_back(e);
    // Both sides use the first version of a name, but each stored entry is tested, so a repeated
    // name that changed is asked for twice, as img0 is.
    for (const auto& s : stored)
        if (firstVersion(stored, s.first) != firstVersion(server, s.first)) expected.push_back(s);
    // The 500 new names alone would give exactly 500, so this proves that changed or dropped names
    // are in the comparison too.
    ASSERT_GT(expected.size(), 500u);
    Bytes want = int16(static_cast<int32_t>(expected.size()));
    for (const auto& e : expected) want = want + utf(e.first);
    RecordStore::saveData("ImageSource", recordOf(stored));
    announce(server);
    EXPECT_EQ(onlyRequest(), want);
}

TEST_F(ImageSourceTest, ImageRequestsOnTheWire) {
    struct Case {
        const char* name;
        bool secondUsable;
        std::function<void(RequestSender&)> send;
        int command;
        Bytes payload;
        bool onSecond;
    } cases[] = {
        {"icon, second session down", false, [](RequestSender& s) { s.requestIcon(300); }, -67, int32(300), false},
        {"icon, second session up", true, [](RequestSender& s) { s.requestIcon(-2); }, -67, int32(-2), true},
        {"image by name stays on the main session", true,
         [](RequestSender& s) { s.requestImageByName("mount_7_0"); }, 66, utf("mount_7_0"), false},
        {"image sources, second session up", true,
         [](RequestSender& s) { s.requestImageSources(listOf({{"x", 1}, {"yy", 2}})); }, -111,
         int16(2) + utf("x") + utf("yy"), true},
        {"no image sources: the count only", false,
         [](RequestSender& s) { s.requestImageSources({}); }, -111, int16(0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->sent.clear();
        aux->sent.clear();
        AuxSession::connected = c.secondUsable;
        c.send(*RequestSender::getInstance());
        const auto& on = c.onSecond ? aux->sent : main->sent;
        const auto& off = c.onSecond ? main->sent : aux->sent;
        ASSERT_EQ(on.size(), 1u);
        EXPECT_TRUE(off.empty());
        EXPECT_EQ(on[0].command, c.command);
        EXPECT_EQ(on[0].payload, c.payload);
    }
    // The list that fell back to the main session is remembered.
    EXPECT_TRUE(RequestSender::resourceOverMain);
}

// The valid entry before the null is not sent either: the whole message is given up, not
// shortened.
TEST_F(ImageSourceTest, SourcesRequestWithAMissingEntrySendsNothing) {
    Vector<std::shared_ptr<ImageSource>> sources = listOf({{"a", 1}});
    sources.addElement(nullptr);
    RequestSender::getInstance()->requestImageSources(sources);
    EXPECT_TRUE(allSent().empty());
}

}  // namespace
}  // namespace cachetest
