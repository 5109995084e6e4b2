#pragma once
// The Vietnamese language table.
#include "ui/UiText.h"

class VietnameseTexts : public UiText {
public:
    VietnameseTexts() = default;
    // Overwrites every field this language has; the rest keep what they held.
    static void load();
};
