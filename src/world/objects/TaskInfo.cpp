/*
 * Builds a task from its parts and wraps name and detail once, with the fonts and panel width of
 * that moment. A later change of either does not rewrap an existing task.
 */
#include "world/objects/TaskInfo.h"

#include <memory>
#include <utility>

#include "gfx/BitmapFont.h"
#include "panel/GamePanel.h"

namespace {
// Before the fonts exist a text stays one line.
std::vector<std::string> wrap(const std::shared_ptr<BitmapFont>& font, const std::string& text) {
    if (!font) return {text};
    // A panel 176 wide would leave 156 for the text.
    return font->splitToWidth(text, GamePanel::panelWidth - TaskInfo::kWrapMargin);
}
}  // namespace

// Inside the initializers' parentheses the names mean the parameters, which hide the members of
// the same name.
TaskInfo::TaskInfo(int16_t taskId, int32_t stepIndex, const std::string& name, const std::string& detail,
                   std::vector<std::string> stepTexts, std::vector<int16_t> stepCounts, int16_t count,
                   std::vector<std::string> placeTexts)
    : stepIndex(stepIndex),
      stepCounts(std::move(stepCounts)),
      taskId(taskId),
      nameLines(wrap(BitmapFont::boldWhite, name)),
      detailLines(wrap(BitmapFont::regularGrey, detail)),
      stepTexts(std::move(stepTexts)),
      placeTexts(std::move(placeTexts)),
      count(count) {}
