#pragma once
// The Indonesian language table.
#include "ui/UiText.h"

class IndonesianTexts : public UiText {
public:
    IndonesianTexts() = default;
    // Overwrites every field this language has; the rest keep what they held.
    static void load();
};
