#pragma once

#include "engine/Core/Object.h"

namespace Engine {

/// A bar that shows a value. The game has no slider that the player moves.
class Slider : public Component {
public:
    float MinValue = 0, MaxValue = 1;
    /// Made to span its parent from the left as far as the value goes; hidden at the minimum.
    Ref<Object> Fill;

    float Value() const { return m_value; }
    /// How far along the range the value is, from 0 to 1.
    float Share() const;
    /// Clamped to the range.
    void SetValue(float value);

private:
    void OnCreate() override;

    float m_value = 0;
};

}  // namespace Engine
