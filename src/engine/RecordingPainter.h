#pragma once
// A painter that draws nothing and logs every call, for tests that check positions and order.
#include <string>
#include <vector>

#include "engine/Painter.h"

namespace engine {

struct PaintRecord {
    enum class Kind { Clear, Texture, Fill, Label, BeginGroup, EndGroup };
    Kind kind;
    Rect screen;          // as resolved: group origins added, before the transform
    Rect uv;              // Texture: normalised source
    uint64_t textureId = 0;
    int textureWidth = 0, textureHeight = 0;
    Matrix2D matrix;
    float angle = 0;      // rotation of the matrix in degrees (clockwise on screen)
    bool hasClip = false;
    Rect clip;
    Color color;          // Texture: tint; Fill: fill colour; Label: style colour
    std::string text;     // Label
    LabelStyle style;     // Label
    bool flipX() const { return screen.w < 0; }
    bool flipY() const { return screen.h < 0; }
};

class RecordingPainter : public Painter {
public:
    RecordingPainter(int w = 1024, int h = 600) : w_(w), h_(h) {}
    std::vector<PaintRecord> records;
    void clearRecords() { records.clear(); }
    // Records of one kind, in order.
    std::vector<PaintRecord> of(PaintRecord::Kind k) const;

    // Measures with the real font rasteriser so text layout matches the SDL backend.
    Vec2 measureText(const std::string& text, const LabelStyle& style) override;
    int width() const override { return w_; }
    int height() const override { return h_; }

protected:
    void doClear(Color clear) override;
    void doTexture(const ResolvedDraw& d, const Texture& tex, const Rect& uv) override;
    void doFill(const ResolvedDraw& d, Color c) override;
    void doLabel(const ResolvedDraw& d, const std::string& text, const LabelStyle& style) override;
    void onBeginGroup(const Rect& device) override;
    void onEndGroup() override;

private:
    int w_, h_;
};

}  // namespace engine
