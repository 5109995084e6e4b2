/*
 * Gives storage and empty starting values to static world-screen fields: two sets of four version
 * numbers, a notice list of string pairs, a few flags, and the captcha picture with its typed
 * input.
 */
#include "world/WorldScreen.h"

#include "gfx/Image.h"

int8_t WorldScreen::dataVersion = 0;
int8_t WorldScreen::mapVersion = 0;
int8_t WorldScreen::skillVersion = 0;
int8_t WorldScreen::itemVersion = 0;
int8_t WorldScreen::serverDataVersion = 0;
int8_t WorldScreen::serverMapVersion = 0;
int8_t WorldScreen::serverSkillVersion = 0;
int8_t WorldScreen::serverItemVersion = 0;
bool WorldScreen::clanMessageAlert = false;
std::vector<std::array<std::string, 2>> WorldScreen::noticeList;
bool WorldScreen::keyFlagA = false;
bool WorldScreen::keyFlagB = false;
int8_t WorldScreen::meActive = 0;

std::shared_ptr<Image> WorldScreen::captchaPicture;
std::string WorldScreen::captchaInput;
