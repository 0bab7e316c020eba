/*
 * Each update fetches the safe area in pixels and, when it or the screen's size has changed, spans
 * the rectangle over the matching shares of the screen. With `Sim` set, the area comes from a
 * phone's insets, scaled to the current screen.
 */
#include "framework/UI/GeneralHelpers/UISafeArea.h"

namespace NoxPlugin {
namespace {

/// In pixels, with the phone lying on its side.
struct NotchedPhone {
    Vec2 Size;
    float SideInset = 132, BottomInset = 63;
    float PortraitBottomInset = 102, PortraitTopInset = 132;

    /// As shares of the screen.
    Rect SafeArea(bool portrait) const {
        // Upright, the long side `Size.x` is the height, so it divides both insets: 102 / 2436
        // keeps about 4.2 % free below, and 132 / 2436 about 5.4 % above.
        if (portrait) return {{0, PortraitBottomInset / Size.x}, {1, 1 - PortraitTopInset / Size.x}};
        return {{SideInset / Size.x, BottomInset / Size.y}, {1 - SideInset / Size.x, 1}};
    }
};

constexpr NotchedPhone NSA_iPhoneX{{2436, 1125}}, NSA_iPhoneXsMax{{2688, 1242}};

}  // namespace

void UISafeArea::OnCreate() {
    if (Owner().HasRect()) return Refresh();
    LogError("Cannot apply safe area - no RectTransform found on {}", Owner().Name);
    Owner().Destroy();
}

void UISafeArea::Refresh() {
    const Rect area = GetSafeArea();
    // The size counts too, since the same pixels are a different share of another screen.
    if (area == LastSafeArea && Screen::Size() == m_lastScreen) return;
    ApplySafeArea(area);
    m_topCutoutArea = Screen::Size().y - area.Max.y;
}

Rect UISafeArea::GetSafeArea() {
    if (Sim == SimDevice::None) return Screen::SafeArea();
    const Vec2 screen = Screen::Size();
    const Rect shares = (Sim == SimDevice::iPhoneX ? NSA_iPhoneX : NSA_iPhoneXsMax).SafeArea(screen.x < screen.y);
    return {shares.Min * screen, shares.Max * screen};
}

void UISafeArea::ApplySafeArea(Rect Area) {
    const Vec2 screen = Screen::Size();
    LastSafeArea = Area;
    m_lastScreen = screen;
    // An empty screen would divide by zero. It is already remembered, so the next attempt comes
    // with the next change.
    if (screen.x <= 0 || screen.y <= 0) return;
    // An axis that does not conform spans its parent in full, from 0 to 1.
    Owner().Span({ConformX ? Area.Min.x / screen.x : 0, ConformY ? Area.Min.y / screen.y : 0},
                 {ConformX ? Area.Max.x / screen.x : 1, ConformY ? Area.Max.y / screen.y : 1});
}

}  // namespace NoxPlugin
