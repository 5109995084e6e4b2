#include "ui/MenuSeam.h"

#include "ui/ChatSeam.h"

std::function<bool()> MenuSeam::worldLoading;
std::function<void()> MenuSeam::dropTalkingPopup = [] { ChatSeam::talkingPopup.reset(); };
