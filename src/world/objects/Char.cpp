#include "world/objects/Char.h"

bool Char::isLoading = false;
std::shared_ptr<Char> Char::myChar;

std::shared_ptr<Char> Char::getMyChar() {
    if (!myChar) myChar = std::make_shared<Char>();
    return myChar;
}
