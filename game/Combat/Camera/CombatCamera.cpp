/*
 * BeginPlay puts the cars' pilots into the target group and raises the combat view's priority;
 * each fixed update then widens the padding for joined parts that reach outside the group.
 */
#include "game/Combat/Camera/CombatCamera.h"

#include "game/Combat/Car.h"
#include "game/Combat/SpareParts/SparePartBase.h"

namespace Korvex {

void CombatCamera::BeginPlay(const std::vector<Ref<Car>>& trackMe) {
    m_cars = trackMe;
    // Kept so that each update adds to the view's own padding instead of to its last result.
    m_padding = CombatVCam->Padding;
    for (const Car* car : m_cars) {
        if (car) Track(car->PILOT_TRANSFORM(), DefaultTrackRadius);
    }
    StartVCam->Priority = 0;
    CombatVCam->Priority = 10;
}

void CombatCamera::Track(Object* target, float radius) {
    TGroup->Members.push_back({target, 0.5f, radius});
}

void CombatCamera::OnFixedUpdate() {
    const std::optional<Rect> group = TGroup->Bounds();
    if (!group || m_cars.empty()) return;

    Margins beyond;
    for (const Car* car : m_cars) {
        if (!car) continue;
        for (const SparePartBase* part : car->PartsJoinedToPilot()) {
            const Vec2 at = part->Owner().Position();
            // With the group starting at -5 and a part at -7, the left needs -5 + 7 + 1 = 3 more.
            beyond.Left = std::max(beyond.Left, group->Min.x - at.x + PartRadius);
            beyond.Right = std::max(beyond.Right, at.x + PartRadius - group->Max.x);
            beyond.Top = std::max(beyond.Top, at.y + PartRadius - group->Max.y);
        }
    }
    CombatVCam->Padding = {m_padding.Left + beyond.Left, m_padding.Top + beyond.Top, m_padding.Right + beyond.Right,
                           m_padding.Bottom};
}

}  // namespace Korvex
