#pragma once

#include <string_view>

#include "game/Prelude.h"

/// The colours and styles of every screen. Sizes are design pixels.
namespace Korvex::theme {

inline constexpr Color Ink = Color::Hex(0x2b2033);
inline constexpr Color Night = Color::Hex(0x151a30);
inline constexpr Color Slate = Color::Hex(0x3b4a78);
inline constexpr Color DarkSlate = Color::Hex(0x2a3459);
inline constexpr Color Mist = Color::Hex(0xb4c0dc);
inline constexpr Color Paper = Color::Hex(0xfff3da);
inline constexpr Color Gold = Color::Hex(0xffc62e);
inline constexpr Color Orange = Color::Hex(0xff8a2a);
inline constexpr Color Red = Color::Hex(0xef4b45);
inline constexpr Color Green = Color::Hex(0x63cc3e);
inline constexpr Color Blue = Color::Hex(0x35a7f0);
inline constexpr Color Purple = Color::Hex(0xa45cf0);

/// Nothing that is pressed is smaller than this either way.
inline constexpr float MinTouchSize = 96;

struct TextStyle {
    float Size = 40;
    Color Tint = Color::White;
    bool Outlined = true;

    constexpr TextStyle Sized(float size) const { return {size, Tint, Outlined}; }
    constexpr TextStyle Tinted(Color tint) const { return {Size, tint, Outlined}; }
};

inline constexpr TextStyle Huge{110};
inline constexpr TextStyle Heading{56};
inline constexpr TextStyle Caption{36};
inline constexpr TextStyle Small{28};
/// Running text on a slate panel, and on paper.
inline constexpr TextStyle Body{42, Color::White, false};
inline constexpr TextStyle OnPaper{38, Ink, false};

struct ButtonStyle {
    std::string_view Sprite;
};

/// The thing to do next.
inline constexpr ButtonStyle Primary{"ui/button_green"};
inline constexpr ButtonStyle Secondary{"ui/button_blue"};
inline constexpr ButtonStyle Accent{"ui/button_orange"};
inline constexpr ButtonStyle Reward{"ui/button_yellow"};
/// Whatever costs an advert.
inline constexpr ButtonStyle Advert{"ui/button_purple"};
inline constexpr ButtonStyle Danger{"ui/button_red"};
inline constexpr ButtonStyle Quiet{"ui/button_grey"};

}  // namespace Korvex::theme
