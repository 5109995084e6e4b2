#include "ui/ChatSeam.h"

#include "ui/ChatPopup.h"

bool ChatSeam::isBusy = false;
std::shared_ptr<ChatPopup> ChatSeam::talkingPopup;
std::function<int32_t(const Char&)> ChatSeam::avatarId;
std::function<bool()> ChatSeam::worldLoading;
