/*
 * Helpers that place pieces on the HUD and list them in HideOnConstructorActive, so that they
 * slide away for the builder.
 */
#include "scenes/Lobby/LobbyFrame.h"

#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {

void LobbyFrame::HideInBuilder(Object& piece, Vec2 offset) const {
    UI.HideOnConstructorActive.emplace_back(ui::Slides(piece, offset));
}

Object& LobbyFrame::SideButton(std::string name, int row, theme::ButtonStyle style, std::string_view icon,
                               std::string caption) const {
    Object& button = ui::Pressable(ui::Picture(Hud, std::move(name), style.Sprite, {230, 200}));
    // Row 0 is centred at y 190 and row 1 at -40; a step of 230 leaves 30 between buttons 200
    // high.
    button.At(Anchor::Left, {150, 190 - 230 * float(row)});
    ui::Picture(button, "Icon", icon, {116, 116}).At(Anchor::Center, {0, 30});
    ui::Label(button, "Label", theme::Caption.Sized(32), std::move(caption), {200, 44})
        .At(Anchor::Bottom, {0, 50})
        .Require<Text>()
        .Wrap = false;
    HideInBuilder(button, {-420, 0});
    return button;
}

}  // namespace Korvex
