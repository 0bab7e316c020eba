/*
 * Writes the configured colour into the image's material at start, and does nothing if the image
 * or its material is absent.
 */
#include "game/Constructor/UI/UISetSparePartColor.h"

#include "game/Configs/Configs.h"

namespace Korvex {

void UISetSparePartColor::OnCreate() {
    AffectedImageComp = Owner().Get<Image>();
}

void UISetSparePartColor::OnStart() {
    if (AffectedImageComp && AffectedImageComp->Look) {
        AffectedImageComp->Look->Colors[Material::PaintColor] = Configs::GetColor(true);
    }
}

}  // namespace Korvex
