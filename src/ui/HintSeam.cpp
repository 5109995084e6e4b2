/*
 * Defines the static hooks, all starting empty; the header's wrapper functions test each one
 * before calling it.
 */
#include "ui/HintSeam.h"

std::function<std::vector<HintSeam::MonsterView>()> HintSeam::monsters;
std::function<void(int32_t, bool)> HintSeam::markMonster;
std::function<std::vector<HintSeam::MapItemView>()> HintSeam::mapItems;
std::function<std::optional<HintSeam::Point>()> HintSeam::firstWaypoint;
std::function<bool()> HintSeam::isCurrentMapInList;
