#pragma once

namespace Korvex {

/// A `UIInfoPopUp`, for a parent that fills the screen.
inline constexpr char ToastAddress[] = "UI/Toast";

void RegisterToast();

}  // namespace Korvex
