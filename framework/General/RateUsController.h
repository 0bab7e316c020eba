#pragma once

#include <string>

#include "framework/UI/Panels/UIRateUs.h"

namespace NoxPlugin {

/// Asks the player for a rating: never again after a yes, and only after a delay after a no.
class RateUsController : public Component {
public:
    static constexpr const char* RateUsResultSaveKey = "RateUsResult";
    static constexpr const char* RateUsLastShow = "RateUsLastShow";
    /// The stored answers.
    static constexpr int NotAnswered = 0, Accepted = 1, Refused = -1;

    float RateUsDelaySec = 3 * 24 * 60 * 60;
    Ref<Object> RateUsPanelParent;
    std::string UIInfoPanelRef;  // the address of a template with a `UIRateUs`
    Ref<UIRateUs> UIRateUsInstance;

    /// Shows the pop-up if it is due. The values only mean something to `ShowRateUsCondition`.
    void ShowRateUs(int IntParam, bool BoolParam, float FloatParam);
    /// Shows the pop-up if the delay has passed, whatever the condition and the stored answer.
    void ReRateUsRoutine();
    /// Goes straight to the store's prompt, and stores nothing.
    void PlatformNativeRateUs();

    /// Makes a copy of the template under `RateUsPanelParent`, and keeps it as `UIRateUsInstance`. A failed load calls
    /// nothing.
    void Spawn(std::string_view Address, std::function<void(Panel&)> Callback);

    int GetRateUsResult() const;
    bool IsRateUsDelayElapsed() const;

    virtual void OnYesClick();
    virtual void OnNoClick();
    virtual void OnCloseClick();
    virtual bool ShowRateUsCondition(int IntParam, bool BoolParam, float FloatParam);
    virtual void ShowRateUsPanel();

private:
    void Refuse();
    void ClosePanel();
    void AskUserForReview();
};

}  // namespace NoxPlugin
