#pragma once

#include "scenes/Lobby/LobbyFrame.h"

namespace Korvex {

/// A `UILootboxRewardPanel`, for a parent that fills the screen.
inline constexpr char RewardPanelAddress[] = "UI/RewardPanel";

void RegisterRewardPanel();

/// The lobby's own.
void BuildRewardPanel(const LobbyFrame& lobby);

}  // namespace Korvex
