/*
 * Builds the achievements panel and the side button with its notification badge. The medal sprites
 * are registered first, so their addresses exist by the time an entry asks for an icon. The panel
 * gets a template and a parent instead of ready entries, and the template lays out one card and
 * stores references to its pieces in the entry component. The panel itself is handed to the
 * lobby's UI and starts inactive.
 */
#include "scenes/Lobby/AchievementsScreen.h"

#include "engine/UI/Layout.h"
#include "framework/General/Audio/PlayAudio.h"
#include "game/Lobby/UI/UIAchievementPanel.h"
#include "game/Lobby/UI/UIAchievementsButton.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

constexpr Vec2 EntrySize{830, 216};

void RegisterMedals() {
    constexpr std::string_view Level = "level_";
    for (const std::string& name : Assets::SpriteNames("achievements")) {
        // The prefix decides which address a sprite answers to. A sprite called "level_3" fills
        // the background address with just "3", while a name without the prefix goes into the icon
        // address whole. Both lead back to the same "achievements/" folder.
        Assets::RegisterSprite(name.starts_with(Level)
                                   ? fmt::format(UIAchievementEntry::IconBgAddress, name.substr(Level.size()))
                                   : fmt::format(UIAchievementEntry::IconAddress, name),
                               "achievements/" + name);
    }
}

void BuildProgress(UIAchievementEntry& entry) {
    Object& column = ui::Box(entry.Owner(), "Progress", {400, EntrySize.y}).At(Anchor::Left, {406, 0});
    // Here y is the line's middle, measured from the column's middle. The title at 62 with a
    // height of 54 covers 35 to 89, and the description at 8 covers -19 to 35, so they touch
    // without overlapping. The bar below ends at -28.
    const auto line = [&](std::string name, theme::TextStyle style, float y, float height) {
        return ui::Label(column, std::move(name), style, "", {400, height}, Anchor::Left)
            .At(Anchor::Center, {0, y})
            .Get<Text>();
    };
    entry.m_title = line("Name", theme::Heading.Sized(44), 62, 54);
    entry.m_title->Wrap = false;
    // One line, shrunk if need be: two would crowd the title and the bar.
    entry.m_description = line("Description", theme::Body.Sized(30).Tinted(theme::Paper), 8, 54);
    entry.m_description->Wrap = false;

    Object& bar = ui::Bar(column, "Bar", {400, 48}, theme::Blue).At(Anchor::Center, {0, -52});
    entry.m_progressSlider = bar.Get<Slider>();
    entry.m_sliderFillImage = entry.m_progressSlider->Fill->Get<Image>();
    entry.m_progressSliderFillColors = {theme::Blue, theme::Green};
    entry.m_progressSliderText = ui::Label(bar, "Label", theme::Caption.Sized(32), "").Get<Text>();
}

/// While the reward can be claimed, the box stands on a button.
void BuildReward(UIAchievementEntry& entry) {
    Object& well = ui::Picture(entry.Owner(), "Reward", "ui/panel_inset", {180, 168}).At(Anchor::Right, {-114, 2});
    // Made before the gift icon, because later siblings are drawn on top and the box has to stay
    // in front of the button and its rays.
    Object& claim = ui::Pressable(ui::Picture(well, "Claim", theme::Primary.Sprite, {190, 184}));
    ui::Rays(claim, 170, Color::White).At(Anchor::Center, {0, 12});
    Object& label = ui::Label(claim, "Label", theme::Caption, "SID_COLLECT", {150, 42}).At(Anchor::Bottom, {0, 42});
    label.Require<Text>().Wrap = false;
    ui::Pulse(label, 0.1f);
    entry.m_claimRewardButton = claim.Get<Button>();
    entry.m_rewardIcon = ui::Picture(well, "Box", "icons/gift", {128, 128}).At(Anchor::Center, {0, 24}).Get<Image>();
}

void BuildEntry(Object& card) {
    auto& entry = card.Sized(EntrySize).Add<UIAchievementEntry>();
    ui::Picture(card, "Card", "ui/card", {}, theme::Slate).Stretch();
    entry.m_coloredFrame = ui::Picture(card, "Frame", "ui/frame").Stretch({4, 4, 4, 8}).Get<Image>();
    // To match the medals.
    entry.m_frameColors = {Color::Hex(0xb9703a), theme::Mist,  theme::Orange, Color::White,
                           theme::Gold,          theme::Green, theme::Purple, theme::Blue};

    Object& medal = ui::Picture(card, "Medal", "achievements/level_0", {172, 172}).At(Anchor::Left, {108, 2});
    entry.m_iconBg = medal.Get<Image>();
    // A child of the medal, so it stays centred on the background wherever that is placed.
    entry.m_icon = ui::Picture(medal, "Icon", {}, {94, 94}).Get<Image>();
    BuildProgress(entry);
    BuildReward(entry);
}

void BuildPanel(const LobbyFrame& lobby) {
    Object& screen = ui::Group(lobby.Screens, "AchievementList").SetActive(false);
    auto& panel = screen.Add<UIAchievementPanel>();
    screen.Add<PlayAudio>().OnEnableSound = "Whoosh";
    ui::Shade(screen);

    Object& window = ui::Window(screen, "SID_ACHIEVEMENTS", {1780, 940});
    // Both anchors lie on the screen's vertical middle line, so the negative side margins give the
    // width: 890 each way, the same 1780 as above. Only the height follows the screen.
    window.Span(Anchor::Bottom, Anchor::Top, {-890, 80, -890, 30});  // as tall as the screen allows
    panel.m_closeButton = ui::CloseButton(window).Get<Button>();
    ui::SpringsIn(window);

    ui::Picture(window, "Well", "ui/panel_inset").Stretch({36, 92, 36, 66});
    Object& list = ui::ScrollColumn(window, "List", {40, 98, 40, 72});
    auto& grid = list.Add<GridLayout>();
    // Two cells of 830 and a gap of 16 take 1676 of the 1700 that the list's side margins leave in
    // the window. A wider cell or gap has to stay within that.
    grid.Columns = 2;
    grid.CellSize = EntrySize;
    grid.Spacing = {16, 12};
    grid.Padding = {0, 14, 0, 14};
    grid.FitHeight = true;

    panel.m_entriesParent = list;
    panel.m_entryTemplate = {"Entry", BuildEntry};
    lobby.UI.achievements = panel;
}

}  // namespace

void BuildAchievements(const LobbyFrame& lobby) {
    RegisterMedals();
    BuildPanel(lobby);

    Object& button = lobby.SideButton("Achievements", 0, theme::Secondary, "icons/medal", "SID_ACHIEVEMENTS");
    Object& badge = ui::Badge(button);
    ui::Pulse(badge, 0.14f);
    auto& opener = button.Add<UIAchievementsButton>();
    opener.m_notificationObject = badge;
    opener.m_notificationText = badge.GetInChildren<Text>();
}

}  // namespace Korvex
