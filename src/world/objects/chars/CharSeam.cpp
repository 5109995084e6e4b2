#include "world/objects/chars/CharSeam.h"

std::function<void(int32_t, Char&, int32_t)> CharSeam::createEffectOn;
std::function<void(Char&)> CharSeam::holdSkillTakesEffect;
std::function<void(Char&)> CharSeam::updateSkillAnimation;
std::function<void(Char&)> CharSeam::updateHitCursors;
std::function<const std::vector<std::shared_ptr<IntRecord13>>*(Char&)> CharSeam::getSkillFrames;
std::function<void(Char&)> CharSeam::updateAutoFocus;
std::function<void(Char&)> CharSeam::skill38Step;
