// Operations the panel's later parts fill in; until then they do nothing or report their call.
#include "panel/GamePanel.h"

#include "handler/HandlerSeam.h"
#include "world/objects/TextPairRecord.h"


int16_t GamePanel::specialIcon = 0;
std::optional<std::string> GamePanel::specialText;

std::string GamePanel::shopQuestion;

// The fire handlers of the lists, the clan button rows, the task tab's and the world map's input.
