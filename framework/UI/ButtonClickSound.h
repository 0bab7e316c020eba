#pragma once

#include "framework/Prelude.h"

namespace NoxPlugin {

/// Plays the interface's click for the `Button` of its object.
class ButtonClickSound : public Component {
private:
    void OnStart() override;
};

}  // namespace NoxPlugin
