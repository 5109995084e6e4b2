#include "world/objects/effects/EffectTemplate.h"

#include <algorithm>

#include "handler/HandlerSeam.h"

Vector<std::string> EffectTemplate::loadedIds;
Vector<std::string> EffectTemplate::usedIds;

EffectTemplate::EffectTemplate(int32_t id, int32_t x, int32_t y, int32_t layer, int32_t loops, int32_t period)
    : id(id), x(x), y(y), loops(loops), period(period), layer(layer) {
    const std::string text = std::to_string(id);
    // Until the data cache lands, an id listed as loaded counts as cached.
    if (!loadedIds.contains(text)) {
        HandlerSeam::note("EffectTemplate.loadData", {id});
        loadedIds.addElement(text);
    }
    if (!indexOfLoaded(text)) usedIds.addElement(text);
}

bool EffectTemplate::indexOfLoaded(const std::string& text) {
    return std::find(usedIds.begin(), usedIds.end(), text) != usedIds.end();
}

void EffectTemplate::removeData(int32_t id) { HandlerSeam::note("EffectTemplate.removeData", {id}); }
