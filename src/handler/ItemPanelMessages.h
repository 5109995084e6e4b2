#pragma once
// What the character-flag message (-103) hands to the item unit: its sub-command 0, the panel's
// item list, read after the sub-command byte.
class NetMessage;

namespace itempanel {

void readFlagItemList(NetMessage& message);

}  // namespace itempanel
