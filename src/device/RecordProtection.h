#pragma once
// Encryption at rest of the password records ("pass", "passAo" + server index): libsodium's
// secretbox with a random key kept in the config folder, outside the data folder, so clearing
// or copying the records never carries the key along.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class RecordProtection {
public:
    static constexpr const char* kKeyFileName = "records.key";

    static bool isProtected(const std::string& recordName);
    // True when the stored bytes start with the format marker of a protected record.
    static bool isMarked(const std::vector<uint8_t>& stored);
    // Marker, nonce, then the sealed bytes. Makes the key on first use; throws
    // std::runtime_error when no key can be had.
    static std::vector<uint8_t> seal(const std::vector<uint8_t>& plain);
    // None when the bytes are not marked, are damaged, or the key is missing or another.
    static std::optional<std::vector<uint8_t>> open(const std::vector<uint8_t>& stored);
};
