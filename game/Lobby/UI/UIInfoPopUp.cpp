/*
 * Turns a message kind, a text key or an effect's name into localized text, and passes it to
 * `Present`, which shows it and starts the timer that hides it.
 */
#include "game/Lobby/UI/UIInfoPopUp.h"

#include "framework/General/Locale.h"
#include "framework/Utils/TimerFormat.h"

namespace Korvex {

void UIInfoPopUp::Init(InfoPanelType Type, int Seconds, const std::string& LocaledText) {
    if (!LocaledText.empty()) {
        Present(Locale::GetText(LocaledText));
    } else if (Type == InfoPanelType::COMING_SOON && Seconds > 0) {
        Present(Locale::GetText("SID_OPENS_IN") + TimerFormat::ShortTime(Seconds));
    } else {
        Present(Locale::GetText(fmt::format("SID_{}", ToString(Type))));
    }
}

void UIInfoPopUp::ShowEffectDescription(const std::string& Effect) {
    Grad->StartColor = GradColors[0];
    Grad->EndColor = GradColors[1];
    SymbolImage->Tint = GradColors[2];
    Present(Locale::GetText("SID_SKILL_" + Effect));
}

void UIInfoPopUp::Hide() {
    SHE->Hide(false);
}

void UIInfoPopUp::Present(std::string Message) {
    // The timer of an earlier message would cut this one short: shown 1.0 s after it, this one
    // would vanish after 0.2 s.
    m_pendingHide.Stop();
    Description->Value = std::move(Message);
    SHE->Show(true);
    m_pendingHide = CallAfter(ShowTime, [this] { Hide(); });
}

}  // namespace Korvex
