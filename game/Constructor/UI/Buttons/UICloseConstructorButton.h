#pragma once

#include "framework/UI/UIButtonClick.h"
#include "game/Prelude.h"

namespace Korvex {

/// Leaves the builder for the lobby's view.
class UICloseConstructorButton : public UIButtonClick {
public:
    void OnButtonClick() override;
};

}  // namespace Korvex
