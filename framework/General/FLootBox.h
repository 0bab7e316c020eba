#pragma once

#include <array>

#include "framework/General/Item.h"
#include "framework/Utils/DateTime.h"

namespace NoxPlugin {

/// A loot box: in one of the player's slots, or as an entry of the catalogue.
struct FLootBox {
    enum class EState { NONE, NEW, IDLE, OPENING, READY_TO_OPEN };
    friend constexpr auto EnumNames(EState) { return std::array{"NONE", "NEW", "IDLE", "OPENING", "READY_TO_OPEN"}; }

    std::string UID;      // empty for an empty slot
    Item OpenConditions;  // seconds: `Amount` have passed of the `MaxAmount` that it takes to open
    std::string GACHAuid;
    EState State = EState::NONE;
    DateTime TimeLabel;    // when opening began, in UTC; the zero date before that
    int RewardAmount = 0;  // gacha draws

    /// A supply box has a slot of its own, is exempt from the opening limit, and refills itself.
    bool IsSupply() const;
    /// The seconds that are still to pass, which are never more than the opening time, whatever the clock did.
    int SecondsLeft() const;

    void Members(JsonRecord& json);
};

/// A row of slots.
struct FLootBoxStore {
    std::vector<std::shared_ptr<FLootBox>> Slots;  // none, or a box without a UID, is an empty slot
    int SimultaneousOpeningBoxesCount = 0;         // supply boxes aside

    void Members(JsonRecord& json);
};

}  // namespace NoxPlugin
