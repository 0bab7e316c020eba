#include <fmt/ranges.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "game/Combat/Car.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Combat/SpareParts/SparePartBase.h"
#include "game/Combat/UI/UICombat.h"
#include "game/Configs/Configs.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "platform/Clock.h"
#include "publisher/AdsHelper/AdsManager.h"
#include "tests/play/StressTest.h"

using namespace Korvex;
namespace fs = std::filesystem;

namespace {

class FightKillTest;

/// One way through the end of a fight, from a running one to the lobby.
constexpr int Nobody = -1;

struct Case {
    const char* Name;
    int FightsBefore;  // so that it is the first fight, one at the roulette, or one after which an advert is due
    bool FullSlots;
    int Loser;                     // whose pilot is destroyed, or none when the player leaves the fight
    void (*Play)(FightKillTest&);  // then, up to the tap that leaves for the lobby

    friend void PrintTo(const Case& way, std::ostream* out) { *out << way.Name; }
};

/// What is stored of the player's progress.
struct Books {
    int Rating = 0, Parts = 0, Fights = 0;
    std::vector<std::string> Slots;  // a box's UID, or empty
    bool Owes = false;               // there is a record of a fight that is yet to be paid

    bool operator==(const Books&) const = default;
    std::string Text() const {
        return fmt::format("rating {}, {} parts, {} fights, slots [{}]{}", Rating, Parts, Fights,
                           fmt::join(Slots, ", "), Owes ? ", owing" : "");
    }
    friend std::ostream& operator<<(std::ostream& out, const Books& books) { return out << books.Text(); }
};

/// A game killed after one frame: the files that it left, and what the player had earned by then.
struct Moment {
    int Frame = 0;  // since the fight was decided, or the player left it
    std::string Where;
    double Wall = 0;  // seconds
    std::shared_ptr<TempFolder> Files;
    Books Stored, Due;
    bool New = false;  // the first frame to leave these files with this due
};

/// Plays each way through the end of a fight once, and keeps what a kill after each frame would leave: a copy of the
/// files whenever a frame changed them. Then it starts the game on every distinct moment, and on ten more frames for
/// each step of the scale above one. A fight that was counted has to have paid its box and its rating exactly once by
/// the time that the lobby shows, however far it had got, and once only however often the game starts after that.
class FightKillTest : public StressTest, public ::testing::WithParamInterface<Case>, public Engine::Tracked {
public:
    static CombatGameMode& Mode() { return CombatGameMode::I(); }
    static void DestroyPilot(int side) {
        Mode().CState->GetCar(side)->PILOT_TRANSFORM()->Require<SparePartBase>().DestroySparePart();
    }
    void WatchAdvert() {
        WaitFor("StandInAdvert/RewardEarned");
        Tap("StandInAdvert/Close");
    }
    void BackToTheLobby() {
        if (GetParam().Loser != Nobody) {
            TapWhenReady("EndScreen/OK");
            if (CGame::EnoughBattlesForInters()) TapWhenReady("StandInAdvert/Close");
        }
        WaitForScene("Lobby");
        WaitUntilGone("LoadingOverlay");
    }

protected:
    std::vector<Moment> Moments;

    void SetUp() override {
        Start();
        ReachLobby();
        CGame& game = CGame::I();
        game.MyUser->SetStats(Korvex::Constants::UserStats::TotalCombats, GetParam().FightsBefore);
        game.MyUser->SaveStats();
        if (GetParam().FullSlots) {
            while (game.LBCtr->FreeSlotIndex() >= 0) game.LBCtr->AddBox("EPIC");
        }
        Configs::I().CombatsForRateUsShow = 1000;
        Velmora::AdsManager::Instance().UpdateICDData(Velmora::ICDData{});
        Wait(0.1);
        m_before = Stored();

        TapWhenReady("Play");
        WaitUntil("the fight", [] { return CombatGameMode::Exist() && Mode().bRunning(); });
        Follow();
        Keep();
        Game->AfterFrame = [this] { Keep(); };
        if (GetParam().Loser != Nobody) DestroyPilot(GetParam().Loser);
        GetParam().Play(*this);
        BackToTheLobby();
        Wait(1);
        Game->AfterFrame = {};
        Velmora::AdsManager::e_onAdShown.Unsubscribe(this);

        EXPECT_EQ(Stored(), m_due) << "played through";
        ASSERT_EQ(Surprises(), Lines{});
    }

    /// Starts the game on what a kill left, twice over.
    void Reopen(const Moment& moment) {
        Stop();
        fs::remove_all(DataFolder.Path());
        fs::copy(moment.Files->Path(), DataFolder.Path());
        Options.Device.Now = moment.Wall + 5;
        Start();
        ReachLobby();
        EXPECT_EQ(Stored(), moment.Due);
        // A fight that this start pays is shown as any fight's reward is, the rating flying to the trophy road.
        if (moment.Due.Rating > moment.Stored.Rating) {
            EXPECT_NO_THROW(WaitFor("RatingFlyIn", 2));
        }

        Restart();
        ReachLobby();
        EXPECT_EQ(Stored(), moment.Due) << "at the start after that";
        EXPECT_EQ(Surprises(), Lines{});
    }

    /// Each distinct moment, and a few repeats at random.
    std::vector<const Moment*> Chosen() const {
        std::vector<const Moment*> distinct, repeats;
        for (const Moment& moment : Moments) (moment.New ? distinct : repeats).push_back(&moment);
        std::ranges::shuffle(repeats, std::mt19937(Seed));
        repeats.resize(std::min(repeats.size(), std::size_t(10 * (Scale - 1))));
        distinct.insert(distinct.end(), repeats.begin(), repeats.end());
        return distinct;
    }

private:
    /// What the player earns as the end screen shows it to them, kept up to date from the game's own events.
    void Follow() {
        m_due = m_before;
        Mode().EventOnCombatEnd.Subscribe(this, [this](const CombatEndData& result) {
            ++m_due.Fights;
            m_due.Rating += result.RatingReward.Amount;
            // At the roulette only a watched advert wins a box.
            const Item& road = result.LootBoxProgress;
            if (road.Amount < road.MaxAmount) Due(result.LootBoxRewardItem);
        });
        CGame::I().LBCtr->EventOnLootBoxOpenReward.Subscribe(
            this, [this](const FLootBox&, int, const std::optional<std::vector<Item>>& parts) {
                for (const Item& part : parts.value()) m_due.Parts += part.Amount;
                m_due.Slots = m_before.Slots;
            });
        Velmora::AdsManager::e_onAdShown.Subscribe(this, [this](const Velmora::AdInfo& advert) {
            if (!advert.Placement.starts_with(Korvex::Constants::AdPlacement::ROULETTE_PLAY)) return;
            if (advert.Availability != "watched") return;
            int sector = -1;
            Due(Mode().UI->RRoulette->GetRewardItem(sector));
        });
        // Leaving counts the fight, and pays nothing.
        Mode().CState->GetCar(CombatState::Player)->EventOnCarDestroyed.Subscribe(this, [this](Car&) {
            if (Mode().CState->bLeaveFlag) ++m_due.Fights;
        });
    }

    /// Into the first free slot, if there is one.
    void Due(const std::optional<Item>& box) {
        m_due.Slots = m_before.Slots;
        const auto slot = std::ranges::find(m_due.Slots, "");
        if (box && slot != m_due.Slots.end()) *slot = box->UID;
    }

    void Keep() {
        const bool changed = std::exchange(m_commits, Game->Device().CommitCount()) != m_commits;
        if (changed || Moments.empty()) {
            m_files = std::make_shared<TempFolder>();
            fs::copy(DataFolder.Path(), m_files->Path());
        }
        if (m_due.Fights > m_before.Fights) ++m_frame;
        Moment moment{m_frame, Where(), Game->Device().GetClock().Wall(), m_files, Stored(), m_due};
        moment.New = Moments.empty() || changed || !(Moments.back().Due == m_due);
        Moments.push_back(std::move(moment));
    }

    std::string Where() const {
        if (!CombatGameMode::Exist()) return Scenes::ActiveName();
        for (const char* on : {"StandInAdvert", "RewardPanel", "OpenNow", "Roulette", "EndScreen", "LoadingOverlay"}) {
            const Object* object = Find(on);
            if (object && Game->Reachable(*object)) return on;
        }
        return Mode().IsLeavingScene() ? "leaving" : "the fight's end";
    }

    Books Stored() const {
        Books books;
        const auto profile = User::LoadData();
        if (const auto rating = profile->Inv->Get("Resource", "RATING")) books.Rating = rating->Amount;
        for (const auto& part : KorvexStatics::AllSpareParts(profile->Inv)) books.Parts += part->Amount;
        books.Fights = Record("DefaultStatsSaveKey").at("FloatData").value("TotalCombats", 0);
        const Json boxes = Record("LootBoxesKey");
        for (const Json& slot : boxes.at("Slots")) {
            books.Slots.push_back(slot.is_null() ? "" : slot.value("UID", ""));
        }
        books.Owes = !Record("PendingCombatRewardSaveKey").is_null();
        return books;
    }

    Books m_before, m_due;
    int m_commits = -1, m_frame = 0;
    std::shared_ptr<TempFolder> m_files;
};

TEST_P(FightKillTest, ACountedFightIsPaidOnceWhereverTheGameIsKilled) {
    const std::vector<const Moment*> chosen = Chosen();
    int failed = 0;
    for (const Moment* moment : chosen) {
        SCOPED_TRACE(fmt::format("killed at frame {}: {} ({})", moment->Frame, moment->Where, moment->Stored.Text()));
        const int failures = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        Reopen(*moment);
        failed += ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > failures;
    }
    fmt::print("Seed {}, {}: {} kills over {} frames, {} of them failed\n", Seed, GetParam().Name, chosen.size(),
               Moments.back().Frame, failed);
}

const Case Cases[] = {
    {"AWonBoxKeptForLater", 0, false, CombatState::Opponent,
     [](FightKillTest& test) { test.TapWhenReady("OpenNow/Window/Later"); }},
    {"ALossAndAnInterstitial", 7, false, CombatState::Player,
     [](FightKillTest& test) { test.TapWhenReady("OpenNow/Window/Later"); }},
    {"ABoxOpenedForAnAdvert", 1, false, CombatState::Opponent,
     [](FightKillTest& test) {
         test.TapWhenReady("OpenNow/Window/Advert");
         test.WatchAdvert();
         test.TapWhenReady("RewardPanel/Reveal/OK");
     }},
    {"EverySlotTaken", 2, true, CombatState::Opponent,
     [](FightKillTest& test) { test.TapWhenReady("OpenNow/Window/LoseIt"); }},
    {"TheRouletteWon", 4, false, CombatState::Opponent,
     [](FightKillTest& test) {
         test.TapWhenReady("Roulette/Stop");
         test.WatchAdvert();
         test.TapWhenReady("OpenNow/Window/Later");
     }},
    {"TheRouletteDeclined", 9, false, CombatState::Opponent,
     [](FightKillTest& test) { test.TapWhenReady("Roulette/NoThanks"); }},
    {"LeftEarly", 3, false, Nobody,
     [](FightKillTest& test) {
         test.TapWhenReady("Leave");
         test.TapWhenReady("LeavePanel/Window/Exit");
     }},
};

INSTANTIATE_TEST_SUITE_P(Every, FightKillTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

}  // namespace
