/*
 * Moves copies between two lists: AvailableObjects, a queue of those at rest, and ObjectsInUse,
 * which has one slot per PoolID. Get takes from the front of the queue, fills the slot and
 * activates the copy; SetBack empties the slot, moves the copy under PoolTransformn and queues it
 * at the back. A reference in either list can be null, so it is tested before use.
 */
#include "framework/ObjectPool/GOPool.h"

namespace NoxPlugin {
namespace {

/// A copy stays silent until it is first taken: no sound, no effect, no body in the world.
Object& BuildCopy(const Template& Source, Object& Parent) {
    const auto buildInactive = [&Source](Object& copy) {
        Source.Build(copy);
        if (copy.Get<PoolObject>()) copy.SetActive(false);
    };
    return Object::Instantiate({Source.Name, buildInactive}, &Parent);
}

}  // namespace

using GOPool = TheObjectPool::GOPool;

GOPool::GOPool(Pool Config, Object& Parent) : m_config(std::move(Config)) {
    // Such a setup leaves PoolTransformn null, which Get and Count test: they then give none and
    // 0.
    if (m_config.Templates.empty() || m_config.Size <= 0 || m_config.Tag.empty()) return;
    PoolTransformn = Parent.AddChild(m_config.Tag);
    for (int i = 0; i < m_config.Size; ++i) AddCopy();
}

Object* GOPool::Get(Vec2 Position, float Rotation, bool bSetPosAndRot) {
    if (!PoolTransformn) return nullptr;
    while (!AvailableObjects.empty() && !AvailableObjects.front()) AvailableObjects.pop_front();
    if (AvailableObjects.empty()) {
        if (m_config.Resize == Pool::ResizePolicy::REUSE) RecycleLatest();
        if (m_config.Resize == Pool::ResizePolicy::GROW) AddCopy();
        // REUSE and GROW both work by queueing a copy, so this one test covers LIMIT as well as an
        // attempt that produced nothing.
        if (AvailableObjects.empty()) return nullptr;
    }

    PoolObject& taken = *AvailableObjects.front();
    AvailableObjects.pop_front();
    // Marked as in use before activation, so that a listener which gives the copy back from
    // PoolBeginPlay finds its slot filled.
    ObjectsInUse[taken.PoolID] = taken;

    Object& object = taken.Owner();
    // Placed while still inactive, so that components see the new position when they are enabled.
    if (bSetPosAndRot) object.SetPosition(Position).SetRotation(Rotation);
    object.SetActive(true);
    if (auto* listener = object.Get<IPoolObject>()) listener->PoolBeginPlay();
    return &object;
}

void GOPool::SetBack(PoolObject* PObject) {
    if (!PObject) return;
    if (!IsValidID(PObject->PoolID)) {
        Log::Error("[ERROR] ObjectsInUse Capacity is nit proper! PoolID: {} Capacity: {}", PObject->PoolID,
                   ObjectsInUse.size());
        return;
    }
    // A first return empties the slot, so a second one stops here and the copy is not queued
    // twice.
    if (ObjectsInUse[PObject->PoolID] != PObject) return;
    // The listener hears PoolEndPlay before the copy is moved and switched off.
    EndUse(*PObject);
    PObject->Owner().SetParent(PoolTransformn, Keep::LocalPose);
    Rest(*PObject);
}

void GOPool::SetActive(const PoolObject* PObject, bool bActive) {
    if (!PObject || !IsValidID(PObject->PoolID)) return;
    if (PoolObject* inUse = ObjectsInUse[PObject->PoolID]) inUse->Owner().SetActive(bActive);
}

int GOPool::Count() const {
    return PoolTransformn ? PoolTransformn->ChildCount() : 0;
}

bool GOPool::HasAvailableObjects() const {
    return std::ranges::any_of(AvailableObjects, [](const PoolObject* copy) { return copy != nullptr; });
}

void GOPool::Clear() {
    const auto destroy = [](const PoolObject* copy) {
        if (copy) copy->Owner().Destroy();
    };
    std::ranges::for_each(AvailableObjects, destroy);
    std::ranges::for_each(ObjectsInUse, destroy);
}

bool GOPool::IsValidID(int ID) const {
    return ID >= 0 && ID < int(ObjectsInUse.size());
}

void GOPool::AddCopy() {
    const int id = int(ObjectsInUse.size());
    // The slot is added even if building fails below, so an id stays equal to its index and is not
    // given out twice.
    ObjectsInUse.emplace_back();

    // With two templates and a Size of 5, the copies come from 0, 1, 0, 1, 0, and a later GROW
    // takes 1.
    const std::size_t index = LastInstantiatedTemplateIndex % m_config.Templates.size();
    LastInstantiatedTemplateIndex = index + 1;
    const Template& source = m_config.Templates[index];
    if (!source) {
        Log::Error("[ERROR] Error while adding objects to the pool!");
        return;
    }
    if (auto* copy = BuildCopy(source, *PoolTransformn).Get<PoolObject>()) {
        copy->Init(m_config.Tag, id);
        Rest(*copy);
    }
}

void GOPool::RecycleLatest() {
    PoolObject* latest = nullptr;
    for (PoolObject* copy : ObjectsInUse) {
        // On equal times the lowest PoolID wins: with 1.0, 4.0 and 4.0, slot 1 is chosen.
        if (copy && (!latest || copy->ActivationTime > latest->ActivationTime)) latest = copy;
    }
    if (!latest) {
        Log::Error("[ERROR] RemoveObjectFromUse:( {} {}", m_config.Tag, -1);
        return;
    }
    EndUse(*latest);
    // Unlike SetBack, this leaves the copy under its present parent.
    Rest(*latest);
}

void GOPool::EndUse(PoolObject& PObject) {
    ObjectsInUse[PObject.PoolID] = nullptr;
    if (auto* listener = PObject.Owner().Get<IPoolObject>()) listener->PoolEndPlay();
}

void GOPool::Rest(PoolObject& PObject) {
    // Switching the copy off makes the next Get a real activation, in which PoolObject::OnEnable
    // resets the timer and ActivationTime.
    PObject.Owner().SetActive(false);
    AvailableObjects.emplace_back(PObject);
}

}  // namespace NoxPlugin
