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
    EXPECT_EQ(Slot(1), Progress(EState::OPENING, INT32_MIN));
    EXPECT_EQ(Slot(SupplySlot), Progress(EState::OPENING, 0));
}

}  // namespace
}  // namespace NoxPlugin
