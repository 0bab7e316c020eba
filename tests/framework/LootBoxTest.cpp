/*
 * Runs the loot box slots against a clock that the tests move forwards, backwards and by years,
 * both while the game is closed and while it ticks. A launch restarts the engine and builds a new
 * controller from a copy of the configuration, so what it knows of earlier boxes comes from the
 * saved store. A box saves the moment at which its opening began, and progress is worked out from
 * that moment and the current time. The tests read the state and the seconds counted, and listen
 * to the reward event to see what an opening gave.
 */
#include "framework/General/LootBoxController.h"
#include "framework/General/Persistence.h"
#include "tests/support/EngineTest.h"

namespace NoxPlugin {
namespace {

using EState = FLootBox::EState;
using ::testing::AllOf;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::Lt;

/// Two free slots and a supply slot; one box may be opening at a time.
class LootBoxTest : public EngineTest {
protected:
    static constexpr int SupplySlot = 2;

    // A null slot and one with an empty box are both free. `COMMON` takes 60 s and gives 3
    // rewards, the supply box takes 600 s and gives 1, and the limit of boxes opening together is
    // 1.
    LootBoxConfigSO Config{
        .StoreSettings = {{nullptr, std::make_shared<FLootBox>(), std::make_shared<FLootBox>(FLootBox{"SUPPLY_1"})}, 1},
        .LootBoxes = {{.UID = "COMMON", .OpenConditions = {.MaxAmount = 60}, .GACHAuid = "G", .RewardAmount = 3},
                      {.UID = "SUPPLY_1", .OpenConditions = {.MaxAmount = 600}, .GACHAuid = "G", .RewardAmount = 1}},
        .GACHAData = {.Boxes = {{"G", {{{"WHEEL", "1", 1, 1}, 1}}}}}};
    Ref<LootBoxController> Boxes;

    LootBoxTest() { Launch(); }

    void Launch(double secondsClosed = 0) {
        // A negative number of seconds sets the clock back between the two runs.
        Restart(secondsClosed);
        Object& root = Object::Create("Boxes");
        Boxes = root.Add<LootBoxController>();
        // Data and gacha must be in place before `BeginPlay`, which already fills or restores the
        // slots.
        Boxes->Data = std::make_shared<LootBoxConfigSO>(Config);
        Boxes->GACHA = root.Add<Gacha>();
        Boxes->BeginPlay();
        Boxes->ToggleTickRoutine(true);
    }

    static FLootBoxStore Stored() { return Persistence::GetEncrypted("LootBoxesKey", FLootBoxStore()); }

    using Progress = std::pair<EState, int>;
    Progress Slot(int slot) const {
        // The slot must hold a box: a free one gives a null pointer, which is dereferenced here.
        const FLootBox& box = *Boxes->GetMyBox(slot);
        return {box.State, box.OpenConditions.Amount};
    }
};

TEST_F(LootBoxTest, TimersRunWhileTheGameIsClosed) {
    // The catalogue is searched without regard to case, and the box carries the catalogue's
    // spelling.
    Boxes->StartOpen(Boxes->AddBox("common"));
    EXPECT_THAT(Persistence::GetEncryptedJson("LootBoxesKey").value(),
                ::testing::StartsWith(
                    R"({"Slots":[{"UID":"COMMON","OpenConditions":{"Type":"","UID":"","Amount":0,"MaxAmount":60},)"
                    R"("GACHAuid":"G","State":3,"TimeLabel":"2027-01-15T08:00:00Z","RewardAmount":3},null,{)"));
    // Seconds are rounded to the nearest, halves to the even one: 2.5 gives 2. Later 59.4 gives 59
    // and 59.5 gives 60, which is why the last tenth makes the box ready.
    Launch(2.5);
    EXPECT_EQ(Slot(0), Progress(EState::OPENING, 2));
    Options.UtcOffset = 5 * 3600;  // a journey opens nothing
    Launch(56.9);
    EXPECT_EQ(Slot(0), Progress(EState::OPENING, 59));
    Launch(0.1);
    EXPECT_EQ(Slot(0), Progress(EState::READY_TO_OPEN, 60));
}

TEST_F(LootBoxTest, TimersFollowTheWallClockWhileTicking) {
    Boxes->StartOpen(Boxes->AddBox("COMMON"));
    // The start now lies 100 s ahead of the clock, and the next tick moves it to the present.
    Device->SkipWallClock(-100);
    Run(1.2);
    EXPECT_EQ(Slot(0), Progress(EState::OPENING, 0)) << "a start that the clock has not reached is made afresh";

    Boxes->ToggleTickRoutine(false);
    Device->SkipWallClock(200);
    Run(1.2);
    EXPECT_EQ(Slot(0).first, EState::OPENING);
    // Switching the ticks on looks at the timers at once, without waiting a second. Some 0.2 s had
    // passed since the restart of the timer, then 200 s by the jump and 1.2 s by running: 201.4,
    // so 201. The count is not cut at the 60 that were needed.
    Boxes->ToggleTickRoutine(true);
    EXPECT_EQ(Slot(0), Progress(EState::READY_TO_OPEN, 201));

    Launch(-1000);
    EXPECT_EQ(Slot(0).first, EState::READY_TO_OPEN) << "a ready box stays ready";
}

TEST_F(LootBoxTest, OnlySupplyBoxesIgnoreTheLimitAndRefill) {
    std::vector<std::size_t> rewardCounts;
    Boxes->EventOnLootBoxOpenReward.Subscribe(
        this, [&](const FLootBox&, int, const auto& rewards) { rewardCounts.push_back(rewards.value().size()); });
    // The very first supply box is ready without any waiting.
    EXPECT_EQ(Slot(SupplySlot).first, EState::READY_TO_OPEN);

    Boxes->StartOpen(Boxes->AddBox("COMMON"));
    Boxes->StartOpen(Boxes->AddBox("COMMON"));
    // Only a box that is opening can be sped up; this one was held back by the limit and stays
    // new.
    Boxes->SpeedUp(1, 1000);
    EXPECT_EQ(Slot(1), Progress(EState::NEW, 0));
    // Both free slots are taken, so `AddBox` gives -1, and `StartOpen` logs two more errors for
    // that index.
    Boxes->StartOpen(Boxes->AddBox("COMMON"));
    EXPECT_EQ(Boxes->AddBox("GOLD"), -1);
    EXPECT_EQ(Errors(), (Lines{"Simultaneous opening boxes limit reached!", "There is no free slot!",
                               "GetMyBox -> Bad Parameters!", "Unablet o fidn box in slot! -1",
                               "Unable to find loot box by UID: GOLD"}));

    // The slot refills at once and the new supply box starts opening although the `COMMON` one
    // still is, which would break the limit for any other box.
    Boxes->OpenSlot(SupplySlot);
    Boxes->BoxAction(0, 60);  // speeds it up
    Boxes->BoxAction(0, 0);   // opens it
    // The slot is empty by now, so nothing more is given and the counts stay at 1 and 3.
    Boxes->OpenSlot(0);
    EXPECT_EQ(rewardCounts, (std::vector<std::size_t>{1, 3}));
    Launch();
    EXPECT_EQ(Boxes->FreeSlotIndex(), 0);
    EXPECT_EQ(Slot(SupplySlot), Progress(EState::OPENING, 0));
}

TEST_F(LootBoxTest, StoredSlotsFollowAChangedConfiguration) {
    Boxes->AddBox("COMMON");
    Boxes->OpenSlot(SupplySlot);
    // A stored box takes its opening time from the current configuration: 30 s would not do for
    // the former 600, but they do for 20.
    Config.LootBoxes[1].OpenConditions.MaxAmount = 20;
    Launch(30);
    EXPECT_EQ(Slot(SupplySlot), Progress(EState::READY_TO_OPEN, 30));

    // The supply slot moves from index 2 to 1. The new place gets a fresh supply box, the old one
    // is emptied, and the box in slot 0 is left alone.
    std::swap(Config.StoreSettings.Slots[1], Config.StoreSettings.Slots[SupplySlot]);
    Launch();
    EXPECT_EQ(Slot(0).first, EState::NEW);
    EXPECT_EQ(Slot(1), Progress(EState::OPENING, 0));
    EXPECT_FALSE(Boxes->GetMyBox(SupplySlot));

    // A different number of slots discards the whole store, the `COMMON` box included: of four
    // slots only the supply one is filled. The two warnings are from the first launch and from
    // this one.
    Config.StoreSettings.Slots.emplace_back();
    Launch();
    EXPECT_EQ(Boxes->FreeSlotsAmount(), 3);
    EXPECT_EQ(Logged.Warnings, Lines(2, "Init new Loot boxes store for player!"));
}

TEST_F(LootBoxTest, AbsurdStoredDatesDoNoHarm) {
    // The first start is about 64 billion seconds ago, far more than an int holds, so the count
    // has to stop at `INT32_MAX`. The empty third entry is filled with a new supply box.
    Prefs().SetString("LootBoxesKey", R"({"Slots":[
        {"UID":"COMMON","OpenConditions":{"MaxAmount":60},"State":3,"TimeLabel":"0001-01-01T00:00:01Z"},
        {"UID":"COMMON","OpenConditions":{"MaxAmount":60},"State":3,"TimeLabel":"9999-12-31T23:59:59Z"}, {}]})");
    Launch();
    Boxes->SpeedUp(0, INT32_MAX);
    // The negative of this number does not fit into an int, so the sum must not be done in 32
    // bits.
    Boxes->SpeedUp(1, INT32_MIN);
    EXPECT_EQ(Slot(0), Progress(EState::READY_TO_OPEN, INT32_MAX));
    EXPECT_EQ(Slot(1), Progress(EState::OPENING, 0)) << "a start ahead of the clock is made afresh";
    EXPECT_EQ(Slot(SupplySlot), Progress(EState::OPENING, 0));
}

TEST_F(LootBoxTest, AStoredBoxGivesNoMoreThanTheCatalogueHas) {
    // The bounds are the largest values of the whole catalogue, not those of the box itself: 3
    // rewards from `COMMON`, but 600 s from the supply box, although `COMMON` takes 60.
    const std::tuple<const char*, int, std::string> cases[] = {
        {"RewardAmount", INT32_MAX,
         "LootBoxesKey: Slots[0].RewardAmount is 2147483647, which the game never stores; "
         "it is taken as 3."},
        {"RewardAmount", 1'000'000,
         "LootBoxesKey: Slots[0].RewardAmount is 1000000, which the game never stores; "
         "it is taken as 3."},
        {"RewardAmount", -5,
         "LootBoxesKey: Slots[0].RewardAmount is -5, which the game never stores; it is taken as 0."},
        {"MaxAmount", INT32_MAX,
         "LootBoxesKey: Slots[0].OpenConditions.MaxAmount is 2147483647, which the game never "
         "stores; it is taken as 600."},
    };
    for (const auto& [member, value, error] : cases) {
        SCOPED_TRACE(error);
        // Tells which of the two fields gets the odd value; the other keeps an ordinary one, 60 s
        // or 1 reward.
        const bool draws = std::string_view(member) == "RewardAmount";
        Prefs().SetString("LootBoxesKey",
                          fmt::format(R"({{"Slots":[{{"UID":"COMMON","OpenConditions":{{"MaxAmount":{}}},)"
                                      R"("GACHAuid":"G","State":4,"RewardAmount":{}}},null,null]}})",
                                      draws ? 60 : value, draws ? value : 1));
        Launch();
        EXPECT_EQ(Errors(), Lines{error});
        std::size_t drawn = 0;
        Boxes->EventOnLootBoxOpenReward.Subscribe(this,
                                                  [&](const FLootBox&, int, const auto& got) { drawn = got->size(); });
        Boxes->OpenSlot(0);
        // `INT32_MAX` and 1'000'000 both give 3 draws and -5 gives none. An odd opening time
        // leaves the single reward as it is.
        EXPECT_EQ(drawn, draws ? std::size_t(std::clamp(value, 0, 3)) : 1u);
        Launch();
        EXPECT_EQ(Errors(), Lines{}) << "the bounded value is the one saved";
        // Removes the store saved in this round, so that the next case starts from the text it
        // sets.
        Prefs().Delete("LootBoxesKey_cr");
    }
}

TEST_F(LootBoxTest, ABoxWhoseStartTheClockGoesBackPastStartsAgainNow) {
    constexpr double Hour = 3600, Day = 24 * Hour;
    struct Case {
        const char* Name;
        double Back;                             // seconds by which the clock goes back after `Prepare`
        int Left;                                // seconds until the box opens, from then on
        std::function<int()> Prepare = nullptr;  // gives the slot; by default a box that has just begun opening
        // Whether the start ends up ahead of the clock. If so, exactly one warning is logged and
        // the count begins again.
        bool Restarts = true;
    };
    const auto common = [this] {
        const int slot = Boxes->AddBox("COMMON");
        Boxes->StartOpen(slot);
        return slot;
    };
    const Case cases[] = {
        {"back a second", 1, 60},
        {"back an hour", Hour, 60},
        {"back a day", Day, 60},
        {"back 29 days", 29 * Day, 60},
        {"back 31 days", 31 * Day, 60},
        {"back a year", 365 * Day, 60},
        {"back 63 years", 2e9, 60},
        {"begun a day ahead, then back", Day, 60,
         [&] {
             // The box begins on the advanced clock, so setting it right leaves the start a day
             // ahead.
             Device->SkipWallClock(Day);
             return common();
         }},
        {"a day ahead while opening, then back", Day, 0,
         [&] {
             const int slot = common();
             // The day passes while the box is opening and makes it ready. Going back then changes
             // nothing, since a ready box stays ready.
             Launch(Day);
             return slot;
         },
         false},
        {"a supply box", Hour, 600,
         [&] {
             // Emptying the slot refills it with a supply box that begins opening now.
             Boxes->OpenSlot(SupplySlot);
             return SupplySlot;
         }},
        {"sped up, then back past its start", Hour, 60,
         [&] {
             const int slot = common();
             // Speeding up puts the start 30 s into the past. An hour back still goes beyond it,
             // so the time gained is lost and all 60 s are due again.
             Boxes->SpeedUp(slot, 30);
             return slot;
         }},
        {"sped up, then back less than that", 10, 40,
         [&] {
             const int slot = common();
             // Of the 30 s gained, 10 are lost to the clock. The start is still 20 s in the past,
             // so 40 s are left and nothing restarts.
             Boxes->SpeedUp(slot, 30);
             return slot;
         },
         false},
    };
    for (const Case& change : cases) {
        for (const bool closed : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", change.Name, closed ? "while the game is closed" : "during a fight"));
            // Every round begins with an empty store, so no box of the round before takes a slot
            // or counts towards the limit.
            Prefs().Delete("LootBoxesKey_cr");
            Launch();
            const int slot = change.Prepare ? change.Prepare() : common();
            const int opening = Boxes->GetMyBox(slot)->OpenConditions.MaxAmount;
            // Making a new store logs a warning of its own, which would spoil the count below.
            Logged.Warnings.clear();
            if (closed) {
                Launch(-change.Back);
            } else {
                // With the ticks off, the jump falls between two looks at the timers; switching
                // them on again gives the look that notices it.
                Boxes->ToggleTickRoutine(false);
                Device->SkipWallClock(-change.Back);
                Boxes->ToggleTickRoutine(true);
            }
            EXPECT_EQ(Logged.Warnings.size(), change.Restarts ? 1u : 0u);
            EXPECT_THAT(Logged.Warnings, ::testing::Each(HasSubstr("starts again now")));

            // It counts down once a second, from no more than its opening time: while it opens, it has begun no later
            // than now, and that is the start that a kill would leave it with.
            const auto look = [&] {
                const FLootBox& box = *Boxes->GetMyBox(slot);
                const DateTime start = box.TimeLabel;
                const std::shared_ptr<FLootBox> stored = Stored().Slots.at(slot);
                EXPECT_TRUE(stored && stored->TimeLabel == start) << start.ToIso8601() << " held";
                if (box.State == EState::OPENING) {
                    EXPECT_TRUE(start <= DateTime::UtcNow()) << start.ToIso8601();
                    EXPECT_THAT(box.OpenConditions.Amount, AllOf(Ge(0), Lt(opening))) << "seconds it has opened";
                }
                return box.SecondsLeft();
            };
            std::vector<int> left{look()}, expected{change.Left};
            Run(0.5);  // halfway between two looks at the timers
            for (int second = 1; second <= 3; ++second) {
                Run(1);
                left.push_back(look());
                // A fresh `COMMON` box gives 60, 59, 58, 57, while one that is already ready stays
                // at 0.
                expected.push_back(std::max(change.Left - second, 0));
            }
            EXPECT_EQ(left, expected);

            const int shown = expected.back();
            if (shown > 0) {
                // 3.5 s have passed since the first look, which showed 60, so 56.5 s remain while
                // 57 are shown. Closing for 55.5 s leaves one second, and the box must still be
                // opening; the launch after it uses up that second.
                Launch(shown - 1.5);
                EXPECT_EQ(Slot(slot).first, EState::OPENING);
                Launch(1);
            }
            EXPECT_EQ(Slot(slot).first, EState::READY_TO_OPEN);
            int opened = 0;
            Boxes->EventOnLootBoxOpenReward.Subscribe(this, [&](const FLootBox&, int, const auto&) { ++opened; });
            Boxes->OpenSlot(slot);
            // However the clock moved, the box gives its reward once.
            EXPECT_EQ(opened, 1);
        }
    }
}

}  // namespace
}  // namespace NoxPlugin
