#include "scenes/Common.h"

#include "framework/General/Audio/SceneAudio.h"
#include "framework/General/Locale.h"
#include "framework/General/LocaleText.h"
#include "game/General/CGame.h"
#include "scenes/Widgets.h"

namespace Korvex {

UILoaderBetween& BuildLoadingOverlay(Object& scene, ui::Starts starts) {
    constexpr int order = 100;
    Object& overlay = ui::Group(ui::Screen(scene, "OverlayCanvas", order), "LoadingOverlay");
    auto& loader = overlay.Add<UILoaderBetween>();
    loader.timeToShowHide = 0.4f;
    loader.CanvasGroup = overlay.Add<CanvasGroup>();
    ui::Shade(overlay, theme::DarkSlate);

    // Each stripe is pivoted on the edge that it lies along, so its 48 pixels stay within the
    // screen.
    for (const Vec2 edge : {Anchor::Top, Anchor::Bottom}) {
        Object& stripe = ui::Picture(overlay, "Stripe", "ui/hazard").Pivoted(edge);
        stripe.Span({0, edge.y}, {1, edge.y}).Sized({overlay.Size().x, 48}).Require<Image>().Fitting = Image::Fit::Tile;
    }

    Object& content = ui::Group(overlay, "Normal");
    loader.NormalObject = content;
    ui::Picture(content, "Logo", "ui/logo", {760, 290}).At(Anchor::Center, {0, 170});
    ui::Spin(ui::Picture(content, "Wheel", "parts/WHEEL_3.wheel", {230, 230}).At(Anchor::Center, {0, -110}), -300);
    ui::Label(content, "Label", theme::Heading.Sized(48), "SID_LOADING", {700, 70}).At(Anchor::Center, {0, -270});

    // A hidden overlay is both transparent and inactive: it isn't drawn, and a later fade can
    // begin from nothing.
    if (starts == ui::Starts::Hidden) {
        loader.CanvasGroup->Alpha = 0;
        overlay.SetActive(false);
    }
    return loader;
}

void BuildOwnLocale(Object& scene) {
    if (CGame::Exist()) return;
    auto& locale = scene.AddChild("Locale").Add<Locale>();
    // Init waits until a scene has loaded, by which time the handler below is in place and the
    // scene's labels exist.
    Scenes::Loaded().Subscribe(&locale, [&locale](const std::string&) { locale.Init(); });

    // The labels that have started by then still show their keys.
    locale.OnInitDone.Subscribe(&locale, [&scene](bool) {
        for (LocaleText* label : scene.GetAllInChildren<LocaleText>()) {
            // At this point a label's text is still its key, such as SID_LOADING. It is copied
            // because SetText replaces the text that it came from.
            const std::string key = label->Owner().Require<Text>().Value;
            label->SetText(Locale::GetText(key), key);
        }
    });
}

// Effects are gathered by their prefix, while the music is one clip, asked for by its full name.
void BuildSceneAudio(Object& scene, std::string_view music) {
    auto& audio = scene.AddChild("SceneAudio").Add<SceneAudio>();
    audio.AllClips = Assets::GetClips("S_");
    audio.BGMusic = Assets::GetClip(music);
}

}  // namespace Korvex
