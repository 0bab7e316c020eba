#pragma once

#include <optional>
#include <string>

#include "publisher/AdsHelper/ICDData.h"
#include "publisher/AnalyticsHelper/ROFData.h"

namespace Velmora {

/// Applies what the name of the install's campaign carries, and keeps it for later runs: the pacing of interstitials
/// ("promo_ICD_60_30_90") and the networks whose revenue is reported.
class AFAttributionSetup {
public:
    static constexpr std::string_view AF_INTER_CD_PREFIX = "ICD";
    static constexpr const char* AF_ICD_DATA_SAVEKEY = "afattrdataset";
    static constexpr const char* AF_ROF_DATA_SAVEKEY = "afrofdataset";
    /// The key that enciphers both records; the same as the play-time record's.
    static std::string AF_ENCRKEY();

    /// The stored records. Storing none changes nothing.
    static std::optional<ICDData> ICD_SAVED();
    static void SetICD_SAVED(const std::optional<ICDData>& record);
    static std::optional<ROFData> ROF_SAVED();
    static void SetROF_SAVED(const std::optional<ROFData>& record);

    /// After "ICD" come the first-ever, session and between cooldowns; the last two may be missing. None without a
    /// first one.
    static std::optional<ICDData> ParseICDData(std::string_view campaign, DateTime installTime);

    /// Takes up the stored networks.
    void OnCreated();
    /// For the first launch after the install.
    void SetCampaign(std::string_view campaign, const std::string& mediaSource, DateTime installTime);

    bool CheckAFRevenueSendConditions(std::string_view network) const;
    bool HasSomeROFData() const { return m_revenueSendLimits.HasNetworks(); }

private:
    ROFData m_revenueSendLimits;
};

}  // namespace Velmora
