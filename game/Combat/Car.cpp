/*
 * Construct sizes the grid from the record, loads the parts one by one into CarPartsGrid and
 * ActiveParts, and then welds neighbours. The grid tells which parts sit side by side, while
 * ActiveParts is the list that commands such as ToggleSimulation or DirectionMF run over. A
 * destroyed part comes back through SPB_EventOnPartDestroy, which raises the car's events, with
 * extra steps for the pilot, before it drops the part from the list.
 */
#include "game/Combat/Car.h"

#include "framework/ObjectPool/TheObjectPool.h"
#include "game/Combat/Camera/CombatCamera.h"
#include "game/Combat/CarShadow.h"
#include "game/Combat/CombatConstants.h"
#include "game/Combat/SpareParts/SparePartEngine.h"
#include "game/Combat/SpareParts/SparePartForce.h"
#include "game/Combat/SpareParts/SparePartWheel.h"
#include "game/Combat/VFX/PaintRenderer.h"
#include "game/Combat/VFX/VFXRagdollChar.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {

namespace {

constexpr float ExplosionSpread = 30;  // degrees to either side of straight up
constexpr float RagdollTrackRadius = 1;

}  // namespace

// A copy, so that a caller can loop on while destroyed parts are erased from ActiveParts.
template <class T>
std::vector<T*> Car::Parts() const {
    std::vector<T*> parts;
    for (SparePartBase* part : ActiveParts) {
        if (auto* found = dynamic_cast<T*>(part)) parts.push_back(found);
    }
    return parts;
}

// With the car at x 10 and its parts centred on x 12, this gives -2. Without parts there is no
// count to divide by, so that case returns early.
Vec2 Car::InitialPositionAdjustment() const {
    const auto parts = Parts();
    if (parts.empty()) return {};
    Vec2 sum;
    for (const SparePartBase* part : parts) sum += part->Owner().Position();
    return Owner().Position() - sum / float(parts.size());
}

Task Car::Construct(FCar carData, int index) {
    ID = index;
    m_uid = carData.UID;
    InitPartsGridDimentions(carData);
    for (const auto& record : carData.Parts) co_await LoadSparePartTemplateTask(record);
    // Joints wait until the whole grid is filled: welded earlier, a part would miss the neighbours
    // that load after it.
    for (SparePartBase* part : Parts()) part->EstablishFixedJoints(GetPartNeighbors(part));
}

void Car::InitPartsGridDimentions(const FCar& carData) {
    Vec2Int size;
    for (const auto& record : carData.Parts) {
        // Slots (0, 2) and (1, 0) give a size of 2 by 3, because the highest index needs one more
        // cell than its value.
        size = {std::max(size.x, record->Slot.x + 1), std::max(size.y, record->Slot.y + 1)};
    }
    CarPartsGrid.assign(size.x, std::vector<Ref<SparePartBase>>(size.y));
}

Task Car::LoadSparePartTemplateTask(std::shared_ptr<FSparePart> record) {
    const Ref<Object> object = co_await Assets::Instantiate(KorvexStatics::GetSparePartTemplatePath(*record));
    if (!object) co_return;

    object->SetActive(false).SetParent(&Owner(), Keep::LocalPose);
    auto& part = object->Require<SparePartBase>();
    part.Construct(record, *this);
    AddPartToTheGrid(part);
    ToggleActivePart(part, true);
    if (record->MyType == EType::PILOT) m_pilot = object;
}

void Car::AddPartToTheGrid(SparePartBase& part) {
    const auto [x, y] = part.MyPart->Slot;
    // The first part to claim a cell keeps it; a later one is logged and not placed.
    if (x < 0 || y < 0 || GetPart(x, y)) return LogError("Something went wrong here!");
    CarPartsGrid[x][y] = part;
}

void Car::ToggleActivePart(SparePartBase& part, bool bAdd) {
    const auto listed = std::find(ActiveParts.begin(), ActiveParts.end(), &part);
    if (bAdd) {
        if (listed != ActiveParts.end()) return part.LogError("Already contains part in active!");
        ActiveParts.emplace_back(part);
    } else {
        if (listed == ActiveParts.end()) return part.LogError("Unable to remove part!");
        ActiveParts.erase(listed);
    }
    // The subscription changes together with the list, so a part reports here exactly as long as
    // it is listed.
    part.EventOnPartDestroy.Toggle(bAdd, this, &Car::SPB_EventOnPartDestroy);
}

void Car::BeginPlay() {
    LiftOutOfTheGround();

    // Engines start last, because they multiply the speed that a wheel reads when it starts.
    auto parts = Parts();
    // A stable partition keeps the record's order within both groups: wheel, engine, pilot becomes
    // wheel, pilot, engine.
    std::stable_partition(parts.begin(), parts.end(),
                          [](SparePartBase* part) { return !dynamic_cast<SparePartEngine*>(part); });
    for (SparePartBase* part : parts) part->BeginPlay();

    SetMoveDirection(ID != 0 ? ESide::LEFT : ESide::RIGHT);
    if (MyShadow) {
        MyShadow->BeginPlay(*this, float(CarPartsGrid.size()));
    } else {
        LogError("Unable to find Shadow for Car!");
    }
    ToggleSimulation(true);
}

void Car::LiftOutOfTheGround() {
    if (!LowestStartY) return;
    float depth = 0;
    // With LowestStartY at 1 and the lowest centre at 0.4, the car rises by 0.6. Starting from 0
    // means that it is never lowered.
    for (const SparePartBase* part : Parts()) depth = std::max(depth, *LowestStartY - part->Owner().Position().y);
    Owner().SetPosition(Owner().Position() + Vec2{0, depth});
}

void Car::EndPlay() {
    ToggleSimulation(false);
    if (VFXRagdolCharOnDestroy) VFXRagdolCharOnDestroy->ToggleSimulation(false);
}

void Car::ToggleSimulation(bool bOn) {
    for (SparePartBase* part : Parts()) part->ToggleSimulation(bOn);
}

void Car::SetMoveDirection(ESide moveSide) {
    for (SparePartWheel* wheel : Parts<SparePartWheel>()) wheel->SetMoveDirection(moveSide);
}

void Car::DirectionMF(float mf) {
    for (SparePartWheel* wheel : Parts<SparePartWheel>()) wheel->AddMotorSpeedMF(mf);
    for (SparePartForce* thruster : Parts<SparePartForce>()) thruster->DirectionMF(mf);
}

void Car::MotorBaseSpeedMF(float mf) {
    for (SparePartWheel* wheel : Parts<SparePartWheel>()) wheel->AddMotorBaseSpeed(mf);
}

void Car::SetColor(Color color) {
    m_color = color;
    for (SparePartBase* part : Parts()) part->SetColor(color);
}

void Car::ToggleUI(bool bShow) {
    for (SparePartBase* part : Parts()) part->ToggleSparePartUI(bShow);
}

SparePartBase* Car::GetPart(int x, int y) const {
    if (x < 0 || y < 0 || x >= std::ssize(CarPartsGrid) || y >= std::ssize(CarPartsGrid[x])) return nullptr;
    return CarPartsGrid[x][y];
}

std::vector<SparePartBase*> Car::GetPartNeighbors(const SparePartBase* part) const {
    std::vector<SparePartBase*> neighbors;
    if (!part) return neighbors;
    for (const ESide side : FSparePart::Sides) {
        if (!part->HasSlotToConnect(side)) continue;
        const Vec2Int cell = part->MyPart->Slot + FCar::GetCoordsDeltaForSide(side);
        SparePartBase* neighbor = GetPart(cell.x, cell.y);
        // A link needs connectors on both parts, so the neighbour must also have one on the
        // opposite side, facing back.
        if (neighbor && neighbor->HasSlotToConnect(KorvexStatics::Opposite(side))) neighbors.push_back(neighbor);
    }
    return neighbors;
}

std::vector<SparePartBase*> Car::PartsJoinedToPilot(const std::function<bool(const SparePartBase&)>& skip) const {
    std::vector<SparePartBase*> joined;
    if (m_pilot) joined.push_back(m_pilot->Get<SparePartBase>());
    // The list is its own queue: parts found here are appended and visited in turn, and the index
    // stays valid as it grows. What hangs on a skipped part alone is never reached.
    for (size_t i = 0; i < joined.size(); ++i) {
        for (SparePartBase* neighbor : joined[i]->Connections.Neighbors) {
            const bool known = std::ranges::find(joined, neighbor) != joined.end();
            if (neighbor && !known && !(skip && skip(*neighbor))) joined.push_back(neighbor);
        }
    }
    return joined;
}

void Car::DestroyCar() {
    for (SparePartBase* part : Parts()) part->DestroySparePart();
}

void Car::Explode() {
    const auto parts = Parts();
    // All joints go before the first impulse, so that no part is thrown while still tied to
    // another.
    for (SparePartBase* part : parts) part->Connections.ClearConnections();
    for (const SparePartBase* part : parts) {
        for (Body* body : part->MyRigidBodies) {
            if (!body) continue;
            const Vec2 direction = Vec2{0, 1}.Rotated(Random::Range(-ExplosionSpread, ExplosionSpread));
            // Scaling by mass gives light and heavy bodies the same launch speed: at a force of
            // 15, a mass of 2 gets an impulse of 30, which is again a speed of 15.
            body->AddImpulse(direction * ExplodeForce * body->Mass);
        }
    }
    if (VFXRagdolCharOnDestroy) VFXRagdolCharOnDestroy->Explode(ExplodeForce);
}

void Car::SPB_EventOnPartDestroy(SparePartBase& part) {
    EventOnPartDestroy();
    if (part.MyPart->MyType == EType::PILOT) {
        // The ragdoll is fetched before the event, since a handler may call Explode, which throws
        // it too.
        DestroyRagdollVFX(part.Owner().Position());
        EventOnCarDestroyed(*this);
    }
    ToggleActivePart(part, false);
    if (ID == 1) CGame::HapticPositiveLight();
}

void Car::DestroyRagdollVFX(Vec2 position) {
    if (Object* ragdoll = TheObjectPool::Get(CombatPool::Ragdoll, position, 0)) {
        VFXRagdolCharOnDestroy = ragdoll->Get<VFXRagdollChar>();
        PaintRenderer::PaintAll(*ragdoll, m_color);
        if (auto* camera = Scenes::Find<CombatCamera>()) camera->Track(ragdoll, RagdollTrackRadius);
    }
    TheObjectPool::Get(CombatPool::PilotDestroy, position, 0);
}

}  // namespace Korvex
