/*
 * Moves each loot box from NEW through IDLE and OPENING to READY_TO_OPEN, one slot per box.
 * BeginPlay fills the slots, from the saved record or from the configuration, and BoxAction then
 * picks the step that fits a box's state. Elapsed time is worked out from the box's start time and
 * the clock, not counted up, so missed ticks lose nothing. TimerLoop and SpeedUp both rely on
 * UpdateBoxTimer, which decides when a box is ready. Changes to the slots end in UpdateEvent,
 * which tells the listeners and then saves.
 */
#include "framework/General/LootBoxController.h"

#include <ranges>

#include "framework/General/Persistence.h"
#include "framework/Utils/ExtensionMethods.h"
#include "framework/Utils/Saturate.h"

namespace NoxPlugin {
namespace {

using ExtensionMethods::IsEmpty;
using EState = FLootBox::EState;

// Sets just how soon a finished box is noticed; opening times don't depend on it.
constexpr double TickSeconds = 1;

bool IsSupply(const std::shared_ptr<FLootBox>& box) {
    return box && box->IsSupply();
}

bool IsOpening(const std::shared_ptr<FLootBox>& box) {
    return !IsEmpty(box) && box->State == EState::OPENING;
}

}  // namespace

// The gacha gets its data first, so a listener that opens a box during EventOnInitDone can already
// draw. Without a configuration the slots stay empty, and Save then writes nothing.
void LootBoxController::BeginPlay() {
    if (!Data || !GACHA) return LogError("The loot boxes have no configuration or no gacha.");
    GACHA->Init(Data->GACHAData);
    InitPlayerBoxes();
}

void LootBoxController::InitPlayerBoxes() {
    const FLootBoxStore& settings = Data->StoreSettings;
    // A record counts only if it has as many slots as the configuration: 4 stored against 5
    // configured starts a new store. The equal sizes also let ReconcileSlot index both lists with
    // one number.
    if (std::optional<FLootBoxStore> stored = Load(); stored && stored->Slots.size() == settings.Slots.size()) {
        PlayerBoxes = std::move(*stored);
        for (int slot = 0; slot < SlotCount(); ++slot) {
            ReconcileSlot(slot);
            BoundStoredBox(slot);
        }
    } else {
        CreatePlayerBoxes();
    }
    // The limit follows the configuration, not the record. It is set after both branches because
    // each replaces PlayerBoxes as a whole.
    PlayerBoxes.SimultaneousOpeningBoxesCount = settings.SimultaneousOpeningBoxesCount;
    EventOnInitDone(PlayerBoxes);

    for (int slot = 0; slot < SlotCount(); ++slot) {
        const std::shared_ptr<FLootBox> box = GetMyBox(slot);
        // Supply boxes at rest start without the player. One that is already opening or ready
        // keeps its state and start time.
        if (IsSupply(box) && (box->State == EState::NONE || box->State == EState::IDLE)) StartOpen(slot);
    }
    Save();
}

void LootBoxController::CreatePlayerBoxes() {
    Log::Warning("Init new Loot boxes store for player!");
    PlayerBoxes = {};
    for (const auto& planned : Data->StoreSettings.Slots) {
        PlayerBoxes.Slots.push_back(IsSupply(planned) ? CopyFromCatalogue(planned->UID) : nullptr);
    }
    // A new player need not wait for the first supplies.
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (const std::shared_ptr<FLootBox> box = GetMyBox(slot)) {
            // SpeedUp ignores a box with no start time, so it is set first. Moving it back by the
            // whole opening time makes the box ready: with a MaxAmount of 3600 the start lies an
            // hour back, and 3600 is no longer below 3600.
            box->TimeLabel = DateTime::UtcNow();
            SpeedUp(slot, box->OpenConditions.MaxAmount);
        }
    }
}

/// The configuration may have changed since the slots were saved.
void LootBoxController::ReconcileSlot(int slotNum) {
    const std::shared_ptr<FLootBox>& planned = Data->StoreSettings.Slots[slotNum];
    std::shared_ptr<FLootBox>& box = PlayerBoxes.Slots[slotNum];
    if (IsEmpty(planned)) {
        // A slot that no longer supplies loses its supply box, but a box the player was given
        // stays.
        if (IsSupply(box)) box = nullptr;
    } else if (IsEmpty(box) || !planned->IsSupply()) {
        box = CopyFromCatalogue(planned->UID);
    } else if (const FLootBox* current = Data->GetBox(planned->UID); current && box->IsSupply()) {
        // The conditions are replaced as a whole, so the elapsed seconds are carried across: 200
        // of 600 becomes 200 of 300 when the opening time is halved. State and start time are
        // untouched.
        const int elapsed = box->OpenConditions.Amount;
        box->OpenConditions = current->OpenConditions;
        box->OpenConditions.Amount = elapsed;
        box->RewardAmount = current->RewardAmount;
    }
}

/// A stored box holds no more than the catalogue gives: each draw is a card to show, and a longer opening time would
/// keep the box shut for good.
void LootBoxController::BoundStoredBox(int slotNum) {
    FLootBox* box = PlayerBoxes.Slots[slotNum].get();
    const std::vector<FLootBox>& catalogue = Data->LootBoxes;
    // The largest element of an empty range is undefined, so an empty catalogue has to leave here.
    if (IsEmpty(box) || catalogue.empty()) return;
    // The bound is the largest value in the whole catalogue, so it also covers a box whose own
    // entry is gone. With entries of 3, 5 and 10, a stored 50 becomes 10.
    const int most = std::ranges::max(catalogue | std::views::transform(&FLootBox::RewardAmount));
    const int longest = std::ranges::max(
        catalogue | std::views::transform([](const FLootBox& entry) { return entry.OpenConditions.MaxAmount; }));
    const std::string place = fmt::format("Slots[{}]", slotNum);
    box->RewardAmount = Persistence::ClampStored(SaveFileKey, place + ".RewardAmount", box->RewardAmount, 0, most);
    int& opening = box->OpenConditions.MaxAmount;
    opening = Persistence::ClampStored(SaveFileKey, place + ".OpenConditions.MaxAmount", opening, 0, longest);
}

// Each slot needs a box of its own, since state and start time are written into it while the
// catalogue stays shared and constant. Gives null for an unknown UID.
std::shared_ptr<FLootBox> LootBoxController::CopyFromCatalogue(std::string_view uid) const {
    const FLootBox* box = Data ? Data->GetBox(uid) : nullptr;
    return box ? std::make_shared<FLootBox>(*box) : nullptr;
}

// A second start is refused, so the handle stands for one loop. The loop reads the slot count
// afresh on each round, so it may be started before BeginPlay.
void LootBoxController::ToggleTickRoutine(bool bNewTickFlag) {
    if (bNewTickFlag) {
        if (TickRoutineHandle) return LogError("The loot boxes' tick routine is already running.");
        TickRoutineHandle = Start(TimerLoop());
    } else {
        if (!TickRoutineHandle) return LogError("The loot boxes' tick routine can't be stopped: it is not running.");
        TickRoutineHandle.Stop();
    }
}

Routine LootBoxController::TimerLoop() {
    while (true) {
        for (int slot = 0; slot < SlotCount(); ++slot) {
            if (const std::shared_ptr<FLootBox> box = GetMyBox(slot); IsOpening(box)) UpdateBoxTimer(*box);
        }
        co_await Seconds(TickSeconds);
    }
}

bool LootBoxController::CheckSlot(int slotNum) const {
    const bool exists = slotNum >= 0 && slotNum < SlotCount();
    if (!exists) Log::Error("GetMyBox -> Bad Parameters!");
    return exists;
}

// The caller shares ownership, so its box stays alive even if a listener empties the slot halfway
// through a step.
std::shared_ptr<FLootBox> LootBoxController::GetMyBox(int slotNum) const {
    return CheckSlot(slotNum) ? PlayerBoxes.Slots[slotNum] : nullptr;
}

int LootBoxController::FreeSlotIndex() const {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (IsEmpty(PlayerBoxes.Slots[slot])) return slot;
    }
    return -1;
}

int LootBoxController::FreeSlotsAmount() const {
    return int(std::ranges::count_if(PlayerBoxes.Slots, [](const auto& box) { return !box; }));
}

int LootBoxController::OpeningBoxAmount(bool bExceptSupply) const {
    return int(std::ranges::count_if(
        PlayerBoxes.Slots, [&](const auto& box) { return IsOpening(box) && !(bExceptSupply && box->IsSupply()); }));
}

bool LootBoxController::OpeningLimitReached() const {
    // Supply boxes take no place in the limit. With a limit of 1, one ordinary opening box is
    // enough to refuse the next.
    return OpeningBoxAmount(true) >= PlayerBoxes.SimultaneousOpeningBoxesCount;
}

int LootBoxController::AddBox(std::string_view newBoxUID) {
    std::shared_ptr<FLootBox> box = CopyFromCatalogue(newBoxUID);
    if (!box) {
        Log::Error("Unable to find loot box by UID: {}", newBoxUID);
        return -1;
    }
    const int slot = FreeSlotIndex();
    if (slot < 0) {
        Log::Error("There is no free slot!");
        return -1;
    }
    // Whatever state the catalogue gives, an added box begins as NEW, so it takes one BoxAction to
    // make it idle and another to start it.
    box->State = EState::NEW;
    PlayerBoxes.Slots[slot] = std::move(box);
    UpdateEvent();
    return slot;
}

void LootBoxController::BoxAction(int slotNum, int amount) {
    const std::shared_ptr<FLootBox> box = GetMyBox(slotNum);
    if (IsEmpty(box)) return;
    switch (box->State) {
        case EState::NEW: return SetIdle(slotNum);
        case EState::IDLE: return StartOpen(slotNum);
        case EState::OPENING: return SpeedUp(slotNum, amount);
        case EState::READY_TO_OPEN: return OpenSlot(slotNum);
        case EState::NONE: return;
    }
}

void LootBoxController::SetIdle(int slotNum) {
    const std::shared_ptr<FLootBox> box = GetMyBox(slotNum);
    if (IsEmpty(box)) return;
    box->State = EState::IDLE;
    UpdateEvent();
}

void LootBoxController::StartOpen(int slotNum) {
    const std::shared_ptr<FLootBox> box = GetMyBox(slotNum);
    if (IsEmpty(box)) return Log::Error("Unablet o fidn box in slot! {}", slotNum);
    if (!box->IsSupply() && OpeningLimitReached()) return Log::Error("Simultaneous opening boxes limit reached!");
    // The timer is measured from TimeLabel; Amount is derived from it and overwritten at the next
    // UpdateBoxTimer.
    box->TimeLabel = DateTime::UtcNow();
    box->OpenConditions.Amount = 0;
    box->State = EState::OPENING;
    UpdateEvent();
}

void LootBoxController::SpeedUp(int slotNum, int amount) {
    const std::shared_ptr<FLootBox> box = GetMyBox(slotNum);
    if (IsEmpty(box) || box->TimeLabel.IsZero()) return;
    // A box started 100 seconds ago with a MaxAmount of 300 becomes ready with an amount of 200.
    // Converting before negating keeps the lowest int from overflowing.
    box->TimeLabel = box->TimeLabel.AddSeconds(-double(amount));
    UpdateBoxTimer(*box);
    // UpdateBoxTimer stays silent on ordinary progress, so the moved start is announced and saved
    // here. A box that has just become ready is therefore announced twice.
    UpdateEvent();
}

void LootBoxController::OpenSlot(int slotNum) {
    const std::shared_ptr<FLootBox> box = GetMyBox(slotNum);
    if (IsEmpty(box)) return;
    // The rewards are announced while the box is still in its slot, so listeners can still find it
    // there.
    OpenBox(*box, 1);
    if (!box->IsSupply()) return RemoveBoxFromSlot(slotNum);
    box->OpenConditions.Amount = 0;
    box->State = EState::IDLE;
    box->TimeLabel = {};
    StartOpen(slotNum);
}

void LootBoxController::OpenBox(const FLootBox& boxToOpen, int amount) {
    // The product is formed in 64 bits, as two ints can exceed an int. Opening 3 boxes of 4
    // rewards makes 12 draws.
    const int draws = Saturate(std::int64_t(amount) * boxToOpen.RewardAmount);
    EventOnLootBoxOpenReward(boxToOpen, amount, GACHA ? GACHA->OpenBox(boxToOpen.GACHAuid, draws) : std::nullopt);
}

void LootBoxController::RemoveBoxFromSlot(int slotNum) {
    if (!CheckSlot(slotNum)) return;
    // The slot is emptied, not erased, so the other boxes keep their numbers.
    PlayerBoxes.Slots[slotNum] = nullptr;
    UpdateEvent();
}

void LootBoxController::UpdateBoxTimer(FLootBox& box) {
    const DateTime now = DateTime::UtcNow();
    // The clock went back past the start. Waiting for it to get there again would show a time left that stands still
    // and could be longer than the opening time.
    const bool restarted = box.TimeLabel > now;
    if (restarted) {
        Log::Warning("The {} box began opening at {}, which the clock has not reached; it starts again now.", box.UID,
                     box.TimeLabel.ToString(DateTime::SecondsFormat));
        box.TimeLabel = now;
    }
    // Rounded to whole seconds, so a 60-second box is already ready after 59.6.
    box.OpenConditions.Amount = RoundToInt(float(now - box.TimeLabel));
    if (box.OpenConditions.Amount < box.OpenConditions.MaxAmount) {
        // A new start time has to reach the record; plain progress needn't, as it can be worked
        // out from the start again.
        if (restarted) UpdateEvent();
        return;
    }
    box.State = EState::READY_TO_OPEN;
    UpdateEvent();
}

void LootBoxController::UpdateEvent() {
    // Listeners run before the save, so slot changes they make are in the record too.
    EventOnUpdate(PlayerBoxes);
    Save();
}

void LootBoxController::Save() const {
    // Before the slots are loaded, a save would wipe the stored ones.
    if (SlotCount() > 0) Persistence::SaveEncrypted(SaveFileKey, PlayerBoxes);
}

std::optional<FLootBoxStore> LootBoxController::Load() const {
    // Gives none for a damaged record as well, but that one's text is put aside first, before
    // InitPlayerBoxes saves a new store under the same key.
    return Persistence::GetEncrypted<FLootBoxStore>(SaveFileKey);
}

}  // namespace NoxPlugin
