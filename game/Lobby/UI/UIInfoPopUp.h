#pragma once

#include <array>

#include "engine/UI/Text.h"
#include "framework/UI/Panels/InfoPanelType.h"
#include "framework/UI/Panels/Panel.h"
#include "framework/UI/UIShowHideElement.h"
#include "game/Prelude.h"

namespace Korvex {

/// A short message that hides itself, in the lobby and in combat.
class UIInfoPopUp : public Panel {
public:
    /// Seconds of game time that a toast or a part's description stays.
    static constexpr float ShowTime = 1.2f;

    Ref<Text> Description;
    Ref<Gradient> Grad;
    Ref<Text> SymbolImage;
    std::array<Color, 3> GradColors;  // of an effect's description: the gradient's start and end, and the symbol
    Ref<UIShowHideElement> SHE;

    /// Shows the text of the key `LocaledText`; without one, the time until something opens, or the kind's own text.
    void Init(InfoPanelType Type, int Seconds, const std::string& LocaledText);
    void ShowEffectDescription(const std::string& Effect);
    void Hide();

private:
    void Present(std::string Message);

    RoutineHandle m_pendingHide;
};

}  // namespace Korvex
