/*
 * Keeps each named record in its own file, with escaped file names and sealed password records.
 * The string and byte helpers go through loadData and saveData: on the main thread these reach
 * loadFile and saveFile directly, while another thread puts a PostedRequest in the single slot and
 * polls until pump has served it. requestState goes from kIdle to a requested state, then kBusy,
 * then kIdle again, and changes here only under requestMutex. Unless pump runs regularly, posted
 * calls wait out their whole poll time.
 */
#include "device/RecordStore.h"

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "device/ByteArrayConverter.h"
#include "device/ByteOutputStream.h"
#include "device/ByteReader.h"
#include "device/MainPlatform.h"
#include "device/NoOpHooks.h"
#include "device/RecordProtection.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Threads.h"
#include "engine/UserNotice.h"

std::atomic<int32_t> RecordStore::requestState{RecordStore::kIdle};

namespace {
// One posted request. The poster keeps its own reference, so a result is never read from a
// later request that reused the hand-over slot.
struct PostedRequest {
    std::string name;
    std::optional<RecordStore::Bytes> data;   // bytes to save, or the bytes loaded
    // Set by pump together with the result, under requestMutex, so a poster that sees true can
    // read the final data.
    bool done = false;
};

std::mutex requestMutex;                     // guards posted and the fields of the request
std::shared_ptr<PostedRequest> posted;
std::function<void(int32_t)> pollWait;

std::mutex folderMutex;
// Lets folder() skip the disk checks on later calls; when the data folder changes, the path
// differs and the new folder is made and marked too.
std::string markedFolder;   // the records folder last made and marked

bool isHex(char c, bool upper) {
    return (c >= '0' && c <= '9') || (upper ? (c >= 'A' && c <= 'F') : (c >= 'a' && c <= 'f'));
}

// Makes the records folder and marks it; true when both hold.
bool makeAndMark(const std::string& dir) {
    if (!engine::files::makePrivateFolder(dir)) return false;
    const std::string marker = dir + "/" + RecordStore::kMarkerName;
    if (engine::files::exists(marker)) return true;
    const std::string text = "Tessera's records: this folder belongs to the client, which may clear it.\n";
    return engine::files::writeFile(marker, std::vector<uint8_t>(text.begin(), text.end()), 0600);
}

constexpr size_t kMaxEscapedName = 200;       // leaves room for the writer's temporary suffix
constexpr size_t kLongNamePrefix = 120;

bool plainByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

void appendEscaped(std::string& out, unsigned char c) {
    static const char* const hex = "0123456789ABCDEF";
    out += '%';
    out += hex[c >> 4];
    out += hex[c & 0xF];
}

// The test is whether readUTF throws; bytes left over after the string are not looked at.
bool parsesAsString(const std::vector<uint8_t>& bytes) {
    try {
        ByteReader reader(ByteArrayConverter::toSigned(bytes));
        reader.readUTF();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool finished(const std::shared_ptr<PostedRequest>& req) {
    std::lock_guard<std::mutex> lock(requestMutex);
    return req->done;
}

// Returns a copy made under the lock, because after a timeout pump may still be about to write the
// field.
std::optional<RecordStore::Bytes> dataOf(const std::shared_ptr<PostedRequest>& req) {
    std::lock_guard<std::mutex> lock(requestMutex);
    return req->data;
}

void waitPoll() {
    if (pollWait) pollWait(RecordStore::kPollMs);
    else engine::sleepMs(RecordStore::kPollMs);
}
}  // namespace

std::string RecordStore::fileName(const std::string& name) {
    // A lone "%" cannot clash with another name, since an escape always takes three characters.
    if (name.empty()) return "%";
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Escaping '/' and a leading '.' keeps every name inside the folder: "a/b" becomes "a%2Fb"
        // and ".." becomes "%2E.". A '%' in the name is escaped too, which keeps "%2F" and "/"
        // apart.
        if (plainByte(c) && !(i == 0 && c == '.')) out += static_cast<char>(c);
        else appendEscaped(out, c);
    }
    if (out.size() <= kMaxEscapedName) return out;
    // "%%" never occurs in a short form, so a hashed name cannot meet one.
    size_t cut = kLongNamePrefix;   // never inside a %XX
    // Steps back when the cut would split an escape. With its '%' at index 119 the prefix is 119
    // characters, at 118 it is 118; an escape starting at 117 ends at 119, so all 120 stay. The
    // full name is then at most 120 + 2 + 64 = 186 characters.
    if (out[cut - 1] == '%') cut -= 1;
    else if (out[cut - 2] == '%') cut -= 2;
    unsigned char hash[crypto_generichash_BYTES];
    if (sodium_init() < 0) throw std::runtime_error("crypto library unavailable");
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(name.data()), name.size(), nullptr,
                       0);
    std::string hashed = out.substr(0, cut) + "%%";
    static const char* const hex = "0123456789abcdef";
    for (unsigned char b : hash) {
        hashed += hex[b >> 4];
        hashed += hex[b & 0xF];
    }
    return hashed;
}

bool RecordStore::isRecordFile(const std::string& file) {
    if (file == "%") return true;
    if (file.empty() || file[0] == '.') return false;
    size_t end = file.size();
    const size_t hashed = file.find("%%");
    if (hashed != std::string::npos) {
        // "%%" plus 32 hash bytes in hex is 66 characters, and they must reach exactly to the end.
        // Only the shape is checked, as the hashed name cannot be recovered.
        if (file.size() - hashed != 2 + 2 * crypto_generichash_BYTES) return false;
        for (size_t i = hashed + 2; i < file.size(); ++i)
            if (!isHex(file[i], false)) return false;
        // The prefix before "%%" is then checked below like a short name.
        end = hashed;
    }
    for (size_t i = 0; i < end; ++i) {
        const auto c = static_cast<unsigned char>(file[i]);
        if (plainByte(c)) continue;
        // An escape must be complete before end and use the upper-case digits appendEscaped
        // writes: "a%2F" passes, while "a%2" and "a%2f" do not.
        if (c != '%' || i + 2 >= end || !isHex(file[i + 1], true) || !isHex(file[i + 2], true))
            return false;
        i += 2;
    }
    return true;
}

std::string RecordStore::folder() {
    const std::string dir = engine::files::dataFolder() + "/" + kFolderName;
    std::lock_guard<std::mutex> lock(folderMutex);
    // A failure leaves markedFolder as it was, so the next call tries again. The path is returned
    // either way, and the trouble then shows in the read or write that uses it.
    if (dir != markedFolder && makeAndMark(dir)) markedFolder = dir;
    return dir;
}

std::string RecordStore::folderProblem() {
    const std::string data = engine::files::dataFolder();
    std::string why = engine::files::folderProblem(data);
    if (!why.empty()) return why;
    const std::string dir = data + "/" + kFolderName;
    std::error_code ec;
    namespace fs = std::filesystem;
    // symlink_status does not follow links, so a link named like the records folder is refused as
    // not being a folder, even if it points to one.
    const fs::file_status st = fs::symlink_status(dir, ec);
    if (fs::exists(st)) {
        if (!fs::is_directory(st)) return dir + " is not a folder";
        // This has to come before makeAndMark, which would mark the folder regardless and so
        // expose its files to clearAll. An empty unmarked folder is accepted.
        if (!engine::files::exists(dir + "/" + kMarkerName) && !fs::is_empty(dir, ec))
            return dir + " holds files the client did not make";
    }
    {
        std::lock_guard<std::mutex> lock(folderMutex);
        if (!makeAndMark(dir)) return "cannot make " + dir;
        markedFolder = dir;
    }
    why = engine::files::folderProblem(dir);
    return why.empty() ? why : dir + ": " + why;
}

std::string RecordStore::pathOf(const std::string& name) { return folder() + "/" + fileName(name); }

void RecordStore::setPollWait(std::function<void(int32_t ms)> wait) { pollWait = std::move(wait); }

bool RecordStore::onMainThread() {
    // Threads are told apart by name only. A thread without a name never counts as the main one,
    // and "Main" stands in while mainThreadName is empty.
    const std::string current = engine::currentThreadName();
    const std::string& mainName = MainPlatform::mainThreadName.empty() ? std::string("Main") : MainPlatform::mainThreadName;
    return !current.empty() && current == mainName;
}

std::optional<RecordStore::Bytes> RecordStore::loadFile(const std::string& name) {
    try {
        const std::string path = pathOf(name);
        bool tooLarge = false;
        auto bytes = engine::files::readFile(path, kMaxRecordBytes, &tooLarge);
        if (tooLarge) engine::log::writeOnce("record-size " + name, "RMS " + name + " larger than the record limit: ignored");
        if (!bytes) return std::nullopt;
        if (!RecordProtection::isProtected(name)) return ByteArrayConverter::toSigned(*bytes);
        if (RecordProtection::isMarked(*bytes)) {
            // A marked record that does not open counts as missing; it must not fall through to
            // the plain-text path below, which would take the sealed bytes for the record.
            auto plain = RecordProtection::open(*bytes);
            if (!plain) return std::nullopt;
            auto out = ByteArrayConverter::toSigned(*plain);
            // Wipes this intermediate copy of the password; the returned bytes are the caller's to
            // look after.
            sodium_memzero(plain->data(), plain->size());
            return out;
        }
        // Left in the clear by an older version: read it once and keep it protected from now on.
        if (!parsesAsString(*bytes)) return std::nullopt;
        auto out = ByteArrayConverter::toSigned(*bytes);
        try {
            // The name is protected, so this writes the sealed form over the plain file. If that
            // fails, the value just read is still returned and the next load tries again.
            saveFile(name, out);
        } catch (const std::exception&) {
            engine::log::write("CANNOT PROTECT RMS " + name);
        }
        return out;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void RecordStore::saveFile(const std::string& name, const Bytes& bytes) {
    const std::string path = pathOf(name);
    const auto raw = ByteArrayConverter::toUnsigned(bytes);
    bool ok = false;
    // Sealed records are written with mode 0600, so only the file's owner can read or write them.
    if (RecordProtection::isProtected(name)) ok = engine::files::writeFile(path, RecordProtection::seal(raw), 0600);
    else ok = engine::files::writeFile(path, raw);
    if (!ok) {
        const std::string why = std::strerror(errno);
        // Every failed save is told here, whichever thread asked for it; the caller goes on.
        engine::log::write("SAVE RMS FAILED " + name);
        // A full disk or a folder taken away loses every later save too: the person learns it.
        engine::notice::tellOnce("record not saved",
                                 "cannot save the record " + name + " in " + folder() + ": " + why);
        // Reaches a caller on the main thread directly. For a posted save pump catches it, so the
        // posting thread returns without learning of the failure.
        throw std::runtime_error("cannot write record " + name);
    }
    MainPlatform::setBackupIcloud(path);
}

std::optional<RecordStore::Bytes> RecordStore::postLoad(const std::string& name) {
    auto req = std::make_shared<PostedRequest>();
    req->name = name;
    {
        std::unique_lock<std::mutex> lock(requestMutex);
        // There is one slot and no queue: a second request is refused at once, and the caller gets
        // none even if the record exists. The check and the claim share one lock, so two posters
        // cannot both find the slot idle.
        if (requestState.load() != kIdle) {
            const std::string current = posted ? posted->name : std::string();
            lock.unlock();
            engine::log::write("Cannot load RMS " + name + " because current is loading " + current);
            return std::nullopt;
        }
        posted = req;
        requestState.store(kLoadRequested);
    }
    // 500 polls of 5 ms give up after about 2.5 seconds with the default wait. The wait comes
    // first because a request just posted can hardly be done yet.
    for (int32_t i = 0; i < kPollCount; ++i) {
        waitPoll();
        if (finished(req)) return dataOf(req);
    }
    engine::log::write("TOO LONG TO LOAD RMS " + name);
    // Picks up a result that arrived after the last poll. Otherwise this is none, and the request
    // stays in the slot until pump serves it; the shared pointer keeps it alive for that.
    return dataOf(req);
}

void RecordStore::postSave(const std::string& name, const Bytes& bytes) {
    auto req = std::make_shared<PostedRequest>();
    req->name = name;
    // A copy, because pump may use the bytes after this call has timed out and the caller's vector
    // is gone.
    req->data = bytes;
    {
        std::unique_lock<std::mutex> lock(requestMutex);
        if (requestState.load() != kIdle) {
            const std::string current = posted ? posted->name : std::string();
            lock.unlock();
            engine::log::write("Cannot save RMS " + name + " because current is saving " + current);
            return;
        }
        posted = req;
        requestState.store(kSaveRequested);
    }
    for (int32_t i = 0; i < kPollCount; ++i) {
        waitPoll();
        if (finished(req)) return;
    }
    // Giving up does not withdraw the request: the next pump still writes the bytes, and until
    // then other posts are refused.
    engine::log::write("TOO LONG TO SAVE RMS " + name);
}

void RecordStore::pump() {
    // A look without the lock, since most steps have nothing to serve. Posters only change kIdle,
    // so a requested state seen here still holds once the mutex is taken.
    const int32_t state = requestState.load();
    if (state != kLoadRequested && state != kSaveRequested) return;
    std::shared_ptr<PostedRequest> req;
    Bytes toSave;
    {
        std::lock_guard<std::mutex> lock(requestMutex);
        req = posted;
        requestState.store(kBusy);
        // The bytes are copied out so that the file work below runs without requestMutex;
        // otherwise polling threads would block on the disk.
        if (req && state == kSaveRequested && req->data) toSave = *req->data;
    }
    std::optional<Bytes> loaded;
    if (req) {
        if (state == kLoadRequested) {
            loaded = loadFile(req->name);
        } else {
            // Nothing above the pump catches: a failed save (logged by saveFile) leaves the store idle.
            try {
                saveFile(req->name, toSave);
            } catch (const std::exception&) {
            }
        }
    }
    // Result, done flag and idle state change under one lock, so a poster that sees done finds the
    // slot free for its next request.
    std::lock_guard<std::mutex> lock(requestMutex);
    if (req) {
        if (state == kLoadRequested) req->data = std::move(loaded);
        req->done = true;
    }
    posted.reset();
    requestState.store(kIdle);
}

std::optional<RecordStore::Bytes> RecordStore::loadData(const std::string& name) {
    if (onMainThread()) return loadFile(name);
    return postLoad(name);
}

void RecordStore::saveData(const std::string& name, const Bytes& bytes) {
    if (onMainThread()) saveFile(name, bytes);
    else postSave(name, bytes);
}

std::optional<std::string> RecordStore::loadString(const std::string& name) {
    auto bytes = loadData(name);
    if (!bytes) return std::nullopt;
    try {
        ByteReader reader(std::move(*bytes));
        return reader.readUTF();
    } catch (const std::exception& e) {
        NoOpHooks::logTrace(e.what());
        return std::nullopt;
    }
}

// A failed write ends here, so callers get no exception; saveFile has already logged it and told
// the user.
void RecordStore::saveString(const std::string& name, const std::string& text) {
    try {
        ByteOutputStream out;
        out.writeUTF(text);
        saveData(name, out.getBytes());
        out.close();
    } catch (const std::exception& e) {
        NoOpHooks::logTrace(e.what());
    }
}

int32_t RecordStore::loadByte(const std::string& name) {
    auto bytes = loadData(name);
    if (!bytes || bytes->empty()) return -1;
    return (*bytes)[0];
}

void RecordStore::saveByte(const std::string& name, int32_t value) {
    try {
        // Only the low eight bits are kept: 200 is stored as -56, and loadByte returns -56.
        saveData(name, Bytes{static_cast<int8_t>(value)});
    } catch (const std::exception&) {
    }
}

void RecordStore::deleteRecord(const std::string& name) {
    try {
        engine::files::deleteFile(pathOf(name));
    } catch (const std::exception&) {
    }
}

void RecordStore::clearAll() {
    NoOpHooks::logError("clean rms");
    const std::string dir = folder();
    bool failed = false;
    // listFiles gives regular files only: links and subfolders are never among them.
    for (const std::string& file : engine::files::listFiles(dir))
        if (isRecordFile(file) && !engine::files::deleteFile(dir + "/" + file)) failed = true;
    if (failed) throw std::runtime_error("cannot delete every record");
}

void RecordStore::saveServerAddress(const std::string& address) { saveString("LMIPlink", address); }
