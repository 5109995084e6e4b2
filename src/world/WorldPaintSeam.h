#pragma once
// Painters and fields of the world frame whose classes are not built yet. Each hook stands for the
// named operation or field; the frame calls it when set, so tests see every call. Empty hooks draw
// nothing and read as false, none or -1.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class Char;
class EffectData;
class GraphicsContext;
class MapItem;
class Npc;
class TransportAnimation;

struct WorldPaintSeam {
    static std::function<void(GraphicsContext&, MapItem&)> paintMapItemSpecial;   // MapItem.paintSpecial
    static std::function<void(GraphicsContext&, MapItem&)> paintMapItem;          // MapItem.paint

    // --- Char ------------------------------------------------------------------------------------
    static std::function<bool(Char&)> iconOnly;                                   // Char.iconOnly
    static std::function<bool(Char&)> hasShadow;                                  // Char.hasShadow
    static std::function<void(GraphicsContext&, Char&)> paintShadow;              // Char.paintShadow
    static std::function<void(GraphicsContext&, Char&, int32_t x, int32_t y, int32_t frame)>
        paintPartIcon;                                                            // Char.paintPartIcon
    // Length of Char.getSkillFrames while Char.skillPaint is set; -1 without a paint or a list.
    static std::function<int32_t(Char&)> skillFrameCount;
    static std::function<void(GraphicsContext&, Char&)> paintSkillEffect;         // Char.paintSkillEffect
    static std::function<void(GraphicsContext&, Char&)> paintSkillProjectile;     // Char.paintSkillProjectile
    // The position of the hero's Char.cmdMenu; none without a command.
    static std::function<std::optional<std::pair<int32_t, int32_t>>(Char&)> heroCommandPoint;
    static std::function<int32_t()> pressedId;                                    // GameScreen.pressedId

    // --- Npc -------------------------------------------------------------------------------------
    static std::function<void(GraphicsContext&, Npc&)> paintNpc;                  // Npc.paintNpc (name label)

    // --- map effects and transport ------------------------------------------------------------------
    static std::function<void(GraphicsContext&, EffectData&)> paintMapEffect;     // EffectData.paint
    static std::function<void(GraphicsContext&, TransportAnimation&)> paintHole;  // TransportAnimation.paintHole
    static std::function<void(GraphicsContext&, TransportAnimation&)> paintTransport;   // TransportAnimation.paint

    // CaptchaPanel.init, the monster captcha's image loader.
    static std::function<void()> captchaInit;
};
