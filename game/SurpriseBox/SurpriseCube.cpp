/*
 * Moves parts between the builder's store of unequipped parts and three slots, and trades a full
 * set for one new part. PutItem and RemoveItem keep the store and the slots in step and raise
 * events, so that a listener can mirror them. OnGenerateClick picks the result first and touches
 * the slots only once there is one. BeginPlay has to run before the rest, since it fetches the
 * shared store.
 */
#include "game/SurpriseBox/SurpriseCube.h"

#include "framework/Utils/ExtensionMethods.h"
#include "game/Configs/Configs.h"
#include "game/Constructor/Constructor.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "game/Lobby/LobbyGameMode.h"

namespace Korvex {
namespace {

std::optional<Item> RandomPart(EType type, ERarity rarity) {
    return KorvexStatics::AsItem(ExtensionMethods::Random(Configs::I().AllSpares.GetByTypeRarity(type, rarity)));
}

}  // namespace

void SurpriseCube::BeginPlay() {
    const Constructor* builder = LobbyGameMode::I().ConstructorController;
    // The pointer is copied once, so a store that the builder made later would go unnoticed.
    // Without a builder the cube gets a store of its own.
    UnequippedItems = builder ? builder->UnequippedItems : std::make_shared<ItemStore>();
    ItemsInCube = {};
}

void SurpriseCube::PutItem(Maybe<Item> NewItem) {
    const std::optional<Item> item = KorvexStatics::AsItem(KorvexStatics::AsPart(NewItem));
    if (!item || KorvexStatics::SpareType(item) == EType::PILOT) return;
    // The part leaves the store before the event below is raised, so listeners that look it up
    // there see the reduced amount.
    UnequippedItems->Remove(item);

    const int index = GetFreeSlotIndex();
    // The slot is occupied only when the cube was full. The old part's removal is reported before
    // the new part's arrival, so a listener can clear the slot and then fill it.
    if (ItemsInCube[index]) RemoveItem(index);
    ItemsInCube[index] = item;
    LastEquipedSlotIndex = index;
    EventOnSlotItemAdded(*item, index);
    CGame::HapticPositiveLight();
}

void SurpriseCube::RemoveItem(int SlotIndex) {
    if (SlotIndex < 0 || SlotIndex >= CubeItemsLimit) return;
    // The slot is emptied before the store and the listeners are told, so a nested call for the
    // same slot can't add the part twice.
    const std::optional<Item> item = std::exchange(ItemsInCube[SlotIndex], std::nullopt);
    if (item) UnequippedItems->Add(item);
    EventOnSlotItemRemoved(item, SlotIndex);
}

int SurpriseCube::GetFreeSlotIndex() {
    for (int index = 0; index < CubeItemsLimit; ++index) {
        if (!ItemsInCube[index]) return index;
    }
    // With slots filled in the order 0, 1, 2, the next part replaces (2 + 1) % 3 = 0, and the one
    // after that slot 1.
    LastEquipedSlotIndex = (LastEquipedSlotIndex + 1) % CubeItemsLimit;
    return LastEquipedSlotIndex;
}

int SurpriseCube::GetItemsInCubeCount() const {
    return int(std::ranges::count_if(ItemsInCube, [](const auto& item) { return item.has_value(); }));
}

void SurpriseCube::OnGenerateClick() {
    const std::optional<Item> forged = GenerateNewItem();
    if (!forged) return;

    for (int index = 0; index < CubeItemsLimit; ++index) {
        if (CGame::Exist()) {
            // The builder takes from its list whatever leaves the inventory, so the part has to be back there first.
            UnequippedItems->Add(ItemsInCube[index]);
            CGame::I().MyUser->Data->Inv->Remove(ItemsInCube[index]);
        }
        // The event gets the slot's own optional by reference, so the slot may be emptied only
        // after the listeners have read it.
        EventOnSlotItemRemoved(ItemsInCube[index], index);
        ItemsInCube[index].reset();
    }

    if (!CGame::Exist()) return;
    CGame::I().AddReward(forged);
    EventOnPartGenerated(*forged);
}

std::optional<Item> SurpriseCube::GenerateNewItem() const {
    if (GetItemsInCubeCount() != CubeItemsLimit) {
        LogError("Not enough items in cube!");
        return std::nullopt;
    }

    ERarity rarity = ERarity::NONE;
    std::optional<Item> part = MainGenerationAlgorithm(rarity);
    // The rarity was set even if no part was found, so the fallback draws at the same one.
    if (!part) part = GetRandomPartByRarity(rarity);
    if (part) {
        CGame::HapticPositiveLight();
    } else {
        LogError("Unable to generate part! Something went wrong! Check AllParts config or input Rarity: {}...",
                 NameOf(rarity));
    }
    return part;
}

std::optional<Item> SurpriseCube::MainGenerationAlgorithm(ERarity& OutRarity) const {
    std::vector<EType> types;  // one for each slot, so a type that fills two is twice as likely
    int raritySum = 0;
    for (const std::optional<Item>& item : ItemsInCube) {
        const auto part = Configs::I().AllSpares.Get(item);
        if (!part) continue;
        types.push_back(part->MyType);
        raritySum += int(part->Rarity);
    }
    // Rarity values of 2, 2 and 1 give 5 / 3 + 1 = 2.67, so 3; values of 1, 1 and 2 give 2.33, so
    // 2. A part that the catalogue doesn't know adds nothing to the sum but still counts in the
    // divisor.
    OutRarity = ERarity(std::min(RoundToInt(double(raritySum) / CubeItemsLimit + 1), int(ERarity::LEGENDARY)));

    while (!types.empty()) {
        const auto drawn = types.begin() + Random::Range(0, int(types.size()));
        if (auto part = RandomPart(*drawn, OutRarity)) return part;
        // Each miss drops a single entry, so there are at most three draws, and a type that is
        // listed twice may be tried twice.
        types.erase(drawn);
    }
    return std::nullopt;
}

std::optional<Item> SurpriseCube::GetRandomPartByRarity(ERarity InRarity) const {
    return RandomPart(KorvexStatics::GetRandomSparePartType(), InRarity);
}

}  // namespace Korvex
