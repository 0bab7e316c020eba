/*
 * Drives full starts, restarts and scene changes and checks what they leave in the profile, the
 * box slots, the stored preferences and the device. A typical case starts the game, changes state
 * through CGame or Player, restarts or moves to another scene, and compares the outcome, often as
 * JSON because a restart builds new objects. Errors() hands over the lines logged so far and
 * empties the list, so each exact comparison covers only what happened since the call before it.
 */
#include <set>

#include "framework/General/Audio/Audio.h"
#include "framework/General/Persistence.h"
#include "framework/UI/UILoaderBetween.h"
#include "game/General/KorvexStatics.h"
#include "game/General/LoadingGameMode.h"
#include "publisher/AdsHelper/AdsManager.h"
#include "publisher/AdsHelper/UITermsPanel.h"
#include "standins/LocalServices.h"
#include "tests/game/GameTest.h"

namespace Korvex {
namespace {

using Constants::UserStats::TotalCombats;
using testing::Contains;

class GameRootTest : public GameTest {
protected:
    const Item GoldWheel{"WHEEL", "5", 1}, Rating{"Resource", "RATING", 7};

    // Small thresholds let a test reach them in a few fights: after two, EnoughBattlesForInters is
    // true, and after three the road to the roulette is full.
    void Tune(GameData& data) override {
        data.CombatRewards.CombatsTillRolette = 3;
        data.CombatsForInterShow = 2;
    }

    // Sums amounts rather than entries, so another copy of a part that is already owned still
    // raises the result.
    static int PartsOwned() {
        int count = 0;
        for (const auto& item : KorvexStatics::AllSpareParts(Inventory())) count += item->Amount;
        return count;
    }

    // AddCombatReward writes the slot it took into the item's MaxAmount, or -1 when none is free,
    // so the box is a local that is read back after the call.
    static int WinBox(const char* uid) {
        Item box{"LootBox", uid, 1};
        CGame::I().AddCombatReward(&box);
        return box.MaxAmount;
    }
};

TEST_F(GameRootTest, ANewPlayerReachesTheLobbyAndASecondStartRestoresTheProfile) {
    StartGame();
    EXPECT_THAT(Logged.Warnings, Contains("NEW USER!"));
    EXPECT_EQ(ToJson(KorvexStatics::AsFCarShort(Player().Data->UserCar)), ToJson(Configs::I().NewUserCar));
    EXPECT_EQ(CGame::NewItemsAmount(), 0);
    EXPECT_FALSE(CGame::I().bHapticEnabled);

    Player().Data->UserCar->AddPart(KorvexStatics::AsSparePart(Configs::I().TutorialPart));
    CGame::I().AddReward(GoldWheel);
    Player().UpdateStats(TotalCombats, 2);
    Player().SaveStats();
    // This update comes after SaveStats and is lost in the restart, which is why the stat reads
    // back as 2.
    Player().UpdateStats(TotalCombats, 1);
    Persistence::SetVibration(1);
    const std::string saved = ToJson(Player().Data);

    RestartGame();
    EXPECT_EQ(ToJson(Player().Data), saved);
    EXPECT_TRUE(Player().Data->UserCar->IsPartConnectedToThePilot(Configs::I().TutorialPart.Slot));
    EXPECT_EQ(CGame::GetStat(TotalCombats), 2);
    EXPECT_TRUE(CGame::EnoughBattlesForInters());
    EXPECT_FALSE(CGame::IsNewItem(GoldWheel));
    CGame::HapticPositiveLight();
    EXPECT_EQ(Device->Local().GetHaptics().Impacts, 1);
}

TEST_F(GameRootTest, AFirstStartWaitsForTheTermsAndThenLeavesBehindTheOverlay) {
    Register();
    Scenes::Load("Loading");
    // The slider is full by now, yet the scene stays on Loading until the terms are accepted.
    Run(4);
    ASSERT_EQ(Scenes::ActiveName(), "Loading");
    EXPECT_EQ(LoadingGameMode::I().LoadingSlider->Value(), 1);
    const Object& overlay = Scenes::Find<UILoaderBetween>()->Owner();
    EXPECT_FALSE(overlay.Active());

    Tap(Scenes::Find<Velmora::UITermsPanel>()->AcceptButton->Owner().WorldRect().Center());
    Frame(5);
    ASSERT_EQ(Scenes::ActiveName(), "Loading");
    // The overlay is already up while Loading is still the active scene, so it covers the change
    // to the lobby.
    EXPECT_TRUE(overlay.Active());
    RunUntilScene("Lobby");
    EXPECT_EQ(Errors(), Lines{"The loot boxes' tick routine is already running."});
}

TEST_F(GameRootTest, ADamagedProfileKeepsTheHalfThatItHas) {
    StartConfigs();
    const auto fresh = User::NewUser();
    // Each call overwrites the stored profile and loads it again; a half that is missing is filled
    // in from a new user's.
    const auto load = [](std::string_view json) {
        Persistence::SaveEncryptedJson("UserData", json);
        return User::LoadData();
    };

    // The null entry under "4" is dropped, leaving one item with its amount of 2.
    const auto carless =
        load(R"({"Inv": {"Data": {"WHEEL": {"4": null, "5": {"Type": "WHEEL", "UID": "5", "Amount": 2}}}}})");
    EXPECT_EQ(ToJson(carless->UserCar), ToJson(fresh->UserCar));
    ASSERT_EQ(carless->Inv->All().size(), 1u);
    EXPECT_TRUE(carless->Inv->Has("WHEEL", "5", 2));

    // Of three list entries the null one is dropped. The part without a slot lands on {0, 0}, so
    // it is both the front of the list and what GetPart finds there.
    const auto poor =
        load(R"({"UserCar": {"UID": "Mine", "Parts": [null, {"UID": "1"}, {"Slot": {"x": 9, "y": 0}}]}})");
    EXPECT_EQ(ToJson(poor->Inv), ToJson(fresh->Inv));
    ASSERT_EQ(poor->UserCar->Parts.size(), 2u);
    EXPECT_EQ(poor->UserCar->GetPart({0, 0}), poor->UserCar->Parts.front());

    // Empty objects count as missing, so both halves come from the new user and a single error
    // names both.
    EXPECT_EQ(ToJson(load(R"({"UserCar": {}, "Inv": {}})")), ToJson(fresh));
    EXPECT_TRUE(load(R"({"UserCar": {"Parts": [{"UID": "1"}]}})")->UserCar->IsValid()) << "it lacks only its name";

    EXPECT_EQ(ToJson(load("{broken")), ToJson(fresh));
    const auto kept = [](std::string_view problem) {
        return ::testing::MatchesRegex(
            fmt::format("UserData: {}.*\\. Its stored text is kept as .*UserData_cr\\.damaged-[0-9]\\.", problem));
    };
    // Five loads give five errors in call order. The fourth belongs to the car without a name,
    // which is accepted while its inventory is missing; the empty pattern for unreadable text
    // accepts whatever reason is given.
    EXPECT_THAT(Errors(), ::testing::ElementsAre(kept("it has no car"), kept("it has no inventory"),
                                                 kept("it has neither a car nor an inventory"),
                                                 kept("it has no inventory"), kept("")));
}

TEST_F(GameRootTest, VibrationStartsOffAndAChoiceMadeBeforeTheFirstSaveIsKept) {
    StartConfigs();
    User::NewUser();
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs().GetInt("VibrOnOff", -1), 0);
    Persistence::SetVibration(1);
    // A second new user must not put the default back over the choice just made.
    User::NewUser();
    EXPECT_EQ(Persistence::Vibration(), 1);
}

TEST_F(GameRootTest, OnlyTheFirstCopyOfAPartIsMarkedNew) {
    StartGame();
    int changes = 0;
    CGame::I().EventOnNewItemsChange.Subscribe(this, [&] { ++changes; });

    // Three rewards cause one change: the second wheel is a copy and the rating is a resource,
    // which goes to the rating effect's data instead.
    for (const Item& reward : {GoldWheel, GoldWheel, Rating}) CGame::I().AddReward(reward);
    EXPECT_TRUE(CGame::IsNewItem(GoldWheel));
    EXPECT_EQ(CGame::NewItemsAmount(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(CGame::GetDataForRatingVFX(), Rating);

    CGame::ToggleNewItem(true, GoldWheel);
    CGame::ToggleNewItem(false, GoldWheel);
    // The wheel is still owned though its mark was cleared, so another copy doesn't mark it again.
    CGame::I().AddReward(GoldWheel);
    EXPECT_EQ(CGame::NewItemsAmount(), 0);
    EXPECT_EQ(changes, 3);
}

TEST_F(GameRootTest, AGiftedBoxOpensAtOnceAndAWonBoxTakesASlot) {
    StartGame();
    const int parts = PartsOwned(), freeSlots = Boxes().FreeSlotsAmount();
    CGame::I().AddReward(Item{"LootBox", "common", 1});
    EXPECT_GT(PartsOwned(), parts);
    // The stored profile already matches the one in memory, with no save requested by the test.
    EXPECT_EQ(ToJson(User::LoadData()), ToJson(Player().Data));

    for (int slot = 0; slot < freeSlots; ++slot) {
        // Boxes fill the slots upwards from 0. The assertion stops the test here because the next
        // line looks the box up by that number.
        ASSERT_EQ(WinBox("RARE"), slot);
        EXPECT_EQ(Boxes().GetMyBox(slot)->State, FLootBox::EState::OPENING);
    }
    EXPECT_EQ(WinBox("RARE"), -1);
    EXPECT_THAT(Errors(), Contains("There is no free slot!"));
    // The list of errors was emptied just above, so the exact match below sees only the line for
    // the null reward.
    CGame::I().AddCombatReward(nullptr);
    EXPECT_EQ(Errors(), Lines{"Something wrong with combat reward! "});
}

TEST_F(GameRootTest, GrantingLeavesTheConfiguredItemsAsTheyWere) {
    StartGame();
    const std::string configured = ToJson(Configs::I().CombatRewards);
    const int rating = Player().GetResAmount("Resource", "RATING");
    for (int fight = 1; fight <= 2; ++fight) {
        Player().SetStats(TotalCombats, fight);
        CombatEndData result = KorvexStatics::GetCombatEndData(true, false);
        // The grant writes a slot number into this item, which would show up in the configuration
        // if the result pointed at the configured item itself.
        CGame::I().AddCombatReward(result.LootBoxRewardItem);
        CGame::I().AddCombatReward(&result.RatingReward);
        EXPECT_EQ(result.LootBoxRewardItem->MaxAmount, fight - 1) << "the slot";
    }
    const Item& perWin = Configs::I().CombatRewards.DefaultRatingReward;
    // Here the configured object itself is passed, twice, so a grant that altered its argument
    // would change the JSON compared below.
    CGame::I().AddReward(perWin);
    CGame::I().AddReward(perWin);

    EXPECT_EQ(ToJson(Configs::I().CombatRewards), configured);
    EXPECT_EQ(Player().GetResAmount("Resource", "RATING"),
              rating + 2 * Configs::I().CombatRewards.GetRatingReward(1, true).Amount + 2 * perWin.Amount);
}

// A game that was killed between a fight's end and its OK.
TEST_F(GameRootTest, AFightThatWasNotPaidIsPaidAtTheNextStartAndADamagedRecordOfItOnlyReported) {
    StartGame();
    const int freeSlots = Boxes().FreeSlotsAmount();
    CGame::I().KeepCombatReward({.LootBox = Item{"LootBox", "COMMON", 1}, .Rating = Rating});
    RestartGame();
    EXPECT_EQ(Boxes().FreeSlotsAmount(), freeSlots - 1);
    EXPECT_EQ(Player().GetResAmount("Resource", "RATING"), Rating.Amount);
    EXPECT_EQ(CGame::GetDataForRatingVFX(), Rating) << "for the lobby to show";

    // Its box was opened for an advert, which needs no error line.
    CGame::I().KeepCombatReward({.Rating = Rating});
    RestartGame();
    EXPECT_EQ(Player().GetResAmount("Resource", "RATING"), 2 * Rating.Amount);

    // The unreadable record costs one error line. The rating staying at 14 after two more starts
    // also shows that the records paid earlier were not paid again.
    Persistence::SaveEncryptedJson(Constants::SaveKeys::PendingCombatReward, "{broken");
    RestartGame();
    EXPECT_EQ(Errors().size(), 1u);
    RestartGame();
    EXPECT_EQ(Player().GetResAmount("Resource", "RATING"), 2 * Rating.Amount);
    EXPECT_EQ(Boxes().FreeSlotsAmount(), freeSlots - 1);
}

// A start that has lost the profile or the box slots can't pay, and leaves what is owed to the next start.
TEST_F(GameRootTest, AFightThatIsOwedWaitsForAStartThatCanPayIt) {
    StartGame();
    const int freeSlots = Boxes().FreeSlotsAmount();
    CGame::I().KeepCombatReward({.LootBox = Item{"LootBox", "COMMON", 1}, .Rating = Rating});
    for (const char* missing : {"User", "LootBoxes"}) {
        // The start is spelled out so that one object can be destroyed after the first frame,
        // before loading completes. The frame limit keeps a stuck start from looping forever.
        Restart();
        Register();
        Scenes::Load(Constants::Scenes::LOADING);
        Frame();
        CGame::I().Owner().Find(missing)->DestroyNow();
        bool loaded = false;
        LoadingGameMode::I().EventOnComplete.Subscribe(this, [&] { loaded = true; });
        for (int frame = 0; frame < 1200 && !loaded; ++frame) Frame();
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(Persistence::GetEncryptedJson(Constants::SaveKeys::PendingCombatReward)) << "without " << missing;
        Errors();
    }
    RestartGame();
    EXPECT_EQ(Boxes().FreeSlotsAmount(), freeSlots - 1);
    EXPECT_EQ(Player().GetResAmount("Resource", "RATING"), Rating.Amount);
    // The record has to be gone once paid, or the following start would pay it a second time.
    EXPECT_FALSE(Persistence::GetEncryptedJson(Constants::SaveKeys::PendingCombatReward));
}

TEST_F(GameRootTest, BoxesBecomeReadyOnlyInTheLobby) {
    StartGame();
    const auto box = Boxes().GetMyBox(WinBox("COMMON"));
    CGame::LoadScene("Combat");
    RunUntilScene("Combat");
    // Skips the box's whole opening time while in combat; it still counts as opening until the
    // lobby is back.
    Device->SkipWallClock(box->OpenConditions.MaxAmount);
    Run(1.5);
    EXPECT_EQ(box->State, FLootBox::EState::OPENING);

    CGame::I().OnCombatEndOKClick();
    RunUntilScene("Lobby");
    EXPECT_EQ(box->State, FLootBox::EState::READY_TO_OPEN);
}

TEST_F(GameRootTest, TheLobbyShowsAFullRoadToTheRouletteAsEmpty) {
    EXPECT_EQ(KorvexStatics::GetCombatEndData(true, false).LootBoxRewardItem->UID, "COMMON");
    StartGame();
    Player().SetStats(TotalCombats, 3);
    // With three fights to the roulette, the third fills the road: the fight's end shows 3, while
    // the lobby, chosen by the second argument, shows 0.
    EXPECT_EQ(KorvexStatics::GetCombatEndData(true, false).LootBoxProgress.Amount, 3);
    EXPECT_EQ(KorvexStatics::GetCombatEndData(true, true).LootBoxProgress.Amount, 0);

    Player().SetStats(TotalCombats, 4);
    // Called for what it stores, not for its result: the fourth fight is the first of the next
    // three, which leaves 2.
    KorvexStatics::GetCombatEndData(false, false);
    EXPECT_EQ(Stats::Load("DefaultStatsSaveKey").GetFloat("WinsTillReward"), 2);
}

TEST_F(GameRootTest, TheOtherArenasOpenAfterElevenFights) {
    StartGame();
    for (const auto& [fights, arenas] : {std::pair{10, 1u}, {11, 4u}}) {
        Player().SetStats(TotalCombats, fights);
        std::set<std::string> seen;
        // Sixty draws make a missed arena very unlikely: with four equally likely ones, the chance
        // is about one in eight million.
        for (int i = 0; i < 60; ++i) seen.insert(KorvexStatics::GetCombatEnvBackgroundPath());
        EXPECT_EQ(seen.size(), arenas);
    }
}

TEST_F(GameRootTest, FullScreenAdvertsSilenceTheGame) {
    using namespace Velmora;
    StartGame();
    const AudioSource& effects = *Audio::I->SFXSource;

    AdsManager::e_onAdStarted({.AdType = EAdType::BANNER});
    EXPECT_EQ(effects.Volume(), 1);
    AdsManager::e_onAdStarted({.AdType = EAdType::REWARDED});
    EXPECT_EQ(effects.Volume(), 0);
    // A failed advert has to bring the sound back as well, or the game would stay silent after it.
    AdsManager::e_onAdDisplayError(nullptr, nullptr, EAdType::REWARDED, "speed_up");
    EXPECT_EQ(effects.Volume(), 1);
    AdsManager::e_onAdStarted({.AdType = EAdType::INTER});
    AdsManager::e_onAdShown({.AdType = EAdType::INTER});
    EXPECT_EQ(effects.Volume(), 1);
}

TEST_F(GameRootTest, LeavingSchedulesANotificationForEachOpeningBoxAndReturningCancelsThem) {
    Options.Language = "ru";
    // Language and offset are set before the restart so that the new start picks them up.
    Options.UtcOffset = 3 * 3600;
    RestartGame();
    for (const char* uid : {"RARE", "COMMON", "EPIC"}) WinBox(uid);
    Boxes().SpeedUp(1, 1'000'000);
    // Boxes were won in the order of their slots, so slot 2 holds the epic one. Its due time is
    // the current time plus its full opening time.
    const double epicIsReady = Time::Wall() + Boxes().GetMyBox(2)->OpenConditions.MaxAmount;

    const auto& scheduled = Device->Local().GetNotifications().Scheduled;
    SetInBackground(true);
    using testing::Key;
    ASSERT_THAT(scheduled, testing::ElementsAre(Key(1), Key(2), Key(3), Key(4), Key(6), Key(7)));
    EXPECT_NEAR(scheduled.at(7).Content.FireTime, epicIsReady, 0.01);
    EXPECT_THAT(scheduled.at(7).Content.Title, testing::HasSubstr("ЭПИЧЕСКИЙ ЯЩИК"));
    for (const auto& [id, entry] : scheduled) {
        // Title and text are joined so that one pattern checks both for leftover keys and bars.
        EXPECT_THAT(entry.Content.Title + entry.Content.Text, testing::Not(testing::ContainsRegex("SID_|\\|")));
    }

    SetInBackground(false);
    EXPECT_TRUE(scheduled.empty());
}

}  // namespace
}  // namespace Korvex
