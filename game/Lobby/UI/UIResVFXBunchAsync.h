#pragma once

#include "framework/General/Item.h"
#include "framework/UI/UIResVFX/AResVFXBunch.h"
#include "game/Prelude.h"

namespace Korvex {

/// Sends an icon flying for each unit of a gained resource, twelve at most. Unlike the framework's bunch of this name,
/// it knows the icon from the item, and starts from a point of its own space.
class UIResVFXBunchAsync : public AResVFXBunch {
public:
    std::string ResVFX;  // the address of a `UIResVFX`

    /// The result runs until every icon is on its way.
    RoutineHandle Init(const Item* item, Object* Destination, Vec2 StartPosLocal, float Scale) {
        return Start(LaunchByAddress(ResVFX, {IconCount(item), IconAddress(item), Destination, StartPosLocal, Scale}));
    }
};

}  // namespace Korvex
