#pragma once

#include <string>

#include "platform/Analytics.h"
#include "platform/Mediation.h"
#include "publisher/AdsHelper/AdInfo.h"
#include "publisher/Prelude.h"

namespace Velmora {

/// The wrapper of the metrics service, which gets every named event.
class MetricsComp : public Component {
public:
    /// Logs every event that is sent.
    bool m_debugLogsOnDevice = false;

    /// Once a run, before the first scene.
    static void Activate();

    void SendCustomEvent(const std::string& name, const Platform::EventParameters& parameters = {},
                         bool flush = false) const;

    void VideoAdAvailable(const AdInfo& info) const;
    void VideoAdStarted(const AdInfo& info) const;
    void VideoAdWatched(const AdInfo& info) const;
    /// Either record may be none.
    void VideoAdError(const Platform::AdDetails* details, const Platform::AdError* error, EAdType type,
                      const std::string& placement) const;
    static Platform::EventParameters GetAdAttributes(const AdInfo& info);

    void RateUs(int result) const;
    void ABTestInitMetricsAttributes(const std::string& group) const;
};

}  // namespace Velmora
