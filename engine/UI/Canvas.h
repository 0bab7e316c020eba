#pragma once

#include "engine/Render/Drawable.h"

namespace Engine {

/// The root of a piece of UI: draws all below it, parents before children and earlier siblings before later ones.
///
/// An overlay canvas sizes and scales its object to cover the screen. It is never smaller than the design size, so on
/// a 4:3 screen it is 1920×1440, and on 21:9 it is 2520×1080. Overlays are stacked by sorting order.
/// A world canvas is drawn among the sprites, and takes no input. Canvases do not nest.
class Canvas : public Drawable {
public:
    static constexpr Vec2 DesignSize{1920, 1080};

    enum class Space { Overlay, World };

    explicit Canvas(Space space = Space::Overlay, int sortingOrder = 0);

    /// Follows the screen's size. The engine calls it every frame; a builder that needs sizes may call it sooner.
    void FitScreen();

    void Draw(Painter& painter) override;
    bool DrawsChildren() const override { return true; }
    bool IsOverlay() const override { return m_space == Space::Overlay; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Space m_space;
    Vec2 m_fittedTo;  // a size of the screen
};

/// Fades all on and below its object, and can let the pointer through it.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool BlocksPointer = true;
};

/// Cuts what is on and below its object, and the hits on that, to its rectangle.
class ClipArea : public Component {};

/// Draws its object after the rest of the canvas, and unclipped: for a tooltip inside a list.
class Floating : public Component {};

}  // namespace Engine
