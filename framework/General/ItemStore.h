#pragma once

#include "framework/General/Item.h"
#include "framework/Utils/OrderedMap.h"

namespace NoxPlugin {

/// An inventory: items by type and then by UID, in the order in which they came. It hands out its own items, which
/// follow later changes and stay valid after their entry is removed. A copy of a store has items of its own.
class ItemStore {
public:
    using ItemsByUID = OrderedMap<std::shared_ptr<Item>>;
    /// The stored item after the change, the change of its amount, and whether the entry is new.
    using OnItemChanged = Event<const Item&, int, bool>;

    /// True when the items were removed.
    struct Removal {
        bool bRemoved = false;
        /// Its amount is what is left after a removal, and what was lacking after a refusal.
        std::optional<Item> Remained;

        operator bool() const { return bRemoved; }
    };

    OrderedMap<ItemsByUID> Data;
    OnItemChanged EventOnItemChanged;

    ItemStore() = default;
    ItemStore(const ItemStore& other);
    ItemStore(ItemStore&&) = default;
    ItemStore& operator=(ItemStore other);

    /// Adds to the amount of an entry that exists, or stores a copy.
    void Add(Maybe<Item> itemToAdd);
    void Add(const std::vector<Item>& items);

    /// None for a type that is not stored. Good until the store next changes.
    const ItemsByUID* Get(const std::string& type) const;
    std::shared_ptr<Item> Get(const std::string& type, const std::string& uid) const;
    std::shared_ptr<Item> Get(Maybe<Item> item) const;
    /// Every stored item, type by type. The store may change while the list is walked.
    std::vector<std::shared_ptr<Item>> All() const;

    /// Removes all of the amount or nothing. The event is raised while an emptied entry is still there.
    Removal Remove(const std::string& type, const std::string& uid, int amount, bool bRemoveIfZero = false);
    Removal Remove(Maybe<Item> item, bool bRemoveIfZero = false);
    /// Gives each item's `Remained`, in order.
    std::vector<Item> Remove(const std::vector<Item>& itemsToRemove, bool bRemoveIfZero = false);

    /// Whether the entry exists with at least that amount.
    bool Has(const std::string& type, const std::string& uid, int amount) const;
    bool Has(Maybe<Item> item) const;

    /// Raises no event.
    void Clear() { Data.clear(); }

    void Members(JsonRecord& json);

private:
    void EraseIfEmptied(const std::string& type, const std::string& uid);

    bool m_wasFilled = false;  // until then, `Data` is stored as null
};

}  // namespace NoxPlugin
