#include "panel/GamePanel.h"

// Until the panel compares an item with the worn one, every item has no status.
int32_t GamePanel::itemStatus(ItemInstance* /*item*/) { return -1; }
