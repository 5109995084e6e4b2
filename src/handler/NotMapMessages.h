#pragma once
// The -28 family: messages that do not concern the objects of the current map. The template,
// tile-data and small sub-commands register their rows of NotMapTable from their own files.
#include "handler/SubCommandFamily.h"
