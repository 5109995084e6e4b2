/*
 * Checks what records look like on disk and what comes back from them. The tests save through
 * RecordStore, read the raw bytes with the fixture's helpers and load the record again, on the
 * main thread, so no request has to be posted or pumped. They cover the byte, string and raw
 * forms, the folder that holds the files, the mapping from record names to file names, and
 * password records sealed with a key from the config folder. Fixture folders are made anew for a
 * test, so none sees the records or the key of another.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "engine/Files.h"
#include "record_fixture.h"

namespace {

using Bytes = std::vector<int8_t>;

class RecordForms : public RecordFixture {};

TEST_F(RecordForms, ByteForm) {
    struct Case {
        // Only the low eight bits are kept and they are read back signed: 200 is 0xC8, which gives
        // 200 - 256 = -56, 256 leaves 0, and the low byte of -129 is 0x7F, so 127.
        int32_t stored, read;
    } cases[] = {{0, 0}, {1, 1}, {127, 127}, {128, -128}, {200, -56}, {255, -1}, {-1, -1}, {256, 0}, {-129, 127}};
    for (const auto& c : cases) {
        RecordStore::saveByte("speed", c.stored);
        EXPECT_EQ(fileBytes("speed").size(), 1u) << c.stored;
        EXPECT_EQ(RecordStore::loadByte("speed"), c.read) << c.stored;
    }
    // -1 also stands for a missing or empty record, so a caller cannot tell these from a stored -1
    // or 255.
    EXPECT_EQ(RecordStore::loadByte("missing"), -1);
    RecordStore::saveData("empty", Bytes{});
    EXPECT_TRUE(engine::files::exists(RecordStore::pathOf("empty")));
    EXPECT_EQ(RecordStore::loadByte("empty"), -1);
}

TEST_F(RecordForms, StringForm) {
    RecordStore::saveString("acc", "");
    // The form is a two-byte length, high byte first, then the text, so an empty string is two
    // zero bytes and differs from a missing record.
    EXPECT_EQ(fileBytes("acc"), (std::vector<uint8_t>{0, 0}));
    ASSERT_TRUE(RecordStore::loadString("acc").has_value());
    EXPECT_EQ(*RecordStore::loadString("acc"), "");

    // Characters of two and three UTF-8 bytes must come back byte for byte, although records hold
    // signed bytes.
    RecordStore::saveString("acc", "ng\xC6\xB0\xE1\xBB\x9Di");
    EXPECT_EQ(RecordStore::loadString("acc"), "ng\xC6\xB0\xE1\xBB\x9Di");

    // One byte is shorter than the length prefix, so there is no string to read.
    RecordStore::saveData("one", Bytes{5});
    EXPECT_FALSE(RecordStore::loadString("one").has_value());
    EXPECT_FALSE(RecordStore::loadString("missing").has_value());

    RecordStore::saveData("trailing", Bytes{0, 1, 'x', 9, 9});   // bytes after the string are ignored
    EXPECT_EQ(RecordStore::loadString("trailing"), "x");

    // 0xC3 opens a two-byte UTF-8 sequence that ends here. Loading puts U+FFFD, the bytes EF BF
    // BD, in its place instead of refusing the record.
    RecordStore::saveData("broken", Bytes{0, 2, 'x', static_cast<int8_t>(0xC3)});
    EXPECT_EQ(RecordStore::loadString("broken"), "x\xEF\xBF\xBD");

    // Too long for the form: nothing is stored, nothing is thrown.
    RecordStore::saveString("long", std::string(40000, 'a'));
    EXPECT_FALSE(engine::files::exists(RecordStore::pathOf("long")));

    // The address is an ordinary string-form record under a fixed name.
    RecordStore::saveServerAddress("127.0.0.1:14445");
    EXPECT_EQ(RecordStore::loadString("LMIPlink"), "127.0.0.1:14445");
}

TEST_F(RecordForms, RawFormIsTheFileItself) {
    Bytes all;
    // The counter is an int because an int8_t can never reach 128, and the loop would not end.
    for (int i = -128; i < 128; ++i) all.push_back(static_cast<int8_t>(i));
    RecordStore::saveData("LMitem0", all);
    const auto onDisk = fileBytes("LMitem0");
    ASSERT_EQ(onDisk.size(), 256u);
    // -128 is stored as 0x80 and 127 as 0x7F; with 256 bytes for 256 values there is no room for a
    // length or a header.
    EXPECT_EQ(onDisk[0], 0x80);
    EXPECT_EQ(onDisk[255], 0x7F);
    EXPECT_EQ(RecordStore::loadData("LMitem0"), all);
    RecordStore::saveData("LMitem0", Bytes{1});   // replaced, not appended
    EXPECT_EQ(RecordStore::loadData("LMitem0"), Bytes{1});
    EXPECT_FALSE(RecordStore::loadData("missing").has_value());
}

// A record file beyond the size limit is refused as missing, without being read, and said
// once in the log; one at the limit is read.
TEST_F(RecordForms, ARecordBeyondTheSizeLimitIsMissing) {
    RecordStore::saveData("LMitem0", Bytes{1});
    const std::string path = RecordStore::pathOf("LMitem0");
    std::filesystem::resize_file(path, RecordStore::kMaxRecordBytes + 1);   // sparse: nothing is written
    // Repeated loads show that the refusal holds while its log line is written just once.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(RecordStore::loadData("LMitem0").has_value());
    const std::string log = logText();
    const size_t first = log.find("RMS LMitem0 larger than the record limit");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("RMS LMitem0", first + 1), std::string::npos) << log;
    std::filesystem::resize_file(path, RecordStore::kMaxRecordBytes);
    const auto atLimit = RecordStore::loadData("LMitem0");
    ASSERT_TRUE(atLimit.has_value());
    EXPECT_EQ(atLimit->size(), RecordStore::kMaxRecordBytes);
}

TEST_F(RecordForms, DeleteAndClearAll) {
    RecordStore::deleteRecord("missing");   // ignored
    RecordStore::saveByte("lastZoomlevel", 2);
    RecordStore::saveString("acc", "x");
    RecordStore::saveData("LMmap", Bytes{1, 2});
    RecordStore::saveString("pass", "secret");
    RecordStore::deleteRecord("acc");
    EXPECT_FALSE(RecordStore::loadString("acc").has_value());

    // Whatever the store did not write stays: beside the records and among them.
    namespace fs = std::filesystem;
    // The name .notes is not one the store gives, but sub and link are spelled like records, so
    // these two must be kept for being a folder and a symbolic link.
    for (const std::string& dir : {dataDir(), recordsDir()}) {
        ASSERT_TRUE(engine::files::writeFile(dir + "/.notes", {1}));
        fs::create_directory(dir + "/sub");
        ASSERT_TRUE(engine::files::writeFile(dir + "/sub/kept", {1}));
        fs::create_symlink(dir + "/.notes", dir + "/link");
    }
    // This one is a regular file spelled like a record, and it stays only because clearing keeps
    // to the records folder.
    ASSERT_TRUE(engine::files::writeFile(dataDir() + "/notes.txt", {1}));
    RecordStore::clearAll();
    // The deleted records are gone, the marker is filtered out by the helper, and the listing
    // names neither the folder nor the link.
    EXPECT_EQ(recordFiles(), std::vector<std::string>{".notes"});   // the only file left there
    for (const std::string& dir : {dataDir(), recordsDir()}) {
        EXPECT_TRUE(engine::files::exists(dir + "/.notes")) << dir;
        EXPECT_TRUE(engine::files::exists(dir + "/sub/kept")) << dir;
        EXPECT_TRUE(fs::is_symlink(dir + "/link")) << dir;
    }
    EXPECT_TRUE(engine::files::exists(dataDir() + "/notes.txt"));
    EXPECT_TRUE(engine::files::exists(recordsDir() + "/" + RecordStore::kMarkerName));
    EXPECT_EQ(RecordStore::loadByte("lastZoomlevel"), -1);
    // The key lives outside the data folder and survives.
    EXPECT_TRUE(engine::files::exists(keyFile()));
}

TEST_F(RecordForms, RecordsGoIntoAPrivateMarkedFolderAndTheDataFolderKeepsItsMode) {
    std::filesystem::create_directories(dataDir());
    // The mode is set outright because the umask decides what a new folder gets; the save must
    // then leave it alone.
    ASSERT_EQ(::chmod(dataDir().c_str(), 0755), 0);
    RecordStore::saveByte("speed", 1);
    EXPECT_EQ(RecordStore::pathOf("speed"), recordsDir() + "/speed");
    // The listing gives files only, so it is empty although the records folder now stands there.
    EXPECT_EQ(engine::files::listFiles(dataDir()), std::vector<std::string>{});
    EXPECT_EQ(recordFiles(), std::vector<std::string>{"speed"});
    struct stat st{};
    ASSERT_EQ(::stat(dataDir().c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    ASSERT_EQ(::stat(recordsDir().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(engine::files::exists(recordsDir() + "/" + RecordStore::kMarkerName));
}

TEST_F(RecordForms, OnlyNamesTheStoreGivesAreRecordFiles) {
    // These are file names, not record names. A lone % is the file of the empty record name,
    // whereas a% and a%2 are escapes cut short. Long names contain %%, yet a%%12 is refused, so
    // the pair alone is not enough.
    const struct {
        std::string file;
        bool record;
    } cases[] = {
        {"speed", true},
        {"%", true},
        {"a%2Fb", true},
        {"%2E.%2Fx", true},
        {"speed.tmp-Ab12Cd", true},   // the writer's temporary
        {RecordStore::fileName(std::string(300, 'a')), true},
        {".tessera-records", false},
        {".notes", false},
        {"notes.txt~", false},
        {"a b", false},
        {"a%2fb", false},   // escapes are upper case
        {"a%2", false},
        {"a%", false},
        {"a%%12", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(RecordStore::isRecordFile(c.file), c.record) << c.file;
    // Every name the store gives passes.
    for (const std::string& name : std::vector<std::string>{"", "../x", std::string(1000, '/'),
                                                            std::string(2000, '\xFF'), std::string("a\0b", 3)})
        EXPECT_TRUE(RecordStore::isRecordFile(RecordStore::fileName(name))) << RecordStore::fileName(name);
}

TEST_F(RecordForms, AForeignRecordsFolderOrAnUnusableDataFolderIsAProblem) {
    // An empty answer means that the folder can be used; otherwise the text says why not.
    EXPECT_EQ(RecordStore::folderProblem(), "");
    namespace fs = std::filesystem;
    tsupport::TempDir other("tessera-other");
    const struct {
        const char* name;
        // A function rather than a path, so that a folder is prepared only when its case runs.
        std::function<std::string()> setUp;   // gives the data folder
        const char* why;
    } cases[] = {
        {"fresh", [&] { return other.file("fresh"); }, ""},
        {"a file", [&] {
             engine::files::writeFile(other.file("file"), {1});
             return other.file("file");
         }, "not a folder"},
        {"below proc", [] { return std::string("/proc/nope/x"); }, "No such file"},
        {"someone's records", [&] {
             fs::create_directories(other.file("theirs/records"));
             engine::files::writeFile(other.file("theirs/records/photo.jpg"), {1});
             return other.file("theirs");
         }, "did not make"},
        {"records is a file", [&] {
             fs::create_directories(other.file("odd"));
             engine::files::writeFile(other.file("odd/records"), {1});
             return other.file("odd");
         }, "not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::files::setDataFolder(c.setUp());
        const std::string why = RecordStore::folderProblem();
        // Searching for an empty string succeeds in any text, so the case without a problem needs
        // an exact comparison.
        if (std::string(c.why).empty()) { EXPECT_EQ(why, ""); }
        else EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    // Looking at a foreign folder must not leave the marker in it, or the next check would take it
    // for the store's own.
    EXPECT_FALSE(engine::files::exists(other.file("theirs/records/") + RecordStore::kMarkerName));
}

TEST_F(RecordForms, FailedWriteOnTheMainThread) {
    // A folder where the record file should be: the write cannot replace it.
    std::filesystem::create_directory(RecordStore::pathOf("blocked"));
    // saveData passes the failure on to its caller, while the byte and string forms below keep it
    // to themselves; all three write the log line.
    EXPECT_THROW(RecordStore::saveData("blocked", Bytes{1}), std::exception);
    RecordStore::saveByte("blocked", 1);      // swallowed, but told
    RecordStore::saveString("blocked", "x");  // swallowed, but told
    EXPECT_EQ(RecordStore::loadByte("blocked"), -1);
    const std::string log = logText();
    size_t told = 0;
    // Each search starts one past the last hit, so the loop counts the occurrences.
    for (size_t at = log.find("SAVE RMS FAILED blocked"); at != std::string::npos;
         at = log.find("SAVE RMS FAILED blocked", at + 1))
        ++told;
    EXPECT_EQ(told, 3u);
}

class RecordNames : public RecordFixture {};

TEST_F(RecordNames, EveryNameGetsItsOwnFileInsideTheDataFolder) {
    const std::string longA(300, 'a');
    // Many of these would collide under a careless mapping: % is stored as %25, so the name %25
    // needs another file, and two names differ only after a zero byte, which a C string would cut
    // off. The explicit length of 3 keeps that byte in the string.
    const std::vector<std::string> names = {
        "speed", "LMitem0", "1.0.2", "x2blend5layer1", "../x", "a/b", "a\\b", "", std::string("a\0b", 3),
        std::string("a\0c", 3), ".", "..", ".hidden", "%", "%25", "%2E", "a b", "A", "a",
        "2ImgByName_\xC3\xA9", "/etc/passwd", longA, longA + "b", std::string(1000, '/'),
        std::string(2000, '\xFF'), "a.tmp-XXXXXX"};
    // The index is the content, so if two names shared a file, the earlier one would read back the
    // later number.
    for (size_t i = 0; i < names.size(); ++i) RecordStore::saveData(names[i], Bytes{static_cast<int8_t>(i)});

    const auto files = recordFiles();
    EXPECT_EQ(files.size(), names.size());
    for (const auto& f : files) {
        EXPECT_FALSE(f.empty());
        EXPECT_NE(f, ".");
        EXPECT_NE(f, "..");
        EXPECT_EQ(f.find('/'), std::string::npos) << f;
        EXPECT_EQ(f.find('\0'), std::string::npos) << f;
        // A leading dot would make the file hidden, and isRecordFile would not take it for a
        // record.
        EXPECT_NE(f[0], '.') << f;
        // 200 leaves room for the writer's suffix, such as .tmp-Ab12Cd with its 11 characters,
        // under the 255 bytes that common file systems allow.
        EXPECT_LE(f.size(), 200u) << f;
    }
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(RecordStore::loadData(names[i]), Bytes{static_cast<int8_t>(i)}) << "name #" << i;
    // Every file written lies directly inside the records folder (or is the key).
    namespace fs = std::filesystem;
    // The walk starts at the parent of the data folder, so a name such as ../x that climbed out of
    // the records folder would be found too.
    for (const auto& e : fs::recursive_directory_iterator(root.path())) {
        if (e.is_directory()) {
            EXPECT_TRUE(e.path() == fs::path(dataDir()) || e.path() == fs::path(recordsDir()) ||
                        e.path() == fs::path(configDir()))
                << e.path();
        } else if (e.path().parent_path() != fs::path(configDir())) {
            EXPECT_EQ(e.path().parent_path(), fs::path(recordsDir())) << e.path();
        }
    }
}

TEST_F(RecordNames, PlainNamesStayReadable) {
    struct Case {
        std::string name, file;
    } cases[] = {
        {"speed", "speed"},     {"LMitem100", "LMitem100"}, {"1.0.2", "1.0.2"},
        {"", "%"},              {"../x", "%2E.%2Fx"},       {"a/b", "a%2Fb"},
        {"a\\b", "a%5Cb"},      {"%", "%25"},               {std::string("a\0b", 3), "a%00b"},
        {"a b", "a%20b"},
    };
    // Bytes that are not plain become % and two upper-case hex digits. A dot is escaped only at
    // the start: ../x gives %2E.%2Fx, with its second dot kept.
    for (const auto& c : cases) EXPECT_EQ(RecordStore::fileName(c.name), c.file);
    const std::string longName = RecordStore::fileName(std::string(300, 'a'));
    // Escaping cannot produce %%, since a % in a name becomes %25, so a shortened long name cannot
    // clash with an escaped one.
    EXPECT_NE(longName.find("%%"), std::string::npos);
    // Both names have 300 characters and differ only in the last, so the shortened form must
    // depend on the whole name and not just on its beginning.
    EXPECT_NE(RecordStore::fileName(std::string(300, 'a')), RecordStore::fileName(std::string(299, 'a') + "b"));
}

class ProtectedRecords : public RecordFixture {};

// Searches the raw bytes, so zero bytes in a sealed record do not end the search early as they
// would with C strings.
bool contains(const std::vector<uint8_t>& hay, const std::string& needle) {
    return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

TEST_F(ProtectedRecords, PasswordsNeverReachTheDiskInTheClear) {
    const std::string secret = "hunter2-correct-horse";
    for (const std::string name : {"pass", "passAo0", "passAo12"}) {
        RecordStore::saveString(name, secret);
        const auto onDisk = fileBytes(name);
        ASSERT_FALSE(onDisk.empty()) << name;
        EXPECT_FALSE(contains(onDisk, secret)) << name;
        // A fragment is looked for as well, because a partly readable password would not match the
        // whole one.
        EXPECT_FALSE(contains(onDisk, "hunter2")) << name;
        EXPECT_EQ(RecordStore::loadString(name), secret) << name;
    }
    // Sealed twice, stored differently (fresh nonce each time).
    const auto first = fileBytes("pass");
    RecordStore::saveString("pass", secret);
    EXPECT_NE(fileBytes("pass"), first);

    // Other records stay plain.
    RecordStore::saveString("acc", "player");
    EXPECT_TRUE(contains(fileBytes("acc"), "player"));

    struct stat st{};
    ASSERT_EQ(::stat(keyFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    ASSERT_EQ(::stat(RecordStore::pathOf("pass").c_str(), &st), 0);
    // Only the bits for group and others are tested here; what the owner may do is left open.
    EXPECT_EQ(st.st_mode & 0077, 0u);
}

TEST_F(ProtectedRecords, MarkedRecordThatDoesNotDecryptReadsAsMissing) {
    RecordStore::saveString("pass", "secret");
    auto damaged = fileBytes("pass");
    // Flipping one bit of the last byte must void the whole record: the load gives nothing rather
    // than a slightly changed password.
    damaged.back() ^= 0x01;
    ASSERT_TRUE(engine::files::writeFile(RecordStore::pathOf("pass"), damaged));
    EXPECT_FALSE(RecordStore::loadString("pass").has_value());

    // The record is written anew first, so that the missing key is the only cause of the next
    // failure.
    RecordStore::saveString("pass", "secret");
    ASSERT_TRUE(engine::files::deleteFile(keyFile()));   // key gone
    EXPECT_FALSE(RecordStore::loadString("pass").has_value());
    // The byte form does not hand out a byte of the sealed data either; it reports the record as
    // missing.
    EXPECT_EQ(RecordStore::loadByte("pass"), -1);

    // A fresh key is made for the next save, and the record works again.
    RecordStore::saveString("pass", "again");
    EXPECT_EQ(RecordStore::loadString("pass"), "again");
}

TEST_F(ProtectedRecords, PlainLegacyRecordIsMigrated) {
    // The plain string form: length 0, 6, then the six letters of the password, with no seal
    // around them.
    const std::vector<uint8_t> legacy = {0, 6, 'o', 'l', 'd', 'p', 'w', 'd'};
    ASSERT_TRUE(engine::files::writeFile(RecordStore::pathOf("passAo1"), legacy));
    // Loading has a side effect here: it returns the text and rewrites the file sealed. The second
    // load below then reads the sealed form.
    EXPECT_EQ(RecordStore::loadString("passAo1"), "oldpwd");
    const auto after = fileBytes("passAo1");
    EXPECT_NE(after, legacy);
    EXPECT_FALSE(contains(after, "oldpwd"));
    EXPECT_EQ(RecordStore::loadString("passAo1"), "oldpwd");

    // Unmarked bytes that are no string-form record are not a password.
    ASSERT_TRUE(engine::files::writeFile(RecordStore::pathOf("pass"), {7}));
    EXPECT_FALSE(RecordStore::loadString("pass").has_value());
    // A single byte is too short for a length prefix, so the record is neither returned nor
    // sealed; its file stays as it was.
    EXPECT_EQ(fileBytes("pass"), std::vector<uint8_t>{7});
}

}  // namespace
