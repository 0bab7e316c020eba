/*
 * Builds the settings panel and registers the builders of two windows that are made by address:
 * the question before clearing the car and the popup that describes a part. The settings panel is
 * different in that it is made right away, inactive, and kept by the lobby's UI. In each case the
 * function lays out the pieces and stores them in the panel's component, which then does the work.
 * Clicks in the settings go straight to methods of UISettingsPanel.
 */
#include "scenes/Lobby/Dialogs.h"

#include "engine/UI/Layout.h"
#include "game/Lobby/UI/UISettingsPanel.h"
#include "game/Lobby/UI/UISparePartInfoPanels.h"
#include "game/Lobby/UI/UISureClearPanel.h"
#include "scenes/Motion.h"
#include "scenes/Publisher.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

void BuildSureClear(Object& root) {
    auto& panel = root.Add<UISureClearPanel>();
    Object& window = ui::Dialog(panel, "SID_CLEAR_TITLE", {1000, 600}, false);
    ui::Picture(window, "Icon", "icons/trash", {170, 170}).At(Anchor::Center, {-330, 50});
    ui::Label(window, "Question", theme::Body, "SID_CLEAR_TEXT", {620, 240}, Anchor::Left)
        .At(Anchor::Center, {100, 50});
    panel.NoButton = ui::Button(window, "No", theme::Secondary, "SID_NO").At(Anchor::Bottom, {-210, 125}).Get<Button>();
    panel.YesButton = ui::Button(window, "Yes", theme::Danger, "SID_YES").At(Anchor::Bottom, {210, 125}).Get<Button>();
}

/// Moves the first line of its object's text, a part's name, into a label of its own.
class FirstLineAsHeading : public Component {
public:
    Ref<Text> Heading;

private:
    // The text is filled in elsewhere as one string, so it is split after the fact, in the late
    // update. "Wheel\nRolls" becomes the heading "Wheel" and the text "Rolls"; on later frames
    // there is no line break left and both stay as they are, until a new text is set.
    void OnLateUpdate() override {
        std::string& text = Owner().Require<Text>().Value;
        const std::size_t end = text.find('\n');
        if (end == std::string::npos) return;
        Heading->Value = text.substr(0, end);
        // The line break goes too; left in place, it would be found again on the next frame and
        // replace the heading with an empty string.
        text.erase(0, end + 1);
    }
};

/// Its position is the middle of a list's entry; the bubble opens to the right of that.
void BuildPartPopup(Object& root) {
    // The root has no size, so its position is a plain point and the bubble's offset of 100 is
    // counted from there.
    auto& popup = root.Sized({}).Add<UISparePartPopup>();
    root.Add<Floating>();
    Object& bubble =
        ui::Bubble(root, "Bubble", "", {620, 170}, Anchor::Left).Pivoted(Anchor::Left).At(Anchor::Center, {100, 0});
    // The margins divide the bubble's height of 170: the name takes 20 to 84 from the top and this
    // text 86 to 142, so the two never overlap.
    Object& blurb = bubble.Find("Label")->Stretch({30, 86, 30, 28});
    popup.InfoText = blurb.Get<Text>();
    blurb.Add<FirstLineAsHeading>().Heading =
        ui::Label(bubble, "Name", theme::OnPaper.Sized(50).Tinted(Color::Hex(0xc2480c)), "")
            .Stretch({30, 20, 30, 86})
            .Get<Text>();
    popup.SHE = ui::Pops(root, ui::Starts::Hidden);
    popup.SHE->Duration = 0.12f;
}

struct Switch {
    // The image and label members are references to the panel's own fields, so assigning them in
    // BuildSwitch fills in the panel. A Switch is therefore only good while that panel exists.
    Ref<Image>&On, &Off;
    Ref<Text>& Label;
    void (UISettingsPanel::*Click)();
};

void BuildSwitch(UISettingsPanel& panel, Object& row, std::string name, std::string_view icon, std::string caption,
                 Switch wires) {
    Object& button = ui::Pressable(ui::Picture(row, std::move(name), theme::Accent.Sprite, {270, 240}));
    // For the icon "sound" this makes "icons/sound_on" and "icons/sound_off", both in the same
    // place, so the panel can show the state by switching between them.
    const auto state = [&](const char* which) {
        return ui::Picture(button, which, fmt::format("icons/{}_{}", icon, which))
            .At(Anchor::Center, {0, 36})
            .Get<Image>();
    };
    wires.On = state("on");
    wires.Off = state("off");
    wires.Label = ui::Label(button, "Label", theme::Caption.Sized(40), std::move(caption), {230, 50})
                      .At(Anchor::Bottom, {0, 60})
                      .Get<Text>();
    // The method pointer is bound to the panel, which is what lets one function build all the
    // switches.
    button.Require<Button>().Clicked.Subscribe(&panel, wires.Click);
}

}  // namespace

void RegisterLobbyDialogs() {
    // Only the functions are registered here, so neither window exists until its address is used.
    Assets::Register(SureClearAddress, BuildSureClear);
    Assets::Register(PartPopupAddress, BuildPartPopup);
}

void BuildSettings(const LobbyFrame& lobby) {
    Object& open =
        ui::IconButton(lobby.Hud, "Settings", theme::Secondary, "icons/gear").At(Anchor::TopRight, {-96, -90});
    open.Require<Button>().Clicked.Subscribe(&lobby.UI, &UILobby::OnSettingsClick);
    lobby.HideInBuilder(open, {0, 240});

    auto& panel = lobby.Screens.AddChild("SettingsPanel").SetActive(false).Add<UISettingsPanel>();
    lobby.UI.SettingsPanel = panel;
    // The lobby's UI keeps a reference to this one panel and opens it again, so closing must not
    // delete it.
    panel.DeleteOnClose = false;
    panel.LabelColors = {theme::Mist, Color::White};
    Object& window = ui::Dialog(panel, "SID_SETTINGS", {1100, 800});

    Object& switches = ui::Picture(window, "Switches", "ui/panel_inset", {960, 300}).At(Anchor::Top, {0, -262});
    // Three switches of 270 and two gaps of 36 take 882 of the inset's 960.
    switches.Add<RowLayout>().Spacing = {36, 0};
    BuildSwitch(panel, switches, "Sounds", "sound", "SID_SOUNDS",
                {panel.SFXOnImage, panel.SFXOffImage, panel.SFXLabel, &UISettingsPanel::OnSoundsClick});
    BuildSwitch(panel, switches, "Music", "music", "SID_MUSIC",
                {panel.MusicOnImage, panel.MusicOffImage, panel.MusicLabel, &UISettingsPanel::OnMusicClick});
    BuildSwitch(panel, switches, "Vibration", "vibro", "SID_VIBRATION",
                {panel.VibroOnImage, panel.VibroOffImage, panel.VibroLabel, &UISettingsPanel::OnVibroClick});

    const Vec2 linkSize{470, 116};
    Object& links = ui::Box(window, "Links", {960, 260}).At(Anchor::Bottom, {0, 236});
    auto& grid = links.Add<GridLayout>();
    // Two links of 470 and a gap of 20 fill the width of 960 exactly, and two rows need 2 * 116 +
    // 14 = 246 of the height of 260.
    grid.Columns = 2;
    grid.CellSize = linkSize;
    grid.Spacing = {20, 14};
    ui::Button(links, "Terms", theme::Secondary, "SID_TERMS_OF_USE", linkSize, "icons/document")
        .Require<Button>()
        .Clicked.Subscribe(&panel, &UISettingsPanel::OnTermsClick);
    ui::Button(links, "Privacy", theme::Secondary, "SID_PRIVACY_POLICY", linkSize, "icons/shield")
        .Require<Button>()
        .Clicked.Subscribe(&panel, &UISettingsPanel::OnPrivacyClick);
    // Made by the publisher's code, so it is given the size of the other links here.
    BuildConsentButton(links).Sized(linkSize);

    panel.Version = ui::Label(window, "Version", theme::Body.Sized(30).Tinted(theme::Mist), "", {400, 40})
                        .At(Anchor::Bottom, {0, 72})
                        .Get<Text>();
}

}  // namespace Korvex
