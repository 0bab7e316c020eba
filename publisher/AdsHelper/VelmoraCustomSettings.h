#pragma once

#include <string>

#include "framework/Utils/JsonRecord.h"
#include "publisher/Prelude.h"

namespace Velmora {

/// The switches, ad units and keys of the publisher's services. No key is ever logged.
struct VelmoraCustomSettings {
    bool bUseRewardeds = false, bUseInters = false, bUseBanners = false, bShowMediationDebugger = false;
    std::string BannerID, InterstitialID, RewardedID;
    std::string BannerID_IOS, InterstitialID_IOS, RewardedID_IOS;
    Color BannerBackground;
    std::string metricsKey, attributionID_ios, mediationKey, mediationKey_ios;
    bool useTopBannerPosition = false;
    bool displayBannersOnLoad = true;

    /// The attribution service's developer key.
    static std::string ATTRIBUTION_SDK_KEY() { return Assets::Setting("ATTRIBUTION_SDK_KEY"); }

    /// From the data file of that name; the defaults, after an error line, when it is missing or damaged.
    static VelmoraCustomSettings Load(std::string_view name, const ContentReader& read = Assets::ReadFile);

    /// Copies everything but `displayBannersOnLoad`.
    void Set(const VelmoraCustomSettings& other);

    void Members(JsonRecord& json);
};

}  // namespace Velmora
