#pragma once
// Textures and a font face for drawing tests.
#include <memory>
#include <vector>

#include "engine/Font.h"
#include "engine/Texture.h"

namespace tsupport {

// A w x h texture from pixels given top row first (w * h of them), applied.
std::shared_ptr<engine::Texture> texture(int w, int h, const std::vector<engine::Rgba8>& topDown,
                                         engine::FilterMode filter = engine::FilterMode::Point);
// The system's DejaVu Sans face.
std::shared_ptr<engine::Font> dejaVu();

}  // namespace tsupport
