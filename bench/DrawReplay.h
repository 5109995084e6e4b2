#pragma once
// What the benchmarks share: a recording painter that keeps each draw's texture, the replay of
// its records as plain painter calls (the lower bound a painter of game objects is measured
// against), the timing of a frame against that replay, and seconds of a clock duration.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Painter.h"
#include "engine/RecordingPainter.h"

namespace benchsupport {

inline double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The recording painter, keeping each textured draw's texture for the replay.
class CapturingPainter : public engine::RecordingPainter {
public:
    using RecordingPainter::RecordingPainter;
    std::vector<const engine::Texture*> textures;   // per record; null for others

protected:
    void doClear(engine::Color c) override { keep(nullptr, [&] { RecordingPainter::doClear(c); }); }
    void doTexture(const engine::ResolvedDraw& d, const engine::Texture& tex, const engine::Rect& uv) override {
        keep(&tex, [&] { RecordingPainter::doTexture(d, tex, uv); });
    }
    void doFill(const engine::ResolvedDraw& d, engine::Color c) override {
        keep(nullptr, [&] { RecordingPainter::doFill(d, c); });
    }
    void doLabel(const engine::ResolvedDraw& d, const std::string& text, const engine::LabelStyle& s) override {
        keep(nullptr, [&] { RecordingPainter::doLabel(d, text, s); });
    }
    void onBeginGroup(const engine::Rect& r) override { keep(nullptr, [&] { RecordingPainter::onBeginGroup(r); }); }
    void onEndGroup() override { keep(nullptr, [&] { RecordingPainter::onEndGroup(); }); }

private:
    template <typename F>
    void keep(const engine::Texture* t, F&& f) {
        const size_t before = records.size();
        f();
        textures.resize(before, nullptr);
        textures.resize(records.size(), t);
    }
};

inline bool sameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The recorded draws as plain painter calls: one clip group per run of draws with the same clip.
inline void replay(engine::Painter& p, const CapturingPainter& rec) {
    using Kind = engine::PaintRecord::Kind;
    p.beginFrame();
    bool grouped = false;
    engine::Rect clip{};
    for (size_t i = 0; i < rec.records.size(); ++i) {
        const engine::PaintRecord& r = rec.records[i];
        if (r.kind != Kind::Texture && r.kind != Kind::Fill && r.kind != Kind::Label) continue;
        if (r.hasClip != grouped || (grouped && !sameRect(r.clip, clip))) {
            if (grouped) p.endGroup();
            grouped = r.hasClip;
            clip = r.clip;
            if (grouped) p.beginGroup(clip);
        }
        engine::Rect s = r.screen;
        if (grouped) {
            s.x -= clip.x;
            s.y -= clip.y;
        }
        p.setMatrix(r.matrix);
        if (r.kind == Kind::Texture) {
            p.setColor(r.color);
            p.drawTexture(s, *rec.textures[i], r.uv);
        } else if (r.kind == Kind::Fill) {
            p.fillRect(s, r.color);
        } else {
            p.drawLabel(s, r.text, r.style);
        }
    }
    if (grouped) p.endGroup();
    p.endFrame();
}

// Seconds per iteration of the painted frame and of the replay of its records.
struct ReplayTimes {
    double frame = 0, replay = 0;
};

// Paints frame() and the replay of rec once on p (uploads outside the timing), then times both
// each iteration; the frame's time is the iteration's.
template <typename Frame>
ReplayTimes timeAgainstReplay(benchmark::State& state, engine::Painter& p, const CapturingPainter& rec, Frame&& frame) {
    frame();
    replay(p, rec);
    ReplayTimes total;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        replay(p, rec);
        const auto t1 = std::chrono::steady_clock::now();
        frame();
        const auto t2 = std::chrono::steady_clock::now();
        total.replay += seconds(t1 - t0);
        total.frame += seconds(t2 - t1);
        state.SetIterationTime(seconds(t2 - t1));
    }
    const double n = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1;
    return {total.frame / n, total.replay / n};
}

}  // namespace benchsupport
