#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Korvex {

/// The burst where a pilot dies: shows one of its effects, by chance, each time it is activated.
class VFXPilotDestroy : public Component {
public:
    std::vector<Ref<Object>> m_rndEffects;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvex
