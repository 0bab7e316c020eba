/*
 * Draws one slot from `BoxData`, which `Refresh` stores and `Redraw` turns into widget states.
 * While the box is OPENING, a ticking routine updates the countdown; a tap hands the widget itself
 * to the callback given to `BeginPlay`.
 */
#include "game/Lobby/UI/UILootbox.h"

#include "framework/Utils/ExtensionMethods.h"
#include "framework/Utils/Saturate.h"
#include "framework/Utils/TimerFormat.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {

void UILootbox::OnCreate() {
    MyButton = Owner().Get<Button>();
}

void UILootbox::OnEnable() {
    if (MyButton) MyButton->Clicked.Subscribe(this, &UILootbox::OnBoxClick);
    Redraw();  // the countdown stopped while the row was hidden
}

void UILootbox::OnDisable() {
    if (MyButton) MyButton->Clicked.Unsubscribe(this);
    BoxIconLoadingHandle.Cancel();
}

void UILootbox::OnBoxClick() {
    if (ClickCallback) ClickCallback(*this);
}

void UILootbox::Refresh(std::shared_ptr<FLootBox> MyLootbox, int BoxIndex) {
    // An empty box is stored as null, so the rest of the class needs only a null test.
    BoxData = ExtensionMethods::IsEmpty(MyLootbox) ? nullptr : std::move(MyLootbox);
    BoxSlotIndex = BoxIndex;
    // A hidden widget just keeps the data; `OnEnable` draws it later.
    if (ActiveAndEnabled()) Redraw();
}

void UILootbox::Redraw() {
    const bool filled = BoxData != nullptr;
    const bool opening = filled && BoxData->State == FLootBox::EState::OPENING;

    EmptyImageGO->SetActive(!filled);
    BoxIcon->Owner().SetActive(filled);
    if (MyButton) MyButton->SetEnabled(filled);
    SetAnimator(filled && !opening);

    TimerSlider->Owner().SetActive(opening);
    if (opening) UpdateTimer();
    // Toggled only on a change, so a refresh in mid-countdown leaves the running routine alone.
    if (opening != IsTickRoutineRunning()) ToggleTickRoutine(opening);

    // A late image of the previous box must not land on this one, or on an empty slot.
    BoxIconLoadingHandle.Cancel();
    if (filled) BoxIconLoadingHandle = KorvexStatics::LoadLootBoxImage(*BoxIcon, BoxData->UID);
}

void UILootbox::SetAnimator(bool bActive) {
    ReadyToOpenAnim->SetEnabled(bActive);
    // The animator can stop in mid-movement, so its object is put back to rest.
    if (!bActive) ReadyToOpenAnim->Owner().SetLocalScale(1).SetAnchoredPosition({});
    DoneCheckmark->SetActive(bActive);
}

void UILootbox::UpdateTimer() {
    const int opening = BoxData->OpenConditions.MaxAmount;
    const int remaining = BoxData->SecondsLeft();
    TimerLabel->Value = TimerFormat::ShortTime_ZeroesFree(remaining);
    // With 900 of 3600 seconds left the slider stands at 0.25; a box without an opening time gives
    // 0 instead of a division by zero.
    TimerSlider->SetValue(opening > 0 ? float(remaining) / float(opening) : 0);
}

}  // namespace Korvex
