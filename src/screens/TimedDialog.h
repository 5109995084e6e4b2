#pragma once
// A per-tick timer that performs a pending action on the world screen; nothing arms it yet.
class TimedDialog {
public:
    static void update() {}
};
