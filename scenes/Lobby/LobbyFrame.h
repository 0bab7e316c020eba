#pragma once

#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UILobby.h"
#include "scenes/Theme.h"

namespace Korvex {

/// What each feature of the lobby builds itself into. The three layers fill the screen, and lie in this order.
struct LobbyFrame {
    LobbyGameMode& Mode;
    UILobby& UI;
    Object& Hud;      // the buttons around the car, inside the safe area
    Object& Screens;  // full screens and dialogs
    Object& Top;      // what shows over those, such as a reward

    /// Has a placed piece of the HUD slide that far away while the builder is open.
    void HideInBuilder(Object& piece, Vec2 offset) const;
    /// A large button with a caption, in the column at the left; `row` counts from the top.
    Object& SideButton(std::string name, int row, theme::ButtonStyle style, std::string_view icon,
                       std::string caption) const;
};

}  // namespace Korvex
