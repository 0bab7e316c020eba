#pragma once

#include <string>

namespace Velmora {

enum class EAdType { REWARDED, INTER, BANNER };

/// The immediate answer to an advert request.
enum class EResultCode {
    OK,  // the advert is being shown
    NOT_LOADED,
    ADS_FREE,     // interstitials are switched off
    ON_COOLDOWN,  // the pacing rules refuse
    ERROR         // there is no manager
};

/// One full-screen advert, as its listeners hear of it.
struct AdInfo {
    std::string Placement;
    EAdType AdType = EAdType::REWARDED;  // the kind actually shown
    bool HasInternet = true;
    /// "watched" or "canceled" once a rewarded advert has ended; "not_available" after a connectivity check.
    std::string Availability = "available";
};

}  // namespace Velmora
