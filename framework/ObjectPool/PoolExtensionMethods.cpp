/*
 * Lets game code destroy or switch an object without knowing whether it is pooled: one that
 * carries a PoolObject goes through TheObjectPool, any other is handled directly.
 */
#include "framework/ObjectPool/PoolExtensionMethods.h"

#include "framework/ObjectPool/TheObjectPool.h"

namespace NoxPlugin {

inline namespace PoolExtensionMethods {

void PoolDestroy(Object* GO) {
    if (!GO) {
        Log::Error("[ERROR] Custom Destroy on Destroed Game Object {}", "null");
    } else if (auto* copy = GO->Get<PoolObject>()) {
        TheObjectPool::PutBack(copy);
    } else {
        GO->Destroy();
    }
}

// Bypasses the pool, so a copy is lost to it for good.
void ADestroy(Object* GO) {
    if (GO) GO->Destroy();
}

void PoolSetActive(Object* GO, bool bActive) {
    if (!GO) {
        Log::Error("[ERROR] Custom Destroy on Destroed Game Object");
    } else if (auto* copy = GO->Get<PoolObject>()) {
        // The copy's own tag picks the pool; if no pool has that tag, nothing changes.
        TheObjectPool::SetActive(copy->PoolTag, copy, bActive);
    } else {
        GO->SetActive(bActive);
    }
}

Object* PoolInstantiate(std::string_view Tag, Vec2 Position, float Rotation) {
    return TheObjectPool::Get(Tag, Position, Rotation);
}

}  // namespace PoolExtensionMethods

}  // namespace NoxPlugin
