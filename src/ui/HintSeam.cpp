#include "ui/HintSeam.h"

#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"

std::function<std::vector<HintSeam::MonsterView>()> HintSeam::monsters;
std::function<void(int32_t, bool)> HintSeam::markMonster;
std::function<std::vector<HintSeam::MapItemView>()> HintSeam::mapItems;
std::function<std::optional<HintSeam::Point>()> HintSeam::firstWaypoint;
std::function<bool()> HintSeam::isCurrentMapInList;
std::function<HintSeam::PanelView()> HintSeam::panel;
std::function<std::shared_ptr<Image>()> HintSeam::handImage;

HintSeam::PanelView HintSeam::panelView() {
    if (panel) return panel();
    PanelView v;
    v.isShowing = GameCanvas::panel && GameCanvas::panel->isShown;
    return v;
}

std::shared_ptr<Image> HintSeam::hand() {
    if (handImage) return handImage();
    static bool loaded = false;
    static std::shared_ptr<Image> image;
    if (!loaded) {
        loaded = true;
        image = GameCanvas::loadImage("/mainImage/myTexture2dbantay.png");
    }
    return image;
}
