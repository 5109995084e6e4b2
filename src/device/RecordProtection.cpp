/*
 * Seals a byte vector with a key from the config folder and opens it again. seal makes a key file
 * when readKey finds none of the right length, while open only reads, so a lost key makes open
 * return none and leaves the folder as it was. The key is loaded anew for each call and wiped when
 * its KeyHolder leaves scope.
 */
#include "device/RecordProtection.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/Files.h"

namespace {
// First byte 0xFF: as a string-form record this would be a negative count, so a marked
// record can never be mistaken for an old plain one.
constexpr std::array<uint8_t, 4> kMarker{0xFF, 'T', 'P', 0x01};
// Four marker bytes and a 24-byte nonce make 28. With secretbox's 16-byte tag, 10 plain bytes are
// stored as 54; open takes 54 - 28 = 26 sealed bytes and returns 26 - 16 = 10.
constexpr size_t kHeader = kMarker.size() + crypto_secretbox_NONCEBYTES;

using Key = std::array<uint8_t, crypto_secretbox_KEYBYTES>;

struct KeyHolder {
    Key key{};
    ~KeyHolder() { sodium_memzero(key.data(), key.size()); }
};

void initSodium() {
    if (sodium_init() < 0) throw std::runtime_error("crypto library unavailable");
}

std::string keyPath() { return engine::files::configFolder() + "/" + RecordProtection::kKeyFileName; }

bool readKey(KeyHolder& out) {
    auto bytes = engine::files::readFile(keyPath());
    if (!bytes || bytes->size() != out.key.size()) {
        if (bytes) sodium_memzero(bytes->data(), bytes->size());
        return false;
    }
    std::copy(bytes->begin(), bytes->end(), out.key.begin());
    sodium_memzero(bytes->data(), bytes->size());
    return true;
}

void readOrMakeKey(KeyHolder& out) {
    if (readKey(out)) return;
    // Missing or damaged: a new key. Records sealed with a lost key read as missing.
    randombytes_buf(out.key.data(), out.key.size());
    std::vector<uint8_t> bytes(out.key.begin(), out.key.end());
    const bool ok = engine::files::writeFile(keyPath(), bytes, 0600);
    sodium_memzero(bytes.data(), bytes.size());
    // Without this throw seal would go on with a key that exists only in memory, and its record
    // could not be opened after the call.
    if (!ok) throw std::runtime_error("cannot store the record key");
}
}  // namespace

bool RecordProtection::isProtected(const std::string& recordName) {
    return recordName == "pass" || recordName.rfind("passAo", 0) == 0;
}

bool RecordProtection::isMarked(const std::vector<uint8_t>& stored) {
    return stored.size() >= kMarker.size() && std::equal(kMarker.begin(), kMarker.end(), stored.begin());
}

std::vector<uint8_t> RecordProtection::seal(const std::vector<uint8_t>& plain) {
    initSodium();
    KeyHolder k;
    readOrMakeKey(k);
    std::vector<uint8_t> out(kHeader + crypto_secretbox_MACBYTES + plain.size());
    std::copy(kMarker.begin(), kMarker.end(), out.begin());
    uint8_t* nonce = out.data() + kMarker.size();
    // A fresh nonce for each seal: secretbox loses its secrecy when one repeats under the same
    // key. It is stored unencrypted because open needs it.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out.data() + kHeader, plain.data(), plain.size(), nonce, k.key.data());
    return out;
}

std::optional<std::vector<uint8_t>> RecordProtection::open(const std::vector<uint8_t>& stored) {
    if (!isMarked(stored) || stored.size() < kHeader + crypto_secretbox_MACBYTES)
        return std::nullopt;
    initSodium();
    KeyHolder k;
    if (!readKey(k)) return std::nullopt;
    const size_t sealedSize = stored.size() - kHeader;
    std::vector<uint8_t> plain(sealedSize - crypto_secretbox_MACBYTES);
    if (crypto_secretbox_open_easy(plain.data(), stored.data() + kHeader, sealedSize,
                                   stored.data() + kMarker.size(), k.key.data()) != 0)
        return std::nullopt;
    return plain;
}
