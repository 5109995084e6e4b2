/*
 * Keeps the offered emblems in the order they were added and searches them by id from the front.
 */
#include "world/objects/EffectFrameSet.h"

#include "world/RequestSender.h"

Vector<std::shared_ptr<EffectFrameSet>> EffectFrameSet::emblems;
HashMap<std::string, std::shared_ptr<EffectFrameSet>> EffectFrameSet::emblemsById;

bool EffectFrameSet::hasTemplate(int32_t id) { return getTemplate(id) != nullptr; }

std::shared_ptr<EffectFrameSet> EffectFrameSet::getTemplate(int32_t id) {
    for (const auto& e : emblems)
        if (e && e->id == id) return e;
    return nullptr;
}

// An id already listed is neither refused nor replaced; getTemplate goes on returning the earlier
// entry.
void EffectFrameSet::addTemplate(const std::shared_ptr<EffectFrameSet>& emblem) {
    if (!emblem) return;
    RequestSender::getInstance()->requestCommandNeg62(emblem->id);
    emblems.addElement(emblem);
}
