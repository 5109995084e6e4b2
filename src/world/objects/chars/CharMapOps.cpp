// The character fields the map handlers fill, and the stand-ins of its later operations.
#include "handler/HandlerSeam.h"
#include "world/objects/TaskEntry.h"
#include "world/objects/chars/Char.h"

