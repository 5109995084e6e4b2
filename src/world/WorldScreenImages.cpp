// The world screen's static images, the floating-text arrays, the template versions and the
// three-piece bar frame.
#include <cmath>
#include <limits>

#include "device/RecordStore.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/GameCanvas.h"
#include "ui/VirtualJoystick.h"
#include "world/WorldScreen.h"
#include "world/objects/CaptchaPanel.h"

// Defines the image fields of the world screen and fills them in loadImages, which also clears the
// floating texts, reads the stored versions and the control mode, and creates the joystick. Images
// are shared static pointers that stay null until loadImages has run. GameCanvas::isTouch has to
// be settled before that call, since it decides whether the touch images are loaded.
// paintTiledFrame builds a bar of any length from three pieces passed by the caller.
std::shared_ptr<Image> WorldScreen::imgButtonL, WorldScreen::imgButtonLFocus, WorldScreen::imgButtonL2,
    WorldScreen::imgButtonLFocus2, WorldScreen::imgHudPanel, WorldScreen::imgSpPanel, WorldScreen::imgHpBar,
    WorldScreen::imgSpBar, WorldScreen::imgHpLost, WorldScreen::imgMpLost, WorldScreen::imgMpBar,
    WorldScreen::imgSkillSlot, WorldScreen::imgSkillSlotActive, WorldScreen::imgMenuButton,
    WorldScreen::imgFocusButton, WorldScreen::imgPcChatButton, WorldScreen::imgPcChatButtonPressed;
// These are loaded for touch devices only and are otherwise left null by loadImages, so a painter
// should check for touch before relying on them.
std::shared_ptr<Image> WorldScreen::imgArrow, WorldScreen::imgArrow2, WorldScreen::imgChatButton,
    WorldScreen::imgChatButtonPressed, WorldScreen::imgFocusButtonPressed, WorldScreen::imgBean0,
    WorldScreen::imgBean1, WorldScreen::imgJoystickBase, WorldScreen::imgJoystickKnob, WorldScreen::imgBean2,
    WorldScreen::imgBean3, WorldScreen::imgFireButton, WorldScreen::imgFireButtonPressed;
std::shared_ptr<Image> WorldScreen::imgKeyCap, WorldScreen::imgKeyCapDone, WorldScreen::imgDim,
    WorldScreen::imgStat, WorldScreen::imgLine20, WorldScreen::imgLine21, WorldScreen::imgLine22,
    WorldScreen::imgLine00, WorldScreen::imgLine01, WorldScreen::imgLine02;

namespace {

// A record's first byte; a missing or empty record leaves the field as it is.
void readVersion(const char* record, int8_t& field) {
    const std::optional<RecordStore::Bytes> data = RecordStore::loadData(record);
    // The value must be present and not empty before front() may be read; further bytes are
    // ignored.
    if (data && !data->empty()) field = data->front();
}

// The clip takes integers; an infinite or unrepresentable value becomes the smallest one.
int32_t toClipInt(float v) {
    // Converting a float outside the int32_t range is undefined behaviour, so the range is tested
    // first. The upper test uses >= because 2147483648 is exact as a float and already one too
    // large. NaN fails isfinite and takes the same path.
    if (!std::isfinite(v) || v < -2147483648.0f || v >= 2147483648.0f) return std::numeric_limits<int32_t>::min();
    // The cast drops the fraction towards zero: 12.9 becomes 12 and -12.9 becomes -12.
    return static_cast<int32_t>(v);
}

}  // namespace

// Loads everything in one go and may be called again, but a repeat also drops running floating
// texts and replaces the joystick object.
void WorldScreen::loadImages() {
    const auto load = [](const char* path) { return GameCanvas::loadImage(path); };
    imgButtonL = load("/mainImage/myTexture2dbtnl.png");
    imgButtonLFocus = load("/mainImage/myTexture2dbtnlf.png");
    imgButtonL2 = load("/mainImage/myTexture2dbtnl2.png");
    imgButtonLFocus2 = load("/mainImage/myTexture2dbtnlf2.png");
    imgHudPanel = load("/mainImage/myTexture2dpanel.png");
    imgSpPanel = load("/mainImage/panel2.png");
    imgHpBar = load("/mainImage/myTexture2dHP.png");
    imgSpBar = load("/mainImage/SP.png");
    imgHpLost = load("/mainImage/myTexture2dhpLost.png");
    imgMpLost = load("/mainImage/myTexture2dmpLost.png");
    imgMpBar = load("/mainImage/myTexture2dMP.png");
    imgSkillSlot = load("/mainImage/myTexture2dskill.png");
    imgSkillSlotActive = load("/mainImage/myTexture2dskill2.png");
    imgMenuButton = load("/mainImage/myTexture2dmenu.png");
    imgFocusButton = load("/mainImage/myTexture2dfocus.png");
    imgPcChatButton = load("/pc/chat.png");
    imgPcChatButtonPressed = load("/pc/chat2.png");
    if (GameCanvas::isTouch) {
        imgArrow = load("/mainImage/myTexture2darrow.png");
        imgArrow2 = load("/mainImage/myTexture2darrow2.png");
        imgChatButton = load("/mainImage/myTexture2dchat.png");
        imgChatButtonPressed = load("/mainImage/myTexture2dchat2.png");
        imgFocusButtonPressed = load("/mainImage/myTexture2dfocus2.png");
        imgBean0 = load("/mainImage/myTexture2dPea0.png");
        imgBean1 = load("/mainImage/myTexture2dPea1.png");
        imgJoystickBase = load("/mainImage/myTexture2danalog1.png");
        imgJoystickKnob = load("/mainImage/myTexture2danalog2.png");
        imgBean2 = load("/mainImage/myTexture2dPea2.png");
        imgBean3 = load("/mainImage/myTexture2dPea3.png");
        imgFireButton = load("/mainImage/myTexture2dfirebtn0.png");
        imgFireButtonPressed = load("/mainImage/myTexture2dfirebtn1.png");
    }

    flyTextX = {};
    flyTextY = {};
    flyTextDx = {};
    flyTextDy = {};
    flyTexts = {};
    flyTextRise = {};
    flyTextHold = {};
    flyTextColor = {};
    // Ages start at -1, unlike the zeroed arrays above, so an untouched slot differs from one
    // whose age is 0.
    flyTextAge.fill(-1);

    readVersion("LMdataVersion", dataVersion);
    readVersion("LMmapVersion", mapVersion);
    readVersion("LMskillVersion", skillVersion);
    readVersion("LMitemVersion", itemVersion);

    imgKeyCap = load("/mainImage/myTexture2dnut.png");
    imgKeyCapDone = load("/mainImage/myTexture2dnutF.png");
    CaptchaPanel::init();
    // A stored 1 turns analog control on; other values leave it off.
    isAnalog = RecordStore::loadByte("analog") == 1;
    joystick = std::make_shared<VirtualJoystick>();

    imgNpcArrow = load("/mainImage/myTexture2darrow3.png");
    imgDim = load("/bg/trans.png");
    imgStat = load("/mainImage/myTexture2dstat.png");
    imgLine20 = load("/mainImage/myTexture2dlineColor20.png");
    imgLine21 = load("/mainImage/myTexture2dlineColor21.png");
    imgLine22 = load("/mainImage/myTexture2dlineColor22.png");
    imgLine00 = load("/mainImage/myTexture2dlineColor00.png");
    imgLine01 = load("/mainImage/myTexture2dlineColor01.png");
    imgLine02 = load("/mainImage/myTexture2dlineColor02.png");
}

// Joins pieces in steps of 15 pixels into a frame of the given width, while clipWidth separately
// limits how much of it is visible, to a height of 13.
void WorldScreen::paintTiledFrame(const std::shared_ptr<Image>& left, const std::shared_ptr<Image>& middle,
                                  const std::shared_ptr<Image>& right, float x, float y, int32_t width,
                                  float clipWidth, GraphicsContext& g) {
    g.setClip(toClipInt(x), toClipInt(y), toClipInt(clipWidth), 13);
    // The division drops the rest of the width. For 100 this gives 100 / 15 - 2 = 4 middle pieces,
    // at offsets 15 to 60; below a width of 45 the loop does not run.
    const int32_t copies = width / 15 - 2;
    for (int32_t k = 1; k <= copies; ++k) g.drawImage(middle, x + 15.0f * static_cast<float>(k), y, 0);
    g.drawImage(left, x, y, 0);
    // One more middle piece is set against the right end to close the gap left by the division.
    // For width 100 it starts at 70, overlapping the piece at 60, and the right end follows at 85.
    g.drawImage(middle, x + static_cast<float>(width) - 30.0f, y, 0);
    g.drawImage(right, x + static_cast<float>(width) - 15.0f, y, 0);
    // The clip is set to the camera's view, not to what it was before, so this suits callers
    // painting in world coordinates.
    g.setClip(camX, camY, viewWidth, viewHeight);
}
