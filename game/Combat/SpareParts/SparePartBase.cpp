/*
 * Carries a car part from creation to loss. OnCreate gathers the bodies and switches their
 * simulation off, Construct puts the part on its cell, and BeginPlay fills the health and begins
 * to listen to it. When the health runs out, DestroySparePart frees the neighbours and announces
 * the loss. Construct has to come before BeginPlay, which reads MyPart.
 */
#include "game/Combat/SpareParts/SparePartBase.h"

#include "engine/Physics/Collider.h"
#include "framework/ObjectPool/TheObjectPool.h"
#include "game/Combat/Car.h"
#include "game/Combat/DamageSystem/Health.h"
#include "game/Combat/SpareParts/UI/UISparePartBase.h"

namespace Korvex {

void SparePartBase::OnCreate() {
    UI = Owner().GetInChildren<UISparePartBase>();
    InitAllRBs();
    MyHealth = Owner().Get<Health>();
    ToggleSimulation(false);
}

void SparePartBase::OnDestroy() {
    // Drops the health subscription even if the fight was never ended for this part. EndPlay may
    // therefore run twice.
    EndPlay();
}

void SparePartBase::InitAllRBs() {
    const auto bodies = Owner().GetAllInChildren<Body>();
    MyRigidBodies.assign(bodies.begin(), bodies.end());
}

void SparePartBase::Construct(std::shared_ptr<FSparePart> part, Car& car) {
    MyCar = car;
    MyPart = std::move(part);
    Owner().SetLocalRotation(MyPart->Rotation).SetLocalPosition({float(MyPart->Slot.x), float(MyPart->Slot.y)});
    // Multiplying keeps the size and turns only x around: a scale of (2, 2) becomes (-2, 2).
    if (MyPart->bFlipHorizontally) Owner().SetLocalScale(Owner().LocalScale() * Vec2{-1, 1});
}

void SparePartBase::EstablishFixedJoints(const std::vector<SparePartBase*>& neighbors) {
    for (SparePartBase* neighbor : neighbors) Connections.ToggleConnection(neighbor, true);
}

void SparePartBase::BeginPlay() {
    UI->BeginPlay(*this);
    MyHealth->BeginPlay(MyPart->GetHealth());
    // Subscribing after the fill keeps the part from reacting to the change that the fill itself
    // announces.
    ToggleSubsToHealthEvents(true);
    Owner().SetActive(true);

    // Parts higher up and further forward are drawn over their neighbours.
    int order = MyPart->Slot.x + 2 * MyPart->Slot.y;
    // A missing sprite still uses up its number. Cell (2, 1) starts at 4, so three sprites get 4,
    // 5 and 6.
    for (SpriteRenderer* sprite : m_sprites) {
        if (sprite) sprite->SortingOrder = order;
        ++order;
    }
}

void SparePartBase::EndPlay() {
    ToggleSubsToHealthEvents(false);
}

void SparePartBase::ToggleSimulation(bool bOn) {
    for (Body* body : MyRigidBodies) {
        if (body) body->SetSimulated(bOn);
    }
    if (bOn) IgnoreSelfCollision();
}

void SparePartBase::IgnoreSelfCollision() {
    std::vector<Collider*> colliders;
    for (const Body* body : MyRigidBodies) {
        Collider* collider = body ? body->Owner().Get<Collider>() : nullptr;
        if (!collider) continue;
        // Each collider is paired with those found before it, so three colliders give three pairs
        // and no pair comes twice.
        for (Collider* earlier : colliders) Physics::IgnoreCollision(*earlier, *collider);
        colliders.push_back(collider);
    }
}

Body* SparePartBase::GetBodyToConnect(ESide) {
    return Owner().Get<Body>();
}

bool SparePartBase::HasSlotToConnect(ESide onSide) const {
    if (!MyPart) LogError("Spare part is null!");
    return MyPart && MyPart->HasSlotToConnect(onSide);
}

ESide SparePartBase::GetSparePartSideLocation(const SparePartBase* other) const {
    if (!MyPart || !other || !other->MyPart) return ESide::ALL;
    const Vec2Int here = MyPart->Slot, there = other->MyPart->Slot;
    // The column decides before the row: seen from (2, 1), a part at (3, 2) is on the RIGHT.
    if (there.x != here.x) return there.x < here.x ? ESide::LEFT : ESide::RIGHT;
    if (there.y != here.y) return there.y < here.y ? ESide::BOTTOM : ESide::TOP;
    LogError("Something went wrong here!");
    return ESide::ALL;
}

void SparePartBase::DestroySparePart() {
    // The flag is set before the event is raised, so a listener that destroys the part again
    // returns here instead of recursing.
    if (std::exchange(m_destroyed, true)) return;
    // Listeners to the event find the part already detached.
    Connections.ClearConnections();
    EventOnPartDestroy(*this);
    SpawnOnDestroyRoutine();
    Owner().Destroy();
}

void SparePartBase::SpawnOnDestroyRoutine() {
    TheObjectPool::Get(SpawnMeOnDestroy, Owner().Position(), 0);
}

void SparePartBase::ToggleSparePartUI(bool bShow) {
    if (UI) UI->Owner().SetActive(bShow);
}

void SparePartBase::ToggleSubsToHealthEvents(bool bSub) {
    if (MyHealth) MyHealth->EventOnHealthChange.Toggle(bSub, this, &SparePartBase::MyHealth_EventOnHealthChange);
}

void SparePartBase::MyHealth_EventOnHealthChange(Health& health) {
    if (health.CurrentHealth <= 0) DestroySparePart();
}

}  // namespace Korvex
