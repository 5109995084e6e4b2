// Login, account and client-information requests.
#include "device/MainPlatform.h"
#include "device/RecordStore.h"
#include "device/Settings.h"
#include "device/SysUtil.h"
#include "world/RequestSender.h"

// Sub-command 0 of -29. The three strings and the kind byte are written without any field markers,
// so their order alone gives them meaning and must not change.
void RequestSender::login(const std::string& account, const std::string& password, const std::string& version,
                          int32_t kind) {
    subRequest(Route::main, -29, 0, [&](ByteWriter& w) {
        w.writeUTF(account);
        w.writeUTF(password);
        w.writeUTF(version);
        w.writeByte(kind);
    });
}

void RequestSender::loginWithDetails(const std::string& account, const std::string& password,
                                     const std::optional<std::string>& quickName,
                                     const std::optional<std::string>& /*quickPassword*/,
                                     const std::string& /*version*/) {
    subRequest(Route::main, -29, 1, [&](ByteWriter& w) {
        w.writeUTF(account);
        w.writeUTF(password);
        // The quick name and its password go together or not at all. An absent name and an empty
        // one are treated alike, and the payload then ends after the two account strings.
        if (quickName && !quickName->empty()) {
            w.writeUTF(*quickName);
            w.writeUTF(Settings::quickPlayPassword);
        }
    });
}

// Loads the stored client type while the payload is being written and keeps it in
// MainPlatform::typeClient, so the request also updates shared state. A stored value of -1 means
// nothing is saved, and the current type stays.
void RequestSender::sendClientInfo() {
    subRequest(Route::main, -29, 2, [](ByteWriter& w) {
        const int32_t stored = RecordStore::loadByte("clienttype");
        if (stored != -1) MainPlatform::typeClient = stored;
        writeClientInfo(w, MainPlatform::typeClient);
    });
}

// Sends the same -29 sub-command 2 as sendClientInfo, but over the aux route and with
// SysUtil::distributor as the value. The same record feeds both, so a saved type ends up in
// whichever variable the called method uses.
void RequestSender::setClientType() {
    subRequest(Route::aux, -29, 2, [](ByteWriter& w) {
        const int32_t stored = RecordStore::loadByte("clienttype");
        if (stored != -1) SysUtil::distributor = stored;
        writeClientInfo(w, SysUtil::distributor);
    });
}

void RequestSender::login2(const std::string& name) {
    request(Route::main, -101, [&](ByteWriter& w) {
        w.writeUTF(name);
        // The name is followed by a constant 1, whatever the caller passes.
        w.writeByte(1);
    });
}

void RequestSender::requestCommandNeg38() {
    request(Route::main, -38, [](ByteWriter&) {});
}

void RequestSender::requestCommand42(const std::string& t1, const std::string& t2, const std::string& t3,
                                     const std::string& t4, const std::string& t5, const std::string& t6,
                                     const std::string& t7, const std::string& t8, const std::string& t9) {
    request(Route::main, 42, [&](ByteWriter& w) {
        // Looping over pointers writes the nine strings in parameter order without copying them.
        // There is no count, so all nine are sent even when some are empty.
        for (const std::string* t : {&t1, &t2, &t3, &t4, &t5, &t6, &t7, &t8, &t9}) w.writeUTF(*t);
    });
}

void RequestSender::sendInputs(const std::vector<std::string>& fields) {
    request(Route::main, -125, [&](ByteWriter& w) {
        // The count is one byte, so it can tell apart no more than 256 list sizes. An empty list
        // sends just that byte, 0.
        w.writeByte(static_cast<int32_t>(fields.size()));
        for (const std::string& text : fields) w.writeUTF(text);
    });
}

void RequestSender::sendCardCode(const std::string& first, const std::string& second) {
    subRequest(Route::main, -28, 16, [&](ByteWriter& w) {
        w.writeUTF(first);
        w.writeUTF(second);
    });
}

// Sends one UTF-16 code unit, so a character that needs a surrogate pair does not fit in one call.
void RequestSender::sendCaptchaChar(char16_t character) {
    request(Route::main, -85, [&](ByteWriter& w) { w.writeChar(character); });
}
