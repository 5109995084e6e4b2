#pragma once
// One effect-data set: a sprite sheet, the image parts cut from it, frames that place parts at
// offsets, and the frame numbers to play. Read from packaged resources or server bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteReader;
class GraphicsContext;
class Image;

class EffectImagePart {
public:
    int32_t id = 0;
    int32_t x = 0, y = 0;   // declared by the format, never set
    int32_t srcX = 0, srcY = 0;
    int32_t width = 0, height = 0;
};

class EffectFrame {
public:
    std::vector<int16_t> dx, dy;   // one entry per placed part, drawn in order
    std::vector<int8_t> partIds;
};

class EffectDataReader {
public:
    std::shared_ptr<Image> image;   // the sprite sheet; none until loaded
    // An entry a failed read did not reach stays empty and draws nothing.
    std::vector<std::shared_ptr<EffectImagePart>> parts;
    std::vector<std::shared_ptr<EffectFrame>> frames;
    std::vector<int16_t> sequence;
    bool hasSequence = false;   // an empty sequence read from data differs from none read yet
    int32_t id = 0;             // set by the owner that caches the set
    bool requested = false;     // asked of the server; waiting until the answer brings the image
    int32_t width = 0;          // bounding box of frame 0
    int32_t height = 0;

    EffectDataReader() = default;

    bool waiting() const { return requested && !image; }

    // Packaged data at path (under the resource folder); nothing changes when it cannot be opened.
    void loadResource(const std::string& path);
    void loadResourceUnsigned(const std::string& path);
    void readData(const std::vector<int8_t>& bytes);
    // flag 1: unsigned part records, anything else: wide ones.
    void readDataWithId(const std::vector<int8_t>& bytes, int32_t flag);

    // A failure stops the read where met; what was assigned before it stays.
    void readFrom(ByteReader& in);
    void readFromUnsigned(ByteReader& in);
    void readFromExtended(ByteReader& in, int32_t flag);

    const EffectImagePart* findPart(int32_t partId) const;
    // flipMode -1: no lift, top-left; 0: lifted; 1: mirrored; 2: transform 7 centred; other: nothing.
    void paint(GraphicsContext& g, int32_t frame, int32_t x, int32_t y, int32_t flipMode, int32_t layer) const;

    enum class Encoding { Signed, Unsigned, Wide };
    // The three readers share one layout but for the part records.
    void read(ByteReader& in, Encoding encoding);
};
