#pragma once
// Named records of signed bytes, one file per record in the store's own folder "records" inside
// the data folder (made 0700 and marked as the store's). Nothing else in the data folder is
// ever read, written or deleted. Only the main thread
// touches the files: a load or save from any other thread is posted and waits for the pump
// that the host runs at the start of every fixed step.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class RecordStore {
public:
    using Bytes = std::vector<int8_t>;

    static constexpr int32_t kIdle = 0, kBusy = 1, kSaveRequested = 2, kLoadRequested = 3;
    static constexpr int32_t kPollCount = 500, kPollMs = 5;
    static constexpr const char* kFolderName = "records";
    // No record the client writes comes near this: the largest hold one server message, and a
    // session takes none above 64 MiB. A larger file is taken as missing.
    static constexpr size_t kMaxRecordBytes = size_t{64} << 20;
    // Marks the folder as the store's; no record maps to a name with a leading '.'.
    static constexpr const char* kMarkerName = ".tessera-records";

    static std::optional<Bytes> loadData(const std::string& name);
    // Throws when the write fails on the main thread.
    static void saveData(const std::string& name, const Bytes& bytes);
    static std::optional<std::string> loadString(const std::string& name);
    static void saveString(const std::string& name, const std::string& text);
    // The first byte, signed; -1 when the record is missing or empty.
    static int32_t loadByte(const std::string& name);
    static void saveByte(const std::string& name, int32_t value);
    static void deleteRecord(const std::string& name);
    // Every record file of the store's folder; links, subfolders and files the store did not
    // name stay, and so does everything else in the data folder.
    static void clearAll();
    static void saveServerAddress(const std::string& address);
    static void pump();

    // The file name of a record: any name maps to one file directly inside the data folder,
    // and distinct names to distinct files. Plain letters, digits, '_', '-' and '.' stay
    // (a leading '.' does not); every other byte becomes %XX; "" becomes "%"; a very long
    // name keeps a prefix and ends in "%%" + a hash of the whole name.
    static std::string fileName(const std::string& name);
    // Whether a file name is one that fileName gives (or a temporary of the writer's).
    static bool isRecordFile(const std::string& file);
    static std::string pathOf(const std::string& name);
    // The store's folder, made and marked on first use.
    static std::string folder();
    // Why the data folder cannot hold the records (checked at start), or empty when it can.
    static std::string folderProblem();

    static std::atomic<int32_t> requestState;
    // How a posting thread waits between polls (default: sleep); tests set it before any post.
    static void setPollWait(std::function<void(int32_t ms)> wait);

private:
    static bool onMainThread();
    static std::optional<Bytes> loadFile(const std::string& name);
    static void saveFile(const std::string& name, const Bytes& bytes);
    static std::optional<Bytes> postLoad(const std::string& name);
    static void postSave(const std::string& name, const Bytes& bytes);
};
