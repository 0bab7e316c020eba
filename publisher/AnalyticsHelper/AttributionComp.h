#pragma once

#include <string>

#include "platform/Analytics.h"
#include "platform/Mediation.h"
#include "publisher/Prelude.h"

namespace Velmora {

/// The wrapper of the attribution service: learns the install's campaign, and reports what adverts earn.
class AttributionComp : public Component {
public:
    /// Names the service's server, which is the setting "ATTRIBUTION_HOST". Works without an instance.
    static void SetHost(const std::string& prefix, const std::string& host);
};

}  // namespace Velmora
