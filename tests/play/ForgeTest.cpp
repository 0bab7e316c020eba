/*
 * Plays the lobby's forge, where three parts in a machine's slots become one, and checks that the
 * screen, the inventory and the save agree. StartInForge gives the player a known stock and opens
 * the screen; taps and drags then move parts, and ExpectEveryPartInOnePlace compares what is shown
 * with what is owned. A part in a slot still counts as owned, so the inventory and the save change
 * only when a forge succeeds. The test of rarities mostly bypasses the screen: it fills the cube
 * directly and thins out the catalogue of parts as it goes.
 */
#include <map>
#include <random>
#include <set>

#include "framework/General/Locale.h"
#include "game/Configs/Configs.h"
#include "game/General/Achievements.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UILobby.h"
#include "game/SurpriseBox/UI/UISurpriseCube.h"
#include "tests/play/PlayTest.h"

using namespace Korvex;
using enum FSparePart::EType;
using enum FSparePart::ERarity;

namespace {

using Counts = std::map<std::string, int>;  // by a part's name, without zeros

Counts Count(const ItemStore& store) {
    Counts counts;
    for (const auto& item : KorvexStatics::AllSpareParts(store)) {
        // A store may hold an item with amount zero. Skipping it lets two stores compare equal
        // when one has such an entry and the other has none.
        if (item->Amount != 0) counts[item->Type + "_" + item->UID] = item->Amount;
    }
    return counts;
}

class ForgeTest : public PlayTest {
protected:
    // These are in the form of Count's keys, type then UID, so they serve both to find a list
    // entry and to index Counts. Empty is how Slots() reads a slot without a part.
    const std::string A = "WHEEL_5", B = "ARMOR_9", C = "WEAPON_2_4", Empty;
    const Vec2 Nowhere{1240, 680};

    static SurpriseCube& Cube() { return *LobbyGameMode::I().SCube; }
    static ItemStore& Inventory() { return *CGame::I().MyUser->Data->Inv; }
    static Counts Saved() { return Count(*User::LoadData()->Inv); }

    void EnterAfterCombats(int combats) {
        CGame::I().MyUser->SetStats(Korvex::Constants::UserStats::TotalCombats, combats);
        CGame::I().MyUser->Save();
        CGame::LoadScene("Lobby");
        Wait(0.1);
        ReachLobby();
    }
    /// Besides the car, the player owns that many each of A and B, and one C.
    void StartInForge(int copies = 2) {
        Start();
        ReachLobby();
        Inventory().Clear();
        Inventory().Add({{"WHEEL", "5", copies}, {"ARMOR", "9", copies}, {"WEAPON", "2_4", 1}});
        // Clear() took the car's own parts out of the inventory too. They go back in because
        // ExpectEveryPartInOnePlace counts the car's parts as shown and compares the sum with the
        // inventory.
        Inventory().Add(LobbyGameMode::I().GetEquipedItems());
        EnterAfterCombats(15);
        Open();
    }
    void Open() {
        TapWhenReady("Forge");
        Wait(0.4);
    }
    void Close() {
        Tap(*Get("ForgeScreen").Find("Back"));
        WaitUntilGone("ForgeScreen");
    }

    /// Scrolls it into view.
    Object& Entry(const std::string& part) {
        Object& entry = *Get("ForgeScreen").Find(part);
        // The bound is a little over 1 because adding 0.1f repeatedly is inexact, and the end of
        // the list must still be tried. An entry that never becomes reachable is returned all the
        // same.
        for (float position = 0; !Game->Reachable(entry) && position < 1.1f; position += 0.1f) {
            entry.GetInParents<ScrollView>()->SetNormalizedPosition(position);
        }
        return entry;
    }
    Object& Slot(int index) { return Get(fmt::format("Machine/Slot{}", index)); }
    /// Sideways first, or the list would scroll.
    void Carry(Object& from, Vec2 to) {
        // The pointer stays down at the end, so the caller has to release it; Pull does so at
        // once, the random test only after a spell in the background.
        Game->Down(Centre(from));
        Game->Move(Centre(from) + Vec2{30, 0});
        Game->Move(to);
    }
    void Pull(Object& from, Vec2 to) {
        Carry(from, to);
        Game->Up();
    }
    Vec2 Centre(const Object& object) { return Game->RectOf(object)->Center(); }

    Lines Slots() {
        Lines names(3);
        for (int index = 0; index < 3; ++index) {
            // Names are appended, so two parts in one slot would read as one long name and fail
            // the comparison.
            for (const auto* part : Slot(index).GetAllInChildren<UISparePart>()) names[index] += part->MyPart->Name();
        }
        return names;
    }
    bool CanGenerate() { return Get("Generate").Require<Button>().Interactable; }
    void Generate() {
        Tap("Generate");
        TapWhenReady("RewardPanel/Reveal/OK");
        WaitUntilGone("RewardPanel/Reveal");
    }

    /// Each part that the player owns is shown exactly once: on the car, in the list or in a slot.
    void ExpectEveryPartInOnePlace() {
        Counts shown;
        for (const auto& part : LobbyGameMode::I().GetCurrentCar()->Parts) ++shown[part->Name()];
        // An empty slot adds zero under the empty name, which the erase_if below removes again.
        for (const std::string& part : Slots()) shown[part] += !part.empty();
        for (const auto* entry : Get("ForgeScreen").GetAllInChildren<UIInventorySparePart>()) {
            EXPECT_GE(entry->MyItem->Amount, 0);
            // The label has one character before the number, which substr skips.
            shown[entry->Owner().Name] += std::stoi(entry->AmountLabel->Value.substr(1));
        }
        std::erase_if(shown, [](const auto& count) { return count.second == 0; });
        EXPECT_EQ(shown, Count(Inventory()));
        EXPECT_EQ(shown, Saved());
        EXPECT_EQ(Cube().GetItemsInCubeCount(), 3 - std::ranges::count(Slots(), Empty));
        EXPECT_EQ(CanGenerate(), Cube().GetItemsInCubeCount() == 3);
        EXPECT_EQ(Get("Carried").ChildCount(), 0);
    }
};

TEST_F(ForgeTest, ItUnlocksAtTheFifteenthCombat) {
    Start();
    ReachLobby();
    EnterAfterCombats(14);
    EXPECT_EQ(TextOf("Forge/Locked"), "14/15");
    EXPECT_FLOAT_EQ(Get("Forge/Locked/Bar/Fill").Require<Image>().FillAmount, 14.f / 15);
    TapWhenReady("Forge");
    Wait(0.4);
    EXPECT_FALSE(Find("ForgeScreen"));
    EXPECT_EQ(Get("Canvas").GetInChildren<UIInfoPopUp>()->Description->Value, Locale::GetText("SID_PLAY_MORE_COMBATS"));

    EnterAfterCombats(15);
    EXPECT_FALSE(Find("Forge/Locked"));
    Open();
    EXPECT_TRUE(Game->Reachable(Get("Machine")));
}

TEST_F(ForgeTest, PartsGoInAndOutByTapAndDrag) {
    StartInForge();
    const auto expectSlots = [&](const char* after, const Lines& parts) {
        SCOPED_TRACE(after);
        EXPECT_EQ(Slots(), parts);
        ExpectEveryPartInOnePlace();
    };

    // Each step builds on the slots that the one before it left. The stock is two of A, two of B
    // and one C, so the second tap on C has nothing more to put in.
    Pull(Entry(A), Nowhere);
    expectSlots("a drop beside the machine", {Empty, Empty, Empty});
    Tap(Entry(C));
    Tap(Entry(C));
    expectSlots("two taps on a single part", {C, Empty, Empty});
    Pull(Entry(A), Centre(Get("Machine")));
    Pull(Entry(A), Centre(Slot(0)));
    expectSlots("drops on the machine and on a full slot", {C, A, A});
    // The machine is full with C, A, A. The two Bs take the first two slots, and the C and the A
    // that were there have to be back in the list.
    Tap(Entry(B));
    Pull(Entry(B), Centre(Get("Machine")));
    expectSlots("a fourth and a fifth part", {B, B, A});

    Pull(Slot(2), Centre(Get("Machine")));
    Pull(Slot(2), Centre(Slot(0)));
    Cube().RemoveItem(-1);
    Cube().RemoveItem(3);
    expectSlots("letting a slot's part go over the machine", {B, B, A});
    // Emptying the outer slots must leave the B in the middle where it is: parts don't move up.
    Pull(Slot(2), Nowhere);
    Tap(Slot(0));
    expectSlots("a drag out and a tap", {Empty, B, Empty});
}

TEST_F(ForgeTest, ThreePartsBecomeOne) {
    StartInForge();
    Counts expected = Saved();
    Tap(Entry(A));
    Tap(Entry(A));
    // With two slots filled the tap must do nothing.
    Tap("Generate");
    EXPECT_EQ(Saved(), expected);

    Tap(Entry(B));
    Cube().EventOnPartGenerated.Subscribe(&Cube(), [&](const Item& part) { ++expected[part.Type + "_" + part.UID]; });
    // Both copies of A are used up, so its key goes, as Count leaves out zeros. This comes before
    // Generate, whose event adds the new part to the same map.
    expected.erase(A);
    --expected[B];
    Generate();
    EXPECT_EQ(Saved(), expected);
    EXPECT_EQ(Slots(), Lines(3));
    ExpectEveryPartInOnePlace();
    EXPECT_EQ(KorvexStatics::GetUserAchievements()->Get(Achievements::Id::CRAFT)->currentProgress, 1);
}

TEST_F(ForgeTest, ClosingOrQuittingWithPartsInsideLosesNone) {
    StartInForge();
    // Parts in slots are missing from UnequippedItems, so getting this same count back shows that
    // they were returned.
    const Counts listed = Count(*Cube().UnequippedItems);
    Tap(Entry(A));
    Tap(Entry(C));

    // Nor does a tap on the screen as it leaves put one in.
    Tap(*Get("ForgeScreen").Find("Back"));
    Tap(Centre(Entry(B)));
    EXPECT_EQ(Count(*Cube().UnequippedItems), listed);

    // It is reopened before it has gone.
    Tap("Forge");
    Wait(1);
    EXPECT_EQ(Slots(), Lines(3));
    Tap(Entry(A));
    Tap(Entry(C));
    ExpectEveryPartInOnePlace();

    // This time the game ends with A and C still in their slots.
    Restart();
    ReachLobby();
    EXPECT_EQ(Count(*Cube().UnequippedItems), listed);
}

TEST_F(ForgeTest, ThePartIsOfASlotsTypeAndAStepRarerThanTheirAverage) {
    StartInForge();
    SparePartsConfig& catalogue = Configs::I().AllSpares;
    const auto fill = [&](std::array<EType, 3> types, std::array<ERarity, 3> rarities) {
        // All slots are emptied first, so that nothing from the previous fill is left to affect
        // the result.
        for (int i = 0; i < 3; ++i) Cube().RemoveItem(i);
        for (int i = 0; i < 3; ++i)
            Cube().PutItem(KorvexStatics::AsItem(catalogue.GetByTypeRarity(types[i], rarities[i])[0]));
    };
    const auto expectResults = [&](ERarity rarity, const std::set<EType>& types) {
        std::set<EType> seen;
        // Drawing doesn't use up the parts, so one fill serves for all draws. Even a type that
        // came up only once in three would be missed by all forty about once in ten million runs.
        for (int draw = 0; draw < 40; ++draw) {
            const auto part = KorvexStatics::AsPart(Cube().GenerateNewItem());
            // A failed ASSERT leaves only this lambda; the test goes on with the next case.
            ASSERT_TRUE(part);
            EXPECT_EQ(part->Rarity, rarity);
            seen.insert(part->MyType);
        }
        EXPECT_EQ(seen, types);
    };
    const auto dropUncommon = [&](const std::set<EType>& types) {
        std::erase_if(catalogue.Data,
                      [&](const auto& part) { return part->Rarity == UNCOMMON && types.contains(part->MyType); });
        catalogue.InitDataTables();
    };

    // Count COMMON as 0 up to LEGENDARY as 4: the average is rounded to the nearest step, then
    // raised by one, and stops at LEGENDARY. COMMON, COMMON, LEGENDARY averages 1.33, so 1, and
    // gives 2, RARE; RARE, RARE, UNCOMMON averages 1.67, so 2, and gives 3, EPIC.
    const std::pair<std::array<ERarity, 3>, ERarity> cases[] = {
        {{COMMON, COMMON, UNCOMMON}, UNCOMMON}, {{COMMON, UNCOMMON, UNCOMMON}, RARE},
        {{COMMON, COMMON, LEGENDARY}, RARE},    {{RARE, RARE, UNCOMMON}, EPIC},
        {{EPIC, EPIC, RARE}, LEGENDARY},        {{LEGENDARY, LEGENDARY, LEGENDARY}, LEGENDARY},
    };
    for (const auto& [rarities, result] : cases) {
        fill({WHEEL, WHEEL, ARMOR}, rarities);
        expectResults(result, {WHEEL, ARMOR});
    }

    fill({WHEEL, WHEEL, ARMOR}, {COMMON, COMMON, COMMON});
    // With no uncommon wheel left, the draw has to settle for the type of the other slot.
    dropUncommon({WHEEL});
    expectResults(UNCOMMON, {ARMOR});

    // Now no slot's type has a part of the rarity due, so generating fails, and must leave the
    // three parts in the cube and the inventory as it was.
    dropUncommon({ARMOR, WEAPON, FORCE});
    const Counts owned = Saved();
    Cube().OnGenerateClick();
    EXPECT_EQ(Cube().GetItemsInCubeCount(), 3);
    Cube().RemoveItem(0);
    // A pilot isn't accepted, so the cube stays at two parts, which the second error confirms.
    Cube().PutItem(Item{"PILOT", "1", 1});
    Cube().OnGenerateClick();
    EXPECT_EQ(Count(Inventory()), owned);
    EXPECT_EQ(
        Errors(),
        (Lines{"Unable to generate part! Something went wrong! Check AllParts config or input Rarity: UNCOMMON...",
               "Not enough items in cube!"}));
}

TEST_F(ForgeTest, RandomGesturesMakeAndLoseNoPart) {
    StartInForge(6);
    const auto total = [] {
        int sum = 0;
        for (const auto& [part, amount] : Saved()) sum += amount;
        return sum;
    };
    const int before = total();
    int forged = 0;

    std::mt19937 dice(7);
    // The seed is fixed and the remainder is taken by hand, as the standard distributions may give
    // other numbers with another library.
    const auto roll = [&](int sides) { return int(dice() % unsigned(sides)); };
    const auto source = [&]() -> Object& { return roll(3) ? Entry(Lines{A, B, C}[roll(3)]) : Slot(roll(3)); };
    const auto target = [&] { return std::array{Nowhere, Centre(Get("Machine")), Centre(Slot(roll(3)))}[roll(3)]; };

    // Stops at the first failing step, so that the trace names the gesture that broke something.
    for (int step = 0; step < 150 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        const int gesture = roll(20);
        Object& touched = source();
        if (gesture < 7) {
            Tap(Centre(touched));
        } else if (gesture < 15) {
            Pull(touched, target());
        } else if (gesture < 17) {
            Carry(touched, target());
            // The game loses focus in the middle of a drag, and the release comes only after it is
            // back.
            Game->SetInBackground(true);
            Game->SetInBackground(false);
            Game->Up();
        } else if (gesture < 18) {
            Close();
            Open();
        } else if (CanGenerate()) {
            Generate();
            ++forged;
        }
        ExpectEveryPartInOnePlace();
        // Each forge takes three parts and gives one: after two of them the total is down by four.
        EXPECT_EQ(total(), before - 2 * forged);
    }
    // Without this the test could pass though the dice had never filled the machine and forged.
    EXPECT_GT(forged, 0);
}

}  // namespace
