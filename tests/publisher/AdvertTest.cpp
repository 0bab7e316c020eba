#include "engine/UI/Graphic.h"
#include "publisher/AdsHelper/MediationComp.h"
#include "publisher/AdsHelper/SampleButtons.h"
#include "publisher/AnalyticsHelper/AnalyticsManager.h"
#include "tests/publisher/PublisherTest.h"
#include "tests/support/LoopbackServer.h"

using namespace Velmora;
using namespace testing;
using enum EResultCode;

namespace {

using AdvertTest = PublisherTest;

// Builds the journal line a test expects. The doubled braces stand for single ones in the output,
// and the connection is written as a bare true or false.
std::string AdEvent(std::string_view name, std::string_view type, std::string_view result,
                    std::string_view placement = "here", bool connection = true) {
    return fmt::format(R"(video_ads_{} {{"ad_type":"{}","placement":"{}","connection":{},"result":"{}"}})", name, type,
                       placement, connection, result);
}

TEST_F(AdvertTest, ARewardNeedsTheWholeCountdownOnTheScreen) {
    Launch();
    // With time scaled to zero the countdown must still run, so it may not depend on the game's
    // own time.
    Time::SetScale(0);
    ASSERT_EQ(AdsManager::ShowRewarded(Caller, Callback(), "here"), OK);
    Run(3.1);
    // Even a completed countdown is not reported before the advert is closed.
    EXPECT_THAT(Results, IsEmpty());
    CloseAdvert();
    EXPECT_FALSE(Shown("StandInAdvert"));
    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_THAT(Events("video_ads"),
                ElementsAre(AdEvent("available", "rewarded", "available"), AdEvent("started", "rewarded", "available"),
                            AdEvent("watch", "rewarded", "watched")));
    EXPECT_THAT(Events("ad_impression", "app_analytics"), SizeIs(1));

    ASSERT_EQ(AdsManager::ShowRewarded(Caller, Callback(), "here"), OK);
    Run(2);
    // Only 2 of these 7 seconds are spent on the screen. If time in the background counted, the
    // reward would be earned; instead the advert ends as canceled.
    SetInBackground(true);
    Run(5);
    SetInBackground(false);
    CloseAdvert();
    EXPECT_THAT(Results, ElementsAre(true, false));
    EXPECT_EQ(Events("video_ads").back(), AdEvent("watch", "rewarded", "canceled"));
}

TEST_F(AdvertTest, EachFailureEndsInItsCodeCallbackAndEvents) {
    const std::string displayError =
        R"(ad_display_error {"network":"house","error_message":"The advert could not be displayed","error_code":"3",)"
        R"("placement":"here"})";
    // Members left out are empty, so the no_fill cases expect no callback, no watch event and no
    // display error. A display error is still accepted with OK and shows up only afterwards: as
    // false for a rewarded advert, but true for an interstitial, so that its caller carries on.
    const struct {
        std::string Kind, Behaviour;
        EResultCode Code;
        std::vector<bool> Callbacks;
        Lines Ends, Failures;
    } cases[] = {
        {"rewarded", "no_fill", NOT_LOADED},
        {"interstitial", "no_fill", NOT_LOADED},
        {"rewarded", "display_error", OK, {false}, {AdEvent("watch", "rewarded", "canceled")}, {displayError}},
        {"interstitial", "display_error", OK, {true}, {AdEvent("watch", "interstitial", "available")}, {displayError}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind + "=" + c.Behaviour);
        const bool rewarded = c.Kind == "rewarded";
        Relaunch({{c.Kind, c.Behaviour}});
        EXPECT_TRUE(AdsManager::Ready());
        EXPECT_EQ(rewarded ? AdsManager::ShowRewarded(Caller, Callback(), "here")
                           : AdsManager::ShowInter(Caller, Callback(), "here"),
                  c.Code);
        Frame(3);
        EXPECT_FALSE(Shown("StandInAdvert"));
        EXPECT_EQ(Results, c.Callbacks);
        EXPECT_EQ(Events("video_ads_watch"), c.Ends);
        EXPECT_EQ(Events("ad_display_error"), c.Failures);

        // Loading is tried again without being asked, so once the service works an advert must be
        // there within 5.1 seconds.
        Behave(c.Kind, "ok");
        Run(5.1);
        EXPECT_TRUE(AdsManager::HasLoadedAd(rewarded ? EAdType::REWARDED : EAdType::INTER)) << "not loaded again";
    }
}

TEST_F(AdvertTest, MediationIsRetriedEveryTenSecondsAndItsFailureReportedOnce) {
    Launch({{"mediation", "fail"}});
    EXPECT_TRUE(AdsManager::Ready());
    // Attempts fall at about 0, 10 and 20 seconds, hence three errors. The 6 seconds run further
    // down pass the 30 second mark, where the fourth attempt succeeds.
    Run(25);
    EXPECT_THAT(Errors(), AllOf(SizeIs(3), Each(HasSubstr("SdkInitializationFailedEvent"))));
    EXPECT_EQ(AdsManager::ShowRewarded(Caller, Callback(), "here"), NOT_LOADED);

    Behave("mediation", "ok");
    Run(6);
    EXPECT_THAT(Events("MediationInit"),
                ElementsAre(R"(MediationInit {"init_failed":"The mediation service is unreachable"})",
                            R"(MediationInit {"init_success":""})"));
    EXPECT_EQ(AdsManager::ShowRewarded(Caller, Callback(), "here"), OK);
}

TEST_F(AdvertTest, TheOtherKindStandsInOnlyForOneThatIsNotLoaded) {
    Pacing.cooldownBetween = 60;
    Launch({{"interstitial", "no_fill"}});
    // Without a caller nothing is shown, even though a rewarded advert could stand in.
    EXPECT_FALSE(AdsManager::ShowInterWithSubstitution(nullptr, Callback(), "here"));
    EXPECT_TRUE(AdsManager::ShowInterWithSubstitution(Caller, Callback(), "here"));
    CloseAdvert();
    // A substitute reports its own type and marks the placement: "here" becomes "here_r" for a
    // rewarded advert and, further down, "here_i" for an interstitial.
    EXPECT_THAT(Events("video_ads_watch"), ElementsAre(AdEvent("watch", "rewarded", "canceled", "here_r")));
    // A rewarded advert is not used to get round the cooldown; it stands in only when the
    // interstitial is not loaded.
    EXPECT_FALSE(AdsManager::ShowInterWithSubstitution(Caller, Callback(), "here")) << "on cooldown";

    Relaunch({{"rewarded", "no_fill"}});
    // Interstitials still stand in for rewarded adverts after this call.
    AdsManager::CancelAllAds(true, false);
    EXPECT_TRUE(AdsManager::ShowRewardedWithSubstitution(Caller, Callback(), "here"));
    CloseAdvert();
    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_THAT(Events("video_ads_watch"), ElementsAre(AdEvent("watch", "interstitial", "available", "here_i")));

    Behave("interstitial", "no_fill");
    EXPECT_FALSE(AdsManager::ShowRewardedWithSubstitution(Caller, Callback(), "here"));
}

TEST_F(AdvertTest, AnAdvertIsModalAndOutlivesItsCallersScene) {
    Launch();
    bool clicked = false;
    Caller->Add<HitArea>();
    Caller->Add<Button>().Clicked.Subscribe(this, [&] { clicked = true; });
    ASSERT_EQ(AdsManager::ShowInter(Caller, Callback(), "here"), OK);
    // The tap falls on the open advert, which must keep it from the button beneath.
    Tap({10, 10});
    EXPECT_FALSE(clicked);

    // Loading another scene removes the caller while its advert is open. Closing it must then
    // leave the callback uncalled but still write the watch event.
    Scenes::Register("Next", [](Object&) {});
    Scenes::Load("Next");
    Frame(2);
    CloseAdvert();
    EXPECT_THAT(Results, IsEmpty());
    EXPECT_THAT(Events("video_ads_watch"), SizeIs(1));
}

TEST_F(AdvertTest, ACallbackMayAskForTheNextAdvert) {
    Launch();
    AdsManager::ShowRewarded(
        Caller, [this](bool) { EXPECT_EQ(AdsManager::ShowInterForced(Caller, Callback(), "next"), OK); }, "here");
    Run(3.1);
    CloseAdvert();
    // The first callback only opens the next advert and records nothing, so Results stays empty
    // until the second one is closed.
    EXPECT_THAT(Results, IsEmpty());
    CloseAdvert();
    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_THAT(Events("video_ads_watch"), ElementsAre(AdEvent("watch", "rewarded", "watched"),
                                                       AdEvent("watch", "interstitial", "available", "next")));
}

TEST_F(AdvertTest, TheConnectivityCheckMarksTheAdvertThatIsShowingWhenItEnds) {
    Launch({{"rewarded", "no_fill"}});
    LoopbackServer server;
    Device->LoopbackNetwork = true;
    AdsManager::Instance().m_pingAddress = server.Url();

    for (const int status : {200, 503}) {
        server.Respond = [=](const auto&) { return LoopbackServer::Response{status}; };
        ASSERT_TRUE(AdsManager::ShowRewardedWithSubstitution(Caller, Callback(), "here"));
        // The count is taken after the advert is shown, so the loop below waits for the event that
        // the server's answer brings. Frames are run in between, since the game has to move on for
        // the request to be handled.
        const std::size_t before = Events("video_ads").size();
        ASSERT_TRUE(server.ServeUntil([&] { Game->RunFrame(); }, [&] { return Events("video_ads").size() > before; }));
        EXPECT_EQ(server.Requests.back().Method, "HEAD");
        EXPECT_EQ(Events("video_ads").back(),
                  AdEvent("available", "interstitial", "not_available", "here_i", status == 200));
        CloseAdvert();
    }
}

TEST_F(AdvertTest, ABannerIsRetriedUntilItLoadsAndObeysItsSwitches) {
    Launch();
    EXPECT_FALSE(Shown("StandInBanner")) << "the game ships without banners";
    // The first load must fail for the retry to be seen. After 1 + 3.9 = 4.9 seconds there is
    // still no banner; after 0.3 more the retry at five seconds has brought it.
    Local().GetMediation().BannerFill = false;
    The<MediationComp>().LoadBannerFirstTime();
    Run(1);
    Local().GetMediation().BannerFill = true;
    Run(3.9);
    EXPECT_FALSE(Shown("StandInBanner"));
    Run(0.3);
    ASSERT_TRUE(Shown("StandInBanner", "Strip"));
    // The y axis points up, so a lower edge at 0 puts the strip at the bottom of the screen.
    EXPECT_NEAR(Shown("StandInBanner", "Strip")->WorldRect().Min.y, 0, 0.01);
    EXPECT_THAT(Events("banner_shown"), ElementsAre("banner_shown {}"));

    // With this preference at 1 a loaded banner stays hidden until ToggleBanner(true).
    Prefs().SetInt("displayBannerOnLoad", 1);
    The<MediationComp>().LoadBannerFirstTime();
    Frame(2);
    EXPECT_FALSE(Shown("StandInBanner"));
    AdsManager::ToggleBanner(true);
    EXPECT_TRUE(Shown("StandInBanner"));

    AdsManager::CancelAllAds(false, true);
    Frame();
    AdsManager::ToggleBanner(true);
    // After CancelAllAds(false, true) switching the banner on has no effect.
    EXPECT_FALSE(Shown("StandInBanner"));
}

TEST_F(AdvertTest, MissingAndSurplusManagersAreErrorsNotCrashes) {
    EXPECT_EQ(AdsManager::ShowRewarded(nullptr, {}, "here"), ERROR);
    EXPECT_EQ(AdsManager::ShowInter("here"), ERROR);
    EXPECT_EQ(AdsManager::ShowInterForced(nullptr, {}, "here"), ERROR);
    EXPECT_EQ(AdsManager::CooldownLeft(), -1);
    AnalyticsManager::CustomEvent("lost");
    // The five calls above log three errors between them. Reading Errors() also empties it, so the
    // next check sees only what came later.
    EXPECT_THAT(Errors(), SizeIs(3));

    // Creates a manager that has no adverts yet, so the answers change from ERROR to NOT_LOADED.
    AdsManager::Instance();
    EXPECT_EQ(AdsManager::ShowRewarded(nullptr, {}, "here"), NOT_LOADED);
    EXPECT_EQ(AdsManager::ShowInter("here"), NOT_LOADED);
    AdsManager::Destroy(true);
    EXPECT_THAT(Errors(), ElementsAre("[Velmora] AdsManager wasn't created yet!"));

    Launch();
    Launch();
    EXPECT_THAT(Errors(),
                ElementsAre("Already have Analytics on scene!", "[Velmora] Two AdsManagers at the same time!"));
    // The surplus managers must not start the mediation service a second time.
    EXPECT_THAT(Calls("mediation", "start"), SizeIs(1));
    EXPECT_EQ(AdsManager::ShowInter("here"), OK);
}

TEST_F(AdvertTest, TheSampleButtonsAreLockedOnlyWhileTheirAdvertRuns) {
    Pacing.cooldownBetween = 60;
    Launch();
    Object &rewarded = Object::Create("Rewarded"), &inter = Object::Create("Inter");
    Button &rewardedButton = rewarded.Add<Button>(), &interButton = inter.Add<Button>();
    rewarded.Add<AdButton>();
    inter.Add<InterstitialButton>();
    Frame();

    // The interstitial goes first and starts the 60 second cooldown. The rewarded button works all
    // the same, while a second click on the interstitial one is refused and must leave it usable.
    for (Button* button : {&interButton, &rewardedButton}) {
        button->Clicked();
        EXPECT_FALSE(button->Interactable);
        CloseAdvert();
        EXPECT_TRUE(button->Interactable);
    }
    interButton.Clicked();
    EXPECT_TRUE(interButton.Interactable);
    EXPECT_THAT(Logged.Infos.back(), HasSubstr("Cooldown for ad has not finished!"));
}

}  // namespace
