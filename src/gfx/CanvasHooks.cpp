/*
 * Nulls the hooks by constant initialisation, which cannot overwrite a hook installed during
 * dynamic start-up.
 */
#include "gfx/CanvasHooks.h"

int32_t (*CanvasHooks::width)() = nullptr;
int32_t (*CanvasHooks::height)() = nullptr;
int64_t (*CanvasHooks::coarseTime)() = nullptr;
bool (*CanvasHooks::lowGraphics)() = nullptr;
