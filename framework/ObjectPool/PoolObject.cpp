/*
 * Stamps a copy with its pool's tag and id, and gives it back once its Lifetime has run out.
 */
#include "framework/ObjectPool/PoolObject.h"

#include "framework/ObjectPool/PoolExtensionMethods.h"

namespace NoxPlugin {

void PoolObject::Init(std::string TagToSet, int IDToSet) {
    PoolTag = std::move(TagToSet);
    PoolID = IDToSet;
}

std::string PoolObject::ToString() const {
    return fmt::format("{} {} Time: {}", PoolTag, PoolID, ActivationTime);
}

void PoolObject::OnEnable() {
    Timer = 0;
    ActivationTime = float(Time::SinceSceneLoad());
}

void PoolObject::OnUpdate() {
    if (Lifetime <= 0) return;
    Timer += Time::Delta();
    // The tolerance absorbs rounding in the sum: with a Lifetime of 2 and steps of 0.5, the fourth
    // update gives the copy back.
    if (Timer + Time::Tolerance < Lifetime) return;
    PoolDestroy(&Owner());
    Timer = 0;
}

}  // namespace NoxPlugin
