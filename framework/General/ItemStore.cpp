/*
 * Keeps an inventory as shared items in a map of maps, by type and then by UID. Adding and
 * removing change the stored item in place and then raise the change event, whose subscribers may
 * call back into the store. For that reason the code after an event works on copies or looks the
 * entry up again. The other overloads end in the ones that take a single item or a type and UID.
 */
#include "framework/General/ItemStore.h"

#include "framework/Utils/JsonRecord.h"
#include "framework/Utils/Saturate.h"

namespace NoxPlugin {

// Makes a new item for each entry, since copying the pointers would let two stores change each
// other's amounts. Subscribers are not copied.
ItemStore::ItemStore(const ItemStore& other) : m_wasFilled(other.m_wasFilled) {
    for (const auto& [type, items] : other.Data) {
        for (const auto& [uid, item] : items) Data[type][uid] = std::make_shared<Item>(*item);
    }
}

// The argument is taken by value, so the copy is complete before this store changes, and assigning
// a store to itself works. This store keeps its own subscribers.
ItemStore& ItemStore::operator=(ItemStore other) {
    Data = std::move(other.Data);
    m_wasFilled = other.m_wasFilled;
    return *this;
}

void ItemStore::Add(Maybe<Item> itemToAdd) {
    if (!itemToAdd) return;
    m_wasFilled = true;
    // Read before the entry changes: adding a stored item of 4 to itself gives 8, and the event
    // has to report 4.
    const int added = itemToAdd->Amount;  // it may be the stored item itself
    std::shared_ptr<Item>& entry = Data[itemToAdd->Type][itemToAdd->UID];
    const bool isNew = !entry;
    if (isNew) {
        entry = std::make_shared<Item>(*itemToAdd);
    } else {
        // Only `Amount` grows; the entry keeps the `MaxAmount` that it was first stored with.
        entry->Amount = SaturatingAdd(entry->Amount, added);
    }
    const std::shared_ptr<Item> stored = entry;  // a subscriber may remove the entry
    EventOnItemChanged(*stored, added, isNew);
}

void ItemStore::Add(const std::vector<Item>& items) {
    for (const Item& item : items) Add(item);
}

const ItemStore::ItemsByUID* ItemStore::Get(const std::string& type) const {
    return type.empty() ? nullptr : FindIn(Data, type);
}

std::shared_ptr<Item> ItemStore::Get(const std::string& type, const std::string& uid) const {
    const ItemsByUID* items = Get(type);
    const std::shared_ptr<Item>* item = items && !uid.empty() ? FindIn(*items, uid) : nullptr;
    return item ? *item : nullptr;
}

std::shared_ptr<Item> ItemStore::Get(Maybe<Item> item) const {
    return item ? Get(item->Type, item->UID) : nullptr;
}

std::vector<std::shared_ptr<Item>> ItemStore::All() const {
    std::vector<std::shared_ptr<Item>> all;
    for (const auto& [type, items] : Data) {
        for (const auto& [uid, item] : items) all.push_back(item);
    }
    return all;
}

ItemStore::Removal ItemStore::Remove(const std::string& type, const std::string& uid, int amount, bool bRemoveIfZero) {
    // Starts as the whole request, which is also the right answer when there is no entry: all of
    // it is lacking.
    Item remained{type, uid, amount};
    const std::shared_ptr<Item> stored = Get(type, uid);
    if (!stored) return {false, remained};
    if (stored->Amount < amount) {
        // With 3 stored and 5 asked for, the removal is refused, 2 are reported as lacking, and
        // the 3 stay.
        remained.Amount = SaturatingSubtract(amount, stored->Amount);
        return {false, remained};
    }

    // Copied before the event, so the result tells what this removal left, whatever a subscriber
    // does next.
    remained.Amount = stored->Amount = SaturatingSubtract(stored->Amount, amount);
    EventOnItemChanged(*stored, SaturatingSubtract(0, amount), false);
    // Uses the copied type and UID, because the caller's strings may belong to something that a
    // subscriber has just changed.
    if (bRemoveIfZero && remained.Amount == 0) EraseIfEmptied(remained.Type, remained.UID);
    return {true, remained};
}

ItemStore::Removal ItemStore::Remove(Maybe<Item> item, bool bRemoveIfZero) {
    return item ? Remove(item->Type, item->UID, item->Amount, bRemoveIfZero) : Removal();
}

std::vector<Item> ItemStore::Remove(const std::vector<Item>& itemsToRemove, bool bRemoveIfZero) {
    std::vector<Item> remainedItems;
    remainedItems.reserve(itemsToRemove.size());
    // Each item is removed on its own: a refusal neither stops the later ones nor brings back the
    // earlier ones. `Remained` is set here because an actual item is passed.
    for (const Item& item : itemsToRemove) remainedItems.push_back(*Remove(item, bRemoveIfZero).Remained);
    return remainedItems;
}

void ItemStore::EraseIfEmptied(const std::string& type, const std::string& uid) {
    // A subscriber may have refilled the entry, or removed it already.
    const std::shared_ptr<Item> stored = Get(type, uid);
    if (!stored || stored->Amount != 0) return;
    ItemsByUID& items = Data[type];
    items.erase(uid);
    // Drops the type along with its last item, so that looking up the type gives none again.
    if (items.empty()) Data.erase(type);
}

bool ItemStore::Has(const std::string& type, const std::string& uid, int amount) const {
    const std::shared_ptr<Item> stored = Get(type, uid);
    return stored && stored->Amount >= amount;
}

bool ItemStore::Has(Maybe<Item> item) const {
    return item && Has(item->Type, item->UID, item->Amount);
}

void ItemStore::Members(JsonRecord& json) {
    // A store that never held anything is written as null, but one that was filled and then
    // emptied as an empty map; reading restores that difference.
    auto stored = m_wasFilled || !Data.empty() ? std::optional(Data) : std::nullopt;
    json("Data", stored);
    if (!json.Reading()) return;

    m_wasFilled = stored.has_value();
    Data = std::move(stored).value_or(OrderedMap<ItemsByUID>());
    for (auto type = Data.begin(); type != Data.end(); ++type) {
        ItemsByUID& items = type.value();
        // Null items are dropped, since the rest of the store dereferences its entries unchecked.
        // Erasing gives the next position, so the loop steps forward only when it keeps an entry.
        for (auto entry = items.begin(); entry != items.end();) entry = entry->second ? entry + 1 : items.erase(entry);
    }
}

}  // namespace NoxPlugin
