#pragma once

#include <vector>

#include "platform/Mediation.h"
#include "standins/Backstage.h"

namespace StandIns {

/// Fills every request with the game's own house advert, as far as the behaviours "mediation", "rewarded" and
/// "interstitial" let it. Each showing is an impression with a small revenue.
class LocalMediation final : public Platform::Mediation {
public:
    /// While false, banners fail to load.
    bool BannerFill = true;

    explicit LocalMediation(Backstage& backstage) : m_backstage(backstage) {}

    std::string Name() const override { return "local_mediation"; }
    void Subscribe(Listener& listener) override;
    void Unsubscribe(Listener& listener) override;

    void Start(const std::string& appKey) override;
    void SetConsent(bool consent) override;

    std::unique_ptr<Platform::FullScreenAd> CreateRewarded(std::string adUnitId,
                                                           Platform::AdCallbacks callbacks) override;
    std::unique_ptr<Platform::FullScreenAd> CreateInterstitial(std::string adUnitId,
                                                               Platform::AdCallbacks callbacks) override;
    std::unique_ptr<Platform::BannerAd> CreateBanner(std::string adUnitId, Platform::BannerConfig config,
                                                     Platform::AdCallbacks callbacks) override;

    void SetMetadata(const std::string& key, const std::string& value) override;
    void SetAdaptersDebug(bool on) override;
    void ValidateIntegration() override;
    void OpenTestSuite() override;

    /// Tells the listeners on the next frame.
    void ReportImpression(Platform::Impression impression);

private:
    void Tell(const std::function<void(Listener&)>& call) const;

    Backstage& m_backstage;
    std::vector<Listener*> m_listeners;
};

}  // namespace StandIns
