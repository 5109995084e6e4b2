#include "ui/ChatPopup.h"

std::shared_ptr<ChatPopup> ChatPopup::notice;
std::shared_ptr<ChatPopup> ChatPopup::current;
