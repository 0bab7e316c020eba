/*
 * Checks the trophy road through its screen and its stored record: what each section shows, which
 * rewards a claim grants and what is left after a restart. The fixture swaps the configured levels
 * for its own and loads the lobby again, then records in Gained what the inventory gains from
 * there on. Levels has to be changed before StartWithRating, which puts it into the config. Most
 * expectations compare Road(), one line for each section, with the state worked out from the
 * rating.
 */
#include <chrono>
#include <climits>

#include <nlohmann/json.hpp>

#include "engine/UI/Slider.h"
#include "framework/General/Persistence.h"
#include "game/Configs/Configs.h"
#include "game/General/CGame.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/TrophyRoad/TrophyRoad.h"
#include "tests/play/PlayTest.h"

using namespace Korvex;

namespace {

// Also serves with a negative amount, to take rating away, and with zero, to tell the config which
// item its levels count.
Item Rating(int amount) {
    return {"Resource", "RATING", amount};
}

class TrophyRoadTest : public PlayTest, public Tracked {
protected:
    const Item Wheels{"WHEEL", "5", 2}, Armor{"ARMOR", "9", 1}, Weapon{"WEAPON", "2_4", 1};
    // Pairs of rating needed and reward, where {} means none. A section runs from its level to the
    // next, so these five levels make four sections. At 130 the third is (130 - 100) / (250 - 100)
    // = 20 percent full. The items are declared first because this list copies them.
    std::vector<AProgress::Level> Levels{{0, Wheels}, {50, {}}, {100, Armor}, {250, Weapon}, {500, {}}};
    Lines Gained;  // since the lobby was entered

    // The rating is added before the inventory is listened to, so it does not turn up in Gained.
    void StartWithRating(int rating) {
        Start();
        ReachLobby();
        CGame::I().MyUser->Data->Inv->Add(Rating(rating));
        CGame::I().MyUser->SaveData();
        EnterOnOwnLevels();
    }
    // Installs the test's levels again after the restart and empties Gained, so what is recorded
    // afterwards comes from the new run alone.
    void StartAgain() {
        Restart();
        ReachLobby();
        EnterOnOwnLevels();
    }

    void Open() {
        TapWhenReady("TrophyRoad");
        Wait(0.5);
    }
    Object& Section(int level) { return *FindAll("TrophyRoadSection").at(level); }
    void TapReward(int level) { Tap(*Section(level).Find("Reward")); }
    bool HasBadge() { return Find("TrophyRoad/Badge"); }

    /// For each section, what it shows of its state, and how full its bar is in percent.
    Lines Road() {
        Lines road;
        for (Object* section : FindAll("TrophyRoadSection")) {
            std::string state;
            // Joins the names of the active marks. A section without a reward has none of them
            // active, so its line starts with the space, as in " 100".
            for (const char* mark : {"Locked", "Claim", "Claimed"}) state += section->Find(mark)->Active() ? mark : "";
            road.push_back(fmt::format("{} {:.0f}", state, 100 * section->GetInChildren<Slider>()->Share()));
        }
        return road;
    }

private:
    // The order matters: the lobby must load after the levels are replaced in order to be built on
    // them, and the subscription comes last, so that nothing from the loading is recorded. The
    // name "Road" is also the start of the record's key, Road_RwdIndex.
    void EnterOnOwnLevels() {
        Configs::I().TrophyRoadLevels = std::make_shared<ProgressConfigSO>(ProgressConfigSO{"Road", Rating(0), Levels});
        CGame::LoadScene("Lobby");
        Wait(0.1);
        ReachLobby();
        Gained.clear();
        CGame::I().MyUser->Data->Inv->EventOnItemChanged.Subscribe(this, [this](const Item& item, int delta, bool) {
            Gained.push_back(fmt::format("{} {} +{}", item.Type, item.UID, delta));
        });
    }
};

TEST_F(TrophyRoadTest, AClaimGrantsEveryDueRewardOnceAlsoAcrossARestart) {
    StartWithRating(130);
    EXPECT_EQ(TextOf("TrophyRoad/Amount"), "130");
    EXPECT_TRUE(HasBadge());
    Open();
    EXPECT_EQ(Road(), (Lines{"Claim 100", " 100", "Claim 20", "Locked 0"}));

    // This level needs 250 and the rating is 130, so the tap must grant nothing.
    TapReward(3);
    EXPECT_EQ(Gained, Lines{});

    // Claims the level tapped and the unclaimed one below it, which is why two reveals have to be
    // confirmed.
    TapReward(2);
    TapWhenReady("RewardPanel/Reveal/OK");
    TapWhenReady("RewardPanel/Reveal/OK");
    WaitUntilGone("RewardPanel/Reveal");
    TapReward(2);
    EXPECT_EQ(Gained, (Lines{"WHEEL 5 +2", "ARMOR 9 +1"}));
    // The record holds the index of the last level claimed, not the number of rewards: two were
    // granted, from levels 0 and 2.
    EXPECT_EQ(Record("Road_RwdIndex"), 2);
    TapWhenReady("TrophyRoadScreen/SafeArea/Back");
    EXPECT_FALSE(Find("TrophyRoadScreen") || HasBadge());

    StartAgain();
    EXPECT_FALSE(HasBadge());
    Open();
    EXPECT_EQ(Road(), (Lines{"Claimed 100", " 100", "Claimed 20", "Locked 0"}));
    TapReward(2);
    EXPECT_EQ(Gained, Lines{});
    // Counts the stock itself, which would be 4 if the wheels had been granted again after the
    // restart.
    EXPECT_EQ(CGame::I().MyUser->GetResAmount("WHEEL", "5"), 2);
}

TEST_F(TrophyRoadTest, ADamagedClaimIndexCountsAsNothingClaimed) {
    StartWithRating(130);
    Persistence::SaveEncrypted("Road_RwdIndex", INT_MIN);
    StartAgain();
    EXPECT_TRUE(HasBadge());

    // Counting up from INT_MIN level by level would take over two billion steps, so the time limit
    // shows that the claim does not do that. The claim is called directly to keep taps and reveals
    // out of the measurement.
    const auto started = std::chrono::steady_clock::now();
    LobbyGameMode::I().TRoad->ClaimReward(2);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(Gained, (Lines{"WHEEL 5 +2", "ARMOR 9 +1"}));
    EXPECT_EQ(Record("Road_RwdIndex"), 2);
}

TEST_F(TrophyRoadTest, ItFollowsTheRatingUpAtOnceAndDownAtTheNextVisit) {
    StartWithRating(60);
    Open();
    TapReward(0);
    TapWhenReady("RewardPanel/Reveal/OK");
    EXPECT_FALSE(HasBadge()) << "the level that was reached has no reward";

    // The rating goes from 60 to 300 while the screen is open. The last section then holds (300 -
    // 250) / (500 - 250) = 20 percent, and the marker must stand where its fill ends.
    CGame::I().AddReward(Rating(240));
    EXPECT_EQ(Road(), (Lines{"Claimed 100", " 100", "Claim 100", "Claim 20"}));
    EXPECT_EQ(TextOf("TrophyRoad/Amount"), "300");
    EXPECT_EQ(TextOf("Marker/Rating"), "300");
    EXPECT_TRUE(HasBadge());
    EXPECT_NEAR(Get("Marker").Position().x, Section(3).Find("Fill")->WorldRect().Max.x, 1);

    CGame::I().AddReward(Rating(-200));
    StartAgain();
    Open();
    // 300 - 200 leaves exactly 100. A level counts as reached at its own threshold, so the third
    // section is claimable with an empty bar, and the fourth is locked again.
    EXPECT_EQ(Road(), (Lines{"Claimed 100", " 100", "Claim 0", "Locked 0"}));
}

TEST_F(TrophyRoadTest, ALongRoadOpensAtThePlayersPlace) {
    // Must come before StartWithRating, which hands the levels to the config. The new ones run
    // from 0 to 2900.
    Levels.clear();
    for (int level = 0; level < 30; ++level) Levels.push_back({level * 100, Armor});
    StartWithRating(0);

    // The gains add up to ratings of 0, 1499, 2899 and 3399: the start, the middle, just below the
    // last level and well past it.
    for (const int gain : {0, 1499, 1400, 500}) {
        CGame::I().AddReward(Rating(gain));
        Open();
        const Rect marker = *Game->RectOf(Get("Marker/Rating"));
        EXPECT_TRUE(marker.Min.x > 0 && marker.Max.x < float(Options.Device.Width)) << TextOf("Marker/Rating");
        EXPECT_NEAR(Get("Marker").Position().y, Section(0).Position().y, 1) << "it stays on the road";
        TapWhenReady("TrophyRoadScreen/SafeArea/Back");
    }
}

}  // namespace
