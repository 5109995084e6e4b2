#pragma once
// The English language table.
#include "ui/UiText.h"

class EnglishTexts : public UiText {
public:
    EnglishTexts() = default;
    // Overwrites every field this language has; the rest keep what they held.
    static void load();
};
