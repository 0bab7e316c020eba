#pragma once

#include <optional>
#include <string>

#include "engine/Core/Math.h"

namespace Engine {

/// A baked picture. `Assets` owns it for the whole run, so a plain pointer to one never dangles. Its pixels are in the
/// display only while something holds it (see `HeldSprite`): from the moment that the first holder takes it, shown or
/// not, so that a display that loads ahead decodes it before it is shown, until the end of the frame in which the last
/// one lets it go.
struct Sprite {
    std::string Name;
    Vec2 Size;                      // pixels
    std::optional<Margins> Border;  // pixels that slicing does not stretch
    const Sprite* Paint = nullptr;  // its layer "paint", which a material colours

    /// The display's id of its texture, made on first use.
    int Texture() const;
    int Holders() const { return m_holders; }
    /// Whether its texture is in the display.
    bool Loaded() const { return m_texture.has_value(); }

private:
    friend class HeldSprite;
    friend class AssetLibrary;

    void Hold() const;
    void LetGo() const;
    /// Gives its texture back to the display, unless it is held again.
    void UnloadIfUnheld() const;

    mutable std::optional<int> m_texture;
    mutable int m_holders = 0;
};

/// A sprite that something shows, reading and assigning as a plain pointer. While it points at a sprite, that sprite
/// and its paint stay loaded.
class HeldSprite {
public:
    HeldSprite(const Sprite* sprite = nullptr) { Set(sprite); }
    HeldSprite(const HeldSprite& other) : HeldSprite(other.m_sprite) {}
    HeldSprite& operator=(const HeldSprite& other) {
        Set(other.m_sprite);
        return *this;
    }
    HeldSprite& operator=(const Sprite* sprite) {
        Set(sprite);
        return *this;
    }
    ~HeldSprite() { Set(nullptr); }

    operator const Sprite*() const { return m_sprite; }
    const Sprite* operator->() const { return m_sprite; }
    const Sprite& operator*() const { return *m_sprite; }

private:
    void Set(const Sprite* sprite);

    const Sprite* m_sprite = nullptr;
};

}  // namespace Engine
