#pragma once

#include <optional>
#include <string>

#include "engine/Core/Math.h"

namespace Engine {

/// A baked picture. `Assets` owns it for the whole run, so a plain pointer to one never dangles. Its texture is in the
/// display while something holds it (see `HeldSprite`), shown or not; once the last holder lets it go, until the end of
/// the frame that loads a scene or, within a scene, for `AssetLibrary::UnheldSeconds` of real time. A display that
/// loads ahead is asked for it when the first holder takes it, so that it is decoded before it is shown; any other
/// makes it when it is first drawn, and keeps its pixels only while it draws it.
///
/// A copy is a picture of its own with the same description: it starts unheld and unloaded, makes a texture of its own
/// when it is drawn, and gives that back when it goes. It must outlive whatever holds it: one that goes while held is
/// an error.
struct Sprite {
    std::string Name;
    Vec2 Size;                      // pixels
    std::optional<Margins> Border;  // pixels that slicing does not stretch
    const Sprite* Paint = nullptr;  // its layer "paint", which a material colours

    Sprite() = default;
    Sprite(const Sprite&) = default;
    /// A held picture can't turn into another.
    Sprite& operator=(const Sprite&) = delete;
    ~Sprite();

    /// What `Texture` gives for a picture that could not be made, once it has said so: painters leave it out.
    static constexpr int NoTexture = -1;

    /// The display's id of its texture, made on first use.
    int Texture() const;
    int Holders() const { return m_display.Holders; }
    /// Whether its texture is in the display.
    bool Loaded() const { return m_display.Texture.has_value(); }

private:
    friend class HeldSprite;
    friend class AssetLibrary;

    /// What the display has of a picture and who holds it there: a copy of the picture shares neither.
    struct InDisplay {
        std::optional<int> Texture;
        int Holders = 0;
        double UnheldSince = 0;  // real time, when the last holder let it go

        InDisplay() = default;
        InDisplay(const InDisplay&) {}
        InDisplay& operator=(const InDisplay&) = delete;
    };

    void Hold() const;
    void LetGo() const;
    /// Gives its texture back to the display, unless it is held again.
    void UnloadIfUnheld() const;

    mutable InDisplay m_display;
};

/// A sprite that something shows, reading and assigning as a plain pointer. While it points at a sprite, that sprite
/// and its paint keep their textures.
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
