/*
 * Turns each paint call into a PaintRecord appended to records, so the order of the vector is the
 * order of the calls. The draw hooks receive a ResolvedDraw and copy its placement through
 * fromResolved(), then add what is special to their kind. The group hooks get no ResolvedDraw, so
 * the begin record asks the painter for its current matrix and clip.
 */
#include "engine/RecordingPainter.h"

#include <cmath>

#include "engine/sdl/FontCache.h"

namespace engine {

namespace {

PaintRecord record(PaintRecord::Kind kind) {
    PaintRecord r{};
    r.kind = kind;
    return r;
}

PaintRecord fromResolved(PaintRecord::Kind kind, const ResolvedDraw& d) {
    PaintRecord r = record(kind);
    r.screen = d.screen;
    r.matrix = d.matrix;
    // atan2 keeps the quadrant that b / a alone would lose: a = 0, b = 1 gives 90 and a = -1, b =
    // 0 gives 180.
    r.angle = static_cast<float>(std::atan2(d.matrix.b, d.matrix.a) * 180.0 / 3.14159265358979323846);
    r.hasClip = d.hasClip;
    r.clip = d.clip;
    return r;
}

}  // namespace

std::vector<PaintRecord> RecordingPainter::of(PaintRecord::Kind k) const {
    std::vector<PaintRecord> out;
    for (const auto& r : records)
        if (r.kind == k) out.push_back(r);
    return out;
}

Vec2 RecordingPainter::measureText(const std::string& text, const LabelStyle& style) {
    return fontcache::measure(text, style);
}

void RecordingPainter::doClear(Color clear) {
    PaintRecord r = record(PaintRecord::Kind::Clear);
    r.color = clear;
    records.push_back(r);
}

void RecordingPainter::doTexture(const ResolvedDraw& d, const Texture& tex, const Rect& uv) {
    PaintRecord r = fromResolved(PaintRecord::Kind::Texture, d);
    r.uv = uv;
    // Id and size are copied, so the record keeps the values of this moment even if the texture is
    // later resized or destroyed.
    r.textureId = tex.id();
    r.textureWidth = tex.width();
    r.textureHeight = tex.height();
    r.color = d.tint;
    records.push_back(r);
}

void RecordingPainter::doFill(const ResolvedDraw& d, Color c) {
    PaintRecord r = fromResolved(PaintRecord::Kind::Fill, d);
    r.color = c;
    records.push_back(r);
}

void RecordingPainter::doLabel(const ResolvedDraw& d, const std::string& text, const LabelStyle& style) {
    PaintRecord r = fromResolved(PaintRecord::Kind::Label, d);
    r.text = text;
    r.style = style;
    r.color = style.color;
    records.push_back(r);
}

void RecordingPainter::onBeginGroup(const Rect& device) {
    PaintRecord r = record(PaintRecord::Kind::BeginGroup);
    r.screen = device;
    r.matrix = matrix();
    r.hasClip = true;
    r.clip = resolve({}).clip;  // the group's clip, intersected with the enclosing ones
    records.push_back(r);
}

void RecordingPainter::onEndGroup() {
    // Carries only its kind; a reader pairs it with its BeginGroup by nesting order.
    records.push_back(record(PaintRecord::Kind::EndGroup));
}

}  // namespace engine
