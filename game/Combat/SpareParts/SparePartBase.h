#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Render/SpriteRenderer.h"
#include "game/Combat/SpareParts/SparePartConnections.h"
#include "game/Data/FSparePart.h"

namespace Korvex {

class Car;
class Health;
class UISparePartBase;

/// One part of a car in a fight: its bodies, its health and its joints. Armour needs nothing more.
///
/// Its object carries a `Health` and a `Body`, and has a `UISparePartBase` below it.
class SparePartBase : public Component {
public:
    using OnSparePartDestroyEvent = Event<SparePartBase&>;

    /// Raised once; the object goes at the end of the frame.
    OnSparePartDestroyEvent EventOnPartDestroy;
    SparePartConnections Connections{*this};
    std::vector<Ref<Body>> MyRigidBodies;
    Ref<Health> MyHealth;
    Ref<UISparePartBase> UI;
    std::shared_ptr<FSparePart> MyPart;
    std::string SpawnMeOnDestroy;  // a pool's tag, or empty
    Ref<Car> MyCar;
    std::vector<Ref<SpriteRenderer>> m_sprites;  // back to front; they are sorted by the part's cell

    /// Puts it on its cell of the car.
    void Construct(std::shared_ptr<FSparePart> part, Car& car);
    void EstablishFixedJoints(const std::vector<SparePartBase*>& neighbors);

    /// Fills its health and activates it.
    virtual void BeginPlay();
    virtual void ToggleSimulation(bool bOn);
    /// The body that a neighbour on that side of its cell is welded to.
    virtual Body* GetBodyToConnect(ESide slotSide);
    virtual void SetColor(Color) {}
    virtual void EndPlay();

    bool HasSlotToConnect(ESide onSide) const;
    /// Where the other part lies, seen from this one; `ALL` when that can't be told.
    ESide GetSparePartSideLocation(const SparePartBase* other) const;
    /// Does nothing the second time.
    void DestroySparePart();
    void ToggleSparePartUI(bool bShow);
    void ToggleSubsToHealthEvents(bool bSub);

protected:
    virtual void MyHealth_EventOnHealthChange(Health& health);
    virtual void SpawnOnDestroyRoutine();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void InitAllRBs();
    void IgnoreSelfCollision();

    bool m_destroyed = false;
};

}  // namespace Korvex
