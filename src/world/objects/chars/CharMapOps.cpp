// The character fields the map handlers fill, and the stand-ins of its later operations.
#include "handler/HandlerSeam.h"
#include "world/objects/TaskEntry.h"
#include "world/objects/chars/Char.h"

bool Char::focusLocked = false;

void Char::moveTo(int32_t x, int32_t y, int32_t type) { HandlerSeam::note("Char.moveTo", {this, x, y, type}); }
void Char::revive() { HandlerSeam::note("Char.revive", {this}); }
void Char::startDie(int32_t x, int32_t y) { HandlerSeam::note("Char.startDie", {this, x, y}); }
void Char::setHp(int32_t damage, int32_t mpLoss, bool critical, bool showAlways) {
    HandlerSeam::note("Char.setHp", {this, damage, mpLoss, critical, showAlways});
}
void Char::showEffect107() { HandlerSeam::note("Char.showEffect107", {this}); }
