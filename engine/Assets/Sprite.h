#pragma once

#include <optional>
#include <string>

#include "engine/Core/Math.h"

namespace Engine {

/// A baked picture. `Assets` owns it for the whole run, so a plain pointer to one never dangles.
struct Sprite {
    std::string Name;
    Vec2 Size;                      // pixels
    std::optional<Margins> Border;  // pixels that slicing does not stretch
    const Sprite* Paint = nullptr;  // its layer "paint", which a material colours

    /// The display's id of its texture, made on first use.
    int Texture() const;

private:
    mutable std::optional<int> m_texture;
};

}  // namespace Engine
