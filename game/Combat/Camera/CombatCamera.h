#pragma once

#include <vector>

#include "engine/Render/CameraRig.h"
#include "game/Prelude.h"

namespace Korvex {

class Car;

/// Shows the whole arena until the fight begins, and then frames both pilots with all that still hangs on them.
class CombatCamera : public Component {
public:
    Ref<TargetGroup> TGroup;
    Ref<VirtualCamera> StartVCam, CombatVCam;
    float DefaultTrackRadius = 3;
    float PartRadius = 1;  // the room kept around a part that reaches beyond the group

    /// Switches to the combat view.
    void BeginPlay(const std::vector<Ref<Car>>& trackMe);
    /// Keeps one more object in frame.
    void Track(Object* target, float radius);

private:
    /// Pads the view by as much as the cars stick out of the group.
    void OnFixedUpdate() override;

    std::vector<Ref<Car>> m_cars;
    Margins m_padding;  // the view's own
};

}  // namespace Korvex
