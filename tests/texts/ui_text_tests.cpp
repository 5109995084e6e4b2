// The text table: initial values, the three loaders and the language switch.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "device/Settings.h"
#include "device/SysUtil.h"
#include "gfx/Image.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "texts/EnglishTexts.h"
#include "texts/IndonesianTexts.h"
#include "texts/VietnameseTexts.h"
#include "ui/UiText.h"

namespace {

// Returns the live list itself, not a copy, so a size read through it reflects the last load. A
// name that is not in the registry throws, which gtest reports as a failure of the running test.
const TextList& listNamed(const std::string& name) {
    for (const auto& [n, p] : UiText::allLists()) {
        if (name == n) return *p;
    }
    throw std::out_of_range(name);
}

// Copies the strings behind the registry's pointers, not the pointers, so a later load cannot
// change a snapshot already taken. Keying by name lets two snapshots be compared with == and lets
// FreshTexts find each start value again.
std::map<std::string, std::string> snapshotTexts() {
    std::map<std::string, std::string> m;
    for (const auto& [n, p] : UiText::allTexts()) m[n] = *p;
    return m;
}

std::map<std::string, TextList> snapshotLists() {
    std::map<std::string, TextList> m;
    for (const auto& [n, p] : UiText::allLists()) m[n] = *p;
    return m;
}

std::map<std::string, TextTable> snapshotTables() {
    std::map<std::string, TextTable> m;
    for (const auto& [n, p] : UiText::allTables()) m[n] = *p;
    return m;
}

// Every test starts from the table as the program started, whatever ran before it: the first
// set-up, before any test has switched a language, keeps the start values.
class FreshTexts {
protected:
    // The static start lives in this one base constructor, so all fixtures that derive from it
    // share a single snapshot. It is right only if nothing changed the table before the first
    // fixture was built. Only the registered fields, the language and the distributor are put
    // back; ServerListScreen::siteLinkText and LoginScreen::logoImage carry over from test to
    // test, so a test that looks at them has to load or set them first.
    FreshTexts() {
        static const Start start{snapshotTexts(), snapshotLists(), snapshotTables(), UiText::language,
                                 SysUtil::distributor};
        for (const auto& [n, p] : UiText::allTexts()) *p = start.texts.at(n);
        for (const auto& [n, p] : UiText::allLists()) *p = start.lists.at(n);
        for (const auto& [n, p] : UiText::allTables()) *p = start.tables.at(n);
        UiText::language = start.language;
        SysUtil::distributor = start.distributor;
    }

private:
    // An aggregate filled by position in the constructor above, so the member order must match the
    // order of that braced list.
    struct Start {
        std::map<std::string, std::string> texts;
        std::map<std::string, TextList> lists;
        std::map<std::string, TextTable> tables;
        int8_t language;
        int32_t distributor;
    };
};

// These three fixtures differ only in the suite name they give their tests. FreshTexts stands
// first among the bases, so the table is restored before the gtest part is built and well before
// the test body runs.
class UiTextTable : public FreshTexts, public ::testing::Test {};
class UiTextLoaders : public FreshTexts, public ::testing::Test {};
class UiTextLanguageSwitch : public FreshTexts, public ::testing::Test {};

}  // namespace

// The parts add up to 406 + 28 + 5 = 439. A name used twice or a field registered twice makes one
// of the sets smaller than that sum, even across kinds. Adding a field means raising its own count
// and both totals.
TEST_F(UiTextTable, RegistryCoversEveryFieldOnce) {
    EXPECT_EQ(UiText::allTexts().size(), 406u);
    EXPECT_EQ(UiText::allLists().size(), 28u);
    EXPECT_EQ(UiText::allTables().size(), 5u);
    std::set<std::string> names;
    std::set<const void*> fields;
    // The comma joins both inserts into one statement, so the loop needs no braces.
    for (const auto& [n, p] : UiText::allTexts()) names.insert(n), fields.insert(p);
    for (const auto& [n, p] : UiText::allLists()) names.insert(n), fields.insert(p);
    for (const auto& [n, p] : UiText::allTables()) names.insert(n), fields.insert(p);
    EXPECT_EQ(names.size(), 439u);
    EXPECT_EQ(fields.size(), 439u);
}

TEST_F(UiTextTable, InitialValuesBeforeAnyLanguage) {
    EXPECT_EQ(UiText::language, 0);
    // The only texts with a value before a load. Any other registered text has to start empty, so
    // a new text with a start value belongs in this map too.
    const std::map<std::string, std::string> preset = {
        {"attackSpeedMillis", "Tốc độ đánh (milis)"},
        {"gameSpeedLabel", "Tốc độ Game"},
        {"quantityLabel", "Số lượng"},
    };
    for (const auto& [n, p] : UiText::allTexts()) {
        auto it = preset.find(n);
        EXPECT_EQ(*p, it == preset.end() ? "" : it->second) << n;
    }
    // English shapes, but 12 hints.
    EXPECT_EQ(UiText::morilBeanIsUsedList.size(), 12u);
    EXPECT_EQ(UiText::playerActionList.size(), 10u);
    EXPECT_EQ(UiText::findList.size(), 4u);
    // This start value is a single space, not an empty string, so an emptiness check on it would
    // fail.
    EXPECT_EQ(UiText::findList[0], " ");
    EXPECT_EQ(UiText::sloganList.size(), 1u);
    EXPECT_EQ(UiText::iconList.size(), 1u);
    EXPECT_EQ(UiText::mainTabs.size(), 4u);
    EXPECT_EQ(UiText::mainTabsWithClan.size(), 5u);
    // Both disciple tables start one row shorter than they are after language 0 or 1 is loaded,
    // when they have three and two rows.
    EXPECT_EQ(UiText::discipleTabs.size(), 2u);
    EXPECT_EQ(UiText::discipleTabsShort.size(), 1u);
    ASSERT_EQ(UiText::hairStyleNames.size(), 3u);
    for (const auto& row : UiText::hairStyleNames) EXPECT_EQ(row.size(), 3u);
}

// Fields that a loader leaves empty, or that are empty when that language is loaded first.
struct LoaderCase {
    // The sets are matched both ways: what is listed must be empty after the load, and what is not
    // listed must have text. A translation that gets filled in later therefore has to be taken out
    // of its set.
    int language;
    std::set<std::string> emptyTexts;
    // Pairs of list name and element index.
    std::set<std::pair<std::string, size_t>> emptyListElements;
    // Pairs of table name and row index; the empty element meant is the one at index 1 of that
    // row.
    std::set<std::pair<std::string, size_t>> emptySecondLines;   // table rows with a one-line caption
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of LoaderCase.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const LoaderCase& c, std::ostream* os) { *os << "language " << c.language; }

// Each parameter gets its own fixture and so a restored table. That is why a text the loader skips
// shows up as empty here instead of holding the value of a language loaded earlier.
class EachLoader : public FreshTexts, public ::testing::TestWithParam<LoaderCase> {};

TEST_P(EachLoader, FillsEveryFieldItsTableGives) {
    const LoaderCase& c = GetParam();
    UiText::setLanguage(c.language);
    EXPECT_EQ(UiText::language, c.language);
    for (const auto& [n, p] : UiText::allTexts()) {
        // The three texts with start values count as filled in any language, whether or not a
        // loader writes them.
        EXPECT_EQ(p->empty(), c.emptyTexts.count(n) == 1) << n;
    }
    for (const auto& [n, p] : UiText::allLists()) {
        for (size_t i = 0; i < p->size(); i++) {
            EXPECT_EQ((*p)[i].empty(), c.emptyListElements.count({n, i}) == 1) << n << "[" << i << "]";
        }
    }
    for (const auto& [n, p] : UiText::allTables()) {
        for (size_t r = 0; r < p->size(); r++) {
            const TextList& row = (*p)[r];
            // Fatal on purpose: the next check reads row[0], which does not exist in an empty row.
            ASSERT_FALSE(row.empty()) << n;
            EXPECT_FALSE(row[0].empty()) << n << "[" << r << "]";
            for (size_t k = 1; k < row.size(); k++) {
                // Only the second line of a caption may be empty. In English, row 1 of
                // discipleTabsShort is {"Status", ""}, which matches the entry
                // {"discipleTabsShort", 1}; an empty element at index 2 or later fails in any
                // table.
                bool expectEmpty = k == 1 && c.emptySecondLines.count({n, r}) == 1;
                EXPECT_EQ(row[k].empty(), expectEmpty) << n << "[" << r << "][" << k << "]";
            }
        }
    }
}

// Index 1 is the second line of a caption that fits on one line. The entry with index 0 is
// different: the first label of createCharRowLabels is empty in Vietnamese as well.
const std::set<std::pair<std::string, size_t>> kLatinEmptyLines = {
    {"createCharRowLabels", 0}, {"messageList", 1}, {"chestList", 1}, {"combineList", 1},
    {"mapList2", 1},            {"zoneList", 1},    {"memberList", 1},
};
const std::set<std::pair<std::string, size_t>> kLatinTabRows = {
    {"mainTabs", 0},         {"mainTabs", 2},     {"mainTabsWithClan", 0}, {"mainTabsWithClan", 2},
    {"mainTabsWithClan", 3}, {"discipleTabs", 1}, {"discipleTabsShort", 1},
};

// The last argument builds the test name suffix from the language. gtest needs these suffixes to
// be unique and made of letters, digits or underscores, so a fourth case needs its own name here
// instead of falling into the last branch.
INSTANTIATE_TEST_SUITE_P(
    UiTextLoaders, EachLoader,
    ::testing::Values(LoaderCase{0, {}, {{"createCharRowLabels", 0}}, {}},
                      LoaderCase{1, {"useMany", "freeLine2"}, kLatinEmptyLines, kLatinTabRows},
                      LoaderCase{2,
                                 {"useMany", "freeLine2", "congratulationsHaveWonLucky"},
                                 [] {
                                     // The shared set is const, so the lambda edits a copy and is
                                     // called on the spot; six of the seven entries remain.
                                     auto s = kLatinEmptyLines;
                                     s.erase({"combineList", 1});   // a hyphenated two-liner here
                                     return s;
                                 }(),
                                 kLatinTabRows}),
    [](const auto& info) { return std::string(info.param.language == 0   ? "Vietnamese"
                                              : info.param.language == 1 ? "English"
                                                                         : "Indonesian"); });

// The languages are loaded one after another into the same table, so this also shows that a load
// replaces a list as a whole: sloganList shrinks from 2 to 1 and findList grows from 4 to 5.
TEST_F(UiTextLoaders, ListLengthsFollowTheLanguage) {
    struct Row {
        const char* list;
        size_t vi, en, id;
    };
    const Row rows[] = {
        {"morilBeanIsUsedList", 13, 13, 17},
        {"findList", 4, 4, 5},
        {"sloganList", 2, 1, 1},
        {"iconList", 2, 1, 1},
        {"playerActionList", 10, 10, 10},
        {"inventoryList", 5, 5, 5},
        {"areOnlyOneList", 5, 5, 5},
        {"addKey7List", 5, 5, 5},
        {"mapList", 3, 3, 3},
    };
    for (int lang : {0, 1, 2}) {
        UiText::setLanguage(lang);
        for (const Row& r : rows) {
            size_t want = lang == 0 ? r.vi : lang == 1 ? r.en : r.id;
            EXPECT_EQ(listNamed(r.list).size(), want) << r.list << " in language " << lang;
        }
        EXPECT_EQ(UiText::mainTabs.size(), 4u);
        EXPECT_EQ(UiText::mainTabsWithClan.size(), 5u);
        ASSERT_EQ(UiText::hairStyleNames.size(), 3u);
        for (const auto& row : UiText::hairStyleNames) EXPECT_EQ(row.size(), 3u);
    }
}

// Loading language 1 straight over language 0 must leave no Vietnamese row behind. The sizes are
// asserted before indexing, because the start tables are too short for these indexes.
TEST_F(UiTextLoaders, DiscipleTabsWithBagAreTheThreeRowTable) {
    UiText::setLanguage(0);
    ASSERT_EQ(UiText::discipleTabs.size(), 3u);
    EXPECT_EQ(UiText::discipleTabs[2], (TextList{"Hành", "Trang"}));
    ASSERT_EQ(UiText::discipleTabsShort.size(), 2u);
    EXPECT_EQ(UiText::discipleTabsShort[1], (TextList{"Trạng", "Thái"}));

    UiText::setLanguage(1);
    ASSERT_EQ(UiText::discipleTabs.size(), 3u);
    EXPECT_EQ(UiText::discipleTabs[0], (TextList{"Dis-", "ciple"}));
    EXPECT_EQ(UiText::discipleTabs[2], (TextList{"Inven-", "tory"}));
    ASSERT_EQ(UiText::discipleTabsShort.size(), 2u);
    EXPECT_EQ(UiText::discipleTabsShort[1], (TextList{"Status", ""}));
}

// A text that a loader does not write keeps the value of whichever language wrote it last. So
// useMany survives two switches in Vietnamese, while the lucky number text stays English under
// language 2. Writing an empty string is not the same as leaving a text out: freeLine2 loses its
// "phí".
TEST_F(UiTextLanguageSwitch, AMissingTextKeepsThePreviousLanguage) {
    UiText::setLanguage(0);
    UiText::setLanguage(1);
    EXPECT_EQ(UiText::useMany, "Sử dụng nhiều");   // English has none
    EXPECT_EQ(UiText::cancel, "Cancel");
    EXPECT_EQ(UiText::freeLine1, "Free");
    EXPECT_EQ(UiText::freeLine2, "");                // English writes an empty second line
    EXPECT_EQ(UiText::chooseItem, "Select item");
    EXPECT_EQ(UiText::congratulationsHaveWonLucky, "Congratulations, you have won lucky number");

    UiText::setLanguage(2);
    EXPECT_EQ(UiText::useMany, "Sử dụng nhiều");
    EXPECT_EQ(UiText::congratulationsHaveWonLucky, "Congratulations, you have won lucky number");
    EXPECT_EQ(UiText::cancel, "Batal");
    EXPECT_EQ(UiText::freeLine1, "Gratis");
}

// The counterpart of the test above: language 0 has not been loaded, so useMany keeps its empty
// start value through both switches.
TEST_F(UiTextLanguageSwitch, UseManyStaysEmptyWithoutVietnamese) {
    UiText::setLanguage(1);
    EXPECT_EQ(UiText::useMany, "");
    UiText::setLanguage(2);
    EXPECT_EQ(UiText::useMany, "");
    EXPECT_EQ(UiText::congratulationsHaveWonLucky, "Congratulations, you have won lucky number");
}

// Whole snapshots are compared, so a field that language 1 or 2 changes and language 0 does not
// write back fails here without being named. freeLine2 is the telling case, since it goes from
// "phí" to empty and back.
TEST_F(UiTextLanguageSwitch, VietnameseOverwritesEverythingTheOthersWrote) {
    UiText::setLanguage(0);
    auto texts = snapshotTexts();
    auto lists = snapshotLists();
    auto tables = snapshotTables();
    UiText::setLanguage(1);
    UiText::setLanguage(2);
    UiText::setLanguage(0);
    EXPECT_EQ(snapshotTexts(), texts);
    EXPECT_EQ(snapshotLists(), lists);
    EXPECT_EQ(snapshotTables(), tables);
    EXPECT_EQ(UiText::freeLine2, "phí");
}

// These start values hold through each switch, so they read in Vietnamese under languages 1 and 2
// as well.
TEST_F(UiTextLanguageSwitch, TheThreePresetTextsNeverChange) {
    for (int lang : {0, 1, 2, 1, 0}) {
        UiText::setLanguage(lang);
        EXPECT_EQ(UiText::attackSpeedMillis, "Tốc độ đánh (milis)");
        EXPECT_EQ(UiText::gameSpeedLabel, "Tốc độ Game");
        EXPECT_EQ(UiText::quantityLabel, "Số lượng");
    }
}

// With index 3 the language number moves on while texts, lists and the site link stay those of
// language 1. Code that reads UiText::language can therefore see a number that does not match the
// loaded texts.
TEST_F(UiTextLanguageSwitch, UnknownLanguageOnlyStoresTheIndex) {
    UiText::setLanguage(1);
    auto texts = snapshotTexts();
    auto lists = snapshotLists();
    std::string link = ServerListScreen::siteLinkText;
    UiText::setLanguage(3);
    EXPECT_EQ(UiText::language, 3);
    EXPECT_EQ(snapshotTexts(), texts);
    EXPECT_EQ(snapshotLists(), lists);
    EXPECT_EQ(ServerListScreen::siteLinkText, link);
}

// The repeated 2 shows that the logo is replaced even when the language stays the same. The local
// pointer keeps the old image alive, so a new image cannot land on the same address and make the
// comparison misleading.
TEST_F(UiTextLanguageSwitch, EveryKnownLanguageReloadsTheLogo) {
    for (int lang : {0, 1, 2, 2}) {
        auto before = std::make_shared<Image>();
        LoginScreen::logoImage = before;
        UiText::setLanguage(lang);
        EXPECT_NE(LoginScreen::logoImage, before) << lang;
    }
    auto kept = std::make_shared<Image>();
    LoginScreen::logoImage = kept;
    UiText::setLanguage(3);
    EXPECT_EQ(LoginScreen::logoImage, kept);
}

// Language 0 comes first and last, so the way back from another language is covered too.
TEST_F(UiTextLanguageSwitch, WebLinkFollowsTheLanguage) {
    const std::pair<int, std::string> cases[] = {
        {0, Settings::webLinkVietnamese},
        {1, Settings::webLinkInternational},
        {2, Settings::webLinkIndonesian},
        {0, Settings::webLinkVietnamese},
    };
    for (const auto& [lang, link] : cases) {
        UiText::setLanguage(lang);
        EXPECT_EQ(ServerListScreen::siteLinkText, link) << lang;
    }
    // If these links were equal, the loop above could pass without the link having changed between
    // those languages.
    EXPECT_NE(Settings::webLinkVietnamese, Settings::webLinkInternational);
    EXPECT_NE(Settings::webLinkIndonesian, Settings::webLinkInternational);
}

// The distributor is set before each load because the names are chosen while loading; changing it
// afterwards does not touch names already in the table. Language 2 gives the standard names even
// with 7, so its hair table can serve as the reference for language 0 with distributor 0.
TEST_F(UiTextLoaders, ClientType7SwitchesRaceAndHairNamesExceptInIndonesian) {
    SysUtil::distributor = 7;
    UiText::setLanguage(0);
    EXPECT_EQ(UiText::raceNameList, (TextList{"Rồng đất", "Rồng xanh", "Rồng đỏ"}));
    TextTable vietnamese7 = UiText::hairStyleNames;
    UiText::setLanguage(1);
    EXPECT_EQ(UiText::raceNameList, (TextList{"Earth dragon", "Green dragon", "Red dragon"}));
    UiText::setLanguage(2);
    EXPECT_EQ(UiText::raceNameList, (TextList{"Earth", "Velarian", "Kharan"}));
    TextTable standard = UiText::hairStyleNames;
    EXPECT_NE(vietnamese7, standard);

    SysUtil::distributor = 0;
    UiText::setLanguage(0);
    EXPECT_EQ(UiText::raceNameList, (TextList{"Trái đất", "Velar", "Kharan"}));
    EXPECT_EQ(UiText::hairStyleNames, standard);
    UiText::setLanguage(1);
    EXPECT_EQ(UiText::raceNameList, (TextList{"Earth", "Velarian", "Kharan"}));
}

// Each row points at the field and reads it only after its language is loaded, so one table can
// hold expectations for all three. The comparison is exact, including spaces at either end and
// line breaks, so trimming " time" or the final break of registerNewAccount fails here.
TEST_F(UiTextLoaders, TextsKeepTheirExactForm) {
    struct Row {
        int lang;
        const std::string* field;
        const char* text;
    };
    const Row rows[] = {
        {1, &UiText::before, " before ?"},
        {1, &UiText::pkPointIs, "You PK point is "},
        {1, &UiText::attacks, " attacks you"},
        {1, &UiText::time, " time"},
        {1, &UiText::potentialPtsLetsPractice, " potential pts. Let's practice more to earn "},
        {1, &UiText::lowGraphics, "Low\ngraphics"},
        {1, &UiText::bil, "bil"},
        {1, &UiText::mil, "mil"},
        {1, &UiText::pressToChat, "Press # to chat"},
        {1, &UiText::continue_, "Continue"},
        {1, &UiText::throw_, "Throw"},
        {0, &UiText::bil, "Tỉ"},
        {0, &UiText::mil, "Tr"},
        {0, &UiText::cancel, "Hủy"},
        {0, &UiText::register_, "Đăng ký"},
        {0, &UiText::friend_, "Bạn bè"},
        {0, &UiText::goTo, "Dịch \nchuyển tới"},
        {0, &UiText::freeLine1, "Miễn"},
        {0, &UiText::freeLine2, "phí"},
        {2, &UiText::attacks, "menyerangmu"},
        {2, &UiText::registerNewAccount, "Daftarkan account\nbaru\n"},
    };
    for (const Row& r : rows) {
        UiText::setLanguage(r.lang);
        EXPECT_EQ(*r.field, r.text) << "language " << r.lang;
    }
    UiText::setLanguage(0);
    EXPECT_EQ(UiText::createCharRowLabels, (TextList{"", "Dân tộc: ", "Tóc: "}));
    UiText::setLanguage(1);
    EXPECT_EQ(UiText::exhaustedList, (TextList{"Exhausted", "Wait", "Return\nhome", "Revive\nnow\n(1 gem)"}));
    EXPECT_EQ(UiText::addKey7List.back(), "Add\nkey 11");
    UiText::setLanguage(2);
    EXPECT_EQ(UiText::addKey1List.front(), "Tambah\nQ");
    // The element at index 4 exists only after loading language 2; the other two languages give
    // this list four elements.
    EXPECT_EQ(UiText::findList[4], "harap menunggu versi yang akan datang.");
}

// Running the loaders directly fills the texts but leaves the language at its start value of 0,
// even after the Indonesian load.
TEST_F(UiTextLoaders, LoadersCanRunDirectly) {
    EnglishTexts::load();
    EXPECT_EQ(UiText::language, 0);   // only setLanguage stores the language
    EXPECT_EQ(UiText::ok, "OK");
    IndonesianTexts::load();
    EXPECT_EQ(UiText::yes, "Ya");
    VietnameseTexts::load();
    EXPECT_EQ(UiText::yes, "Có");
}
