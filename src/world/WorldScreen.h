#pragma once
// The in-world screen.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/GameScreen.h"

class BubbleManager;
class CountdownNotice;
class Image;

class WorldScreen : public GameScreen {
public:
    static std::shared_ptr<WorldScreen> instance;   // none until getInstance makes it
    static std::shared_ptr<WorldScreen> getInstance();

    // View and camera (world pixels): the view is camX, camY, viewWidth x viewHeight.
    static int32_t camX, camY, viewWidth, viewHeight;
    static int32_t viewRange;       // set by the canvas init: larger of its width and height, + 20
    static bool serverChatOn;       // the running text line shows: record "serverchat" is not 1
    static int32_t dragStartX, dragStartY;
    static bool dragActive;
    static std::shared_ptr<BubbleManager> infoBubbles;   // the hero's short information texts
    static std::shared_ptr<BubbleManager> chatBubbles;
    static std::shared_ptr<Image> menuButtonImage;

    std::shared_ptr<CountdownNotice> countdown;   // the countdown shown, or none

    // The handler of every command without a listener; nothing until the world screen is built.
    virtual void perform(int32_t /*actionId*/, const std::any& /*param*/) {}

    static bool isAnalog;   // the on-screen joystick is on (record "analog")

    // The world screen's static images (HUD, soft-key buttons, joystick); run once by the host's set-up.
    static void loadImages();
};
