#pragma once

#include "platform/System.h"

namespace Platform {

class DesktopSystem final : public System {
public:
    /// From the locale variables; "en" when they name no language.
    std::string Language() const override;
    std::uint64_t RandomSeed() const override;
    /// Opens web addresses only: the desktop would hand anything else to whatever program claims it.
    void OpenUrl(std::string_view url) override;
    void KeepScreenAwake(bool awake) override;
};

}  // namespace Platform
