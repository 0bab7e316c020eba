#pragma once

#include "engine/UI/Button.h"
#include "game/Prelude.h"

namespace Korvex {

/// Plays a rewarded advert for a button of the lobby, which is locked until the advert is over. With no advert to show,
/// a toast says so and `onFinish` is not called; nor is it once the host is gone.
void WatchAdvertFor(Button& button, Object& host, const std::string& placement, std::function<void(bool)> onFinish);

}  // namespace Korvex
