#pragma once

#include "engine/UI/Image.h"
#include "game/Prelude.h"

namespace Korvex {

/// Puts the player's colour into the material of the image on its object, and so of all that share it.
class UISetSparePartColor : public Component {
private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Image> AffectedImageComp;
};

}  // namespace Korvex
