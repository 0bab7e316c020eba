#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/Interface.h"

namespace Platform {

/// The service that asks for consent where the law requires it, and keeps the player's choice.
class Consent : public Interface {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    enum class Requirement { Unknown, NotRequired, Required };

    /// An error's message, or none.
    using Error = std::optional<std::string>;
    /// Called once, on a later frame.
    using Done = std::function<void(const Error&)>;

    virtual Status ConsentStatus() const = 0;
    /// Whether the game has to offer a way to change the choice.
    virtual Requirement PrivacyOptions() const = 0;

    /// Finds out what applies to this player.
    virtual void Update(Done done) = 0;
    virtual void ShowFormIfRequired(Done done) = 0;
    virtual void ShowPrivacyOptions(Done done) = 0;
};

constexpr const char* ToString(Consent::Status status) {
    return std::array{"Unknown", "NotRequired", "Required", "Obtained"}[std::size_t(status)];
}

constexpr const char* ToString(Consent::Requirement requirement) {
    return std::array{"Unknown", "NotRequired", "Required"}[std::size_t(requirement)];
}

}  // namespace Platform
