// The main panel's task tab: the task's description, its steps with their progress and the
// lines after them, over a map button. The text scrolls through a ScrollList that the first
// paint after a show makes from that paint's line count.
#include <string>

#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "ui/ScrollList.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Char.h"
#include "world/objects/monsters/Monster.h"

namespace {

constexpr int32_t kLine = 12;
constexpr int32_t kNoTarget = -1;
constexpr int32_t kClassStage = 9;     // joined no class yet
constexpr int32_t kClassWrap = 150;

// The first pending step shivers a pixel sideways in the second half of every 20 ticks.
int32_t blinkOffset() {
    // The offset is 0 for ticks 0 to 10 of each 20, then runs 1, 0, 0, 1, 1, 0, 0, 1, 1. As 20 is
    // a multiple of 4, each round repeats the same pattern.
    const int32_t t = GameCanvas::gameTick;
    return t % 20 < 11 ? 0 : (t % 4) / 2;
}

}  // namespace

// Draws the text through paintTaskText, shifted by the scroll offset. The list is made here only
// while scrollList is null, so a task whose number of lines changes keeps the old scroll range
// until scrollList is dropped.
void GamePanel::paintTaskTab(GraphicsContext& g) {
    // Places the map button's centre 15 pixels above the content's bottom on canvases up to 300
    // high, 20 above it on taller ones. The scroll list's height shrinks by the same amount.
    const int32_t a = GameCanvas::height < 301 ? -15 : -20;
    const int32_t midX = contentX + contentWidth / 2;
    if (mapAvailable && !WorldScreen::isMapRange53to62() && !WorldScreen::isMapAbove62()) {
        const int32_t by = contentY + contentHeight + a;
        g.drawImage(mapButtonPressed == 1 ? WorldScreen::imgButtonLFocus : WorldScreen::imgButtonL, midX, by,
                    GraphicsContext::HCENTER | GraphicsContext::VCENTER);
        BitmapFont::boldBrown->drawString(g, UiText::map, midX, by - 5, BitmapFont::CENTER);
    }
    taskCursorY = taskTextTop = contentY + 14;
    taskTextX = contentX + 5;
    // The clip and the arrows are set up before the translate, so they stay in place while the
    // text moves beneath them.
    g.setClip(contentX, contentY, contentWidth, contentHeight - 35);
    int32_t shift = 0;
    if (scrollList) {
        const int32_t arrowX = contentX + contentWidth - 12;
        if (scrollList->scrollY > 0)
            g.drawRegion(Monster::hpBarImage, 0, 0, 9, 6, GraphicsContext::TRANSFORM_FLIP_V, arrowX, contentY + 3, 0);
        if (scrollList->scrollY < scrollList->maxScrollY)
            g.drawRegion(Monster::hpBarImage, 0, 0, 9, 6, GraphicsContext::TRANSFORM_NONE, arrowX,
                         contentY + contentHeight - 45, 0);
        shift = scrollList->scrollY;
        g.translate(0, -shift);
    }
    // paintTaskText only adds to this count, so it must start from zero on each paint.
    taskLineCount = 0;
    const bool drawn = paintTaskText(g);
    g.translate(0, shift);
    // When nothing was drawn no list is made, and the next paint tries again.
    if (!drawn || scrollList) return;
    scrollList = std::make_shared<ScrollList>();
    scrollList->setup(taskLineCount, kLine, contentX, contentY, contentWidth, contentHeight + a - 40, true, 1);
}

// Returns whether there was text to draw. On the way it moves taskCursorY down the tab and counts
// title, step and detail lines into taskLineCount for paintTaskTab.
bool GamePanel::paintTaskText(GraphicsContext& g) {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const std::shared_ptr<TaskInfo> task = hero->task;
    if (!task) {
        if (hero->stage != kClassStage || !hero->charClass || hero->charClass->id != 0) return false;
        int32_t lineY = taskTextTop;
        for (const std::string& line : BitmapFont::regularWhite->splitToWidth(UiText::afterJoinClassCan, kClassWrap)) {
            BitmapFont::regularWhite->drawString(g, line, taskTextX + 5, lineY, BitmapFont::LEFT);
            lineY += kLine;
        }
        taskCursorY = lineY;
        return true;
    }
    // Draws one line below the cursor and then moves there, so the cursor stays on the line drawn
    // last. Only x takes the offset d, which lets a line shiver without moving its neighbours.
    const auto drawLine = [&](const std::string& text, const std::shared_ptr<BitmapFont>& font, int32_t d) {
        font->drawString(g, text, taskTextX + 5 + d, taskCursorY + kLine, BitmapFont::LEFT);
        taskCursorY += kLine;
    };

    const int32_t midX = contentX + contentWidth / 2;
    const int32_t titleLines = static_cast<int32_t>(task->nameLines.size());
    for (int32_t i = 0; i < titleLines; ++i) {
        BitmapFont::regularGrey->drawString(g, task->nameLines[static_cast<size_t>(i)], midX,
                                            taskCursorY - 5 + kLine * i, BitmapFont::CENTER);
        ++taskLineCount;
    }
    // Leaves the cursor where the first drawLine lands just under the title. With two title lines,
    // drawn at top - 5 and top + 7, the cursor becomes top + 12 and the first step is drawn at top
    // + 24.
    taskCursorY += kLine * titleLines - kLine;

    bool pendingShown = false;
    const int32_t current = task->stepIndex;
    // Steps before the current one are done, and the first pending step is shown in full. Later
    // pending steps appear as "- ...", so the player sees only one step ahead.
    for (size_t k = 0; k < task->stepTexts.size(); ++k) {
        const int32_t i = static_cast<int32_t>(k);
        std::string t = "- " + task->stepTexts[k];
        // A step the counts do not reach has no count.
        const int32_t n = k < task->stepCounts.size() ? task->stepCounts[k] : kNoTarget;
        const std::string target = std::to_string(n);
        bool pending = false;
        if (i < current) {
            // A done step shows its target twice, as in "(5/5)". A target of 1 is left out here
            // and below.
            if (n != kNoTarget && n != 1) t += " (" + target + "/" + target + ")";
            drawLine(t, BitmapFont::regularWhite, 0);
        } else if (n == kNoTarget) {
            pending = true;
        } else if (i == current) {
            if (n != 1) t += " (" + std::to_string(task->count) + "/" + target + ")";
            // A current step with its count reached is not pending. The step after it then becomes
            // the first pending one and is shown in full, for example with " 0/3" at its end.
            if (task->count == n) {
                drawLine(t, BitmapFont::regular, 0);
            } else {
                pending = true;
            }
        } else {
            if (n != 1) t += " 0/" + target;
            pending = true;
        }
        if (pending) {
            if (pendingShown) {
                drawLine("- ...", BitmapFont::regularGrey, 0);
            } else {
                drawLine(t, BitmapFont::regularBlue, blinkOffset());
            }
            pendingShown = true;
        }
        ++taskLineCount;
    }

    taskCursorY += 5;
    for (const std::string& line : task->detailLines) {
        drawLine(line, BitmapFont::regularGreen2, 0);
        ++taskLineCount;
    }
    return true;
}
