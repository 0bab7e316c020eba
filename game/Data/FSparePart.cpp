/*
 * Answers which way a part's connectors face and what its stats are. Connectors are stored for the
 * unturned part, so the tests of facing turn them by `Rotation` through
 * AdjustSideAccordingToRotation, unless ALL is among them. The stat getters all search `Stats`
 * through GetStat.
 */
#include "game/Data/FSparePart.h"

#include "framework/Utils/JsonRecord.h"
#include "game/Data/Constants.h"

namespace Korvex {

using namespace Constants::PartsStats;

std::string FSparePart::Name() const {
    return NameOf(MyType) + '_' + UID;
}

ESide FSparePart::AdjustSideAccordingToRotation(ESide originalSide) const {
    const auto side = std::ranges::find(Sides, originalSide);
    if (side == Sides.end()) return ESide::ALL;

    // fmod keeps the sign, so -90 becomes 270 on the next line. That leaves 0 to 4 quarters, and
    // the added 4 keeps the index from going negative. LEFT at 90 degrees: (0 + 4 - 1) % 4 = 3,
    // which is BOTTOM.
    float degrees = std::fmod(Rotation, 360.f);
    if (degrees < 0) degrees += 360;
    // `Sides` runs clockwise, so a quarter turn is one step back.
    return Sides[(side - Sides.begin() + 4 - RoundToInt(degrees / 90)) % 4];
}

ESide FSparePart::GetOriginalSide(ESide adjustedSide) const {
    for (const ESide side : Sides) {
        // Inverts the turn by trying all four sides: at 90 degrees, BOTTOM gives LEFT.
        if (AdjustSideAccordingToRotation(side) == adjustedSide) return side;
    }
    return ESide::ALL;
}

std::optional<std::vector<ESide>> FSparePart::AdjustedConnectionSides() const {
    if (!Connectors) return std::nullopt;
    if (ConnectsOnAllSides()) return std::vector{ESide::ALL};

    std::vector<ESide> turned;
    for (const ESide side : *Connectors) turned.push_back(AdjustSideAccordingToRotation(side));
    return turned;
}

bool FSparePart::ConnectsOnAllSides() const {
    return Connectors && std::ranges::count(*Connectors, ESide::ALL) > 0;
}

bool FSparePart::HasSlotToConnect(ESide onSide) const {
    if (!Connectors) {
        Log::Error("No connectors for spare part! {}", UID);
        return false;
    }
    return ConnectsOnAllSides() ||
           std::ranges::any_of(*Connectors, [&](ESide side) { return AdjustSideAccordingToRotation(side) == onSide; });
}

float FSparePart::GetRotationToConnectTo(ESide requiredConnector) const {
    if (!Connectors || Connectors->empty() || ConnectsOnAllSides()) return 0;
    // Relies on the enum running clockwise from LEFT = 1 to BOTTOM = 4. From LEFT to BOTTOM is 1 -
    // 4 = -3, then (-3 + 4) % 4 = 1 quarter, so 90 degrees. A difference beyond 3 gives 0.
    const std::int64_t quarters = std::int64_t(Connectors->front()) - int(requiredConnector);
    return std::abs(quarters) <= 3 ? float((quarters + 4) % 4) * 90 : 0;
}

float FSparePart::GetStat(std::string_view type, std::string_view statUID) const {
    for (const Item& stat : Stats) {
        // Both must match, since the motor speed's UID is looked up under two types.
        if (stat.Type == type && stat.UID == statUID) return float(stat.Amount);
    }
    Log::Error("Unable to find {} for part: {}", statUID, NameOf(MyType));
    return 1;
}

int FSparePart::GetMotorSpeed() const {
    return RoundToInt(GetStat(StatType, Stat_MotorSpeed));
}

int FSparePart::GetForce() const {
    return RoundToInt(GetStat(StatType, Stat_Force));
}

int FSparePart::GetHealth() const {
    return RoundToInt(GetStat(StatType, Stat_Health));
}

int FSparePart::GetDamage() const {
    return RoundToInt(GetStat(StatType, Stat_Damage));
}

float FSparePart::GetMotorSpeedMF() const {
    return GetStat(StatMFType, Stat_MotorSpeed);
}

void FSparePart::Members(JsonRecord& json) {
    json("UID", UID)("MyType", MyType)("Rarity", Rarity)("Stats", Stats)("Slot", Slot);
    json("Connectors", Connectors)("Rotation", Rotation)("bFlipHorizontally", bFlipHorizontally);
}

}  // namespace Korvex
