#pragma once

#include "platform/Consent.h"
#include "standins/Backstage.h"

namespace StandIns {

/// Follows the behaviour "consent". Where consent is required it shows its form until the player has chosen once, and
/// keeps the choice in the preferences.
///
/// The form is the `Overlay` "StandInConsent", with the buttons "Accept" and "Decline". As the privacy options it shows
/// "OptionsTitle" in place of "Title", and "Allowed" or "Declined" in place of "Undecided".
class LocalConsent final : public Platform::Consent {
public:
    explicit LocalConsent(Backstage& backstage) : m_backstage(backstage) {}

    Status ConsentStatus() const override { return m_status; }
    Requirement PrivacyOptions() const override;

    void Update(Done done) override;
    void ShowFormIfRequired(Done done) override;
    void ShowPrivacyOptions(Done done) override;

    /// Whether the player allows personalised adverts; none before the first choice.
    static std::optional<bool> Choice();

private:
    void ShowForm(const Done& done);
    void Answer(Done done, Error error = std::nullopt);

    Backstage& m_backstage;
    Status m_status = Status::Unknown;
};

}  // namespace StandIns
