#pragma once

#include <optional>
#include <string>

#include "framework/Prelude.h"
#include "framework/Utils/Maybe.h"

namespace NoxPlugin {

class JsonRecord;

/// Anything that the player can own or be given: a spare part, a loot box, a resource, a part's statistic.
struct Item {
    std::string Type;
    std::string UID;  // within the type
    int Amount = 0;
    int MaxAmount = 0;  // its meaning is the user's: a cap, a total, the top of a range

    /// The most of an item that the game's content gives at once, or at the start.
    static constexpr int MostGiven = 1000;

    /// Both work on the two amounts, and keep this item's type and UID.
    Item operator+(const Item& other) const;
    Item operator-(const Item& other) const;
    bool operator==(const Item&) const = default;

    std::string ToString() const;
    void Members(JsonRecord& json);
};

/// An item, and what it costs.
struct ItemWithPrice {
    Item Data;
    std::optional<Item> Cost;

    ItemWithPrice() = default;
    ItemWithPrice(std::string type, std::string uid, int amount) : Data{std::move(type), std::move(uid), amount} {}

    /// Both keep this one's cost.
    ItemWithPrice operator+(const ItemWithPrice& other) const;
    ItemWithPrice operator-(const ItemWithPrice& other) const;

    std::string ToString() const { return Data.ToString(); }
    void Members(JsonRecord& json);
};

}  // namespace NoxPlugin
