#pragma once

#include "framework/General/Gacha.h"
#include "framework/General/LootBoxConfigSO.h"

namespace NoxPlugin {

/// Owns the player's loot-box slots, their timers and their saved record. The timers run on the UTC clock, so they go
/// on while the game is closed. Every change but a timer's silent progress raises `EventOnUpdate` and is saved.
class LootBoxController : public Component {
public:
    using OnLootBoxUpdate = Event<const FLootBoxStore&>;
    /// The box, how many times it was opened, and what came out (none when the gacha has no such box).
    using OnLootBoxReward = Event<const FLootBox&, int, const std::optional<std::vector<Item>>&>;

    std::string SaveFileKey = "LootBoxesKey";
    std::shared_ptr<const LootBoxConfigSO> Data;
    Ref<Gacha> GACHA;
    FLootBoxStore PlayerBoxes;  // has no slots before `BeginPlay`

    OnLootBoxUpdate EventOnInitDone, EventOnUpdate;
    OnLootBoxReward EventOnLootBoxOpenReward;

    /// Loads the slots, or makes a new player's; raises `EventOnInitDone` inside the call.
    void BeginPlay();
    /// Starts or stops the look at the timers that is taken once a second.
    void ToggleTickRoutine(bool bNewTickFlag);

    /// None for an empty slot, and, with an error line, for a number that is no slot.
    std::shared_ptr<FLootBox> GetMyBox(int slotNum) const;
    /// -1 when all are taken.
    int FreeSlotIndex() const;
    int FreeSlotsAmount() const;
    int OpeningBoxAmount(bool bExceptSupply) const;
    bool OpeningLimitReached() const;

    /// Puts a new box of the catalogue into the first free slot. Gives that slot, or -1.
    int AddBox(std::string_view newBoxUID);
    /// The next step for the box's state; `amount` is the seconds of a speed-up.
    void BoxAction(int slotNum, int amount);
    void SetIdle(int slotNum);
    /// Starts the timer afresh, unless too many boxes are opening.
    void StartOpen(int slotNum);
    /// Moves the start of a started box back by that many seconds.
    void SpeedUp(int slotNum, int amount);
    /// Opens the box whatever its timer says. The slot becomes free, or its supply box starts again.
    void OpenSlot(int slotNum);
    /// Rolls and announces a box's rewards, and leaves the slots alone.
    void OpenBox(const FLootBox& boxToOpen, int amount);
    void RemoveBoxFromSlot(int slotNum);

    /// Brings the box's elapsed seconds up to date, and makes it ready when its time is up. A box whose start the
    /// clock has not reached starts again now.
    void UpdateBoxTimer(FLootBox& box);
    /// Raises `EventOnUpdate`, and saves.
    void UpdateEvent();
    void Save() const;
    std::optional<FLootBoxStore> Load() const;

private:
    int SlotCount() const { return int(PlayerBoxes.Slots.size()); }
    bool CheckSlot(int slotNum) const;
    void InitPlayerBoxes();
    void CreatePlayerBoxes();
    void BoundStoredBox(int slotNum);
    void ReconcileSlot(int slotNum);
    std::shared_ptr<FLootBox> CopyFromCatalogue(std::string_view uid) const;
    Routine TimerLoop();

    RoutineHandle TickRoutineHandle;
};

}  // namespace NoxPlugin
