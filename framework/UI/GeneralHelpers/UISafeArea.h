#pragma once

#include "framework/Prelude.h"

namespace NoxPlugin {

/// Keeps its rectangle clear of the screen's notches and rounded corners. Its parent covers the screen.
class UISafeArea : public Component {
public:
    enum class SimDevice { None, iPhoneX, iPhoneXsMax };

    /// For tools: uses that device's safe area instead of the real one.
    static inline SimDevice Sim = SimDevice::None;

    bool ConformX = true, ConformY = true;

    /// Pixels above the safe area.
    float TopCutoutArea() const { return m_topCutoutArea; }

private:
    void OnCreate() override;
    void OnUpdate() override { Refresh(); }
    void Refresh();
    static Rect GetSafeArea();
    void ApplySafeArea(Rect Area);

    Rect LastSafeArea;
    Vec2 m_lastScreen;
    float m_topCutoutArea = 0;
};

}  // namespace NoxPlugin
