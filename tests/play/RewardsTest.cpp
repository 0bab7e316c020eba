/*
 * Plays the lobby's reward flows from gain to reveal: loot boxes, the part offered for an advert,
 * achievement claims and rating. To check a grant, a test notes what the player owns, taps
 * something, reads the cards of the reveal and expects the inventory to have grown by exactly
 * those cards. For this, inventory, reveal and offer are all reduced to one kind of map, keyed by
 * picture name. EnterLobby has to come before the other helpers, since they reach into the running
 * game, and Options are set before it.
 */
#include <map>

#include "engine/Core/Rects.h"
#include "framework/UI/UIResVFX/UIResVFX.h"
#include "framework/Utils/TimerFormat.h"
#include "game/Configs/Configs.h"
#include "game/Constructor/UI/UIInventorySparePart.h"
#include "game/General/Achievements.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UIAchievementEntry.h"
#include "game/Lobby/UI/UIItemView.h"
#include "game/Lobby/UI/UILobby.h"
#include "tests/play/PlayTest.h"

using namespace Korvex;

namespace {

/// Amounts by the name of the part's picture, such as "parts/WHEEL_2".
using Parts = std::map<std::string, int>;

// A name missing on the left starts from 0, so {WHEEL_2: 1} plus {WHEEL_2: 2, ARMOR_4: 3} gives
// {WHEEL_2: 3, ARMOR_4: 3}.
Parts operator+(Parts sum, const Parts& more) {
    for (const auto& [name, amount] : more) sum[name] += amount;
    return sum;
}

class RewardsTest : public PlayTest {
protected:
    static constexpr char SlowBox[] = "LEGENDARY";

    void EnterLobby() {
        Start();
        ReachLobby();
    }
    void Reopen(double secondsClosed = 0) {
        Restart(secondsClosed);
        ReachLobby();
    }

    // Looked up on each call, so that no test holds on to a controller from before a restart.
    static LootBoxController& Boxes() { return *CGame::I().LBCtr; }
    /// Into the first slot.
    static std::shared_ptr<FLootBox> WinBox(std::string uid) {
        // The first slot has to be empty beforehand, or the box returned below would be another
        // one.
        Item box{"LootBox", std::move(uid), 1};
        CGame::I().AddCombatReward(&box);
        return Boxes().GetMyBox(0);
    }

    static Parts Owned() {
        Parts parts;
        for (const auto& item : KorvexStatics::AllSpareParts(CGame::I().MyUser->Data->Inv)) {
            // Builds the key a card's picture has, which is what makes this map comparable with
            // Cards().
            parts[fmt::format("parts/{}_{}", item->Type, item->UID)] = item->Amount;
        }
        return parts;
    }
    /// What the cards below an object show.
    Parts Cards(std::string_view path) const {
        Parts parts;
        for (const UIItemView* card : Get(path).GetAllInChildren<UIItemView>()) {
            // Adds up, because one reveal may show a part on several cards: two WHEEL_2 cards of 1
            // count as 2. The label has to begin with a number, or stoi throws.
            parts[card->ItemIcon->Picture->Name] += std::stoi(card->AmountLabel->Value);
        }
        return parts;
    }
    /// Sits through one reveal, and gives what it showed.
    Parts Collect() {
        // OK grows in last, so at full scale the cards are there to be read. They are read before
        // the tap, which sends the panel away.
        WaitUntil("the reveal to end", [&] { return Find("Reveal/OK") && Get("Reveal/OK").LocalScale().x >= 1; });
        Parts shown = Cards("RewardPanel");
        Tap("Reveal/OK");
        Wait(0.4);
        return shown;
    }

    void WatchAdvert() {
        WaitFor("StandInAdvert");
        // Waiting out the countdown is what earns the reward; SkipAdvert alone closes the advert
        // early and earns nothing.
        WaitUntilGone("StandInAdvert/Countdown");
        SkipAdvert();
    }
    void SkipAdvert() {
        TapWhenReady("StandInAdvert/Close");
        Wait(1);
    }
    void VisitBuilder(const std::function<void()>& inside) {
        TapWhenReady("CarTapArea");
        Wait(1);
        inside();
        TapWhenReady("Back");
        Wait(1);
    }
};

TEST_F(RewardsTest, AWonBoxCountsDownWhileTheGameIsClosedAndOpensIntoNewParts) {
    EnterLobby();
    EXPECT_TRUE(Find("Slot0/Empty"));
    const int seconds = WinBox(SlowBox)->OpenConditions.MaxAmount;
    EXPECT_EQ(TextOf("Slot0/Timer"), TimerFormat::ShortTime_ZeroesFree(seconds));

    Reopen(seconds / 2.0);
    // Half of the time has passed while closed; the tolerance covers the seconds spent on getting
    // back to the lobby.
    EXPECT_NEAR(Get("Slot0/Timer").Require<Slider>().Value(), 0.5, 0.05);
    EXPECT_FALSE(Find("Slot0/Ready"));

    // The two halves add up to the whole countdown, and time in play only adds to it.
    Reopen(seconds / 2.0);
    EXPECT_TRUE(Find("Slot0/Ready"));
    const Parts before = Owned();
    Tap("Slot0");
    const Parts gained = Collect();
    EXPECT_EQ(Owned(), before + gained);
    EXPECT_TRUE(Find("Slot0/Empty"));

    Tap("Slot0");
    Wait(0.1);
    EXPECT_FALSE(Find("BoxInfo") || Find("Reveal")) << "an empty slot does nothing";

    VisitBuilder([&] {
        int marked = 0;
        for (const auto& [picture, amount] : gained) {
            // Cuts the folder off the picture's name: "parts/WHEEL_2" becomes the entry
            // "Content/WHEEL_2".
            const auto& entry = Get("Content/" + picture.substr(picture.find('/') + 1)).Require<UIInventorySparePart>();
            EXPECT_EQ(entry.NewLabel->Active(), !before.contains(picture)) << picture;
            marked += entry.NewLabel->Active();
        }
        // Without a part that is new to the player, the loop above would never have seen a lit
        // label.
        EXPECT_GT(marked, 0);
    });
    Reopen();
    EXPECT_EQ(Owned(), before + gained);
}

TEST_F(RewardsTest, ABoxThatGetsReadyUnderItsPanelOffersNoAdvert) {
    EnterLobby();
    const auto box = WinBox(SlowBox);
    // Leaves about 4 seconds, enough to open the panel while the advert is still offered; the wait
    // of 6 then passes the end.
    Boxes().SpeedUp(0, box->OpenConditions.MaxAmount - 4);
    Tap("Slot0");
    WaitFor("BoxInfo/Window/Speedup");
    Wait(6);
    EXPECT_TRUE(Find("BoxInfo"));
    EXPECT_FALSE(Find("BoxInfo/Window/Speedup"));
}

TEST_F(RewardsTest, CountdownsRunOnAfterTheBuilderAndOtherScreens) {
    EnterLobby();
    const auto box = WinBox(SlowBox);
    // Leaves about 50 seconds: more than the waits below use up, and less than the 100 skipped at
    // the end.
    Boxes().SpeedUp(0, box->OpenConditions.MaxAmount - 50);
    const auto ticks = [&](std::string_view timer) {
        const std::string before = TextOf(timer);
        // Just over two seconds, so that a running countdown must have changed its text.
        Wait(2.1);
        return TextOf(timer) != before;
    };

    VisitBuilder([&] {
        EXPECT_FALSE(Find("Boxes"));
        Boxes().UpdateEvent();  // as when another box gets ready meanwhile
    });
    EXPECT_TRUE(ticks("Slot0/Timer"));
    TapWhenReady("Achievements");
    TapWhenReady("AchievementList/Window/Close");
    EXPECT_TRUE(ticks("Slot0/Timer"));

    Tap("Slot0");
    WaitFor("BoxInfo");
    EXPECT_TRUE(ticks("BoxInfo/Window/Timer"));
    Game->Device().SkipWallClock(100);
    WaitUntilGone("BoxInfo", 3);
    EXPECT_TRUE(Find("Slot0/Ready"));
}

TEST_F(RewardsTest, ABoxThatWasNotStartedStartsFromItsPanel) {
    EnterLobby();
    // Unlike WinBox, this leaves the box waiting in its slot without a countdown, which is why the
    // panel offers Start.
    Boxes().AddBox(SlowBox);
    Tap("Slot0");
    TapWhenReady("BoxInfo/Window/Start");

    EXPECT_FALSE(Find("Speedup"));
    EXPECT_EQ(Boxes().GetMyBox(0)->State, FLootBox::EState::OPENING);
    EXPECT_TRUE(Find("Slot0/Timer"));
    // Read without a wait after the tap, while the panel can still be found.
    EXPECT_EQ(Get("BoxInfo/Window/Title/Label").Require<Text>().Tint,
              KorvexStatics::GetRarityColor(ERarity::LEGENDARY));
}

TEST_F(RewardsTest, SpeedUpOpensTheBoxOnlyForAWatchedAdvert) {
    EnterLobby();
    WinBox(SlowBox);
    const Parts before = Owned();
    Tap("Slot0");
    TapWhenReady("Speedup");
    SkipAdvert();
    // The early close leaves the box counting down and the inventory as it was.
    EXPECT_TRUE(Find("Slot0/Timer"));
    EXPECT_EQ(Owned(), before);

    Wait(5);  // for the next advert to load
    Tap("Speedup");
    WatchAdvert();
    const Parts gained = Collect();
    EXPECT_FALSE(gained.empty());
    EXPECT_EQ(Owned(), before + gained);
    EXPECT_TRUE(Find("Slot0/Empty"));
    EXPECT_FALSE(Find("BoxInfo"));
}

TEST_F(RewardsTest, SpeedUpFallsBackToAnInterstitial) {
    Options.Services = {{"rewarded", "no_fill"}};
    EnterLobby();
    WinBox(SlowBox);
    Tap("Slot0");
    TapWhenReady("Speedup");
    WatchAdvert();

    EXPECT_FALSE(Collect().empty());
    EXPECT_TRUE(Find("Slot0/Empty"));
}

TEST_F(RewardsTest, WithNoAdvertAToastSaysSoAndNothingIsGranted) {
    Options.Services = {{"rewarded", "no_fill"}, {"interstitial", "no_fill"}};
    EnterLobby();
    WinBox(SlowBox);
    const Parts before = Owned();
    // Usable for any button that asks for an advert. It ends only when the toast is gone, so that
    // the next call can't mistake the old toast for its own.
    const auto refuses = [&](const char* button) {
        TapWhenReady(button);
        WaitFor("Toast", 1);
        EXPECT_EQ(TextOf("Toast/Label"), "No adverts right now. Try again later!");
        // The button has to stay usable, so that the player can try again.
        EXPECT_TRUE(Get(button).Require<Button>().Interactable);
        WaitUntilGone("Toast");
    };

    refuses("Offer/Watch");
    Tap("Slot0");
    refuses("Speedup");
    EXPECT_TRUE(Find("Slot0/Timer"));
    EXPECT_EQ(Owned(), before);
}

TEST_F(RewardsTest, RevealsWaitTheirTurnAndLeaveNoCardBehind) {
    EnterLobby();
    CGame::I().AddReward(Item{"WHEEL", "2", 1});
    CGame::I().AddReward(Item{"ARMOR", "4", 3});
    // Both rewards are queued by now, but only the first is on show; its OK has had time to grow
    // in.
    Wait(3);
    Tap("Reveal/OK");
    Wait(0.3);
    EXPECT_FALSE(Game->Reachable(Get("Reveal/OK"))) << "a double tap would skip the second reward";
    // A WHEEL_2 card left over from the first reveal would show up here as a second key.
    EXPECT_EQ(Cards("RewardPanel"), (Parts{{"parts/ARMOR_4", 3}}));

    Wait(3);
    Tap("Reveal/OK");
    CGame::I().AddReward(Item{"WHEEL", "3", 1});  // while the panel is shrinking away
    Wait(0.1);
    EXPECT_EQ(Collect(), (Parts{{"parts/WHEEL_3", 1}}));
    EXPECT_FALSE(Find("Reveal"));
    EXPECT_EQ(Cards("RewardPanel"), Parts{});
}

TEST_F(RewardsTest, TheRevealsBackdropIsWholeWhileItGrowsAndFadesAsItShrinks) {
    EnterLobby();
    const Image& backdrop = Get("RewardPanel/Backdrop").Require<Image>();
    // An inactive backdrop counts as fully transparent, so one number covers both ways of being
    // invisible.
    const auto shown = [&] { return backdrop.ActiveAndEnabled() ? backdrop.Tint.a : 0.f; };
    EXPECT_EQ(shown(), 0);

    // Goes straight to the lobby's UI, so that the reveal starts at a known moment.
    LobbyGameMode::I().UI->ShowLootboxReward({Item{"WHEEL", "2", 1}});
    Wait(0.05);
    EXPECT_LT(Get("Reveal").LocalScale().x, 1);
    EXPECT_EQ(shown(), 1) << "the lobby beneath is hidden from the first frame";
    TapWhenReady("Reveal/OK");
    Wait(0.1);
    // The fade can only be measured while the panel is still shrinking, hence the short wait and
    // the assertion.
    ASSERT_TRUE(Find("Reveal"));
    EXPECT_GT(shown(), 0);
    EXPECT_LT(shown(), 1);
    WaitUntilGone("Reveal");
    Wait(0.05);
    EXPECT_EQ(shown(), 0);
}

TEST_F(RewardsTest, CardsPopInOneByOneAndOKComesAfterSixAtMost) {
    EnterLobby();
    const auto grows = [](const Object& object) { return object.LocalScale().x > 0; };
    // Cards start every half second from 0.5 s; OK starts after the last, or at 3 s.
    for (const auto& [cards, okStarts] : {std::pair{0, 0.5}, {2, 1.5}, {7, 3.0}}) {
        SCOPED_TRACE(cards);
        LobbyGameMode::I().UI->ShowLootboxReward(std::vector(cards, Item{"WHEEL", "2", 1}));
        Wait(okStarts - 0.05);
        EXPECT_FALSE(grows(Get("Reveal/OK")));
        // Now 0.1 s past the start of OK. With seven cards this is 3.1 s: the sixth started at 3.0
        // and the seventh is due at 3.5, so six have grown.
        Wait(0.15);
        EXPECT_TRUE(grows(Get("Reveal/OK")));
        const auto shown = FindAll("Reveal/Items/Card");
        // Cards that have not started yet are found too, at scale 0; the next check tells them
        // apart.
        ASSERT_EQ(std::ssize(shown), cards);
        EXPECT_EQ(std::ranges::count_if(shown, [&](const Object* card) { return grows(*card); }), std::min(cards, 6));
        // Closes this reveal, so that the next round's timing starts from an empty panel.
        Collect();
    }
}

TEST_F(RewardsTest, TheLargestBoxFitsOnTheScreen) {
    EnterLobby();  // 16:9 has the least room both ways
    // Taken from the configuration, so the test follows when a bigger box is added.
    const int most = std::ranges::max(Boxes().Data->LootBoxes, {}, &FLootBox::RewardAmount).RewardAmount;
    LobbyGameMode::I().UI->ShowLootboxReward(std::vector(most, Item{"WHEEL", "2", 1}));
    // The last card starts at most / 2 seconds, so everything has grown to full size by then.
    Wait(most + 1);

    const Rect screen = Get("RewardPanel").WorldRect();
    ASSERT_EQ(std::ssize(FindAll("Reveal/Items/Card")), most);
    for (const Object* card : FindAll("Reveal/Items/Card")) {
        const Rect area = card->WorldRect();
        EXPECT_FALSE(IsEmpty(area));
        // The union keeps the screen's size only when the card lies wholly inside it. An empty
        // area could pass unnoticed, hence the check before.
        EXPECT_EQ(Union(screen, area).Size(), screen.Size());
        for (const char* other : {"Reveal/Title", "Reveal/OK"})
            EXPECT_TRUE(IsEmpty(Overlap(area, Get(other).WorldRect())));
    }
}

TEST_F(RewardsTest, ThePartForAnAdvertIsTheOneShown) {
    EnterLobby();
    Parts expected = Owned();
    const Parts first = Cards("Offer");
    TapWhenReady("Offer/Watch");
    SkipAdvert();
    EXPECT_EQ(Owned(), expected);
    // Closing the advert early must not draw another part either.
    EXPECT_EQ(Cards("Offer"), first);

    Parts offers;
    for (int round = 0; round < 4; ++round) {
        // Read before the tap, because the offer is replaced once its part has been granted.
        const Parts shown = Cards("Offer");
        Wait(2);
        Tap("Offer/Watch");
        WatchAdvert();
        EXPECT_EQ(Collect(), shown);
        offers = offers + shown;
    }
    // At least two different parts in four rounds; four equal draws would fail.
    EXPECT_GT(offers.size(), 1u) << "a new part is drawn each time";
    Reopen();
    EXPECT_EQ(Owned(), expected + offers);
}

TEST_F(RewardsTest, AchievementRewardsAreClaimedOnceEachAlsoAcrossARestart) {
    EnterLobby();
    EXPECT_FALSE(Find("Achievements/Badge"));
    // Searches the open list anew on each call, since a restart builds new rows and a kept
    // reference would dangle.
    const auto row = [&]() -> UIAchievementEntry& {
        const auto rows = Get("AchievementList").GetAllInChildren<UIAchievementEntry>();
        return **std::ranges::find(rows, Achievements::Id::COMBATS, &UIAchievementEntry::Id);
    };
    const auto level = [](int number) { return *Configs::I().achievements.Get(Achievements::Id::COMBATS, number); };
    const auto waiting = [] { return std::to_string(Achievements::Find()->UnclaimedRewardsCount()); };
    // Claims one level's reward. The levels have to be claimed in order, as the row shows the
    // lowest one still unclaimed.
    const auto claim = [&](int number) {
        EXPECT_EQ(row().m_rewardIcon->Picture->Name, "boxes/" + level(number).reward.UID);
        const Parts before = Owned();
        Tap(row().m_claimRewardButton->Owner());
        const Parts gained = Collect();
        EXPECT_FALSE(gained.empty());
        EXPECT_EQ(Owned(), before + gained);
    };

    // The lower bound of level 2: exactly enough fights to complete levels 0 and 1 and leave level
    // 2 in progress, so two rewards wait in this row.
    const int fights = level(2).minMax.x;
    for (int fight = 0; fight < fights; ++fight) Achievements::Find()->OnEventOnCombatEnd({});
    Achievements::Find()->EventOnAchievementProgress(nullptr, 1);  // of an id without a record
    EXPECT_EQ(TextOf("Achievements/Badge"), waiting());

    Tap("Achievements");
    Wait(0.5);
    EXPECT_EQ(FindAll("Content/Entry").size(), Configs::I().achievements.GetAllAchievementsIds().size());
    EXPECT_EQ(row().m_progressSliderText->Value, fmt::format("{}/{}", fights, level(2).minMax.y));
    claim(0);
    EXPECT_EQ(TextOf("Achievements/Badge"), waiting());
    // Levels count from 0 and pictures from 1, so after claiming level 0 the row shows level 1 as
    // "level_2".
    EXPECT_EQ(row().m_iconBg->Picture->Name, "achievements/level_2");

    Reopen();
    EXPECT_EQ(TextOf("Achievements/Badge"), waiting());
    Tap("Achievements");
    Wait(0.5);
    // The row has to offer level 1 after the restart; a forgotten claim would offer level 0 again.
    claim(1);
    EXPECT_FALSE(row().m_claimRewardButton->Owner().Active());
}

TEST_F(RewardsTest, RatingFliesToItsButtonAnIconAPointUpToTwelve) {
    EnterLobby();
    for (const auto& [rating, icons] : {std::pair{7, 7u}, {20, 12u}}) {
        Item reward{"Resource", "RATING", rating};
        CGame::I().AddCombatReward(&reward);
        // Loading the lobby again is what plays the fly-in for the rating just won.
        CGame::LoadScene("Lobby");
        const auto flying = WaitFor("RatingFlyIn").GetAllInChildren<UIResVFX>();
        ASSERT_EQ(flying.size(), icons);
        EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("already running")));  // no fight came between

        Vec2 landing;
        WaitUntil("the last icon to land", [&, last = Ref<UIResVFX>(flying.back())] {
            // The reference turns null when the icon is destroyed, so landing keeps the last
            // position seen before that.
            if (last) landing = last->Owner().Position();
            return !last;
        });
        const Object* counter = LobbyGameMode::I().UI->TrophyRoadButtonTransform();
        ASSERT_TRUE(counter);
        EXPECT_LT((landing - counter->Position()).Length(), 40);
        EXPECT_FALSE(Find("RatingFlyIn"));
    }
}

}  // namespace
