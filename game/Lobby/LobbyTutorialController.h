#pragma once

#include "game/Lobby/UI/UIDragToEquipFinger.h"

namespace Korvex {

/// Leads a new player from the car to the builder, through equipping one part, and back to the play button.
class LobbyTutorialController : public Component {
public:
    static constexpr char EQUIP_STEP_KEY[] = "obcydgnujhmmgk";

    Ref<Object> TapToEditCarHint;
    Ref<UIDragToEquipFinger> EuipPartHintFinger;
    Ref<Object> PlayButtonHintFinger;
    UIDragToEquipFinger::FingerHintData TutData;

    /// Starts the hints, or removes them and itself.
    void BeginPlay();
    /// Until a part has been equipped or a match played.
    static bool NeedToEnableLobbyTutorial();
    static bool IsEquipStepDone();

private:
    void OnDestroy() override;

    void CleanUpTutorialObjects();
    void SubsToLobbyEvents(bool bSubs);
    void OnToggleConstructionMode(bool bOn);
    void OnSparePartEquiped(const std::shared_ptr<FSparePart>& Part);
};

}  // namespace Korvex
