#pragma once

#include <deque>

#include "framework/ObjectPool/TheObjectPool.h"

namespace NoxPlugin {

/// The copies of one tag. They rest under an object that is named after the tag.
class TheObjectPool::GOPool {
public:
    /// With no tag, no templates or no size, it never holds anything.
    GOPool(Pool Config, Object& Parent);

    Object* Get(Vec2 Position, float Rotation, bool bSetPosAndRot);
    void SetBack(PoolObject* PObject);
    /// Only a copy that is in use is switched.
    void SetActive(const PoolObject* PObject, bool bActive);

    /// The resting copies, and those in use that have not been moved elsewhere.
    int Count() const;
    bool HasAvailableObjects() const;
    /// Destroys every copy, in use or not.
    void Clear();

private:
    bool IsValidID(int ID) const;
    void AddCopy();
    void RecycleLatest();
    void EndUse(PoolObject& PObject);
    void Rest(PoolObject& PObject);

    Pool m_config;
    std::size_t LastInstantiatedTemplateIndex = 0;
    std::deque<Ref<PoolObject>> AvailableObjects;
    std::vector<Ref<PoolObject>> ObjectsInUse;  // by `PoolID`; none for a copy that rests
    Ref<Object> PoolTransformn;
};

}  // namespace NoxPlugin
