/*
 * Clamps the value into its range, at creation and on SetValue, and spans Fill across that share
 * of the width.
 */
#include "engine/UI/Slider.h"

namespace Engine {

float Slider::Share() const {
    return MaxValue > MinValue ? (m_value - MinValue) / (MaxValue - MinValue) : 0;
}

void Slider::SetValue(float value) {
    // A NaN fails the comparison and becomes MinValue.
    m_value = value > MinValue ? std::min(value, MaxValue) : MinValue;
    if (Fill) Fill->Span(Anchor::BottomLeft, {Share(), 1}).SetActive(Share() > 0);
}

void Slider::OnCreate() {
    SetValue(m_value);
}

}  // namespace Engine
