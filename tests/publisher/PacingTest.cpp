/*
 * Checks when an interstitial may be shown, how play time is counted and saved, and how a
 * campaign's name replaces the configured pacing. A test that needs its own pacing fills `Pacing`
 * before `Launch`, which hands it to `AdsManager`; then `Play` moves the virtual clock. `Relaunch`
 * starts a new run on the same data folder, so what one run saved decides what the next one
 * allows. Launches and taps run some frames of their own, which is why times are compared with a
 * tolerance.
 */
#include "publisher/AnalyticsHelper/AFAttributionSetup.h"
#include "publisher/AnalyticsHelper/PlaytimeDataSaver.h"
#include "publisher/AnalyticsHelper/PublisherRecord.h"
#include "tests/publisher/PublisherTest.h"

using namespace Velmora;
using namespace testing;
using enum EResultCode;

namespace {

class PacingTest : public PublisherTest {
protected:
    // False while a cooldown runs, so a test can watch one end without showing an advert.
    static bool InterAllowed() { return AdsManager::HasLoadedAd(EAdType::INTER, true); }

    /// In one long frame.
    void Play(double seconds) {
        // However long, this is a single frame: per-frame code sees the whole jump at once.
        Device->Advance(seconds);
        Game->RunFrame();
    }
};

TEST_F(PacingTest, TheRefusalsComeInOrderAndEveryAdvertRestartsTheCooldown) {
    Pacing = {.cooldownSession = 10, .cooldownBetween = 30, .tutorialRequired = true};
    Launch({{"interstitial", "no_fill"}});
    EXPECT_EQ(AdsManager::ShowInter("here"), ON_COOLDOWN);
    EXPECT_NEAR(AdsManager::CooldownLeft(), 10, 0.2);
    Play(10);
    // The ten seconds are over, but an unfinished tutorial gives the same refusal.
    EXPECT_EQ(AdsManager::ShowInter("here"), ON_COOLDOWN);
    AdsManager::SetTutorialComplete(true);
    EXPECT_EQ(AdsManager::ShowInter("here"), NOT_LOADED);

    AdsManager::ShowRewarded(Caller, {}, "here");
    CloseAdvert();
    // With the frames of the tap, 29 seconds leave about 1 of the 30.
    Play(29);
    EXPECT_EQ(AdsManager::ShowInter("here"), ON_COOLDOWN);
    EXPECT_NEAR(AdsManager::CooldownLeft(), 1, 0.2);
    Play(1);
    EXPECT_EQ(AdsManager::ShowInter("here"), NOT_LOADED);

    AdsManager::RestartInterstitialCooldown();
    AdsManager::CancelAllAds(true, false);
    // The cooldown has just been restarted, so the ads-free state must be looked at first.
    EXPECT_EQ(AdsManager::ShowInter("here"), ADS_FREE);
}

TEST_F(PacingTest, TheFirstEverCooldownRunsDownAcrossRunsButNotInTheBackground) {
    Pacing = {.cooldownGeneral = 100, .cooldownSession = 5};
    Launch();
    Play(30);
    SetInBackground(true);
    // Not counted: the 60 expected below are the two stretches of 30 in the foreground.
    Play(500);
    SetInBackground(false);
    Device->Push({Platform::InputEvent::Kind::FocusLost});  // a frame may run between this and the pause
    Frame();
    SetInBackground(true);
    Play(500);
    SetInBackground(false);
    Play(30);
    EXPECT_NEAR(PlaytimeDataSaver::TimeUnscaled(), 60, 0.3);

    Relaunch({}, 9000);
    EXPECT_NEAR(The<PlaytimeDataSaver>().TotalPlaytimeSec(), 60, 0.5);
    // 60 saved and 39 now make 99 of the 100; the 9000 seconds closed add nothing.
    Play(39);
    EXPECT_FALSE(InterAllowed());
    Play(1);
    EXPECT_TRUE(InterAllowed());

    Relaunch();
    EXPECT_FALSE(InterAllowed()) << "the session's cooldown applies in every run";
    Play(5);
    EXPECT_TRUE(InterAllowed());
}

TEST_F(PacingTest, AFirstEverCooldownOfOverAnHourRunsOnTheCalendar) {
    Pacing.cooldownGeneral = 3601;
    Launch();
    // 3590 seconds closed fall short of 3601 and 20 more pass it, with hardly a second played.
    Relaunch({}, 3590);
    EXPECT_FALSE(InterAllowed());
    Relaunch({}, 20);
    EXPECT_TRUE(InterAllowed());
}

TEST_F(PacingTest, CampaignNamesAreParsed) {
    const DateTime installed(2027, 1, 1);
    // ICD must stand alone between underscores, followed by a number that fits an int, or there is
    // no record. The second and third numbers become 0 when missing or too large, and an
    // unreadable one also drops what follows: 60, x, 90 gives 60, 0, 0. A first number over 3600
    // is kept as a date and written back as 0.
    const std::pair<const char*, const char*> pacings[] = {
        {"promo_ICD_60_30_90_7", "ICD_60_30_90"},
        {"ICD_60", "ICD_60_0_0"},
        {"ICD_ +60 _x_90", "ICD_60_0_0"},
        {"ICD_60_-5_90", "ICD_60"},
        {"ICDx_ICD_3600_1", "ICD_3600_1_0"},
        {"ICD_3601_0_4294967301", "ICD_0_0_0"},
        {"ICD_2147483648_1", "none"},
        {"ICD_x_5", "none"},
        {"ICD__5", "none"},
        {"ICD5_5", "none"},
        {"ICD", "none"},
        {"", "none"},
    };
    for (const auto& [campaign, expected] : pacings) {
        const auto record = AFAttributionSetup::ParseICDData(campaign, installed);
        EXPECT_EQ(record ? record->GetCampaignString("ICD", installed) : "none", expected) << campaign;
    }
    EXPECT_EQ(AFAttributionSetup::ParseICDData("ICD_7200", installed)->generalStart, installed.AddHours(2));
    EXPECT_TRUE(AFAttributionSetup::ParseICDData("ICD_1_120", installed)->tutorialRequired);

    // Names count from ROFS to the first ROFE, without empty ones. Both marks, in that order and
    // with a name between them, are needed.
    const std::pair<const char*, const char*> networks[] = {{"camp_ROFS_netA__netB_ROFE_x", "ROFS_netA_netB_ROFE"},
                                                            {"ROFS_ROFE", "null"},
                                                            {"ROFE_a_ROFS_b_ROFE", "null"},
                                                            {"ROFS_a", "null"},
                                                            {"abcd_a_ROFE", "null"}};
    for (const auto& [campaign, expected] : networks) {
        EXPECT_EQ(ROFData::ParseDataFromCampaignName(campaign).GetCampaignString(), expected) << campaign;
    }
}

TEST_F(PacingTest, OnlyTheFirstLaunchsCampaignReplacesThePacing) {
    Pacing.cooldownBetween = 5;
    Launch({{"campaign", "promo_ICD_7200_0_90_ROFS_netA_ROFE"}});
    EXPECT_THAT(
        Events("af_campaign"),
        ElementsAre(R"(af_campaign {"icd_data":"ICD_0_0_90","media_source":"local","rof_data":"ROFS_netA_ROFE"})"));
    EXPECT_FALSE(InterAllowed());

    // A later launch's campaign is ignored, so 90 stays and not 7. The 7210 seconds have outlasted
    // the first campaign's 7200.
    Relaunch({{"campaign", "ICD_0_0_7"}}, 7210);
    EXPECT_THAT(Events("af_campaign"), IsEmpty());
    EXPECT_EQ(AdsManager::GetCooldownBetweenInters(), 90);
    EXPECT_TRUE(InterAllowed());
}

TEST_F(PacingTest, RecordsAreEncipheredJsonAndDamagedOnesReadAsMissing) {
    const std::string key = Assets::Setting("PUBLISHER_RECORD_KEY");
    EXPECT_EQ(PlaytimeDataSaver::AM_ENCRKEY(), key);
    EXPECT_EQ(AFAttributionSetup::AF_ENCRKEY(), key);
    PlaytimeDataSaver::SetSavedData(PlaytimeData{1, 2, 3.5});
    EXPECT_EQ(Velmora::XOREncryption::Decrypt(Prefs().GetString("playtimedata"), key),
              R"({"rewardsCounter":1,"intersCounter":2,"prevSessionsPlaytime":3.5})");
    AFAttributionSetup::SetICD_SAVED(ICDData{.cooldownGeneral = 60, .generalCooldownPlaytimeRemained = 12.5f});
    AFAttributionSetup::SetROF_SAVED(ROFData::ParseDataFromCampaignName("ROFS_netA_ROFE"));
    EXPECT_EQ(
        Velmora::XOREncryption::Decrypt(Prefs().GetString("afattrdataset"), key),
        R"({"cooldownGeneral":60,"cooldownSession":0,"cooldownBetween":0,"tutorialRequired":false,)"
        R"("generalStart":"0001-01-01T00:00:00","generalCooldownPlaytimeRemained":12.5,"tutorialCompleted":false})");
    EXPECT_EQ(Velmora::XOREncryption::Decrypt(Prefs().GetString("afrofdataset"), key),
              R"({"monetizationNetworks":["netA"]})");

    // Three kinds of damage: text that does not decode, a string where a number belongs, and JSON
    // cut short.
    Prefs().SetString("playtimedata", "not Base64!");
    Prefs().SetString("afattrdataset", Velmora::XOREncryption::Encrypt(R"({"cooldownBetween":"x"})", key));
    Prefs().SetString("afrofdataset", Velmora::XOREncryption::Encrypt("{", key));
    Pacing.cooldownBetween = 5;
    Launch();
    EXPECT_THAT(Errors(), AllOf(SizeIs(3), Each(HasSubstr("is damaged"))));
    EXPECT_EQ(AdsManager::GetCooldownBetweenInters(), 5);
    EXPECT_LT(The<PlaytimeDataSaver>().TotalPlaytimeSec(), 1);
}

TEST_F(PacingTest, EachMilestoneOfPlayTimeIsReportedOnce) {
    Launch();
    Play(5);
    Play(10);
    EXPECT_THAT(Calls("metrics", "flush"), IsEmpty());
    // The total jumps from 15 to 100, passing 60, the first milestone here that flushes.
    Play(85);
    EXPECT_THAT(Events("playtime"),
                ElementsAre(R"(playtime {"time":5})", R"(playtime {"time":15})", R"(playtime {"time":60})"));
    EXPECT_THAT(Calls("metrics", "flush"), SizeIs(1));

    Relaunch();
    Play(79);
    EXPECT_THAT(Events("playtime"), IsEmpty());
    Play(1);
    // Thirty hours in one frame report 300 once, and thirty more add nothing.
    Play(108000);
    Play(108000);
    EXPECT_THAT(Events("playtime"), ElementsAre(R"(playtime {"time":180})", R"(playtime {"time":300})"));
    EXPECT_EQ(The<PlaytimeDataSaver>().GetRangeString(), ">108000]");
}

TEST_F(PacingTest, WatchedAdvertsAreNumberedUpToTwenty) {
    // No rewarded adverts, 19 interstitials and 100 seconds: the next interstitial is the
    // twentieth, in the range 60 to 180.
    PlaytimeDataSaver::SetSavedData(PlaytimeData{0, 19, 100});
    Launch();
    AdsManager::ShowInter("here");
    CloseAdvert();
    EXPECT_THAT(Events("inter_"), ElementsAre(R"(inter_20 {"playtime_range":"[60..180]","internet":false})"));

    Relaunch();
    AdsManager::ShowInter("here");
    CloseAdvert();
    AdsManager::ShowRewarded(Caller, {}, "here");
    CloseAdvert();
    EXPECT_THAT(Events("inter_"), ElementsAre(StartsWith("inter_20+ ")));
    // The space after the number keeps a name such as rewarded_10 from matching.
    EXPECT_THAT(Events("rewarded_"), ElementsAre(StartsWith("rewarded_1 ")));
}

}  // namespace
