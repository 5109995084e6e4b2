#include "world/objects/Char.h"

bool Char::isLoading = false;
