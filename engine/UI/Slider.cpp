#include "engine/UI/Slider.h"

namespace Engine {

void Slider::SetValue(float value) {
    m_value = value > MinValue ? std::min(value, MaxValue) : MinValue;
    if (!Fill) return;

    const float share = MaxValue > MinValue ? (m_value - MinValue) / (MaxValue - MinValue) : 0;
    Fill->Span(Anchor::BottomLeft, {share, 1}).SetActive(share > 0);
}

void Slider::OnCreate() {
    SetValue(m_value);
}

}  // namespace Engine
