/*
 * Shows a translated text and leaves it to a routine to hide it again.
 */
#include "framework/UI/Panels/UIPopupMessage.h"

#include "framework/General/Locale.h"

namespace NoxPlugin {
namespace {

constexpr float ShownSeconds = 1.2f;

}  // namespace

void UIPopupMessage::Show(const std::string& Sid) {
    // A toast that is used again may still be counting down, and the old countdown would hide the
    // new text too early.
    HideDelayCroutineHandle.Stop();
    Description->Value = Locale::GetText(Sid);
    SHE->Show(true);
    HideDelayCroutineHandle = Start(HideRoutine(ShownSeconds));
}

void UIPopupMessage::Hide() {
    HideDelayCroutineHandle.Stop();
    SHE->Hide(false);
}

Routine UIPopupMessage::HideRoutine(float InDelaySeconds) {
    if (InDelaySeconds > 0) co_await UnscaledSeconds(InDelaySeconds);
    Hide();
}

}  // namespace NoxPlugin
