#pragma once
// Puts a context's translation back as it was when the guard was made, also when a painter
// throws or resets the translation on the way.
#include "gfx/GraphicsContext.h"

class TranslationGuard {
public:
    explicit TranslationGuard(GraphicsContext& g)
        : g_(g), x_(g.translateX), y_(g.translateY), on_(g.translateOn) {}
    ~TranslationGuard() {
        g_.translateX = x_;
        g_.translateY = y_;
        g_.translateOn = on_;
    }
    TranslationGuard(const TranslationGuard&) = delete;
    TranslationGuard& operator=(const TranslationGuard&) = delete;

private:
    GraphicsContext& g_;
    int32_t x_, y_;
    bool on_;
};
