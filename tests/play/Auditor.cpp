/*
 * Audits a running game's rewards by double entry. Events heard while the game plays, and
 * differences between two readings of the saved data, build up what is due; the change in the
 * saved inventory must then equal it exactly. Check drives this: it subscribes once per game,
 * reads the books when something was committed or parts are due, compares them with the previous
 * reading, and then clears what was due. So an event and the save that answers it have to fall
 * between the same two calls of Check.
 */
#include "tests/play/Auditor.h"

#include <gtest/gtest.h>

#include "engine/Core/Application.h"
#include "engine/Core/Scenes.h"
#include "framework/General/FStats.h"
#include "framework/General/Persistence.h"
#include "framework/Utils/ExtensionMethods.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Configs/Configs.h"
#include "game/Constructor/Constructor.h"
#include "game/Constructor/UI/UIConstructor.h"
#include "game/Constructor/UI/UISparePart.h"
#include "game/General/Achievements.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UIGetPartForAd.h"
#include "game/Lobby/UI/UIItemView.h"
#include "game/SurpriseBox/SurpriseCube.h"
#include "publisher/AdsHelper/AdsManager.h"
#include "standins/HeadlessDevice.h"

using namespace Korvex;
using Counts = Auditor::Counts;

namespace {

// A count that reaches zero is erased, so two Counts are equal whenever their amounts are, and an
// empty one means no difference.
void Add(Counts& counts, const std::string& name, int amount) {
    if ((counts[name] += amount) == 0) counts.erase(name);
}

// With times at -1 this subtracts: {a: 3} less {a: 2} leaves {a: 1}, and less {a: 3} leaves
// nothing.
void Add(Counts& counts, const Counts& more, int times = 1) {
    for (const auto& [name, amount] : more) Add(counts, name, amount * times);
}

// The key is type, underscore, UID. Names taken from the card's picture and from the parts on the
// car are compared with it, so they have to be spelled the same way.
void Add(Counts& counts, const Item& part) {
    Add(counts, part.Type + "_" + part.UID, part.Amount);
}

Counts PartsIn(Maybe<ItemStore> store) {
    Counts counts;
    for (const auto& part : KorvexStatics::AllSpareParts(store)) Add(counts, *part);
    return counts;
}

bool InLobby() {
    return LobbyGameMode::Exist() && Constructor::I().CarBlueprint;
}

bool IsForThePartOnOffer(const Velmora::AdInfo& advert) {
    return advert.Placement.starts_with(Korvex::Constants::AdPlacement::LOBBY_PART);
}

// Reads the offer off the card itself. A picture named "x/Wheel_7" with the label "2" gives
// {Wheel_7: 2}; a name without a slash is taken whole, since npos + 1 is 0.
Counts PartOnOffer() {
    const UIItemView& card = *Scenes::Find<UIGetPartForAd>()->ItemView;
    const std::string& picture = card.ItemIcon->Picture->Name;
    return {{picture.substr(picture.find('/') + 1), std::stoi(card.AmountLabel->Value)}};
}

}  // namespace

Auditor::Books Auditor::Books::Read() {
    Books books;
    const auto profile = User::LoadData();
    books.Parts = PartsIn(profile->Inv);
    if (const auto rating = profile->Inv->Get("Resource", "RATING")) books.Rating = rating->Amount;
    // With -1 for nothing claimed, the first reward is level 0.
    books.RoadClaimed = Persistence::GetEncrypted("TrophyRoad_RwdIndex", -1);

    for (const auto& box : Persistence::GetEncrypted("LootBoxesKey", FLootBoxStore()).Slots) {
        books.Slots.push_back(box ? box->UID : "");
        if (!box || !box->IsSupply()) continue;
        books.SupplyReady = box->State == FLootBox::EState::READY_TO_OPEN;
        books.SupplyStart = box->TimeLabel - DateTime();
    }

    if (const auto achievements = Persistence::GetEncrypted<UserAchievementsData>("AchievementsDataSaveKey")) {
        for (const auto& [id, record] : achievements->dataTable) {
            // Levels reached less those still unclaimed: level 3 with one unclaimed counts as 2
            // claimed.
            Add(books.AchievementsClaimed, id, record.level - record.GetUnclaimedRewardsAmount());
        }
    }
    if (const auto stats = Persistence::GetEncrypted<FStats>("DefaultStatsSaveKey")) {
        books.Fights = int(stats->GetFloat("TotalCombats"));
    }
    books.FightOwes = Persistence::GetEncrypted<FCombatReward>("PendingCombatRewardSaveKey");
    return books;
}

// m_books stays, so the first Check of the next game compares its saved data with the last reading
// before the restart.
void Auditor::GameRestarted() {
    m_listening = false;
    m_commits = -1;
    m_inForge.clear();
}

bool Auditor::Check() {
    if (!CGame::Exist() || !CGame::I().Achievements()) return false;  // still loading
    if (!std::exchange(m_listening, true)) Listen();

    bool rewarded = false;
    const int commits = static_cast<StandIns::HeadlessDevice&>(GetDevice()).CommitCount();
    // The exchange comes first so that the commit count is updated either way. Parts due force a
    // reading even without a commit, which is how a reward that was never saved shows up.
    if (std::exchange(m_commits, commits) != commits || !m_partsDue.empty()) {
        const Books now = Books::Read();
        // The very first reading is compared with itself, so what the profile already held is not
        // taken for a gain.
        rewarded = CheckRewards(m_books.value_or(now), now);
        m_books = now;
    }
    EXPECT_EQ(PartsIn(CGame::I().MyUser->Data->Inv), m_books->Parts) << "the inventory is not saved";
    if (InLobby()) CheckPartsOnShow();

    m_partsDue = m_boxesDue = m_boxesOpened = {};
    m_leftForge.clear();
    if (!InLobby()) m_inForge.clear();
    return rewarded;
}

void Auditor::Listen() {
    using Velmora::AdInfo, Velmora::AdsManager;
    CGame::I().LBCtr->EventOnLootBoxOpenReward.Subscribe(
        this, [this](const FLootBox& box, int amount, const std::optional<std::vector<Item>>& contents) {
            Add(m_boxesOpened, box.UID, amount);
            EXPECT_EQ(std::ssize(contents.value()), amount * box.RewardAmount);
            for (const Item& part : *contents) Expect(part);
        });

    AdsManager::e_onAdStarted.Unsubscribe(this);  // these two outlive a game
    AdsManager::e_onAdShown.Unsubscribe(this);
    // The offer is noted when the advert starts and becomes due once it is shown; the exchange
    // empties it, so it is counted only once.
    AdsManager::e_onAdStarted.Subscribe(this, [this](const AdInfo& advert) {
        if (IsForThePartOnOffer(advert)) m_offer = PartOnOffer();
    });
    AdsManager::e_onAdShown.Subscribe(this, [this](const AdInfo& advert) {
        if (!IsForThePartOnOffer(advert) || advert.Availability == "canceled") return;
        Add(m_partsDue, std::exchange(m_offer, {}));
        ++Seen["part for an advert"];
    });

    // Subscribes again at each load that ends in a lobby, to that lobby's own forge.
    Scenes::Loaded().Subscribe(this, [this](const std::string&) {
        if (!LobbyGameMode::Exist()) return;
        SurpriseCube& forge = *LobbyGameMode::I().SCube;
        forge.EventOnSlotItemAdded.Subscribe(this, [this](const Item& part, int) { Add(m_inForge, part); });
        forge.EventOnSlotItemRemoved.Subscribe(this, [this](const std::optional<Item>& part, int) {
            if (!part) return;
            Add(m_inForge, part->Type + "_" + part->UID, -1);
            m_leftForge.push_back(*part);
        });
        forge.EventOnPartGenerated.Subscribe(this, [this](const Item& part) {
            Expect(part);
            // The parts used up are the last ones to leave the forge, so their removals must be
            // heard before this event and since the last Check. Each is due as -1, to offset its
            // loss from the inventory.
            for (Item used : std::span(m_leftForge).last(SurpriseCube::CubeItemsLimit)) {
                used.Amount = -1;
                Expect(used);
            }
            ++Seen["forged part"];
        });
    });
}

// A box is due as an opening, not as a part; its contents become due through the event that its
// opening raises.
void Auditor::Expect(const Item& reward) {
    if (ExtensionMethods::IsLootBox(reward)) return Add(m_boxesDue, reward.UID, 1);
    Add(m_partsDue, reward);
}

bool Auditor::CheckRewards(const Books& before, const Books& now) {
    const auto due = [&](const char* source, const Item& reward) {
        Expect(reward);
        ++Seen[source];
    };
    const auto box = [](const std::string& uid) { return Item{"LootBox", uid, 1}; };

    Counts boxesWon;
    EXPECT_EQ(now.Slots.size(), before.Slots.size());
    for (std::size_t slot = 0; slot < std::min(now.Slots.size(), before.Slots.size()); ++slot) {
        // A slot whose box was replaced by another counts twice: the old box as opened, the new
        // one as won.
        if (now.Slots[slot] == before.Slots[slot]) continue;
        if (!before.Slots[slot].empty()) due("box from a slot", box(before.Slots[slot]));
        if (!now.Slots[slot].empty()) Add(boxesWon, now.Slots[slot], 1);
    }
    // A supply box starts again when it is opened, and while it opens, when the clock goes back past its start.
    const bool clockWentBack = !before.SupplyReady && before.SupplyStart > DateTime::UtcNow() - DateTime();
    if (now.SupplyStart != before.SupplyStart && !now.SupplyReady && !clockWentBack) due("supply box", box("SUPPLY"));

    EXPECT_GE(now.RoadClaimed, before.RoadClaimed);
    // Going from -1 to 1 makes the rewards of levels 0 and 1 due.
    for (int level = before.RoadClaimed + 1; level <= now.RoadClaimed; ++level) {
        due("trophy road", *Configs::I().TrophyRoadLevels->GetReward(level));
    }

    Counts claims = now.AchievementsClaimed;
    Add(claims, before.AchievementsClaimed, -1);
    for (const auto& [id, amount] : claims) {
        EXPECT_EQ(amount, 1) << id;
        // Reward levels count from zero: the claim that brings the total to 2 pays level 1.
        due("achievement", *Configs::I().achievements.GetRewardForLevel(id, now.AchievementsClaimed.at(id) - 1));
    }

    // What a fight owes is stored in the frame that counts it. Its box may be opened for an advert; the rest is paid
    // in one frame, on the way back to the lobby or at the next start.
    const std::optional<FCombatReward>&owed = before.FightOwes, &owes = now.FightOwes;
    if (owes && !owed) {
        EXPECT_EQ(now.Fights, before.Fights + 1) << "a fight's rewards are stored as it is counted";
    }
    if (owed && owed->LootBox && owes && !owes->LootBox) {
        EXPECT_FALSE(m_boxesOpened.empty()) << "the fight's box is gone unopened";
        due("box for an advert", *owed->LootBox);
    }
    const bool paid = owed && !owes;
    // The box is expected only if a slot was empty before the payment; with all slots full, none
    // may appear.
    const bool boxFits = paid && owed->LootBox && std::ranges::count(before.Slots, "") > 0;
    EXPECT_EQ(now.Rating - before.Rating, paid ? owed->Rating.Amount : 0);
    EXPECT_EQ(boxesWon, (boxFits ? Counts{{owed->LootBox->UID, 1}} : Counts{}));
    if (paid) ++Seen["fight"];

    Counts gained = now.Parts;
    Add(gained, before.Parts, -1);
    EXPECT_EQ(gained, m_partsDue);
    EXPECT_EQ(m_boxesOpened, m_boxesDue);
    return paid || !gained.empty();
}

void Auditor::CheckPartsOnShow() const {
    const Constructor& builder = Constructor::I();
    Counts onCar, drawn;
    for (const auto& part : builder.CarBlueprint->Parts) Add(onCar, part->Name(), 1);
    for (const auto* widget : builder.UIConstr->SparePartParent->GetAllInChildren<UISparePart>()) {
        Add(drawn, widget->MyPart->Name(), 1);
    }
    EXPECT_EQ(drawn, onCar);

    Counts all = PartsIn(builder.UnequippedItems);
    // Checked before the car and the forge are added, as their counts could hide a negative one.
    for (const auto& [name, amount] : all) EXPECT_GT(amount, 0) << name;
    Add(all, onCar);
    Add(all, m_inForge);
    // With three of a part owned, one on the car and one in the forge, the list must show one.
    EXPECT_EQ(all, m_books->Parts) << "the list, the car and the forge do not add up to the inventory";
}
