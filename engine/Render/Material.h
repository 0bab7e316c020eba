#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/Core/Math.h"

namespace Engine {

/// Named properties that several drawables share.
struct Material {
    /// The colour of a sprite's "paint" layer; without it the sprite is drawn as it was baked.
    static constexpr const char* PaintColor = "_ColorChangeNewCol";

    std::map<std::string, Color> Colors;
    std::map<std::string, std::array<float, 4>> Vectors;
    /// For a mesh: when given, the red, green, blue and alpha of a vertex are the weights of these four colours.
    std::optional<std::array<Color, 4>> Gradient;
};

}  // namespace Engine
