// The character fields the hero handlers fill, and the stand-ins of its later operations.
#include "device/TextEntryRecord.h"
#include "handler/HandlerSeam.h"
#include "world/objects/IconRecord.h"
#include "world/objects/chars/Char.h"


