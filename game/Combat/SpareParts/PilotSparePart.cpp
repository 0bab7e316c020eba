/*
 * Adds to the base part a subscription to its car's part losses, held from BeginPlay to EndPlay,
 * and plays the wince on each one.
 */
#include "game/Combat/SpareParts/PilotSparePart.h"

#include "game/Combat/Car.h"
#include "game/Combat/VFX/PaintRenderer.h"

namespace Korvex {

void PilotSparePart::BeginPlay() {
    SparePartBase::BeginPlay();
    ToggleSubsToPartDestroy(true);
}

void PilotSparePart::EndPlay() {
    ToggleSubsToPartDestroy(false);
    SparePartBase::EndPlay();
}

void PilotSparePart::SetColor(Color color) {
    PaintRenderer::PaintAll(Owner(), color);
}

void PilotSparePart::ToggleSubsToPartDestroy(bool on) {
    // EndPlay also runs on destruction, when a car may never have been set.
    if (MyCar) MyCar->EventOnPartDestroy.Toggle(on, this, &PilotSparePart::Car_EventOnPartDestroy);
}

void PilotSparePart::Car_EventOnPartDestroy() {
    m_pilotExressions->Trigger(WinceTrigger);
}

}  // namespace Korvex
