/*
 * Builds the stock parts of a screen, each function adding a child to a parent and returning it,
 * so that calls can be chained. Nearly everything visible comes down to Picture and Label, while
 * Pressable turns an object into a button. Later children lie over earlier ones, so the order of
 * calls sets the layers. Positions from At are those of an object's centre, which is why offsets
 * often include half a size.
 */
#include "scenes/Widgets.h"

#include "engine/UI/ScrollView.h"
#include "framework/General/LocaleText.h"
#include "framework/UI/ButtonAnimation.h"
#include "framework/UI/ButtonClickSound.h"
#include "framework/UI/GeneralHelpers/UISafeArea.h"

namespace Korvex::ui {
namespace {

constexpr float ButtonLip = 18;  // the dark edge below a button's face

// Picture looks sprites up here by exact name. One that isn't listed keeps the defaults of Image.
constexpr KnownMiddle Middles[] = {
    {"ui/card", Image::Middle::Solid, Margins{10, 10, 10, 13}},
    {"ui/frame", Image::Middle::Empty, std::nullopt},
    {"ui/panel", Image::Middle::Solid, Margins{20, 20, 20, 36}},
    {"ui/panel_inset", Image::Middle::Solid, Margins{8, 8, 8, 12}},
    {"ui/panel_paper", Image::Middle::Solid, Margins{12, 12, 12, 18}},
    {"ui/rounded", Image::Middle::Solid, Margins{8, 8, 8, 8}},
};

Object& ScrollArea(Object& parent, std::string name, Margins margins, ScrollView::Axis axis) {
    Object& view = parent.AddChild(std::move(name)).Stretch(margins);
    // The view has no graphic of its own, so this is what receives the drag, also between the
    // items.
    view.Add<HitArea>();
    view.Add<ClipArea>();
    auto& scroll = view.Add<ScrollView>();
    scroll.Direction = axis;
    scroll.Content = view.AddChild("Content");
    // Gives the content, not the view around it, so what callers add scrolls and is clipped.
    return *scroll.Content;
}

}  // namespace

std::span<const KnownMiddle> KnownMiddles() {
    // The span points at a constant table that lasts as long as the program, so it may be kept.
    return Middles;
}

Object& Screen(Object& scene, std::string name, int order) {
    Object& canvas = scene.AddChild(std::move(name));
    // Order 0 marks the main canvas, so a scene should have one screen of that order.
    if (order == 0) canvas.Tag = "MainCanvas";
    canvas.Add<Canvas>(Canvas::Space::Overlay, order).FitScreen();
    return canvas;
}

Object& Group(Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Stretch();
}

Object& Box(Object& parent, std::string name, Vec2 size) {
    return parent.AddChild(std::move(name)).Sized(size);
}

Object& SafeArea(Object& parent) {
    Object& area = Group(parent, "SafeArea");
    area.Add<UISafeArea>();
    return area;
}

Object& Picture(Object& parent, std::string name, std::string_view sprite, Vec2 size, Color tint) {
    // An empty name gives no sprite, which leaves a rectangle of plain tint, as Shade uses.
    const Sprite* picture = sprite.empty() ? nullptr : Assets::GetSprite(sprite);
    // A size of zero stands for the sprite's own size. With no sprite either, the object stays at
    // zero until the caller stretches it.
    Object& object = Box(parent, std::move(name), size == Vec2{} && picture ? picture->Size : size);
    // A sprite with a border is stretched to the object's size; one without keeps its proportions
    // inside it.
    auto& image = object.Add<Image>(picture, picture && picture->Border ? Image::Fit::Stretch : Image::Fit::Contain);
    image.Tint = tint;
    if (const auto* known = std::ranges::find(Middles, sprite, &KnownMiddle::Sprite); known != std::end(Middles)) {
        image.SlicedMiddle = known->Middle;
        image.SolidFrom = known->SolidFrom;
    }
    return object;
}

Object& Plate(Object& parent, std::string name, std::string_view sprite, Vec2 size, Color tint) {
    Object& plate = Picture(parent, std::move(name), sprite, size, tint);
    // Stops presses here, so that they don't reach what lies behind. A bare Picture leaves this
    // unset.
    plate.Require<Image>().CatchesPointer = true;
    return plate;
}

Object& Backdrop(Object& parent, std::string_view sprite) {
    Object& backdrop = Plate(parent, "Backdrop", sprite, {}).Stretch();
    // Replaces the fit that Picture chose, so that the sprite fills the whole area whatever its
    // proportions.
    backdrop.Require<Image>().Fitting = Image::Fit::Cover;
    return backdrop;
}

Object& Shade(Object& parent, Color tint) {
    Object& shade = Plate(parent, "Shade", {}, {}, tint).Stretch();
    shade.Require<Image>().Fitting = Image::Fit::Plain;
    return shade;
}

Object& Label(Object& parent, std::string name, theme::TextStyle style, std::string text, Vec2 size, Vec2 alignment) {
    // No size means filling the parent, and the caller can then narrow it with Stretch and
    // margins.
    Object& object = size == Vec2{} ? Group(parent, std::move(name)) : Box(parent, std::move(name), size);
    auto& label = object.Add<Text>(std::move(text));
    label.FontSize = style.Size;
    label.Tint = style.Tint;
    label.Alignment = alignment;
    if (style.Outlined) {
        label.Outline = 0.085f;
        label.Shadow = 0.06f;
        label.OutlineColor = theme::Ink;
    }
    // Text that begins with "SID_" is a key to translate, anything else is shown as it is. The
    // test reads label.Value because `text` has been moved from by now.
    if (label.Value.starts_with("SID_")) object.Add<LocaleText>();
    return object;
}

Object& Ribbon(Object& parent, std::string text, float width, std::string_view sprite) {
    Object& ribbon = Picture(parent, "Title", sprite, {width, 136});
    // The bottom margin is 32 larger than the top one, which lifts the text by 16, onto the
    // ribbon's face. It stays on one line, so a long title isn't broken.
    Label(ribbon, "Label", theme::Heading, std::move(text)).Stretch({100, 14, 100, 46}).Require<Text>().Wrap = false;
    return ribbon;
}

Object& Bubble(Object& parent, std::string name, std::string text, Vec2 size, Vec2 tailSide) {
    Object& bubble = Picture(parent, std::move(name), "ui/bubble", size);
    // Turns the anchor into a direction from the centre: the bottom side gives (0, -1).
    const Vec2 outward = (tailSide - Anchor::Center) * 2;
    // Pushed 12 outward from the edge. The tail's sprite points down, so the bottom side, at -90
    // degrees, needs a rotation of 0, and the top side 180.
    Picture(bubble, "Tail", "ui/bubble_tail").At(tailSide, outward * 12).SetLocalRotation(outward.Degrees() + 90);
    Label(bubble, "Label", theme::OnPaper, std::move(text)).Stretch({30, 18, 30, 24});
    return bubble;
}

Object& Badge(Object& parent, std::string name) {
    Object& badge = Picture(parent, std::move(name), "ui/badge").At(Anchor::TopRight, {-12, -12});
    // Starts empty, for the caller to fill in.
    Label(badge, "Label", theme::Caption.Sized(32), "", {46, 46}).Require<Text>().Wrap = false;
    return badge;
}

Object& Bar(Object& parent, std::string name, Vec2 size, Color fill) {
    Object& bar = Picture(parent, std::move(name), "ui/bar_back", size);
    Object& filling = Picture(bar, "Fill", "ui/bar_fill", {}, fill).Stretch();
    // Runs after the fill is added, so that it is scaled too. The sprites are taken as 40 high: a
    // bar of 60 gets 1.5.
    for (Image* image : bar.GetAllInChildren<Image>()) image->PictureScale = size.y / 40;  // keeps the ends round
    bar.Add<Slider>().Fill = filling;
    return bar;
}

// Makes any object a button. A graphic catches the pointer itself; an object without one gets a
// HitArea instead. Add the graphic first, as this looks for it once.
Object& Pressable(Object& object) {
    if (auto* graphic = object.Get<Graphic>()) {
        graphic->CatchesPointer = true;
    } else {
        object.Add<HitArea>();
    }
    object.Add<Engine::Button>();
    object.Add<ButtonClickSound>();

    // A button may be born hidden, at scale 0.
    auto& squeeze = object.Add<ButtonAnimation>();
    squeeze.bSetStartScale = true;
    squeeze.startScale = {1, 1};
    return object;
}

Object& Button(Object& parent, std::string name, theme::ButtonStyle style, std::string text, Vec2 size,
               std::string_view icon) {
    Object& button = Pressable(Picture(parent, std::move(name), style.Sprite, size));
    // Everything on the button is sized from its face, without the lip. At a height of 116 the
    // face is 98, the label's font about 45 and the icon 68.6.
    const float face = size.y - ButtonLip;
    Margins margins{26, 12, 26, 12 + ButtonLip};
    if (!icon.empty()) {
        const float side = face * 0.7f;
        // Raised by half the lip, to sit in the middle of the face rather than of the whole
        // sprite.
        Picture(button, "Icon", icon, {side, side}).At(Anchor::Left, {margins.Left + side / 2, ButtonLip / 2});
        // Moves the label clear of the icon: for a face of 98 the left margin grows from 26 to
        // 104.6.
        margins.Left += side + 10;
    }
    Label(button, "Label", theme::Heading.Sized(face * 0.46f), std::move(text)).Stretch(margins);
    return button;
}

Object& IconButton(Object& parent, std::string name, theme::ButtonStyle style, std::string_view icon, float size) {
    Object& button = Pressable(Picture(parent, std::move(name), style.Sprite, {size, size}));
    Picture(button, "Icon", icon, Vec2{size, size} * 0.62f).At(Anchor::Center, {0, ButtonLip / 2 - 1});
    return button;
}

Object& BackButton(Object& parent, float margin) {
    constexpr Vec2 Size{300, 124};
    // The margin is measured to the button's edges: 40 puts the centre at 190 and -102.
    return Button(parent, "Back", theme::Secondary, "SID_BACK", Size, "icons/back")
        .At(Anchor::TopLeft, {margin + Size.x / 2, -margin - Size.y / 2});
}

// The content hangs from the view's top edge and takes its width, so it grows downward. Its height
// is left to the caller.
Object& ScrollColumn(Object& parent, std::string name, Margins margins) {
    return ScrollArea(parent, std::move(name), margins, ScrollView::Axis::Vertical)
        .Pivoted(Anchor::Top)
        .Span(Anchor::TopLeft, Anchor::TopRight);
}

// The same on its side: held to the left edge at the view's full height, growing to the right.
Object& ScrollRow(Object& parent, std::string name, Margins margins) {
    return ScrollArea(parent, std::move(name), margins, ScrollView::Axis::Horizontal)
        .Pivoted(Anchor::Left)
        .Span(Anchor::BottomLeft, Anchor::TopLeft);
}

Object& Window(Object& parent, std::string title, Vec2 size) {
    Object& window = Plate(parent, "Window", "ui/panel", size);
    // The ribbon is 180 narrower than the window, up to 820: a window of 900 gets 720, one of 1240
    // gets 820.
    Ribbon(window, std::move(title), std::min(size.x - 180, 820.f)).At(Anchor::Top, {0, -22});
    return window;
}

Object& CloseButton(Object& window) {
    // The centre is 24 in from the corner and half the size is 52, so the button sticks out by 28.
    return IconButton(window, "Close", theme::Danger, "icons/close", 104).At(Anchor::TopRight, {-24, -24});
}

// Fills a PopupPanel's own object and hands the panel the parts that it works with. The shade is
// stretched over the root, outside the window's CanvasGroup, so fading or scaling the window
// leaves the shade alone.
Object& Dialog(PopupPanel& panel, std::string title, Vec2 size, bool closable) {
    Object& root = panel.Owner().Stretch();
    panel.Background = Shade(root).Get<Image>();

    Object& window = Window(root, std::move(title), size);
    panel.ScalableRect = window;
    panel.InnerCGroup = window.Add<CanvasGroup>();
    // When not closable, no button is made and the panel's field is left as it was.
    if (closable) panel.CloseButton = CloseButton(window).Get<Engine::Button>();
    return window;
}

}  // namespace Korvex::ui
