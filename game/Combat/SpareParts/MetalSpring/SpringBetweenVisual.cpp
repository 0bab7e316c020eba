/*
 * Redraws the line at each late update, between the drawn positions of both ends.
 */
#include "game/Combat/SpareParts/MetalSpring/SpringBetweenVisual.h"

namespace Korvex {

void SpringBetweenVisual::OnLateUpdate() {
    if (P1 && P2) m_line->Points = {P1->DrawnPose().Position, P2->DrawnPose().Position};
}

}  // namespace Korvex
