#pragma once

#include <span>
#include <string>

#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/UI/Panels/PopupPanel.h"
#include "scenes/Theme.h"

/// The vocabulary that screens are built from. Each word adds a child to `parent`, centred, and hands it back to be
/// placed and wired:
///
///     auto& play = ui::Button(lobby, "Play", theme::Primary, "SID_PLAY").At(Anchor::BottomRight, {-220, 130});
///
/// A text that begins with "SID_" is localised. Sprites are named as in content/art.
namespace Korvex::ui {

/// A canvas over the whole screen. The one of order 0 is the scene's main canvas.
Object& Screen(Object& scene, std::string name = "Canvas", int order = 0);
/// An empty rectangle that fills its parent.
Object& Group(Object& parent, std::string name);
/// An empty rectangle of a given size.
Object& Box(Object& parent, std::string name, Vec2 size);
/// A group that keeps clear of notches, for a parent that fills the screen.
Object& SafeArea(Object& parent);

/// What the middle of a large sliced picture holds, as drawn in content/art/ui, for `Picture` to tell its image: for
/// a solid one, how far in from its rounded edges and its shadow it is solid. A test holds them to the baked pictures.
struct KnownMiddle {
    std::string_view Sprite;
    Image::Middle Middle;
    std::optional<Margins> SolidFrom;
};
std::span<const KnownMiddle> KnownMiddles();

/// At its own size unless one is given. A sliced sprite stretches; any other keeps its proportions. With no sprite's
/// name it stays empty until the game gives it one.
Object& Picture(Object& parent, std::string name, std::string_view sprite, Vec2 size = {}, Color tint = Color::White);
/// A picture that the pointer does not go through.
Object& Plate(Object& parent, std::string name, std::string_view sprite, Vec2 size, Color tint = Color::White);
/// Covers its parent with a picture, or with a colour, and stops the pointer.
Object& Backdrop(Object& parent, std::string_view sprite);
Object& Shade(Object& parent, Color tint = theme::Night.WithAlpha(0.82f));

/// Fills its parent unless a size is given. The text shrinks to fit.
Object& Label(Object& parent, std::string name, theme::TextStyle style, std::string text, Vec2 size = {},
              Vec2 alignment = Anchor::Center);
/// A banner with a heading, the child "Label".
Object& Ribbon(Object& parent, std::string text, float width, std::string_view sprite = "ui/ribbon");
/// A speech bubble with the child "Label", and a tail on the side given as an `Anchor`.
Object& Bubble(Object& parent, std::string name, std::string text, Vec2 size, Vec2 tailSide = Anchor::Bottom);
/// A red counter on the parent's top right corner, with the child "Label".
Object& Badge(Object& parent, std::string name = "Badge");
/// A progress bar: a `Slider` from 0 to 1.
Object& Bar(Object& parent, std::string name, Vec2 size, Color fill);

/// Makes any UI object a button that squeezes and clicks.
Object& Pressable(Object& object);
/// A raised button with the children "Label" and, if an icon is named, "Icon" before it.
Object& Button(Object& parent, std::string name, theme::ButtonStyle style, std::string text, Vec2 size = {380, 130},
               std::string_view icon = {});
/// A square button with the child "Icon".
Object& IconButton(Object& parent, std::string name, theme::ButtonStyle style, std::string_view icon, float size = 124);
/// The button "Back" of a full screen, in the parent's top left corner.
Object& BackButton(Object& parent, float margin = 24);

/// A clipped scroll view; gives its content, the child "Content" of the new object, which is as wide (or as tall) as
/// the view and whose length is the caller's to set.
Object& ScrollColumn(Object& parent, std::string name, Margins margins = {});
Object& ScrollRow(Object& parent, std::string name, Margins margins = {});

/// A panel with a title, which takes its top 110 pixels.
Object& Window(Object& parent, std::string title, Vec2 size);
/// The button "Close", on a window's top right corner.
Object& CloseButton(Object& window);
/// Dresses a pop-up's object as a dialog: a shade over the screen, and a window with a title and, if it is closable,
/// the button "Close". Gives the window.
Object& Dialog(PopupPanel& panel, std::string title, Vec2 size, bool closable = true);

}  // namespace Korvex::ui
