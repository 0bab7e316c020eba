#pragma once

#include "framework/UI/UIButtonClick.h"
#include "game/Prelude.h"

namespace Korvex {

/// Asks whether to take every part off the car.
class UIClearConstructionButton : public UIButtonClick {
public:
    void OnButtonClick() override;
};

}  // namespace Korvex
