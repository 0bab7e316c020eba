#pragma once

#include <string>

#include "framework/Prelude.h"

namespace NoxPlugin {

struct Item;

/// The base of the components that send a bunch of `UIResVFX` icons on their way. The last icon to land removes the
/// bunch's object.
///
///     return Start(LaunchByAddress(ResVFX, {IconCount(item), IconAddress(item), Destination, StartPosLocal, Scale}));
class AResVFXBunch : public Component {
protected:
    struct Flight {
        int Count = 0;
        std::string IconPath;  // the address of the icons' sprite
        Ref<Object> Destination;
        Vec2 StartPos;  // in the bunch's space, unless `bWorldStart`
        float Scale = 1;
        bool bWorldStart = false;
    };

    /// The item's amount, at most 12; without an item, 10.
    static int IconCount(const Item* Gained);
    /// Such as "Resource/RATING.png".
    static std::string IconAddress(const Item* Gained);

    /// Takes an icon into the bunch and starts it.
    void Launch(Object& Icon, int Index, const Flight& Plan);
    /// Makes the icons from the template at `Address`, one after the other. One that fails to load is skipped.
    Task LaunchByAddress(std::string Address, Flight Plan);
};

}  // namespace NoxPlugin
