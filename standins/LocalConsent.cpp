/*
 * Plays consent as a small state machine. `Update` sets the status from the behaviour and the
 * stored choice, the two show methods open the form if the status calls for it, and a click stores
 * the choice and ends in `Obtained`. Callbacks go through `Backstage::Later`, so `done` never runs
 * inside the call that was given it.
 */
#include "standins/LocalConsent.h"

#include <nlohmann/json.hpp>

#include "engine/Core/Application.h"
#include "standins/Overlay.h"

using Engine::Prefs;

namespace StandIns {
namespace {

constexpr std::string_view Service = "consent";
constexpr const char* ChoiceKey = "StandInConsentChoice";

}  // namespace

std::optional<bool> LocalConsent::Choice() {
    // `Has` tells a stored refusal, which is 0, from no choice at all.
    return Prefs().Has(ChoiceKey) ? std::optional(Prefs().GetInt(ChoiceKey, 0) != 0) : std::nullopt;
}

Platform::Consent::Requirement LocalConsent::PrivacyOptions() const {
    if (m_status == Status::Unknown) return Requirement::Unknown;
    // `Obtained` counts as required too, so the player can still change the choice.
    return m_status == Status::NotRequired ? Requirement::NotRequired : Requirement::Required;
}

void LocalConsent::Update(Done done) {
    m_backstage.Calls.Write(Service, "update");
    m_backstage.Later([this, done = std::move(done)] {
        // Read on delivery, not at the call. An error leaves the status as it was.
        const std::string& behaviour = m_backstage.Behaviour.Get("consent");
        if (behaviour == "error") return done("The consent information could not be updated");
        m_status = Status::NotRequired;
        if (behaviour == "required") m_status = Choice() ? Status::Obtained : Status::Required;
        done(std::nullopt);
    });
}

void LocalConsent::ShowFormIfRequired(Done done) {
    if (m_status == Status::Required) return ShowForm(done);
    Answer(std::move(done));
}

void LocalConsent::ShowPrivacyOptions(Done done) {
    if (PrivacyOptions() != Requirement::Required) return Answer(std::move(done), "No privacy options apply");
    if (m_backstage.Behaviour.Get("consent") == "error") return Answer(std::move(done), "The form could not be loaded");
    ShowForm(done);
}

void LocalConsent::ShowForm(const Done& done) {
    Overlay* form = Overlay::Open("StandInConsent", Overlay::Kind::Modal);
    if (!form) return Answer(done, "The form could not be loaded");

    const std::optional<bool> choice = Choice();
    m_backstage.Calls.Write(Service, choice ? "show_privacy_options" : "show_form");
    form->SetShown("Title", !choice);
    form->SetShown("OptionsTitle", choice.has_value());
    form->SetShown("Undecided", !choice);
    // An empty choice equals neither true nor false, so just one of the three texts shows.
    form->SetShown("Allowed", choice == true);
    form->SetShown("Declined", choice == false);

    for (const bool accepted : {true, false}) {
        // Captures copies, `done` included, because the click comes after `ShowForm` has returned
        // and its reference may be gone.
        form->OnClick(accepted ? "Accept" : "Decline", [=, this] {
            form->Close();
            Prefs().SetInt(ChoiceKey, accepted);
            m_status = Status::Obtained;
            m_backstage.Calls.Write(Service, "choice", {{"accepted", accepted}});
            Answer(done);
        });
    }
}

void LocalConsent::Answer(Done done, Error error) {
    m_backstage.Later([done = std::move(done), error = std::move(error)] { done(error); });
}

}  // namespace StandIns
