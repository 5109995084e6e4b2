#pragma once
// Hands text typed on the platform keyboard back to the field that opened it.
class KeyboardInput {
public:
    // Once per fixed step, before the canvas tick. Desktops never open a hand-off.
    static void update();
};
