#pragma once

#include "publisher/Prelude.h"

namespace Velmora {

/// Makes its object's button reopen the privacy options, and hides the object where those don't apply.
class UIConsentSettingsButton : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;

    void OnConsentButtonClick();
};

}  // namespace Velmora
