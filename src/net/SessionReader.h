#pragma once
// Reads the server's frames of one connection: command, a 2-byte length (high byte first) or,
// for the session's large commands, a 3-byte length (low byte first, each digit the signed
// byte + 128), then the payload; unscrambled once keyed. Works over any byte source, so the
// same code reads a socket, a test buffer or fuzz input.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class NetMessage;
class StreamKey;

class SessionReader {
public:
    // Bytes of the stream. readExactly throws on end of stream or any error.
    class Source {
    public:
        virtual ~Source() = default;
        virtual void readExactly(uint8_t* buffer, size_t n) = 0;
    };

    // Bytes held in memory (tests, fuzzing, benchmarks). A read of more than what is left
    // throws std::out_of_range, as a stream that ends early would, and leaves the source at its end.
    class BufferSource : public Source {
    public:
        BufferSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
        void readExactly(uint8_t* buffer, size_t n) override;
        size_t remaining() const { return size_ - pos_; }

    private:
        const uint8_t* data_;
        size_t size_;
        size_t pos_ = 0;
    };

    // What message -27 carried.
    struct KeyMessage {
        bool usable = false;       // false: the count was 0 or less, the connection has no key to go on with
        bool keyTaken = false;     // the new key is in force
        bool hasAddress = false;   // host, port and flag were all read
        std::string host;
        int32_t port = 0;
        int8_t flag = 0;
    };

    static constexpr int8_t kKeyExchange = -27;
    // Payload bytes are read in pieces of at most this size, so a declared length costs memory
    // only as its bytes arrive.
    static constexpr size_t kReadPiece = 65536;

    SessionReader(StreamKey& key, bool mainSession, Source& source);

    // One frame as a received message; nothing when the stream ended or failed (logged).
    std::shared_ptr<NetMessage> readMessage();
    // The rest of a frame whose command carries a 3-byte length. Throws on a short stream.
    std::shared_ptr<NetMessage> readLargeMessage(int8_t command);
    // Takes the key (chained) and the second session's address out of message -27. Read errors
    // are swallowed: what was read before stays in force.
    KeyMessage readKeyMessage(NetMessage& message);

    // 11, 66, -87, -74, -67, -66 and -32 on the main session; the same without 66 on the second.
    static bool isLargeCommand(int8_t command, bool mainSession);

private:
    uint8_t readKeyedByte();
    std::shared_ptr<NetMessage> readPayload(int8_t command, uint32_t length);

    StreamKey& key_;
    bool mainSession_;
    Source& source_;
};
