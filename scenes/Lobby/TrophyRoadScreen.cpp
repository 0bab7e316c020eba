/*
 * Builds the trophy road: a model, a button on the HUD and a screen with a scrolling row of road
 * pieces. The row gets its start and its finish here, while the sections between them come from a
 * template that UITrophyRoad knows by address. BuildTrophyRoad registers that template before it
 * builds the screen. The builders leave references in the components' fields, and BuildFinish in
 * turn reads SectionsParent, which BuildScreen has to set first.
 */
#include "scenes/Lobby/TrophyRoadScreen.h"

#include "engine/UI/Layout.h"
#include "framework/General/Audio/PlayAudio.h"
#include "game/TrophyRoad/TrophyRoad.h"
#include "game/TrophyRoad/UI/UITrophyRoad.h"
#include "game/TrophyRoad/UI/UITrophyRoadButton.h"
#include "scenes/ItemView.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

// Registration and SectionTemplate both use this constant, and have to agree on it.
constexpr char SectionAddress[] = "Assets/_Korvex/Templates/UI/TrophyRoadSection.template";
constexpr Vec2 SectionSize{400, 260};  // one tile of the road
constexpr float KerbHeight = 112;      // above the middle of the road
constexpr Color Dimmed = theme::Night.WithAlpha(0.45f);

// Makes the object a stretch of road as wide as that many tiles: 3 gives 1200 by 260, with the
// sprite repeated and not stretched.
Object& Paved(Object& piece, int tiles) {
    piece.Sized({SectionSize.x * float(tiles), SectionSize.y});
    piece.Add<Image>(Assets::GetSprite("screens/road_tile"), Image::Fit::Tile);
    return piece;
}

/// A trophy and a number on a small board; gives the number.
Text& BuildRatingSign(Object& parent, std::string name, Color tint, Vec2 anchor, Vec2 offset) {
    Object& sign = ui::Picture(parent, std::move(name), "ui/card", {200, 78}, tint).At(anchor, offset);
    ui::Picture(sign, "Icon", "icons/trophy", {56, 56}).At(Anchor::Left, {42, 4});
    auto& amount = ui::Label(sign, "Amount", theme::Caption.Sized(42), "").Stretch({70, 6, 14, 16}).Require<Text>();
    amount.Wrap = false;
    return amount;
}

/// The reward stands on a post at the beginning of its stretch.
void BuildRewardCard(UITrophyRoadSection& section) {
    // Centred on the section's left edge, so half of its 290 reaches over the piece before. Its
    // lower edge is 240 above the middle of the road, just clear of the rating sign, which ends at
    // 233.
    Object& reward = ui::Pressable(ui::Box(section.Owner(), "Reward", {290, 440}).At(Anchor::Left, {0, 460}));
    section.MyButton = reward.Get<Button>();
    // All layers have the same size, place and scale, and stack in the order of the calls: claim,
    // card, locked, claimed.
    const auto layer = [&](std::string name) -> Object& {
        return ui::Box(reward, std::move(name), ItemViewSize).At(Anchor::Center, {0, 50}).SetLocalScale(1.2f);
    };

    Object& claim = layer("Claim");
    section.ClaimIndication = claim;
    ui::Rays(claim, 440, theme::Paper);
    // The card covers all of the rim but 11 on each side, before scaling.
    ui::Picture(claim, "Rim", "ui/card", ItemViewSize + Vec2{22, 22}, theme::Gold);
    // Half of its height of 84 is 42, so it hangs wholly below the card, which is drawn later and
    // would hide it.
    Object& plate = ui::Picture(claim, "Plate", theme::Primary.Sprite, {220, 84}).At(Anchor::Bottom, {0, -42});
    ui::Label(plate, "Label", theme::Caption, "SID_COLLECT").Stretch({20, 8, 20, 24}).Require<Text>().Wrap = false;
    ui::Pulse(plate, 0.1f, 0.8f);

    section.RewardView = BuildItemView(layer("Card"));
    // Takes the label out of the view's field as well as hiding it, so that the view no longer
    // holds it. The amount's background is only hidden, and its field stays set.
    std::exchange(section.RewardView->NewLabelObject, nullptr)->SetActive(false);
    section.RewardView->amountBG->SetActive(false);
    section.RewardView->RarityLabel->Wrap = true;  // a box's name may take two lines
    section.MyRewardImage = section.RewardView->ItemIcon;
    section.ImageScaleActiveClaimed = {1, 0.75f};

    section.LockIndication = layer("Locked");
    ui::Picture(*section.LockIndication, "Lock", "icons/lock", {76, 76}).At(Anchor::TopLeft, {12, -12});

    section.Checkmark = layer("Claimed");
    ui::Picture(*section.Checkmark, "Shade", "ui/rounded", {}, Dimmed).Stretch({4, 4, 4, 4});
    ui::Picture(*section.Checkmark, "Check", "icons/check", {150, 150}).At(Anchor::Center, {20, 0});
}

void BuildSection(Object& root) {
    auto& section = Paved(root, 1).Add<UITrophyRoadSection>();
    // As wide as the tile, so that the bars of neighbouring sections join into one.
    section.MySlider = ui::Bar(root, "Bar", {SectionSize.x, 52}, theme::Gold).Get<Slider>();
    ui::Picture(root, "Milestone", "icons/star", {84, 84}).At(Anchor::Left, {0, 2});
    ui::Picture(root, "Post", "screens/road_post").Pivoted(Anchor::Bottom).At(Anchor::Left, {0, KerbHeight});
    section.RequiredXPAmount = BuildRatingSign(root, "Required", theme::Slate, Anchor::Left, {0, 194});
    // Comes last, so that the reward lies over the post and the sign.
    BuildRewardCard(section);
}

/// The pieces at the two ends are long enough for any level to open near the middle of the screen.
void BuildStart(Object& track) {
    Object& start = Paved(track.AddChild("Start"), 2);
    ui::Picture(start, "Line", "screens/road_line").At(Anchor::Right, {-160, 3});
    ui::Picture(start, "Lights", "screens/road_lights").Pivoted(Anchor::Bottom).At(Anchor::Right, {-400, KerbHeight});
}

/// Hides the bar of the section before its object. That one leads to no reward, and would never seem to fill.
class EndsTheBar : public Component {
    // Walks over all the sections in the row and keeps the last active one; if the third of three
    // is inactive, the second loses its bar. Without an active section it does nothing. The
    // sections are looked at only when the finish is enabled, so they have to be in place by then.
    void OnEnable() override {
        const UITrophyRoadSection* last = nullptr;
        for (const auto* section : Owner().Parent()->GetAllInChildren<UITrophyRoadSection>()) {
            if (section->Owner().Active()) last = section;
        }
        if (!last) return;
        // Clearing the tint leaves the slider and its objects active, so the code that sets it
        // still works.
        for (Image* image : last->MySlider->Owner().GetAllInChildren<Image>()) image->Tint = Color::Clear;
    }
};

/// The marker rides on the finish, the last piece of the road, so that it is drawn over all the others.
void BuildFinish(UITrophyRoad& road) {
    Object& finish = Paved(road.SectionsParent->AddChild("Finish"), 3);
    road.StubImage = finish;
    finish.Add<EndsTheBar>();
    ui::Picture(finish, "Line", "screens/road_line").At(Anchor::Left, {-190, 3});
    ui::Picture(finish, "Flag", "screens/road_flag").Pivoted({0.13f, 0}).At(Anchor::Left, {-190, KerbHeight});

    Object& marker = ui::Box(finish, "Marker", {});
    // The marker has no size of its own. Buggy and sign are placed around its point, so moving it
    // carries both along.
    road.ProgressIndicator = marker;
    Object& buggy = ui::Picture(marker, "Buggy", "screens/road_marker").At(Anchor::Center, {0, 48});
    ui::Bob(buggy, {0, 4}, 0.3f);
    road.RatingAmountText = BuildRatingSign(marker, "Rating", theme::Red, Anchor::Center, {0, -78});
}

void BuildScreen(const LobbyFrame& lobby) {
    Object& screen = ui::Group(lobby.Screens, "TrophyRoadScreen").SetActive(false);
    auto& road = screen.Add<UITrophyRoad>();
    lobby.UI.TrophyRoad = road;
    screen.Add<PlayAudio>().OnEnableSound = "Whoosh";
    ui::Backdrop(screen, "backdrops/arena_2").Require<Image>().Tint = Color::Hex(0xbfa8d4);

    Object& track = ui::ScrollRow(screen, "Track");
    auto& row = track.Add<RowLayout>();
    row.FitWidth = true;
    row.Alignment = Anchor::BottomLeft;
    row.Padding.Bottom = 50;
    // ScrollRow returns the content that holds the pieces; the ScrollView sits on its parent.
    road.SRect = track.Parent()->Get<ScrollView>();
    road.SectionsParent = track;
    road.SectionTemplate = SectionAddress;
    BuildStart(track);
    // Needs SectionsParent from above, and follows BuildStart so that the finish comes after it in
    // the row.
    BuildFinish(road);

    // Rises into view, which also hides the frame before it is scrolled into place.
    const AnimationTrack rise{track.Parent(), AnimationTrack::Property::Y, {{0, -1000}, {0.22f, 16}, {0.32f, 0}}};
    // The clip moves the scroll view and not the track inside it: up from 1000 below, 16 too far
    // at 0.22 seconds, and back to rest at 0.32.
    screen.Add<Animator>(AnimationClip{.Tracks = {rise}, .Loop = false});

    Object& area = ui::SafeArea(screen);
    ui::Ribbon(area, "SID_TROPHY_ROAD", 820).At(Anchor::Top, {0, -96});
    ui::BackButton(area).Add<UITrophyRoadCloseButton>();

    Object& hint = ui::Picture(area, "Hint", "ui/panel_paper", {470, 136}).At(Anchor::TopRight, {-259, -92});
    ui::Picture(hint, "Icon", "icons/trophy", {92, 92}).At(Anchor::Left, {64, 4});
    ui::Label(hint, "Label", theme::OnPaper.Sized(30), "SID_TROPHY_ROAD_HINT").Stretch({114, 14, 20, 22});
}

void BuildButton(const LobbyFrame& lobby) {
    Object& plate = ui::Pressable(ui::Picture(lobby.Hud, "TrophyRoad", theme::Secondary.Sprite, {440, 140}));
    // The left edge is at 255 - 440 / 2 = 35, in line with the side buttons at 150 - 230 / 2.
    // Going up by 260 takes the lower edge from -166 to 94, beyond the top of the HUD.
    lobby.HideInBuilder(plate.At(Anchor::TopLeft, {255, -96}), {0, 260});
    auto& button = plate.Add<UITrophyRoadButton>();
    lobby.UI.TRoadButton = button;

    ui::Picture(plate, "Icon", "icons/trophy", {124, 124}).At(Anchor::Left, {74, 12});
    button.RatingAmount =
        ui::Label(plate, "Amount", theme::Heading, "0", {200, 64}).At(Anchor::Center, {26, 30}).Get<Text>();
    button.RatingAmount->Wrap = false;
    button.LevelProgress = ui::Bar(plate, "Bar", {240, 34}, theme::Gold).At(Anchor::Center, {40, -22}).Get<Slider>();
    ui::Picture(plate, "Gift", "icons/gift", {72, 72}).At(Anchor::Right, {-56, -8});

    // Starts hidden, and is handed to the button as its NotificationIndicator.
    Object& badge = ui::Badge(plate).SetActive(false);
    badge.GetInChildren<Text>()->Value = "!";
    ui::Pulse(badge, 0.14f);
    button.NotificationIndicator = badge;
}

}  // namespace

void BuildTrophyRoad(const LobbyFrame& lobby) {
    Assets::Register(SectionAddress, BuildSection);
    lobby.Mode.Owner().AddChild("TrophyRoadModel").Add<TrophyRoad>();
    BuildButton(lobby);
    BuildScreen(lobby);
}

}  // namespace Korvex
