/*
 * Builds the row of loot box slots and registers the builder of the dialog for one box. A slot
 * contains its empty look, its ready look, the box picture and the timer all at once, and the
 * widget gets a reference to each so that it can switch between them. The dialog is not built
 * here: the lobby's UI gets its address, and the registered function fills in a new root when that
 * address is used.
 */
#include "scenes/Lobby/BoxRow.h"

#include "engine/UI/Layout.h"
#include "game/Lobby/UI/UILootbox.h"
#include "game/Lobby/UI/UILootboxInfoPanel.h"
#include "game/Lobby/UI/UILootboxes.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

constexpr char InfoPanelAddress[] = "UI/BoxInfo";
constexpr int SlotCount = 5;
// The empty label and the timer share StripPlace, so the strip stays put when a slot changes its
// look.
constexpr Vec2 SlotSize{246, 230}, StripSize{222, 56}, StripPlace{0, 44};

/// A crouch, a jump and a rest, for an object that is pivoted at its foot.
Animator& Hop(Object& box) {
    using Property = AnimationTrack::Property;
    // The box squashes to 1.12 by 0.86 at 0.14 s, peaks at a height of 20 at 0.36 s, lands at 0.54
    // s and squashes again at 0.6 s. The scales settle at 0.76 s; the last Y key, at 1.2 s, adds
    // the rest before the next hop.
    return box.Add<Animator>(AnimationClip{{
        {box, Property::Y, {{0, 0}, {0.16f, 0}, {0.36f, 20}, {0.54f, 0}, {1.2f, 0}}},
        {box, Property::ScaleX, {{0, 1}, {0.14f, 1.12f}, {0.3f, 0.96f}, {0.5f, 1}, {0.6f, 1.1f}, {0.76f, 1}}},
        {box, Property::ScaleY, {{0, 1}, {0.14f, 0.86f}, {0.3f, 1.1f}, {0.5f, 1}, {0.6f, 0.9f}, {0.76f, 1}}},
    }});
}

Object& BuildEmptyLook(Object& slot) {
    Object& empty = ui::Group(slot, "Empty");
    ui::Picture(empty, "Outline", "ui/box_outline").At(Anchor::Center, {0, 26});
    ui::Label(empty, "Label", theme::Small.Sized(30), "SID_BOX_EMPTY", {206, 44})
        .At(Anchor::Bottom, StripPlace)
        .Require<Text>()
        .Wrap = false;
    return empty;
}

Object& BuildReadyLook(Object& slot) {
    Object& ready = ui::Group(slot, "Ready");
    ui::Picture(ready, "Card", "ui/card", {}, theme::Gold).Stretch();
    ui::Rays(ready, 290, Color::White).At(Anchor::Center, {0, 34});
    Object& strip = ui::Picture(ready, "Strip", theme::Primary.Sprite, {StripSize.x, 76}).At(Anchor::Bottom, {0, 44});
    strip.Require<Image>().PictureScale = 0.6f;
    ui::Label(strip, "Label", theme::Caption, "SID_BOX_READY").Stretch({16, 6, 16, 16}).Require<Text>().Wrap = false;
    ui::Picture(ready, "Check", "icons/check", {64, 64}).At(Anchor::TopRight, {-16, -14});
    return ready;
}

void BuildTimer(UILootbox& widget) {
    Object& bar = ui::Bar(widget.Owner(), "Timer", StripSize, theme::Blue).At(Anchor::Bottom, StripPlace);
    widget.TimerSlider = bar.Get<Slider>();
    ui::Picture(bar, "Clock", "icons/clock", {58, 58}).At(Anchor::Left, {24, 0});
    widget.TimerLabel = ui::Label(bar, "Label", theme::Caption, "").Stretch({54, 2, 14, 4}).Get<Text>();
    widget.TimerLabel->Wrap = false;
}

void BuildSlot(Object& row, int index) {
    Object& slot = ui::Pressable(ui::Picture(row, fmt::format("Slot{}", index), "ui/card", SlotSize, theme::Slate));
    auto& widget = slot.Add<UILootbox>();
    widget.EmptyImageGO = BuildEmptyLook(slot);
    widget.DoneCheckmark = BuildReadyLook(slot);

    // The hop writes the box's own Y, starting from 0, so the height above the slot's bottom has
    // to be kept in this parent. Placing the box itself at 70 would be undone by the animation.
    Object& floor = ui::Box(slot, "Floor", {}).At(Anchor::Bottom, {0, 70});
    // With the pivot at the foot, the squash presses the box towards the floor instead of towards
    // its middle.
    Object& box = ui::Picture(floor, "Box", {}, {172, 172}).Pivoted(Anchor::Bottom).At(Anchor::Center);
    widget.BoxIcon = box.Get<Image>();
    widget.ReadyToOpenAnim = Hop(box);
    BuildTimer(widget);
}

void BuildInfoPanel(Object& root) {
    auto& panel = root.Add<UILootboxInfoPanel>();
    // The title is empty, yet the window's "Title" object is used below without a check, so the
    // dialog must have a child of that name with an image and a text in it.
    Object& window = ui::Dialog(panel, "", {900, 860});

    // The name is written in its rarity's colour, which needs a dark banner.
    Object& title = *window.Find("Title");
    title.Require<Image>().Picture = Assets::GetSprite("ui/ribbon_dark");
    panel.TitleText = title.GetInChildren<Text>();

    Object& stage = ui::Box(window, "Stage", {}).At(Anchor::Center, {0, 110});
    ui::Picture(stage, "Glow", "ui/glow", {620, 620}, theme::Blue.WithAlpha(0.6f));
    ui::Rays(stage, 600, Color::White.WithAlpha(0.4f));
    ui::Picture(stage, "Shadow", "ui/shadow", {400, 80}).At(Anchor::Center, {0, -170});
    Object& box = ui::Picture(stage, "Box", {}, {380, 380});
    // Only the box bobs; the glow, the rays and the shadow are its siblings and stay still behind
    // it.
    ui::Bob(box, {0, 14}, 2.4f);
    panel.BoxImage = box.Get<Image>();

    Object& timer = ui::Picture(window, "Timer", "ui/panel_inset", {740, 104}).At(Anchor::Bottom, {0, 276});
    ui::Picture(timer, "Clock", "icons/clock", {76, 76}).At(Anchor::Left, {62, 0});
    panel.TimerText = ui::Label(timer, "Label", theme::Heading.Sized(48), "").Stretch({112, 10, 40, 10}).Get<Text>();
    panel.TimerText->Wrap = false;

    // Both buttons get the same size and place, so they cover each other exactly and the panel
    // should show one at a time.
    const auto action = [&](std::string name, theme::ButtonStyle style, std::string text, std::string_view icon) {
        Object& button = ui::Button(window, std::move(name), style, std::move(text), {620, 140}, icon);
        return button.At(Anchor::Bottom, {0, 126}).Get<Button>();
    };
    panel.StartOpenButton = action("Start", theme::Primary, "SID_BOX_START", "icons/clock");
    panel.SpeedupButton = action("Speedup", theme::Advert, "SID_BOX_OPEN_NOW", "icons/advert");
}

}  // namespace

void BuildBoxRow(const LobbyFrame& lobby) {
    // Five slots of 246 and four gaps of 22 take 1318 of the 1330. Another slot or a wider gap
    // needs a wider row.
    Object& row = ui::Box(lobby.Hud, "Boxes", {1330, SlotSize.y}).Pivoted(Anchor::BottomLeft);
    row.At(Anchor::BottomLeft, {30, 24}).Add<RowLayout>().Spacing = {22, 0};
    for (int index = 0; index < SlotCount; ++index) BuildSlot(row, index);
    // The row's top is 24 + 230 = 254 above the screen's bottom edge, so a shift of 380 takes it
    // fully out of sight.
    lobby.HideInBuilder(row, {0, -380});
    lobby.UI.UILootB = row.Add<UILootboxes>();

    Assets::Register(InfoPanelAddress, BuildInfoPanel);
    lobby.UI.LBInfoPanelRef = InfoPanelAddress;
}

}  // namespace Korvex
