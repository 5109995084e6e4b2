#include "world/WorldPaintSeam.h"

std::function<void(GraphicsContext&, MapItem&)> WorldPaintSeam::paintMapItemSpecial;
std::function<void(GraphicsContext&, MapItem&)> WorldPaintSeam::paintMapItem;
std::function<bool(Char&)> WorldPaintSeam::iconOnly;
std::function<bool(Char&)> WorldPaintSeam::hasShadow;
std::function<void(GraphicsContext&, Char&)> WorldPaintSeam::paintShadow;
std::function<void(GraphicsContext&, Char&, int32_t, int32_t, int32_t)> WorldPaintSeam::paintPartIcon;
std::function<int32_t(Char&)> WorldPaintSeam::skillFrameCount;
std::function<void(GraphicsContext&, Char&)> WorldPaintSeam::paintSkillEffect;
std::function<void(GraphicsContext&, Char&)> WorldPaintSeam::paintSkillProjectile;
std::function<std::optional<std::pair<int32_t, int32_t>>(Char&)> WorldPaintSeam::heroCommandPoint;
std::function<int32_t()> WorldPaintSeam::pressedId;
std::function<void(GraphicsContext&, Npc&)> WorldPaintSeam::paintNpc;
std::function<void(GraphicsContext&, EffectData&)> WorldPaintSeam::paintMapEffect;
std::function<void(GraphicsContext&, TransportAnimation&)> WorldPaintSeam::paintHole;
std::function<void(GraphicsContext&, TransportAnimation&)> WorldPaintSeam::paintTransport;
std::function<void()> WorldPaintSeam::captchaInit;
