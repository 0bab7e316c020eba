#include "framework/General/LootBoxController.h"
#include "framework/General/Persistence.h"
#include "tests/support/EngineTest.h"

namespace NoxPlugin {
namespace {

using EState = FLootBox::EState;

/// Two free slots and a supply slot; one box may be opening at a time.
class LootBoxTest : public EngineTest {
protected:
    static constexpr int SupplySlot = 2;

    LootBoxConfigSO Config{
        .StoreSettings = {{nullptr, std::make_shared<FLootBox>(), std::make_shared<FLootBox>(FLootBox{"SUPPLY_1"})}, 1},
        .LootBoxes = {{.UID = "COMMON", .OpenConditions = {.MaxAmount = 60}, .GACHAuid = "G", .RewardAmount = 3},
                      {.UID = "SUPPLY_1", .OpenConditions = {.MaxAmount = 600}, .GACHAuid = "G", .RewardAmount = 1}},
        .GACHAData = {.Boxes = {{"G", {{{"WHEEL", "1", 1, 1}, 1}}}}}};
    Ref<LootBoxController> Boxes;

    LootBoxTest() { Launch(); }

    void Launch(double secondsClosed = 0) {
        Restart(secondsClosed);
        Object& root = Object::Create("Boxes");
        Boxes = root.Add<LootBoxController>();
        Boxes->Data = std::make_shared<LootBoxConfigSO>(Config);
        Boxes->GACHA = root.Add<Gacha>();
        Boxes->BeginPlay();
        Boxes->ToggleTickRoutine(true);
    }

    using Progress = std::pair<EState, int>;
    Progress Slot(int slot) const {
        const FLootBox& box = *Boxes->GetMyBox(slot);
        return {box.State, box.OpenConditions.Amount};
    }
};

TEST_F(LootBoxTest, TimersRunWhileTheGameIsClosed) {
    Boxes->StartOpen(Boxes->AddBox("common"));
    EXPECT_THAT(Persistence::GetEncryptedJson("LootBoxesKey").value(),
                ::testing::StartsWith(
                    R"({"Slots":[{"UID":"COMMON","OpenConditions":{"Type":"","UID":"","Amount":0,"MaxAmount":60},)"
                    R"("GACHAuid":"G","State":3,"TimeLabel":"2027-01-15T08:00:00Z","RewardAmount":3},null,{)"));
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
    Device->SkipWallClock(-100);
    Run(1.2);
    EXPECT_EQ(Slot(0), Progress(EState::OPENING, -99));

    Boxes->ToggleTickRoutine(false);
    Device->SkipWallClock(200);
    Run(1.2);
    EXPECT_EQ(Slot(0).first, EState::OPENING);
    Boxes->ToggleTickRoutine(true);
    EXPECT_EQ(Slot(0), Progress(EState::READY_TO_OPEN, 102));

    Launch(-1000);
    EXPECT_EQ(Slot(0).first, EState::READY_TO_OPEN) << "a ready box stays ready";
}

TEST_F(LootBoxTest, OnlySupplyBoxesIgnoreTheLimitAndRefill) {
    std::vector<std::size_t> rewardCounts;
    Boxes->EventOnLootBoxOpenReward.Subscribe(
        this, [&](const FLootBox&, int, const auto& rewards) { rewardCounts.push_back(rewards.value().size()); });
    EXPECT_EQ(Slot(SupplySlot).first, EState::READY_TO_OPEN);

    Boxes->StartOpen(Boxes->AddBox("COMMON"));
    Boxes->StartOpen(Boxes->AddBox("COMMON"));
    Boxes->SpeedUp(1, 1000);
    EXPECT_EQ(Slot(1), Progress(EState::NEW, 0));
    Boxes->StartOpen(Boxes->AddBox("COMMON"));
    EXPECT_EQ(Boxes->AddBox("GOLD"), -1);
    EXPECT_EQ(Errors(), (Lines{"Simultaneous opening boxes limit reached!", "There is no free slot!",
                               "GetMyBox -> Bad Parameters!", "Unablet o fidn box in slot! -1",
                               "Unable to find loot box by UID: GOLD"}));

    Boxes->OpenSlot(SupplySlot);
    Boxes->BoxAction(0, 60);  // speeds it up
    Boxes->BoxAction(0, 0);   // opens it
    Boxes->OpenSlot(0);
    EXPECT_EQ(rewardCounts, (std::vector<std::size_t>{1, 3}));
    Launch();
    EXPECT_EQ(Boxes->FreeSlotIndex(), 0);
    EXPECT_EQ(Slot(SupplySlot), Progress(EState::OPENING, 0));
}

TEST_F(LootBoxTest, StoredSlotsFollowAChangedConfiguration) {
    Boxes->AddBox("COMMON");
    Boxes->OpenSlot(SupplySlot);
    Config.LootBoxes[1].OpenConditions.MaxAmount = 20;
    Launch(30);
    EXPECT_EQ(Slot(SupplySlot), Progress(EState::READY_TO_OPEN, 30));

    std::swap(Config.StoreSettings.Slots[1], Config.StoreSettings.Slots[SupplySlot]);
    Launch();
    EXPECT_EQ(Slot(0).first, EState::NEW);
    EXPECT_EQ(Slot(1), Progress(EState::OPENING, 0));
    EXPECT_FALSE(Boxes->GetMyBox(SupplySlot));

    Config.StoreSettings.Slots.emplace_back();
    Launch();
    EXPECT_EQ(Boxes->FreeSlotsAmount(), 3);
    EXPECT_EQ(Logged.Warnings, Lines(2, "Init new Loot boxes store for player!"));
}

TEST_F(LootBoxTest, AbsurdStoredDatesDoNoHarm) {
    Prefs().SetString("LootBoxesKey", R"({"Slots":[
        {"UID":"COMMON","OpenConditions":{"MaxAmount":60},"State":3,"TimeLabel":"0001-01-01T00:00:01Z"},
        {"UID":"COMMON","OpenConditions":{"MaxAmount":60},"State":3,"TimeLabel":"9999-12-31T23:59:59Z"}, {}]})");
    Launch();
    Boxes->SpeedUp(0, INT32_MAX);
    Boxes->SpeedUp(1, INT32_MIN);
    EXPECT_EQ(Slot(0), Progress(EState::READY_TO_OPEN, INT32_MAX));
    EXPECT_EQ(Slot(1), Progress(EState::OPENING, 0)) << "a start far ahead of the clock is made afresh";
    EXPECT_EQ(Slot(SupplySlot), Progress(EState::OPENING, 0));
}

TEST_F(LootBoxTest, AStoredBoxGivesNoMoreThanTheCatalogueHas) {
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
        EXPECT_EQ(drawn, draws ? std::size_t(std::clamp(value, 0, 3)) : 1u);
        Launch();
        EXPECT_EQ(Errors(), Lines{}) << "the bounded value is the one saved";
        Prefs().Delete("LootBoxesKey_cr");
    }
}

TEST_F(LootBoxTest, TheTimeLeftIsNeverMoreThanTheOpeningTime) {
    constexpr double Day = 24 * 3600;
    // Seconds by which the clock stood ahead when the box began opening, and those until it opens once the clock is
    // back.
    const std::pair<double, int> cases[] = {
        {3600, 3660},   {3 * Day, int(3 * Day) + 60},             // as ever: the box waits for the clock
        {40 * Day, 60}, {20 * 365 * Day, 60},         {2e9, 60},  // a clock that far off opens the box in its own time
    };
    for (const auto& [ahead, opensIn] : cases) {
        SCOPED_TRACE(ahead);
        Device->SkipWallClock(ahead);
        Boxes->StartOpen(Boxes->AddBox("COMMON"));
        Launch(-ahead);
        const FLootBox& box = *Boxes->GetMyBox(0);
        EXPECT_EQ(box.SecondsLeft(), 60);
        Launch(opensIn - 1);
        EXPECT_EQ(Slot(0).first, EState::OPENING);
        EXPECT_EQ(Boxes->GetMyBox(0)->SecondsLeft(), 1);
        Launch(1);
        EXPECT_EQ(Slot(0).first, EState::READY_TO_OPEN);
        Boxes->OpenSlot(0);
    }
}

}  // namespace
}  // namespace NoxPlugin
