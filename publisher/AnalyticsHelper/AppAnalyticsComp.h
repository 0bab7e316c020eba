#pragma once

#include "platform/Analytics.h"
#include "platform/Mediation.h"
#include "publisher/PerRun.h"

namespace Velmora {

/// The wrapper of the app-analytics service, which gets the player's consent and every paid impression.
class AppAnalyticsComp : public Component, private Platform::Mediation::Listener {
public:
    bool m_debugLogsOn = false;

    static bool Initialized() { return *s_state == State::Initialized; }
    /// The service can't be had in this run.
    static bool Failed() { return *s_state == State::Failed; }

    /// Applies them, unless the consent service governs. Before the service has started: an error line.
    static void SetConsentValues(bool consent);
    static void ApplyConsentValues(bool consent);

    void LogAdPurchase(const Platform::Impression& impression) const;

private:
    enum class State { Starting, Initialized, Failed };

    void OnStart() override;
    void OnDestroy() override;
    void OnImpression(const Platform::Impression& impression) override { LogAdPurchase(impression); }

    void OnDependenciesChecked(Platform::AppAnalytics::Status status);
    void InnerInit();

    static inline PerRun<State> s_state;
};

}  // namespace Velmora
