/*
 * Checks the stores, lists and draws that items pass through, along with the level ladder and the
 * arbitrary-size numbers. Most tests subscribe to a change event and record what it carries,
 * because the moment at which an event is raised matters as much as the final state. Saving is
 * checked by a round trip through JSON or by a restart.
 */
#include <set>

#include "framework/General/AProgress.h"
#include "framework/General/BigNumStore.h"
#include "framework/General/Gacha.h"
#include "framework/General/ItemStore.h"
#include "framework/General/ItemsSO.h"
#include "framework/Utils/JsonRecord.h"
#include "tests/support/EngineTest.h"

namespace NoxPlugin {
namespace {

using ::testing::ElementsAre;
using ItemTest = EngineTest;

TEST_F(ItemTest, AStoreReportsEveryChangeAndRemovesAllOrNothing) {
    ItemStore store;
    Lines heard;
    store.EventOnItemChanged.Subscribe(this, [&](const Item& item, int delta, bool isNew) {
        // Looks the item up from inside the event, which shows whether the store still holds it at
        // that moment. An item that falls to 0 is reported first and leaves the store afterwards.
        heard.push_back(fmt::format("{} {:+} new={} stored={}", item.Amount, delta, isNew, bool(store.Get(item))));
    });
    store.Add(Item{"WHEEL", "1", 1, 7});
    // Adds to the amount only: the maximum stays at the 7 of the first `Add`, not 99.
    store.Add(Item{"WHEEL", "1", 1, 99});
    const std::shared_ptr<Item> held = store.Get("WHEEL", "1");
    // The copy has items of its own. `held` shares the store's item and drops to 0 with it, while
    // the copy keeps its 2.
    const ItemStore copy = store;

    // Asks for 3 of 2 with all or nothing: the amount stays as it is, no event is raised, and
    // `Remained` holds the 1 that was lacking.
    const ItemStore::Removal tooMany = store.Remove("WHEEL", "1", 3, true);
    EXPECT_FALSE(tooMany);
    EXPECT_EQ(tooMany.Remained, (Item{"WHEEL", "1", 1}));
    // Passes the stored item itself, so the amount to remove is the very one that the removal
    // brings down. All 2 must go, as the delta of -2 confirms.
    EXPECT_TRUE(store.Remove(held, true));

    EXPECT_EQ(heard, (Lines{"1 +1 new=true stored=true", "2 +1 new=false stored=true", "0 -2 new=false stored=true"}));
    EXPECT_FALSE(store.Get("WHEEL"));
    EXPECT_EQ(*held, (Item{"WHEEL", "1", 0, 7}));
    EXPECT_TRUE(copy.Has("WHEEL", "1", 2));
}

TEST_F(ItemTest, WhatASubscriberPutsBackIsNotLost) {
    ItemStore store;
    store.Add(Item{"WHEEL", "1", 1});
    store.EventOnItemChanged.Subscribe(this, [&](const Item&, int delta, bool) {
        // Runs while the item stands at 0 but has not left yet. The store has to look at the
        // amount again after the event, or the 5 would be dropped with the emptied item. The test
        // on `delta` keeps the event of this `Add` from adding again.
        if (delta < 0) store.Add(Item{"WHEEL", "1", 5});
    });
    store.Remove("WHEEL", "1", 1, true);
    EXPECT_TRUE(store.Has("WHEEL", "1", 5));
}

TEST_F(ItemTest, AStoreIsSavedAsNullUntilItsFirstItem) {
    const auto reloaded = [](const ItemStore& store) { return ToJson(FromJsonOrLog<ItemStore>(ToJson(store), "")); };
    ItemStore store;
    EXPECT_EQ(reloaded(store), R"({"Data":null})");
    store.Add(Item{"WHEEL", "1", 1});
    store.Remove("WHEEL", "1", 1, true);
    // A store that was emptied differs from one that was never used, and the difference survives
    // loading.
    EXPECT_EQ(reloaded(store), R"({"Data":{}})");
}

TEST_F(ItemTest, AConfiguredListKeepsTheFirstOfAUID) {
    const auto list = FromJsonOrLog<ItemsSO>(
        R"({"OverrideItemsType":"T","WithCost":[{"Data":{"UID":"a","Amount":1}},{"Data":{"UID":"a","Amount":2}}]})",
        "");
    // The item had no type of its own and takes the override, `T`.
    EXPECT_EQ(list.value().Get("a")->Data, (Item{"T", "a", 1}));
    ItemsSO().OnEnable();
    EXPECT_EQ(Errors(), Lines{"Empty item list!"});
}

TEST_F(ItemTest, TheGachaDrawsByWeightWithinTheRanges) {
    auto& gacha = Object::Create("Gacha").Add<Gacha>();
    // In `ADS` the weights are 0, 1 and 3. Of 4000 draws a quarter, 1000, should be `rare`, and
    // the other 3000 spread evenly over the amounts 2, 3 and 4, which makes four outcomes of 1000
    // each.
    gacha.Init({.MultiBoxes = {{"Multi", {{"", "ADS", 1, 3}, {"", "Unknown", 1, 1}}}},
                .Boxes = {{"ADS", {{{"T", "never", 1, 1}, 0}, {{"T", "rare", 1, 1}, 1}, {{"T", "usual", 2, 4}, 3}}},
                          {"Twice", {{{"T", "a", 1, 2}, 0}, {{"T", "a", 3, 6}, 0}}},
                          {"Empty"}}});

    std::map<std::string, int> counts;
    const std::vector<Item> rewards = gacha.OpenBox("ADS", 4000).value();
    for (const Item& reward : rewards) ++counts[reward.ToString()];
    EXPECT_EQ(counts.size(), 4u);
    for (const char* outcome : {"rare [1/0]", "usual [2/0]", "usual [3/0]", "usual [4/0]"}) {
        // The standard deviation of such a count is about 27, so a margin of 120 is more than four
        // of them and chance alone hardly fails the test.
        EXPECT_NEAR(counts[std::string("Item: T/") + outcome], 1000, 120) << outcome;
    }

    std::set<std::size_t> openings;
    for (int i = 0; i < 50; ++i) openings.insert(gacha.OpenMultiBox("Multi").size());
    // The range 1 to 3 of a box inside a multi box excludes its upper end, unlike the range of an
    // item, where 4 of 2 to 4 is drawn. The unknown box adds nothing.
    EXPECT_THAT(openings, ElementsAre(1, 2));

    // Box names are case-sensitive. An unknown box gives no value at all, whereas a box without
    // contents gives an empty list.
    EXPECT_FALSE(gacha.OpenBox("ads", 1));
    // Two entries of the same item merge into one range, from the lowest 1 to the highest 6.
    EXPECT_THAT(gacha.GetPossibleReward("Twice").value(), ElementsAre(Item{"T", "a", 1, 6}));
    // Both weights are 0, and the draw still gives one item.
    EXPECT_EQ(gacha.OpenBox("Twice", 1).value().size(), 1u);
    EXPECT_TRUE(gacha.OpenBox("Empty", 1).value().empty());
    EXPECT_EQ(Errors(), (Lines{"Couldn't generate reward by weight!", "Rewards are null!"}));
}

TEST_F(ItemTest, ProgressClimbsNeverFallsAndRemembersItsClaims) {
    const Item first{"T", "first", 1}, third{"T", "third", 1};
    const auto ladder = std::make_shared<ProgressConfigSO>(
        ProgressConfigSO{"Road", {"Resource", "RATING"}, {{5}, {10, first}, {30}, {50, third}, {70}}});
    AProgress progress{ladder};
    std::optional<std::vector<Item>> reported;
    progress.EventOnProgressChange.Subscribe(this,
                                             [&](const Item&, int, int, int, auto rewards) { reported = rewards; });

    progress.Init(3);
    EXPECT_EQ(progress.CurrentLevel, -1);
    EXPECT_EQ(progress.CurrentInterval, (Item{"Resource", "RATING", 0, 5}));
    // 3 + 47 = 50 reaches index 3. Coming from -1, that is four levels up, and the rewards on the
    // way are reported together.
    EXPECT_EQ(progress.ReportProgress(47), 4);
    EXPECT_THAT(reported.value(), ElementsAre(first, third));
    // 50 - 40 = 10 matches index 1, hence -2. The level reached is kept all the same: after
    // loading, the interval is still 50 to 70 with an amount of 10.
    EXPECT_EQ(progress.ReportProgress(-40), -2);
    EXPECT_FALSE(reported);
    progress.ClaimReward(1);
    // Claiming a lower level after a higher one must not take the higher claim back; only `third`
    // is left unclaimed at the end.
    progress.ClaimReward(0);
    progress.Save();
    Restart();

    AProgress loaded{ladder};
    // Loading before `Init` has no key to read from and only logs an error.
    loaded.Load();
    EXPECT_EQ(Errors(), Lines{"Empty save keys! Check progress config!"});
    loaded.Init(70);
    // At the top of the ladder there is no next level, so this large number stands in as the end
    // of the interval.
    EXPECT_EQ(loaded.CurrentInterval.MaxAmount, 999'999'999);
    loaded.Load();
    EXPECT_EQ(loaded.CurrentAmount, 10);
    EXPECT_EQ(loaded.CurrentInterval, (Item{"Resource", "RATING", 50, 70}));
    EXPECT_THAT(loaded.GetUnclaimedRewards().value(), ElementsAre(third));
}

TEST_F(ItemTest, BigNumbersAreExactBeyond64Bits) {
    BigNumStore store;
    Lines heard;
    store.EventOnBigNumChange.Subscribe(this,
                                        [&](const BigNum& now, const BigNum&) { heard.push_back(now.ToString()); });
    const mpz_class huge("100000000000000000000000000000");
    store.Add(BigNum{"Gold", huge});
    store.Add(BigNum{"Gold", 1});
    EXPECT_TRUE(store.Has(BigNum{"Gold", huge + 1}));
    EXPECT_FALSE(store.Has(BigNum{"Gold", huge + 2}));
    // One more than the store holds plus 7 more is taken, so the amount goes to -7: a removal is
    // not refused for lack of funds, unlike that of a missing number.
    EXPECT_TRUE(store.Remove(BigNum{"Gold", huge + 8}));
    EXPECT_EQ(heard, (Lines{"BigNum [ Gold , 100000000000000000000000000000 ]",
                            "BigNum [ Gold , 100000000000000000000000000001 ]", "BigNum [ Gold , -7 ]"}));
    EXPECT_FALSE(store.Remove(store.Get("Silver")));
    EXPECT_EQ(Errors(), Lines{"Unable remove BigNum -> there is no such number!"});

    BigNum fortune{"Gold", huge + 100};
    store.Get("Gold")->ApplyCoef(1.5f);
    fortune.ApplyCoef(0.125f);
    // -7 times 1.5 is -10.5, and the fraction is cut towards zero.
    EXPECT_EQ(store.Get("Gold")->Amount.get_str(), "-10");
    // The coefficient counts in whole hundredths: 0.125 becomes 12 of them, so the 100 at the end
    // turns into 12, not 12.5.
    EXPECT_EQ(fortune.Amount.get_str(), "12000000000000000000000000012");
    fortune.ApplyCoef(1e8f);  // ten billion hundredths, beyond an int
    EXPECT_EQ(fortune.Amount.get_str(), "1200000000000000000000000001200000000");
}

}  // namespace
}  // namespace NoxPlugin
