/*
 * Decides when the rating pop-up is due, and stores the player's answer. Spawn loads the panel,
 * and its callback connects the three buttons. Yes leads on to the store's review prompt; no and
 * close both end in Refuse, whose saved time starts the delay.
 */
#include "framework/General/RateUsController.h"

#include "framework/General/Persistence.h"
#include "framework/UI/Panels/SpawnPanel.h"
#include "framework/Utils/DateTime.h"
#include "platform/Services.h"

namespace NoxPlugin {
namespace {

Platform::StoreReview& Store() {
    return GetDevice().GetServices().GetStoreReview();
}

}  // namespace

void RateUsController::ShowRateUs(int IntParam, bool BoolParam, float FloatParam) {
    if (!ShowRateUsCondition(IntParam, BoolParam, FloatParam)) return;
    const int result = GetRateUsResult();
    // A stored yes matches neither case, which ends the asking. Showing the pop-up stores nothing,
    // so one left unanswered is due again at the next call.
    if (result == NotAnswered || (result == Refused && IsRateUsDelayElapsed())) ShowRateUsPanel();
}

void RateUsController::ReRateUsRoutine() {
    if (IsRateUsDelayElapsed()) ShowRateUsPanel();
}

void RateUsController::PlatformNativeRateUs() {
    AskUserForReview();
}

int RateUsController::GetRateUsResult() const {
    return Persistence::GetEncrypted(RateUsResultSaveKey, NotAnswered);
}

bool RateUsController::IsRateUsDelayElapsed() const {
    const auto lastShow = DateTime::Parse(Persistence::GetEncrypted(RateUsLastShow, std::string()));
    // A time that can't be parsed counts as long past. The default delay is 259,200 seconds, so a
    // no on Monday at noon holds until Thursday at noon, UTC.
    return !lastShow || DateTime::UtcNow() - *lastShow >= RateUsDelaySec;
}

void RateUsController::OnYesClick() {
    // Saved before the store is asked, so the yes stands even if the request fails.
    Persistence::SaveEncrypted(RateUsResultSaveKey, Accepted);
    AskUserForReview();
    ClosePanel();
}

void RateUsController::OnNoClick() {
    Refuse();
}

void RateUsController::OnCloseClick() {
    Refuse();
}

bool RateUsController::ShowRateUsCondition(int, bool, float) {
    return true;
}

void RateUsController::Spawn(std::string_view Address, std::function<void(Panel&)> Callback) {
    SpawnPanel(*this, Address, RateUsPanelParent, [this, Callback = std::move(Callback)](Panel& panel) {
        // Set before the callback runs, because ShowRateUsPanel's callback reads it.
        UIRateUsInstance = panel.Owner().Get<UIRateUs>();
        if (Callback) Callback(panel);
    });
}

void RateUsController::ShowRateUsPanel() {
    Spawn(UIInfoPanelRef, [this](Panel&) {
        if (!UIRateUsInstance) return;
        // The pop-up may outlive this component.
        UIRateUsInstance->Toggle(true, {this, &RateUsController::OnYesClick}, {this, &RateUsController::OnNoClick},
                                 {this, &RateUsController::OnCloseClick});
    });
}

void RateUsController::Refuse() {
    // Both values are needed: the answer allows asking again, and the time holds it off.
    Persistence::SaveEncrypted(RateUsResultSaveKey, Refused);
    Persistence::SaveEncrypted(RateUsLastShow, DateTime::UtcNow().ToString());
    ClosePanel();
}

void RateUsController::ClosePanel() {
    if (UIRateUsInstance) UIRateUsInstance->Toggle(false);
}

void RateUsController::AskUserForReview() {
    // The store works in two steps: the request yields the review info, and the launch uses it. An
    // error in either is logged and ends the attempt.
    const auto answered = [](const std::string& requestError, const std::string& reviewInfo) {
        if (!requestError.empty()) return Log::Error("{}", requestError);
        Store().Launch(reviewInfo, [](const std::string& launchError) {
            if (!launchError.empty()) Log::Error("{}", launchError);
        });
    };
    Store().Request(Callback<const std::string&, const std::string&>(this, answered));
}

}  // namespace NoxPlugin
