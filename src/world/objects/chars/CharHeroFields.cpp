// The character fields the hero handlers fill, and the stand-ins of its later operations.
#include "device/TextEntryRecord.h"
#include "handler/HandlerSeam.h"
#include "world/objects/IconRecord.h"
#include "world/objects/chars/Char.h"

std::vector<int16_t> Char::idMapFrom;
std::vector<int16_t> Char::idMapTo;

void Char::applyRaceDefaults() { HandlerSeam::note("Char.applyRaceDefaults", {this}); }

void Char::vanish() { HandlerSeam::note("Char.vanish", {charId}); }

