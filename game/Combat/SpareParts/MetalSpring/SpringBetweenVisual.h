#pragma once

#include "engine/Render/LineRenderer.h"
#include "game/Prelude.h"

namespace Korvex {

/// Stretches a spring's coil between its two ends.
class SpringBetweenVisual : public Component {
public:
    Ref<Object> P1, P2;
    Ref<LineRenderer> m_line;

private:
    void OnLateUpdate() override;
};

}  // namespace Korvex
