#pragma once
// The notice banner along the top of the screen.
class TopNotice {
public:
    static bool isShown;   // a notice is on screen
};
