#pragma once
// A character on the map: the own hero, other players, NPCs and followers.
class Char {
public:
    static bool isLoading;   // the full-screen loading cover is up
};
