#include "game/Configs/SparePartsConfig.h"

#include "framework/Utils/JsonRecord.h"
#include "framework/Utils/OrderedMap.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {

namespace {

/// A part as the catalogue's file has it: on one line, with its stats as plain members.
struct PartRow {
    FSparePart Part;

    void Members(JsonRecord& json) {
        using namespace Constants::PartsStats;

        std::string name;
        json("Part", name)("Rarity", Part.Rarity)("Connectors", Part.Connectors);
        json.Optional("Flip", Part.bFlipHorizontally);
        std::optional<FSparePartShort> named = FSparePartShort::Parse(name);
        if (!json.Has("Part")) named.emplace();  // already named as missing; the rest is read all the same
        json.Check(named.has_value(), fmt::format("\"{}\" is not a type and a UID", name));
        Part.MyType = named->MyType;
        Part.UID = named->UID;
        json.Check(Part.Rarity != ERarity::NONE, name + " has no rarity", {"Rarity"});
        json.Check(Part.Connectors && !Part.Connectors->empty(), name + " has no connectors", {"Connectors"});

        const auto readStat = [&](const char* member, const char* type, const char* uid, bool required, int most) {
            // A stat that the type does not need is none when left out.
            std::optional<int> amount;
            if (!required) json.MayLeaveOut({member});
            json(member, amount);
            if (amount) json.CheckRange(fmt::format("{} {}", name, member), *amount, 1, most);
            if (amount) Part.Stats.push_back({type, uid, *amount});
        };
        // A full car whose every part has the most health still falls to the walls' spikes before the walls meet; a
        // jet of the most force still keeps its car inside the arena.
        readStat("Health", StatType, Stat_Health, true, 500);
        readStat("Damage", StatType, Stat_Damage, Part.MyType == EType::WEAPON, 1'000'000);
        readStat("Force", StatType, Stat_Force, false, 1000);
        readStat("MotorSpeed", StatType, Stat_MotorSpeed, Part.MyType == EType::WHEEL, 10'000);  // degrees a second
        readStat("MotorSpeedPercent", StatMFType, Stat_MotorSpeed, false, 1000);
    }
};

}  // namespace

void SparePartsConfig::InitDataTables() {
    TableByTypeUID.clear();
    TableByType.clear();
    for (const Entry& part : Data) {
        if (!part) continue;
        if (TableByTypeUID.try_emplace({part->MyType, part->UID}, part).second) {
            TableByType[part->MyType].push_back(part);
        } else {
            Log::Error("Duplicate part type and UID: {} : {}  Skip...", NameOf(part->MyType), part->UID);
        }
    }
}

SparePartsConfig::Entry SparePartsConfig::Get(EType type, const std::string& uid) const {
    const Entry* part = FindIn(TableByTypeUID, std::pair(type, uid));
    return part && !uid.empty() ? *part : nullptr;
}

SparePartsConfig::Entry SparePartsConfig::Get(Maybe<Item> item) const {
    return item ? Get(KorvexStatics::SpareType(item), item->UID) : nullptr;
}

std::shared_ptr<FSparePart> SparePartsConfig::Place(const FSparePartShort& placement) const {
    const Entry original = Get(placement.MyType, placement.UID);
    if (!original) return nullptr;
    auto part = std::make_shared<FSparePart>(*original);
    part->Slot = placement.Slot;
    part->Rotation = placement.Rotation;
    return part;
}

std::vector<SparePartsConfig::Entry> SparePartsConfig::GetByTypeRarity(EType type, ERarity rarity) const {
    std::vector<Entry> parts;
    if (const auto* ofType = FindIn(TableByType, type)) parts = *ofType;
    std::erase_if(parts, [&](const Entry& part) { return part->Rarity != rarity; });
    return parts;
}

std::vector<Item> SparePartsConfig::GetAllPartsAsItems() const {
    std::vector<Item> items;
    for (const Entry& part : Data) {
        if (part) items.push_back(*KorvexStatics::AsItem(*part));
    }
    return items;
}

void SparePartsConfig::Members(JsonRecord& json) {
    std::vector<PartRow> rows;
    json("Parts", rows);
    for (const PartRow& row : rows) Data.push_back(std::make_shared<FSparePart>(row.Part));
    InitDataTables();
}

}  // namespace Korvex
