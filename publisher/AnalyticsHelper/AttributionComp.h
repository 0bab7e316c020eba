#pragma once

#include <string>

#include "platform/Analytics.h"
#include "platform/Mediation.h"
#include "publisher/AnalyticsHelper/AFAttributionSetup.h"

namespace Velmora {

/// The wrapper of the attribution service: learns the install's campaign, and reports what adverts earn.
class AttributionComp : public Component,
                        public Platform::Attribution::Listener,
                        private Platform::Mediation::Listener {
public:
    static constexpr const char* CUSTOM_AD_REVENUE_PREFIX = "ad_revenue_custom_";

    bool m_debugMode = false;
    /// Where the game was installed from; empty for the system's store.
    std::string m_store;

    /// Names the service's server, which is the setting "ATTRIBUTION_HOST". Works without an instance.
    static void SetHost(const std::string& prefix, const std::string& host);

    void Init();

    /// Applies the campaign on the install's first launch. Malformed data is an error line, and changes nothing.
    void onConversionDataSuccess(const std::string& data) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& data) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    void LogAdRevenue(const Platform::Impression& impression) const;
    /// Only for an install whose campaign lists networks.
    void CustomAdRevenueEvent(const Platform::Impression& impression) const;

private:
    void OnDestroy() override;
    void OnImpression(const Platform::Impression& impression) override { LogAdRevenue(impression); }

    void HandleConversionData(const std::string& data);

    AFAttributionSetup m_attributionSetup;
    bool m_hasSuccessfullConversionData = false;
};

}  // namespace Velmora
