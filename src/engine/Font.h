#pragma once
// Engine font assets (TrueType files under the resource root) and text label styles.
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

class Font {
public:
    // The whole font file; opened per point size by the backends.
    Font(std::string path, std::vector<uint8_t> data) : path_(std::move(path)), data_(std::move(data)) {}
    const std::string& path() const { return path_; }
    const std::vector<uint8_t>& data() const { return data_; }
    uint64_t id() const { return reinterpret_cast<uintptr_t>(this); }

private:
    std::string path_;
    std::vector<uint8_t> data_;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

constexpr int kDefaultFontSize = 16;

struct LabelStyle {
    std::shared_ptr<Font> font;   // none: the label draws nothing and measuring throws
    int fontSize = 0;             // pixels; 0 uses kDefaultFontSize
    Color color{1, 1, 1, 1};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool clipping = false;        // clip the text to the label box
};

}  // namespace engine
