#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Combat/UI/UICombat.h"
#include "game/Combat/UI/UICombatEnd.h"
#include "game/Combat/UI/UILootboxesFullPanel.h"
#include "game/TrophyRoad/UI/UITrophyRoadSection.h"
#include "publisher/AdsHelper/AdsManager.h"
#include "tests/game/GameTest.h"

namespace Korvex {
namespace {

/// A widget that keeps a callback for later must drop it once the one who gave it is gone, as an event does.
class CallbackOwnerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
        CGame::LoadScene("Combat");
        RunUntilScene("Combat");
        Run(1);
    }

    static CombatGameMode& Mode() { return CombatGameMode::I(); }

    /// A small trophy-road section of its own, as the road's screen would build it.
    static UITrophyRoadSection& Section() {
        Object& root = Build([](Object& object) {
            auto& section = object.Add<UITrophyRoadSection>();
            section.MyButton = object.AddChild("Button").Add<Button>();
            section.LockIndication = object.AddChild("Locked");
            section.ClaimIndication = object.AddChild("Claim");
            section.Checkmark = object.AddChild("Claimed");
            section.MyRewardImage = object.AddChild("Reward").Add<Image>();
        });
        return root.Require<UITrophyRoadSection>();
    }

    /// The pop-up that offers the match's box, open.
    UILootboxesFullPanel& OpenNow() {
        UILootboxesFullPanel* panel = nullptr;
        Assets::Instantiate(Mode().UI->CEnd->FullSlotsPanelRef, &Mode().UI->Owner())
            .Then(&Mode(), [&panel](Object& made) { panel = made.Get<UILootboxesFullPanel>(); });
        Frame();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
};

TEST_F(CallbackOwnerTest, NoneCallsBackOnceItsOwnerIsGone) {
    Ref<UILootboxesFullPanel> panel;
    Ref<UITrophyRoadSection> section;
    struct Case {
        const char* Name;
        /// Hands the widget a callback of `owner` that counts its calls.
        std::function<void(Object& owner, int& calls)> Give;
        /// Makes the widget call back.
        std::function<void()> Fire;
    };
    const Case cases[] = {
        {"the overlay's fade in",
         [](Object& owner, int& calls) {
             Mode().Loader->Show({&owner, [&calls] { ++calls; }});
         },
         [this] { Run(1); }},
        {"the overlay's fade out",
         [](Object& owner, int& calls) {
             Mode().Loader->Hide({&owner, [&calls] { ++calls; }});
         },
         [this] { Run(1); }},
        {"the roulette, declined",
         [](Object& owner, int& calls) {
             Mode().UI->RRoulette->Show({&owner, [&calls](const std::optional<Item>&) { ++calls; }});
         },
         [] { Mode().UI->RRoulette->OnNoThanksClick(); }},
        {"the offer to open the box, declined",
         [&](Object& owner, int& calls) {
             panel = OpenNow();
             panel->ShowPanel(nullptr, true, "LB_1", {&owner, [&calls](bool) { ++calls; }});
         },
         [&] {
             Frame();
             panel->OnLoseItClick();
         }},
        {"a trophy-road section, tapped",
         [&](Object& owner, int& calls) {
             section = Section();
             section->BeginPlay(std::nullopt, {&owner, [&calls](int) { ++calls; }});
         },
         [&] { section->OnClick(); }},
    };

    for (const Case& c : cases) {
        // Each is tried with its owner alive as well, which shows that it would have been called.
        for (const bool ownerAlive : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, owner {}", c.Name, ownerAlive ? "alive" : "gone"));
            int calls = 0;
            Object& owner = Build([](Object&) {});
            c.Give(owner, calls);
            if (!ownerAlive) owner.DestroyNow();
            c.Fire();
            EXPECT_EQ(calls, ownerAlive ? 1 : 0);
            if (ownerAlive) owner.DestroyNow();
        }
    }
}

}  // namespace
}  // namespace Korvex
