// Operations the attack calls that the commands work builds.
#include "world/WorldScreen.h"

void WorldScreen::buildCharMenu() {}   // filled by the commands work
void WorldScreen::askSpecialItem() {}  // filled by the commands work
