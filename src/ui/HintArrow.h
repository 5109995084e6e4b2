#pragma once
// The hand pointer that guides a new player through the first tasks: it hovers over what the
// player should touch next and nudges towards it every few seconds; a blinking arrow at the
// edge of the world view shows where a target out of view lies. The target follows the own
// hero's task and step and is chosen again on every tick. Static state only.
#include <cstdint>

class GraphicsContext;

class HintArrow {
public:
    static constexpr int32_t kPauseTicks = 50;     // between two nudges
    static constexpr int32_t kMapItemTemplate = 73;
    static constexpr int32_t kDeadStatus = 14;

    static int32_t x, y;        // the point the hand touches
    static int32_t kind;        // 0 single nudge, 1 double tap
    static int32_t tick;        // animation counter
    static bool animating;      // false during the pause between nudges
    static bool goToMap;        // task 2 wants the player to travel
    static bool goToMapShown;   // the travel hint was given
    static bool visible;        // the hand is drawn
    static bool worldCoords;    // x, y move with the camera
    static int32_t style;       // 0 hand left of the point, 1 mirrored right of it
    static bool flare;          // the flare is drawn at the point
    static bool enabled;        // a task is guided; the edge arrow may show

    // Per tick from the canvas: the target, then the nudge.
    static void update();
    static void updateTarget();
    static void paint(GraphicsContext& g);
    static void paintEdgeArrow(GraphicsContext& g);

    // Aims at the NPC of the current task step.
    static void pointAtTarget();
    // Aims at a monster, keeping one marked monster as the target.
    static void show();
    // Aims at floating box n.
    static void pointAtPopupBox(int32_t n);
    // Aims at the hero's own map item of template 73; false when there is none.
    static bool pointAtMapItem();
    static bool isTaskStep(int32_t taskId, int32_t step);

    // For the popup boxes waiting to be revealed and the return to the login screen.
    static void setVisible(bool on) { visible = on; }

private:
    static void targetTaskZero(int32_t step);
    static void targetTaskOne(int32_t step);
    static void targetTaskTwoFirstStep();
    static void nudge();
};
