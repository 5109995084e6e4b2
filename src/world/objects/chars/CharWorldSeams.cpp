#include "world/objects/chars/CharWorldSeams.h"

std::function<void()> GamePanelSeam::onClose;
std::function<bool(const std::shared_ptr<Monster>&)> WorldScreenTargetSeam::canTarget;
std::function<void(int32_t, int32_t, int32_t)> WorldScreenTargetSeam::addMarker;
std::function<bool()> WorldScreenTargetSeam::isAllSlotsFilled;
