#pragma once
// The server grid screen. Minimal until the server screens are built.
#include "ui/GameScreen.h"

class ServerListSubScreen : public GameScreen {};
