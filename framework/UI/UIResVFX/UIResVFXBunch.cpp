/*
 * Launches pooled icons within a single call; where the pool gives none, that index is skipped and
 * the others keep their delays.
 */
#include "framework/UI/UIResVFX/UIResVFXBunch.h"

#include "framework/General/Constants.h"
#include "framework/ObjectPool/TheObjectPool.h"

namespace NoxPlugin {

void UIResVFXBunch::Init(const Item* Gained, Object* Destination, Vec2 StartPosLocal, float Scale) {
    const Flight plan{IconCount(Gained), IconAddress(Gained), Destination, StartPosLocal, Scale};
    for (int i = 0; i < plan.Count; ++i) {
        if (Object* icon = TheObjectPool::Get(Constants::VFX::SoftVFX, true)) Launch(*icon, i, plan);
    }
}

}  // namespace NoxPlugin
