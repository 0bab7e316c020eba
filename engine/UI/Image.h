#pragma once

#include <memory>
#include <optional>

#include "engine/Assets/Sprite.h"
#include "engine/Core/Pose.h"
#include "engine/Render/Material.h"
#include "engine/UI/Graphic.h"

namespace Engine {

/// A picture in the UI.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,  // sliced, if the sprite has a border; a border too large for the rectangle shrinks evenly
        Contain,  // whole, undistorted and centred
        Cover,    // undistorted, and cut to the rectangle
        Tile,
        Plain  // the tint alone, with no picture
    };
    enum class FillFrom { Left, Bottom };
    /// The middle of a sliced picture, where the scene knows what it holds.
    enum class Middle {
        Unknown,
        Empty,  // every pixel has an alpha of 0, so it is not drawn: a frame
        Solid   // every pixel within `SolidFrom` has an alpha of 255, so what is beneath it is not drawn: a panel
    };

    /// With none, nothing is drawn, unless it is `Plain`.
    HeldSprite Picture;
    Fit Fitting = Fit::Stretch;
    float PictureScale = 1;  // of a sliced border or a tile
    Middle SlicedMiddle = Middle::Unknown;
    /// Of a solid one: how far in from the picture's edges, in its sprite's pixels and scaled as its border is, not a
    /// pixel is transparent. With none, from its border.
    std::optional<Margins> SolidFrom;

    float FillAmount = 1;  // the share of it that is drawn
    FillFrom Filling = FillFrom::Bottom;

    std::shared_ptr<Material> Look;

    explicit Image(const Sprite* picture = nullptr, Fit fitting = Fit::Stretch) : Picture(picture), Fitting(fitting) {}

    void Draw(Painter& painter) override;

private:
    /// Where the whole picture would be, uncut.
    Rect PictureRect() const;
    void DrawLayer(Painter& painter, const Pose& pose, int texture, Color tint) const;
};

}  // namespace Engine
