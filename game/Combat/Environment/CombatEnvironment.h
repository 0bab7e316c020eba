#pragma once

#include <vector>

#include "engine/Render/SpriteRenderer.h"
#include "game/Combat/Environment/EnvironmentSideBorder.h"

namespace Korvex {

/// The arena: its picture, the cars' starting points, and the walls that close in.
class CombatEnvironment : public Component {
public:
    std::vector<Ref<EnvironmentSideBorder>> SideBorders;
    std::vector<Ref<Object>> PlayerPositions;  // by the cars' indices
    float SideSafeTime = 20;                   // seconds of the match after which the spikes come out
    bool bSpikesOn = false;                    // they have been ordered out, which happens once in a match
    std::vector<Ref<SpriteRenderer>> m_bg;

    /// Loads this match's picture.
    Task Init();
    void BeginPlay();
    void EndPlay();

    /// To be told every frame while the match runs; brings out the spikes when their time has come.
    void OnMatchTime(float elapsedSeconds);
    void ToggleDeadTriggerMovement(bool bEnable);
    void ToggleSideSpikes(bool bOn);
    /// The origin for an index that has no starting point.
    Vec2 GetPlayerPos(int playerNum) const;
};

}  // namespace Korvex
