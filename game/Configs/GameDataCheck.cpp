/*
 * Cross-checks the data once it has been read, and the locale files against it. CheckGameData runs
 * a Checker over one GameData; its rules go through Place::Expect, which logs a fault and hands
 * the outcome back, so that a caller can go on, skip an entry or end a chain of tests. Within the
 * Checker, Names finds repeats, Reward and Box resolve items, and Car assembles a blueprint part
 * by part. CheckTexts compares the keys from TextsInUse with each language's file. The data is
 * only read, and its shared tables must not be null.
 */
#include "game/Configs/GameDataCheck.h"

#include <set>

#include "framework/General/Constants.h"
#include "framework/General/ItemStore.h"
#include "framework/General/LocaleData.h"
#include "framework/UI/Panels/InfoPanelType.h"
#include "framework/Utils/ExtensionMethods.h"
#include "game/General/Achievements.h"
#include "game/General/KorvexStatics.h"
#include "game/Lobby/UI/UIGetPartForAd.h"

namespace Korvex {

namespace {

/// Found in the sources by the build.
constexpr std::string_view TextsInCode[] = {
#include "TextKeysInCode.inc"
};

/// An entry of a data file.
struct Place {
    // A view, so the name must outlive the Place. The DataFile constants do, and CheckTexts keeps
    // its file string for as long as it makes places from it.
    std::string_view File;
    std::string Entry;

    /// Gives `holds`, after an error line if it is false.
    bool Expect(bool holds, std::string_view problem) const {
        if (!holds) Log::Error("{}: {}: {}", File, Entry, problem);
        return holds;
    }
};

/// The names of a list's entries, each of which the game may see once only: of two with one name, only the first.
class Names {
public:
    explicit Names(std::string_view file) : m_file(file) {}

    /// Gives whether the name is new, after an error line if it is not. The entry is named as it stands.
    bool Once(const std::string& name, const std::string& entry) {
        // The second member of insert's result is false when the set already holds the name.
        return Place{m_file, entry}.Expect(m_names.insert(name).second, "is given twice");
    }
    bool Once(const std::string& name) { return Once(name, name); }
    bool Has(const std::string& name) const { return m_names.contains(name); }

private:
    std::string_view m_file;
    std::set<std::string> m_names;
};

// Keeps a reference to the data, so it must not outlive it. The checks share nothing else, so
// their order decides only the order of the error lines.
class Checker {
public:
    explicit Checker(const GameData& data) : m_data(data) {}

    // Plays through a new player's start: the inventory goes into a store, then the car's parts
    // and the tutorial's part are taken out one at a time. If the inventory holds one wheel of a
    // kind and the car uses two, the second is reported.
    void NewPlayer() const {
        ItemStore spare;
        for (const ItemWithPrice& entry : m_data.InitialInventory.WithCost) {
            Reward({DataFile::Game, "InitialInventory"}, entry.Data);
            spare.Add(entry.Data);
        }
        const auto takeFromInventory = [&](const Place& place, const FSparePartShort& part) {
            place.Expect(spare.Remove(NameOf(part.MyType), part.UID, 1),
                         fmt::format("the inventory has too few {}_{}", NameOf(part.MyType), part.UID));
        };

        const Place car{DataFile::Game, "NewUserCar"}, tutorial{DataFile::Game, "TutorialPart"};
        for (const FSparePartShort& part : m_data.NewUserCar.PartsShort) takeFromInventory(car, part);
        takeFromInventory(tutorial, m_data.TutorialPart);

        FCarShort afterTutorial = m_data.NewUserCar;
        afterTutorial.PartsShort.push_back(m_data.TutorialPart);
        // The car must still hold together with the tutorial's part added. That is tried only when
        // the car is sound without it, or the same fault would be reported again under
        // TutorialPart.
        if (Car(car, m_data.NewUserCar)) Car(tutorial, afterTutorial);
    }

    void Parts() const {
        Names parts(DataFile::Parts);
        // Data keeps a repeated part even though the lookup tables skip it, so the repeat can
        // still be found here.
        for (const auto& part : m_data.AllSpares.Data) parts.Once(part->Name());
    }

    void Opponents() const {
        // The easy set must have every start car and the fallback set the default one; no
        // particular enemy car is asked for.
        Cars(DataFile::EasyCars, *m_data.Opponents.EasyCars, m_data.Opponents.m_startCarsUID);
        Cars(DataFile::EnemyCars, *m_data.Opponents.AllEnemyCarsAvailable, {});
        Cars(DataFile::FallbackCars, *m_data.CarBPs, {Constants::Defaults::DefaultAICarUID});

        // The opponent after the easy ones comes from here; without one it would be the player's own car.
        const auto& enemies = m_data.Opponents.AllEnemyCarsAvailable->Data;
        Place{DataFile::EnemyCars, "Cars"}.Expect(!enemies.empty(), "is empty");
        // The provider asks each set for a car by its UID alone.
        std::set<std::string> easy;
        for (const auto& car : m_data.Opponents.EasyCars->Data) easy.insert(car->UID);
        for (const auto& car : enemies) {
            Place{DataFile::EnemyCars, car->UID}.Expect(!easy.contains(car->UID),
                                                        fmt::format("is also in {}", DataFile::EasyCars));
        }
    }

    void LootBoxes() const {
        const LootBoxConfigSO& boxes = *m_data.LootBoxes;
        for (const auto& slot : boxes.StoreSettings.Slots) {
            // A slot may be empty, and then there is no box to look up.
            if (!ExtensionMethods::IsEmpty(slot)) Box({DataFile::LootBoxes, "StoreSettings"}, slot->UID);
        }
        Names uids(DataFile::LootBoxes);  // in capitals, as a box is looked up whatever its case
        for (const FLootBox& box : boxes.LootBoxes) {
            // Boxes named box_a and BOX_A both become BOX_A here, so the second is reported, under
            // its own spelling.
            std::string upper = box.UID;
            // toupper is defined only for EOF and the values of unsigned char, so a negative char
            // has to be converted first.
            std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
            // Once stands first so that names are compared even when there are no gacha boxes. In
            // that case every lookup would fail, while the Gacha call below reports the empty list
            // in one line.
            if (!uids.Once(upper, box.UID) || boxes.GACHAData.Boxes.empty()) continue;
            Place{DataFile::LootBoxes, box.UID}.Expect(boxes.GACHAData.Get(box.GACHAuid),
                                                       "unknown gacha box " + box.GACHAuid);
        }
        Gacha({DataFile::LootBoxes, "GACHAData.Boxes"}, boxes.GACHAData);
        Gacha({DataFile::PartsForAd, "Boxes"}, m_data.PartsForAdConfig);
        // Gacha has just reported an empty list, so a missing box is worth a line only when there
        // are others.
        if (!m_data.PartsForAdConfig.Boxes.empty()) {
            Place{DataFile::PartsForAd, UIGetPartForAd::GachaBoxUID}.Expect(
                m_data.PartsForAdConfig.Get(UIGetPartForAd::GachaBoxUID), "is missing");
        }
    }

    void AchievementIds() const {
        const std::vector<AchievementData>& levels = m_data.achievements.data;
        // Going on with no entries would report every id in All as missing, so this one line
        // stands for them.
        if (!Place{DataFile::Achievements, "Achievements"}.Expect(!levels.empty(), "is empty")) return;
        Names ids(DataFile::Achievements);
        for (const AchievementData& level : levels) {
            if (level.level != 0) continue;  // each achievement's first level stands for it
            if (!ids.Once(level.id)) continue;
            Place{DataFile::Achievements, level.id}.Expect(std::ranges::count(Achievements::Id::All, level.id) > 0,
                                                           "is no achievement that the game counts");
        }
        // The other direction: an id that the code counts must be in the data. One whose entries
        // start at level 1 is reported too, since only level 0 puts an id in the set.
        for (const char* id : Achievements::Id::All) {
            Place{DataFile::Achievements, id}.Expect(ids.Has(id), "is missing");
        }
    }

    void Rewards() const {
        const CombatRewardConfig& combat = m_data.CombatRewards;
        Reward({DataFile::CombatRewards, "DefaultLootBoxReward"}, combat.DefaultLootBoxReward);
        Reward({DataFile::CombatRewards, "RouletteDefaultLootBoxReward"}, combat.RouletteDefaultLootBoxReward);
        Reward({DataFile::CombatRewards, "DefaultRatingReward"}, combat.DefaultRatingReward);
        // The UID is optional; only one that is set has to name a box.
        if (!combat.FirstCombatRewardItemUID.empty()) {
            Box({DataFile::CombatRewards, "FirstCombatRewardItemUID"}, combat.FirstCombatRewardItemUID);
        }
        for (const Item& sector : combat.RouletteConfig.RoulettePossibleRewards) {
            Reward({DataFile::CombatRewards, "RoulettePossibleRewards"}, sector);
        }

        for (const AchievementData& level : m_data.achievements.data) {
            Reward({DataFile::Achievements, level.id}, level.reward);
        }

        // Starting at -1 lets the first level require 0.
        int previous = -1;
        Place{DataFile::TrophyRoad, "Levels"}.Expect(!m_data.TrophyRoadLevels->Levels.empty(), "is empty");
        for (const AProgress::Level& level : m_data.TrophyRoadLevels->Levels) {
            const Place place{DataFile::TrophyRoad, fmt::format("the level at {}", level.Required)};
            // exchange stores the new value and gives the former one, so each level is compared
            // with its direct neighbour. With 0, 100, 50, 70 only 50 is reported, as 70 is
            // measured against 50; an equal value is a fault as well.
            place.Expect(std::exchange(previous, level.Required) < level.Required, "is out of order");
            if (level.Reward) Reward(place, *level.Reward);
        }
    }

private:
    void Box(const Place& place, const std::string& uid) const {
        place.Expect(m_data.LootBoxes->GetBox(uid), "unknown loot box " + uid);
    }

    // Sorts an item by kind before looking it up: a loot box must be among the boxes, a rating
    // refers to no entry and passes, and whatever is left must be a part in the catalogue.
    void Reward(const Place& place, const Item& item) const {
        if (ExtensionMethods::IsLootBox(item)) {
            Box(place, item.UID);
        } else if (!KorvexStatics::IsRating(item)) {
            place.Expect(m_data.AllSpares.Get(item) != nullptr, fmt::format("unknown part {}_{}", item.Type, item.UID));
        }
    }

    // Goes through the boxes first, because the multi-boxes refer to them by UID. The two kinds
    // have separate name sets, so a box and a multi-box may share a name.
    void Gacha(const Place& list, const GachaConfigSO& gacha) const {
        list.Expect(!gacha.Boxes.empty(), "is empty");
        Names boxes(list.File), multiBoxes(list.File);
        for (const BoxData& box : gacha.Boxes) {
            const Place place{list.File, box.BoxUID};
            if (!boxes.Once(box.BoxUID)) continue;
            place.Expect(!box.RewardsList.empty(), "has no rewards");
            for (const GachaItem& reward : box.RewardsList) Reward(place, reward.Item);
        }
        for (const GachaMultiBox& multiBox : gacha.MultiBoxes) {
            if (!multiBoxes.Once(multiBox.UID)) continue;
            for (const Item& box : multiBox.GachaBoxes) {
                Place{list.File, multiBox.UID}.Expect(boxes.Has(box.UID), "unknown gacha box " + box.UID);
            }
        }
    }

    void Cars(std::string_view file, const CarBlueprintsConfig& cars, const std::vector<std::string>& needed) const {
        Names uids(file);
        for (const auto& car : cars.Data) {
            // Only the first car of a name is assembled; a repeat gets its one line and no more.
            if (uids.Once(car->UID)) Car({file, car->UID}, *car);
        }
        for (const std::string& uid : needed) {
            Place{file, uid}.Expect(std::ranges::count(cars.Data, uid, &FCarShort::UID) > 0, "is missing");
        }
    }

    /// Reports the first fault only, since the others often follow from it.
    bool Car(const Place& place, const FCarShort& blueprint) const {
        const auto describe = [](const FSparePartShort& part, std::string_view problem) {
            return fmt::format("{}_{} at ({}, {}) {}", NameOf(part.MyType), part.UID, part.Slot.x, part.Slot.y,
                               problem);
        };
        const std::vector<FSparePartShort>& parts = blueprint.PartsShort;

        // Fills up as fits goes through the list, so of two parts that want the same cell the
        // later one is reported.
        FCar car;
        const auto fits = [&](const FSparePartShort& part) {
            const auto placed = m_data.AllSpares.Place(part);
            // A part joins its neighbours by its sides, so it stands on one of them.
            const bool quarterTurn = std::ranges::count(std::array{0.f, 90.f, 180.f, 270.f}, part.Rotation) > 0;
            // The order matters: the null test ends the chain before AddPart could be handed a
            // part that is not in the catalogue.
            return place.Expect(quarterTurn, describe(part, fmt::format("is turned {} degrees, wants 0, 90, 180 or 270",
                                                                        part.Rotation))) &&
                   place.Expect(placed != nullptr, describe(part, "is not in the catalogue")) &&
                   place.Expect(car.AddPart(placed), describe(part, "has no free cell"));
        };
        // Can be asked only when all parts are in place, since a part may reach the pilot through
        // others that come later in the list.
        const auto joined = [&](const FSparePartShort& part) {
            return place.Expect(car.IsPartConnectedToThePilot(part.Slot), describe(part, "is not joined to the pilot"));
        };
        // Each && and all_of stops at the first failure, which keeps it to one line a car. A
        // blueprint without parts fails at the pilot count.
        return place.Expect(!blueprint.UID.empty(), "needs a UID") &&
               place.Expect(std::ranges::count(parts, EType::PILOT, &FSparePartShort::MyType) == 1,
                            "needs one pilot") &&
               std::ranges::all_of(parts, fits) && std::ranges::all_of(parts, joined);
    }

    const GameData& m_data;
};

}  // namespace

void CheckGameData(const GameData& data) {
    const Checker check(data);
    check.Parts();
    check.NewPlayer();
    check.Opponents();
    check.LootBoxes();
    check.AchievementIds();
    check.Rewards();
}

std::set<std::string> TextsInUse(const GameData& data) {
    // A set, because many entries lead to the same key: three levels of one achievement give a
    // single title and a single description.
    std::set<std::string> keys(std::begin(TextsInCode), std::end(TextsInCode));
    for (const auto& part : data.AllSpares.Data) {
        keys.insert("SID_SP_DESC_" + part->Name());
        keys.insert("SID_" + NameOf(part->Rarity));
    }
    for (const FLootBox& box : data.LootBoxes->LootBoxes) keys.insert("SID_LB_" + box.UID);
    for (const AchievementData& level : data.achievements.data) {
        keys.insert("SID_ACH_TITLE_" + level.id);
        keys.insert("SID_ACH_DESC_" + level.id);
    }
    for (const InfoPanelType type : InfoPanelTypes) keys.insert(fmt::format("SID_{}", ToString(type)));
    return keys;
}

void CheckTexts(const GameData& data, const ContentReader& read) {
    const std::set<std::string> keys = TextsInUse(data);
    for (const char* language : EnumNames(Constants::Lang())) {
        const std::string file = fmt::format("locale/{}{}.json", LocaleData::FilePrefix, language);
        const std::optional<LocaleData> texts = LoadContent<LocaleData>(file, read);
        // Without this, a file that can't be read would bring a line for every key in use.
        if (!texts) continue;
        // Of two entries with one key, the locale takes the first.
        std::map<std::string, std::string_view> found;
        for (const LocaleEntry& entry : texts->Data) {
            const Place place{file, entry.SID};
            // For a repeated key try_emplace keeps the first entry and gives false, so the text of
            // the repeat is not looked at.
            if (place.Expect(found.try_emplace(entry.SID, entry.LString).second, "is given twice")) {
                // An empty text is a fault only if its key is in use. The key still counts as
                // found, so it is not reported as missing too.
                place.Expect(!entry.LString.empty() || !keys.contains(entry.SID), "has no text");
            }
        }
        for (const std::string& key : keys) Place{file, key}.Expect(found.contains(key), "is missing");
    }
}

bool IsTableLine(std::string_view line) {
    // These have to follow the wording of the lines themselves. The first is how the message in
    // SparePartsConfig::InitDataTables begins; if that is reworded, this must change with it.
    constexpr std::string_view TableLines[] = {"Duplicate part type and UID: ", "Duplicated Car blueprint UID! ",
                                               "Duplicated achievement id and level: ", "GACHA boxes config is empty!"};
    // Only the start is compared, as the rest of a line may vary with the entry, like the type and
    // UID of a part.
    return std::ranges::any_of(TableLines, [&](std::string_view start) { return line.starts_with(start); });
}

}  // namespace Korvex
