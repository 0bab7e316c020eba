#pragma once

#include "engine/UI/Text.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// Shows the frame rate on the `Text` of its object, in red, yellow or green.
class FPSDisplay : public Component {
public:
    float MeasureInterval = 0.5f;  // seconds

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Text> TextLabel;
    double ElapsedTime = 0;
    int FramesCount = 0;
};

}  // namespace NoxPlugin
