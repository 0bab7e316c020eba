/*
 * Reads the publisher's settings from a JSON data file and copies them between objects.
 */
#include "publisher/AdsHelper/VelmoraCustomSettings.h"

namespace Velmora {

VelmoraCustomSettings VelmoraCustomSettings::Load(std::string_view name, const ContentReader& read) {
    return LoadContent<VelmoraCustomSettings>(fmt::format("data/{}.json", name), read)
        .value_or(VelmoraCustomSettings());
}

void VelmoraCustomSettings::Set(const VelmoraCustomSettings& other) {
    // Held aside because the assignment below overwrites the whole struct: with false here and
    // true in `other`, the result is false.
    const bool kept = displayBannersOnLoad;
    *this = other;
    displayBannersOnLoad = kept;
}

void VelmoraCustomSettings::Members(JsonRecord& json) {
    // Each string is a key of the data file, so a key renamed here has to be renamed in the file
    // too.
    json("bUseRewardeds", bUseRewardeds)("bUseInters", bUseInters)("bUseBanners", bUseBanners);
    json("bShowMediationDebugger", bShowMediationDebugger);
    json("BannerID", BannerID)("InterstitialID", InterstitialID)("RewardedID", RewardedID);
    json("BannerID_IOS", BannerID_IOS)("InterstitialID_IOS", InterstitialID_IOS)("RewardedID_IOS", RewardedID_IOS);
    json("BannerBackground", BannerBackground);
    json("metricsKey", metricsKey)("attributionID_ios", attributionID_ios);
    json("mediationKey", mediationKey)("mediationKey_ios", mediationKey_ios);
    json("useTopBannerPosition", useTopBannerPosition)("displayBannersOnLoad", displayBannersOnLoad);
}

}  // namespace Velmora
