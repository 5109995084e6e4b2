#pragma once
// The clan icon picker: a small framed box over the panel listing every clan icon with its
// price, the hero previewed wearing the chosen one. Select founds the clan (named before the
// box opened) or changes its icon; Close slides the box out. While shown it takes the panel's
// input and tick in place of the panel's own and is painted over it.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/ActionListener.h"
#include "ui/WeakListener.h"

class Command;
class GraphicsContext;
class ScrollList;

class ListPanel : public ActionListener, public std::enable_shared_from_this<ListPanel> {
public:
    static constexpr int32_t kSelectAction = 1, kCloseAction = 2;

    // The scroll list of the box that was opened last.
    static std::shared_ptr<ScrollList> scrollList;

    int32_t x = 0, y = 0, width = 0, height = 0;   // below the 17-pixel title strip
    int32_t headerHeight = 50;                     // the preview above the rows
    int32_t rowHeight = 24;
    int32_t rowCount = 0;
    int32_t pickedRow = -1;   // the chosen icon row, -1 none
    int32_t cursorRow = 0;    // under the keys, or last picked in the scroll list
    std::string clanName;     // typed before the box opened; sent when founding
    int32_t slideX = 0, slideTargetX = 0;
    int32_t slideFraction = 0;
    bool isShown = false;
    std::shared_ptr<Command> leftCommand, rightCommand;   // Select, Close

    ListPanel();
    ~ListPanel() override;
    ListPanel(const ListPanel&) = delete;
    ListPanel& operator=(const ListPanel&) = delete;

    void open();
    void layout();
    virtual void pointerEvent();
    virtual void update();
    virtual void paint(GraphicsContext& g);
    void perform(int32_t actionId, const std::any& param) override;

private:
    // The template of a row, or none past the current list (it may have shrunk since the pick).
    static std::shared_ptr<class EffectFrameSet> templateAt(int32_t row);

    std::shared_ptr<ScreenRelay<ListPanel>> relay_;   // the commands' listener; does not own the box
};
