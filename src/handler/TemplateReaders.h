#pragma once
// The readers of the animation-template records the server's data message leaves in the record
// store. Each replaces one table of the world screen: the new table is put in place before its
// first entry is read, and an entry lands only once it is read whole, so bad data leaves the
// entries before it usable and a missing record leaves the old table alone.
#include <cstdint>

class TemplateReaders {
public:
    static constexpr const char* kEffectRecord = "LM_effect";
    static constexpr const char* kPartRecord = "LM_part";
    static constexpr const char* kDartRecord = "LM_dart";
    static constexpr const char* kSkillRecord = "LM_skill";
    static constexpr const char* kArrowRecord = "LM_arrow";
    // The data's dart speed is in quarter pixels; FrameTable::speed is in 1/1024 pixel.
    static constexpr int32_t kDartSpeedScale = 256;

    static void readEffectData();   // "LM_effect" into WorldScreen::effectDefs
    static void readPartData();     // "LM_part" into WorldScreen::partFrameLists
    static void readDartData();     // "LM_dart" into WorldScreen::dartTemplates
    // "LM_skill" into WorldScreen::skillPaints, as long as StaticTableHolder::skills has entries.
    static void readSkillData();
    static void readArrowData();    // "LM_arrow" into WorldScreen::arrowTemplates
};
