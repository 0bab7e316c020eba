#pragma once

#include <string>

#include "framework/Prelude.h"

namespace NoxPlugin {

/// One icon of a gained resource: it springs out, flies along a curve to its counter, and makes that pulse.
/// Its object also carries an `Image`.
class UIResVFX : public Component {
public:
    Vec2 DistortRange{180, 150};  // how far it may spring to either side, in local units
    float EndScale = 0.3f;
    float SmallDelay = 0.08f;  // seconds from one icon of a bunch to the next
    float DistortDuration = 0.35f, PathDuration = 0.6f;
    Vec2 MiddlePointOffset{-1, 2};  // bends the curve; world units, which on an overlay are screen pixels
    std::string AudioSound;         // played on arrival

    /// Starts the flight. On landing it removes itself, and `InBunch` if that is given.
    void SetDistort(int Index, Ref<Object> Destination, Ref<Object> InBunch);
    void SetStarPath(Ref<Object> Destination);
    void OnStarLanded(Ref<Object> Destination);
    static void DoPunchScale(Object& StarParent);

private:
    int Idx = 0;
    Ref<Object> Bunch;
};

/// The same icon, for templates that are made by address.
class UIResVFXAsync : public UIResVFX {};

}  // namespace NoxPlugin
