/*
 * Plans a flight from a world position and loads its icons in a routine, whose handle goes to the
 * caller.
 */
#include "framework/UI/UIResVFX/UIResVFXBunchAsync.h"

namespace NoxPlugin {

RoutineHandle UIResVFXBunchAsync::Init(const Item* Gained, std::string IconPath, Object* Destination, Vec2 StartPos,
                                       float Scale) {
    Flight plan{IconCount(Gained), std::move(IconPath), Destination, StartPos, Scale};
    plan.bWorldStart = true;
    return Start(LaunchByAddress(ResVFXAsyncAssetPath, std::move(plan)));
}

}  // namespace NoxPlugin
