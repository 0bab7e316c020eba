/*
 * Builds the toast's plate, symbol and text, hands them to its UIInfoPopUp, and registers the
 * builder under ToastAddress.
 */
#include "scenes/Toast.h"

#include "game/Lobby/UI/UIInfoPopUp.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

void BuildToast(Object& root) {
    auto& toast = root.Sized({1100, 140}).At(Anchor::Top, {0, -220}).Add<UIInfoPopUp>();
    root.Add<Floating>();

    Object& plate = ui::Picture(root, "Plate", "ui/panel_paper").Stretch();
    toast.Grad = plate.Add<Gradient>();
    toast.GradColors = {theme::Paper, theme::Gold, Color::White};

    Object& symbol = ui::Picture(root, "Symbol", "ui/badge", {84, 84}).At(Anchor::Left, {76, 4});
    toast.SymbolImage = ui::Label(symbol, "Label", theme::Heading, "!").Get<Text>();
    toast.Description = ui::Label(root, "Label", theme::OnPaper.Sized(48), "").Stretch({136, 16, 40, 24}).Get<Text>();

    // Comes after the placing, since Slides takes the position as the shown one. From -220 the
    // toast hides at 100, where its lower edge is 30 above the parent's top.
    toast.SHE = ui::Slides(root, {0, 320}, ui::Starts::Hidden);
    toast.SHE->Duration = 0.18f;
}

}  // namespace

void RegisterToast() {
    Assets::Register(ToastAddress, BuildToast);
}

}  // namespace Korvex
