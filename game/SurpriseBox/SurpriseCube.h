#pragma once

#include "framework/General/ItemStore.h"
#include "game/Data/FSparePart.h"

namespace Korvex {

/// The forge: turns three spare parts into one, usually rarer. A part in a slot has only left the builder's list; the
/// player owns it until it is forged, so there is nothing to save.
class SurpriseCube : public Component {
public:
    static constexpr int CubeItemsLimit = 3;

    /// The builder's own store of the parts that are not on the car.
    std::shared_ptr<ItemStore> UnequippedItems;

    Event<const Item&, int> EventOnSlotItemAdded;
    /// Also raised, with no item, for a slot that was empty already.
    Event<const std::optional<Item>&, int> EventOnSlotItemRemoved;
    /// After the part was granted.
    Event<const Item&> EventOnPartGenerated;

    /// After the builder's.
    void BeginPlay();
    void EndPlay() {}

    /// Moves one copy of a part from the list to a slot; a part that it replaces goes back. The pilot is
    /// refused: no reward would ever replace it.
    void PutItem(Maybe<Item> NewItem);
    /// Gives a slot's part back to the list. An index that is no slot's does nothing.
    void RemoveItem(int SlotIndex);
    /// The first empty slot; in a full cube, each call gives the next in turn.
    int GetFreeSlotIndex();
    int GetItemsInCubeCount() const;

    /// Uses up the parts and grants a new one. When none can be made, the slots stay as they are.
    void OnGenerateClick();
    /// Picks the part without granting it. None is an error line.
    std::optional<Item> GenerateNewItem() const;
    /// A part of one of the slots' types, a step rarer than their average; none if the catalogue has no such part.
    std::optional<Item> MainGenerationAlgorithm(ERarity& OutRarity) const;
    /// Tries a single type, drawn at random.
    std::optional<Item> GetRandomPartByRarity(ERarity InRarity) const;

private:
    std::array<std::optional<Item>, CubeItemsLimit> ItemsInCube;
    int LastEquipedSlotIndex = 0;
};

}  // namespace Korvex
