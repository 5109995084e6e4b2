#pragma once
// The -28 family: messages that do not concern the objects of the current map.
#include "handler/SubCommandTable.h"

struct NotMapFamily {};
// Sub-command byte of -28 to its handler; the template, tile-data and small sub-commands
// register their rows from their own files.
using NotMapTable = SubCommandTable<NotMapFamily>;
