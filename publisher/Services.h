#pragma once

#include "engine/Core/Callback.h"
#include "platform/Analytics.h"
#include "platform/Consent.h"
#include "platform/Http.h"
#include "platform/Mediation.h"
#include "platform/Services.h"
#include "publisher/Prelude.h"

namespace Velmora {

/// The device's outside services.
inline Platform::Services& Services() {
    return GetDevice().GetServices();
}

inline bool NetworkReachable() {
    return GetDevice().GetHttp().NetworkReachable();
}

/// A member function as a callback for a service, which may answer when the owner is gone; it does nothing then.
template <class Owner, class... Args>
auto WhileAlive(Owner* owner, void (Owner::*method)(Args...)) {
    return Engine::Callback<Args...>(owner, method);
}

}  // namespace Velmora
