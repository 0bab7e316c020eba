#pragma once

#include <vector>

#include "game/Data/FCar.h"
#include "game/Prelude.h"

namespace Korvex {

class CarShadow;
class SparePartBase;
class VFXRagdollChar;

/// A car in a fight: builds a car's record into welded parts, steers them, and ends when its pilot is destroyed.
///
/// Await `Construct`, colour, mirror and place the object, then call `BeginPlay`. Parts that lose their link to the
/// pilot fight on as debris.
class Car : public Component {
public:
    using OnCarDestroyed = Event<Car&>;

    /// The address of the template that carries this component.
    static constexpr const char* AssetPath = "Assets/_Korvex/Templates/Combat/Car.template";

    /// The pilot is destroyed; it is still among `ActiveParts` while the handlers run.
    OnCarDestroyed EventOnCarDestroyed;
    Event<> EventOnPartDestroy;
    float ExplodeForce = 15;
    int ID = 0;                                                 // 0 for the player's car, 1 for the opponent's
    std::vector<std::vector<Ref<SparePartBase>>> CarPartsGrid;  // [column][row]
    std::vector<Ref<SparePartBase>> ActiveParts;                // in the record's order
    Ref<CarShadow> MyShadow;
    Ref<VFXRagdollChar> VFXRagdolCharOnDestroy;
    /// No part's centre starts below this world height: a tall car is lifted out of the ground.
    std::optional<float> LowestStartY;

    /// Of the record that it was built from.
    const std::string& UID() const { return m_uid; }
    /// None before the pilot is built and after it is destroyed.
    Object* PILOT_TRANSFORM() const { return m_pilot; }
    /// Added to a point, gives the position that puts the middle of the parts there.
    Vec2 InitialPositionAdjustment() const;

    /// Loads and joins the parts, which stay inactive. One whose template does not load is left out.
    Task Construct(FCar carData, int index);
    void BeginPlay();
    void EndPlay();
    /// Switched off, nothing of the car moves, hurts or is hurt.
    void ToggleSimulation(bool bOn);

    /// Turns the wheels towards a side of the screen.
    void SetMoveDirection(ESide moveSide);
    /// The multiplier of every wheel and thruster.
    void DirectionMF(float mf);
    /// Multiplies the speed of every wheel.
    void MotorBaseSpeedMF(float mf);

    /// The side's colour, which the pilot wears.
    void SetColor(Color color);
    /// Shows or hides the health bars.
    void ToggleUI(bool bShow);

    SparePartBase* GetPart(int x, int y) const;
    /// The parts whose connectors face this one's: left, top, right, bottom.
    std::vector<SparePartBase*> GetPartNeighbors(const SparePartBase* part) const;
    /// The pilot and all that still hangs on it, without the parts that `skip` names or what hangs on those.
    std::vector<SparePartBase*> PartsJoinedToPilot(const std::function<bool(const SparePartBase&)>& skip = {}) const;

    /// Destroys every part, the pilot too.
    void DestroyCar();
    /// Breaks every joint, and throws the parts and the ragdoll into the air.
    void Explode();

private:
    void InitPartsGridDimentions(const FCar& carData);
    Task LoadSparePartTemplateTask(std::shared_ptr<FSparePart> record);
    void AddPartToTheGrid(SparePartBase& part);
    void ToggleActivePart(SparePartBase& part, bool bAdd);
    void SPB_EventOnPartDestroy(SparePartBase& part);
    void DestroyRagdollVFX(Vec2 position);
    void LiftOutOfTheGround();

    /// The live parts of a class, in a list of their own.
    template <class T = SparePartBase>
    std::vector<T*> Parts() const;

    std::string m_uid;
    Ref<Object> m_pilot;
    Color m_color = Color::White;
};

}  // namespace Korvex
