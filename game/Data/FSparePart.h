#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/General/Item.h"
#include "framework/Utils/EnumNames.h"
#include "game/Prelude.h"

namespace Korvex {

/// One part of a car, or an entry of the catalogue. A car, its widgets and its combat objects share one record.
struct FSparePart {
    /// The name of a type is the `Type` of the items that stand for its parts. TBA is no type.
    enum class EType { PILOT, WHEEL, ARMOR, WEAPON, FORCE, TBA };
    enum class ESide { ALL, LEFT, TOP, RIGHT, BOTTOM };
    enum class ERarity { NONE, COMMON, UNCOMMON, RARE, EPIC, LEGENDARY };
    friend constexpr auto EnumNames(EType) { return std::array{"PILOT", "WHEEL", "ARMOR", "WEAPON", "FORCE", "TBA"}; }
    friend constexpr auto EnumNames(ESide) { return std::array{"ALL", "LEFT", "TOP", "RIGHT", "BOTTOM"}; }
    friend constexpr auto EnumNames(ERarity) {
        return std::array{"NONE", "COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY"};
    }

    /// In the order in which neighbours are looked at.
    static constexpr std::array Sides{ESide::LEFT, ESide::TOP, ESide::RIGHT, ESide::BOTTOM};

    std::string UID;  // within the type
    EType MyType = EType::PILOT;
    ERarity Rarity = ERarity::NONE;
    std::vector<Item> Stats;                       // see `Constants::PartsStats`
    Vec2Int Slot;                                  // column and row, from the bottom left
    std::optional<std::vector<ESide>> Connectors;  // of the unturned part
    float Rotation = 0;                            // degrees counter-clockwise
    bool bFlipHorizontally = false;

    /// "WHEEL_2": what its template, picture and description are named after.
    std::string Name() const;

    /// Where a side of the unturned part faces now.
    ESide AdjustSideAccordingToRotation(ESide originalSide) const;
    /// The side of the unturned part that faces this way now.
    ESide GetOriginalSide(ESide adjustedSide) const;
    /// The connectors as they face now; only ALL when that is among them.
    std::optional<std::vector<ESide>> AdjustedConnectionSides() const;
    bool ConnectsOnAllSides() const;
    /// False, with an error line, for a part that has no list of connectors.
    bool HasSlotToConnect(ESide onSide) const;
    /// The rotation that turns the first connector onto that side.
    float GetRotationToConnectTo(ESide requiredConnector) const;

    /// A missing stat is an error line and 1.
    float GetStat(std::string_view type, std::string_view statUID) const;
    int GetMotorSpeed() const;
    int GetForce() const;
    int GetHealth() const;
    int GetDamage() const;
    /// In percent.
    float GetMotorSpeedMF() const;

    void Members(JsonRecord& json);
};

using EType = FSparePart::EType;
using ESide = FSparePart::ESide;
using ERarity = FSparePart::ERarity;

}  // namespace Korvex
