/*
 * Sets up the advert and analytics managers, and draws the forms and adverts that go with them.
 * BuildPublisher adds the managers to a scene and hands the terms flow a builder for its panel and
 * a canvas to put it on. RegisterPublisher files three more builders under asset names. These lay
 * out named objects but attach no logic for their buttons or notes, so whatever asks for them has
 * to find the parts by name; a renamed object breaks that link.
 */
#include "scenes/Publisher.h"

#include "framework/General/Locale.h"
#include "framework/General/LocaleText.h"
#include "publisher/AdsHelper/AdsManager.h"
#include "publisher/AdsHelper/MediationComp.h"
#include "publisher/AdsHelper/TermsAndPrivacyPolicyFlow.h"
#include "publisher/AdsHelper/UIConsentSettingsButton.h"
#include "publisher/AdsHelper/UITermsPanel.h"
#include "publisher/AnalyticsHelper/AnalyticsManager.h"
#include "publisher/AnalyticsHelper/AppAnalyticsComp.h"
#include "publisher/AnalyticsHelper/AttributionComp.h"
#include "publisher/AnalyticsHelper/MetricsComp.h"
#include "publisher/AnalyticsHelper/PlaytimeDataSaver.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

using namespace Velmora;

namespace Korvex {
namespace {

// Any order but 0 also keeps ui::Screen from tagging this canvas as the main one.
constexpr int TermsCanvasOrder = 50;

/// Fades in a screen that may be made before the language has loaded, and holds its labels back until it has.
class FadeInTranslated : public Component {
    void OnCreate() override { Start(FadeIn()); }

    Routine FadeIn() {
        // Needs a CanvasGroup on the same object, which BuildForm adds just before this component.
        auto& group = Owner().Require<CanvasGroup>();
        group.Alpha = 0;
        // Gathered once, when the routine starts, so a label added after that is not held back.
        const std::vector<LocaleText*> labels = Owner().GetAllInChildren<LocaleText>();
        for (LocaleText* label : labels) label->SetEnabled(false);
        // The shade and window stay at alpha 0 during this wait too, as the fade begins after it.
        co_await Until([] { return Locale::I() != nullptr; });
        for (LocaleText* label : labels) label->SetEnabled(true);

        while (group.Alpha < 1) {
            // Waiting before the first step means that the fade counts from the next frame's
            // delta. At 60 frames a second each step adds about 0.11, so it takes some nine
            // frames.
            co_await NextFrame();
            // The clamp makes the alpha land on exactly 1, which ends the loop. Unscaled time lets
            // the fade run while the game's time is stopped.
            group.Alpha = Clamp01(group.Alpha + Time::UnscaledDelta() / Duration);
        }
    }

    static constexpr float Duration = 0.15f;  // seconds
};

/// A form that has to be answered: a window over a shade, with an icon beside a sheet of text. Gives the window.
Object& BuildForm(Object& screen, std::string title, std::string_view icon, std::string text) {
    screen.Add<CanvasGroup>();
    screen.Add<FadeInTranslated>();
    // Added before the window, so that it lies behind it.
    ui::Shade(screen);

    Object& window = ui::Plate(screen, "Window", "ui/panel", {1240, 820}).At(Anchor::Center, {0, -20});
    ui::Ribbon(window, std::move(title), 900).At(Anchor::Top, {0, -22});
    Object& sheet = ui::Picture(window, "Sheet", "ui/panel_paper", {1120, 340}).At(Anchor::Top, {0, -290});
    ui::Picture(sheet, "Icon", icon, {170, 170}).At(Anchor::Left, {135, 4});
    // The left margin of 250 clears the icon, which is centred at 135 and 170 wide, and so ends at
    // 220.
    ui::Label(sheet, "Text", theme::OnPaper.Sized(42), std::move(text), {}, Anchor::Left).Stretch({250, 36, 50, 44});
    return window;
}

// Builds the terms form on the object it is given and hands its three buttons to the UITermsPanel,
// which holds the behaviour.
void BuildTermsPanel(Object& root) {
    Object& window = BuildForm(root.Stretch(), "SID_TERMS_TITLE", "icons/document", "SID_TERMS_TEXT");
    // Makes one of the two document buttons. With a width of 545 and centres at -287 and 287, they
    // leave a gap of 29 between them.
    const auto link = [&](std::string name, std::string text, std::string_view icon, float x) {
        return ui::Button(window, std::move(name), theme::Secondary, std::move(text), {545, 116}, icon)
            .At(Anchor::Bottom, {x, 280})
            .Get<Button>();
    };

    auto& panel = root.Add<UITermsPanel>();
    panel.TermsButton = link("Terms", "SID_TERMS_OF_USE", "icons/document", -287);
    panel.PrivacyButton = link("Privacy", "SID_PRIVACY_POLICY", "icons/shield", 287);
    panel.AcceptButton = ui::Button(window, "Accept", theme::Primary, "SID_TERMS_ACCEPT", {620, 146})
                             .At(Anchor::Bottom, {0, 126})
                             .Get<Button>();
    panel.PrivacyLink = Assets::Setting("PRIVACY_POLICY_URL");
}

void BuildConsentForm(Object& screen) {
    Object& window = BuildForm(screen, "SID_CONSENT_TITLE", "icons/shield", "SID_CONSENT_TEXT");
    // Lies on the very spot of the ribbon from BuildForm and covers it, being added later.
    // ui::Ribbon calls each of its objects "Title", so this one is renamed to be told apart.
    ui::Ribbon(window, "SID_PRIVACY_OPTIONS", 900, "ui/ribbon_blue").At(Anchor::Top, {0, -22}).Name = "OptionsTitle";

    // The three notes share one spot above the buttons, so they are meant to be seen one at a
    // time. All are active as built.
    const auto note = [&](std::string name, std::string text, Color tint) {
        ui::Label(window, std::move(name), theme::Body.Tinted(tint), std::move(text), {1100, 100})
            .At(Anchor::Bottom, {0, 285});
    };
    note("Undecided", "SID_CONSENT_CHANGE_LATER", theme::Mist);
    note("Allowed", "SID_CONSENT_NOW_ALLOWED", theme::Gold);
    note("Declined", "SID_CONSENT_NOW_DECLINED", theme::Gold);

    // Both buttons are children of the screen, not of the window, so hiding the window alone
    // leaves them up. They still lie within its outline: the window reaches down to -430, the
    // buttons to -373.
    ui::Button(screen, "Decline", theme::Secondary, "SID_CONSENT_DECLINE", {530, 146}).At(Anchor::Center, {-290, -300});
    ui::Button(screen, "Accept", theme::Primary, "SID_CONSENT_ACCEPT", {530, 146}).At(Anchor::Center, {290, -300});
}

// Lays out a full-screen advert from back to front: shade, rays, poster, then the notes, tag,
// countdown and close button over them. The shade also catches presses meant for what is beneath.
void BuildAdvert(Object& screen) {
    ui::Shade(screen, theme::Night);
    ui::Rays(screen, 2800, theme::Slate.WithAlpha(0.55f));

    Object& poster = ui::Picture(screen, "Poster", "screens/house_advert", {1344, 756}).At(Anchor::Center, {0, 30});
    Object& brand = ui::Label(poster, "Brand", theme::Huge.Sized(120), "SID_ADVERT_BRAND", {700, 150});
    // Placed and turned before the pulse is added. The scale peaks at 1.04 after 0.7 seconds.
    ui::Pulse(brand.At(Anchor::TopLeft, {410, -150}).SetLocalRotation(5), 0.04f, 1.4f);
    ui::Label(poster, "Slogan", theme::Heading.Tinted(theme::Paper), "SID_ADVERT_SLOGAN", {740, 76})
        .At(Anchor::BottomLeft, {440, 66});

    // Both notes take the same place below the poster, so one has to be hidden for the other to be
    // read.
    const auto note = [&](std::string name, std::string_view icon, std::string text, Color tint) {
        Object& pill = ui::Picture(screen, std::move(name), "ui/pill", {1000, 100}).At(Anchor::Center, {0, -430});
        ui::Picture(pill, "Icon", icon, {120, 120}).At(Anchor::Left, {40, 0});
        ui::Label(pill, "Label", theme::Caption.Sized(44).Tinted(tint), std::move(text)).Stretch({120, 12, 50, 12});
    };
    note("RewardPending", "icons/gift", "SID_ADVERT_REWARD_PENDING", Color::White);
    note("RewardEarned", "icons/check", "SID_ADVERT_REWARD_EARNED", theme::Gold);

    Object& tag = ui::Picture(screen, "Tag", "ui/pill", {250, 72}).At(Anchor::TopLeft, {165, -66});
    ui::Label(tag, "Label", theme::Caption.Tinted(theme::Mist), "SID_ADVERT_TAG").Stretch({24, 8, 24, 8});

    Object& countdown = ui::Picture(screen, "Countdown", "ui/circle", {104, 104}, theme::Slate);
    // Left empty for the caller to write the remaining seconds into.
    ui::Label(countdown.At(Anchor::TopRight, {-232, -92}), "Seconds", theme::Heading.Sized(64), "");
    ui::IconButton(screen, "Close", theme::Danger, "icons/close").At(Anchor::TopRight, {-100, -96});
}

// A strip 130 high with no shade, so what lies around it can still be pressed. The poster's 178 by
// 100 keeps the proportions of the full advert's 1344 by 756.
void BuildBanner(Object& screen) {
    Object& strip = ui::Plate(screen, "Strip", "ui/panel_inset", {1920, 130});
    ui::Picture(strip, "Poster", "screens/house_advert", {178, 100}).At(Anchor::Center, {-620, 0});
    ui::Label(strip, "Brand", theme::Heading.Sized(64).Tinted(theme::Gold), "SID_ADVERT_BRAND", {440, 100})
        .At(Anchor::Center, {-280, 0});
    ui::Label(strip, "Slogan", theme::Body.Sized(48), "SID_ADVERT_SLOGAN", {700, 100}).At(Anchor::Center, {330, 0});
    ui::Label(strip, "Tag", theme::Small.Tinted(theme::Mist), "SID_ADVERT_TAG", {170, 44}, Anchor::Right)
        .At(Anchor::TopRight, {-115, -38});
}

}  // namespace

void BuildPublisher(Object& scene) {
    Object& analytics = scene.AddChild("AnalyticsManager");
    analytics.Add<AnalyticsManager>();
    analytics.Add<MetricsComp>();
    analytics.Add<AttributionComp>();
    analytics.Add<AppAnalyticsComp>();
    analytics.Add<PlaytimeDataSaver>();

    Object& ads = scene.AddChild("AdsManager");
    // Where the file gives no data, the manager runs on a default ICDData.
    ads.Add<AdsManager>().m_icd = LoadContent<ICDData>(ICDData::File).value_or(ICDData());
    ads.Add<MediationComp>();
    auto& flow = ads.Add<TermsAndPrivacyPolicyFlow>();
    // A name and a builder rather than a finished panel, so nothing of the panel is built here.
    flow.m_termsPanelTemplate = {"TermsPanel", BuildTermsPanel};
    flow.m_termsPanelParentCanvas = ui::Screen(scene, "TermsCanvas", TermsCanvasOrder);
}

Object& BuildConsentButton(Object& parent) {
    Object& button =
        ui::Button(parent, "PrivacyOptions", theme::Secondary, "SID_PRIVACY_OPTIONS", {545, 116}, "icons/gear");
    // Holds the button's behaviour; the look and the label come from ui::Button.
    button.Add<UIConsentSettingsButton>();
    return button;
}

void RegisterPublisher() {
    MetricsComp::Activate();
    // Each name is the key by which the builder is found, so it must stay the same on both sides.
    Assets::Register("StandInAdvert", BuildAdvert);
    Assets::Register("StandInBanner", BuildBanner);
    Assets::Register("StandInConsent", BuildConsentForm);
}

}  // namespace Korvex
