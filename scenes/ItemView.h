#pragma once

#include "game/Lobby/UI/UIItemView.h"

namespace Korvex {

inline constexpr Vec2 ItemViewSize{230, 270};

/// Makes an object a card that shows one item. Scale it for other sizes.
UIItemView& BuildItemView(Object& card);

/// Across a card's foot, on a dark plate against which every rarity's colour reads.
Text& BuildRarityLabel(Object& card, float height);
/// The tag "New", over a card's top left corner.
Object& BuildNewTag(Object& card);

}  // namespace Korvex
