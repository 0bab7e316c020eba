#pragma once

#include "game/Lobby/UI/UIItemView.h"

namespace Korvex {

inline constexpr Vec2 ItemViewSize{230, 270};

/// Makes an object a card that shows one item. Scale it for other sizes.
UIItemView& BuildItemView(Object& card);

}  // namespace Korvex
