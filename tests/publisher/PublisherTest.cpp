/*
 * Builds the publisher's objects with bare screens of its own and gives tests the means to launch,
 * tap and read back what the services were told. `Launch` is `Create` plus a few frames, and
 * `Relaunch` puts a pause and a fresh engine before it. `Click` finds its target through `Shown`,
 * while `Calls` and `Events` turn the journal's JSON into lines that a test can compare as text.
 */
#include "tests/publisher/PublisherTest.h"

#include <nlohmann/json.hpp>

#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "publisher/AdsHelper/MediationComp.h"
#include "publisher/AdsHelper/TermsAndPrivacyPolicyFlow.h"
#include "publisher/AdsHelper/UITermsPanel.h"
#include "publisher/AnalyticsHelper/AnalyticsManager.h"
#include "publisher/AnalyticsHelper/AppAnalyticsComp.h"
#include "publisher/AnalyticsHelper/AttributionComp.h"
#include "publisher/AnalyticsHelper/MetricsComp.h"
#include "publisher/AnalyticsHelper/PlaytimeDataSaver.h"

using namespace Velmora;

namespace {

Button& AddButton(Object& parent, std::string name) {
    // Buttons are 100 wide and start 200 apart (0, 200, ...), so a tap on one cannot land on its
    // neighbour. The count is taken before the new child joins.
    const float x = 200.f * float(parent.ChildCount());
    Object& button = parent.AddChild(std::move(name)).Sized({100, 100}).At(Anchor::Center, {x, 0});
    button.Add<HitArea>();
    return button.Add<Button>();
}

void BuildTermsPanel(Object& root) {
    auto& panel = root.Stretch().Add<UITermsPanel>();
    panel.AcceptButton = AddButton(root, "Accept");
    panel.PrivacyButton = AddButton(root, "Privacy");
    panel.PrivacyLink = "https://example.com/privacy";
}

}  // namespace

void PublisherTest::Create(const Settings& behaviours) {
    // Behaviours and the terms flag are set before the objects exist, so that these find them in
    // place from the start.
    for (const auto& [key, value] : behaviours) Behave(key, value);
    if (TermsAccepted) TermsAndPrivacyPolicyFlow::SetVelmoraTermsAcceptedFlag(true);

    Assets::Register("StandInAdvert", [](Object& screen) { AddButton(screen, "Close"); });
    Assets::Register("StandInBanner", [](Object& screen) { screen.AddChild("Strip").Sized({100, 90}); });
    Assets::Register("StandInConsent", [](Object& screen) {
        AddButton(screen, "Accept");
        AddButton(screen, "Decline");
    });

    Caller = Build([](Object& canvas) { canvas.Add<Canvas>(); });
    Build([](Object& hub) {
        hub.Add<AnalyticsManager>();
        hub.Add<MetricsComp>();
        hub.Add<AttributionComp>();
        hub.Add<AppAnalyticsComp>();
        hub.Add<PlaytimeDataSaver>();
    });
    Build([this](Object& ads) {
        // Set while the object is still being built, so the component has its pacing before it
        // hears of anything.
        ads.Add<AdsManager>().m_icd = Pacing;
        ads.Add<MediationComp>();
        ads.Add<TermsAndPrivacyPolicyFlow>().m_termsPanelTemplate = {"Terms", BuildTermsPanel};
    });
}

void PublisherTest::Launch(const Settings& behaviours) {
    Create(behaviours);
    // Eight frames are about 0.13 seconds, which count as play time.
    Frame(8);
}

void PublisherTest::Relaunch(const Settings& behaviours, double secondsClosed) {
    // The old run gets its pause and a frame to act on it before `Restart` destroys it.
    SetInBackground(true);
    Restart(secondsClosed);
    Results.clear();
    Launch(behaviours);
}

void PublisherTest::Behave(const std::string& key, const std::string& value) {
    // A mistyped key or value fails the test here. The assertion leaves only this function, so the
    // caller goes on.
    ASSERT_TRUE(Local().Behaviour.Set(key, value));
}

AdsManager::Callback PublisherTest::Callback() {
    return [this](bool result) { Results.push_back(result); };
}

Object* PublisherTest::Shown(std::string_view screen, std::string_view piece) {
    Object* found = Scenes::KeptRoot().Find(screen);
    // The kept root is searched first, so it wins if both hold a screen of that name.
    if (!found) found = Scenes::Root().Find(screen);
    if (found && !piece.empty()) found = found->Find(piece);
    return found && found->Active() ? found : nullptr;
}

void PublisherTest::Click(std::string_view screen, std::string_view button) {
    const Object* target = Shown(screen, button);
    ASSERT_TRUE(target) << screen << "/" << button;
    // The tap takes two frames and the wait four more, about a tenth of a second of game time in
    // all.
    Tap(target->Position());
    Frame(4);
}

EngineTest::Lines PublisherTest::Calls(std::string_view service, std::string_view call) {
    Lines lines;
    for (Json& line : Local().Calls.Read(service, call)) {
        line.erase("service");
        line.erase("call");
        lines.push_back(line.dump());
    }
    return lines;
}

EngineTest::Lines PublisherTest::Events(std::string_view prefix, std::string_view service) {
    Lines lines;
    for (const Json& line : Local().Calls.Read(service, "event")) {
        const std::string name = line["name"];
        // A prefix can match several names: "inter_" takes both inter_20 and inter_20+.
        if (name.starts_with(prefix)) lines.push_back(name + " " + line["params"].dump());
    }
    return lines;
}
