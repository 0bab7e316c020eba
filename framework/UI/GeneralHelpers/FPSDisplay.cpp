/*
 * Counts frames and unscaled time until the interval is full. The next update shows the average
 * and starts over, without being counted itself.
 */
#include "framework/UI/GeneralHelpers/FPSDisplay.h"

namespace NoxPlugin {
namespace {

Color ColorOf(int rate) {
    if (rate < 15) return Color::Hex(0xFF0000);
    return Color::Hex(rate < 25 ? 0xFFEB04 : 0x00FF00);
}

}  // namespace

void FPSDisplay::OnStart() {
    TextLabel = Owner().Get<Text>();
}

void FPSDisplay::OnUpdate() {
    if (ElapsedTime < MeasureInterval) {
        ++FramesCount;
        ElapsedTime += Time::UnscaledDelta();
        return;
    }
    if (TextLabel && ElapsedTime > 0) {
        constexpr double RoundingError = 1e-3;  // or a steady 60 would read 59
        // The cast truncates: 59.9999 becomes 60 with the added margin, while 59.5 still reads 59.
        const int rate = int(FramesCount / ElapsedTime + RoundingError);
        TextLabel->Value = fmt::format("{} FPS", rate);
        TextLabel->Tint = ColorOf(rate);
    }
    ElapsedTime = 0;
    FramesCount = 0;
}

}  // namespace NoxPlugin
