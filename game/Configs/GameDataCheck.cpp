#include "game/Configs/GameDataCheck.h"

#include "framework/General/ItemStore.h"
#include "framework/Utils/ExtensionMethods.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {

namespace {

/// An entry of a data file.
struct Place {
    std::string_view File;
    std::string Entry;

    /// Gives `holds`, after an error line if it is false.
    bool Expect(bool holds, std::string_view problem) const {
        if (!holds) Log::Error("{}: {}: {}", File, Entry, problem);
        return holds;
    }
};

class Checker {
public:
    explicit Checker(const GameData& data) : m_data(data) {}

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
        if (Car(car, m_data.NewUserCar)) Car(tutorial, afterTutorial);
    }

    void Opponents() const {
        Cars(DataFile::EasyCars, *m_data.Opponents.EasyCars, m_data.Opponents.m_startCarsUID);
        Cars(DataFile::EnemyCars, *m_data.Opponents.AllEnemyCarsAvailable, {});
        Cars(DataFile::FallbackCars, *m_data.CarBPs, {Constants::Defaults::DefaultAICarUID});
    }

    void LootBoxes() const {
        const LootBoxConfigSO& boxes = *m_data.LootBoxes;
        for (const auto& slot : boxes.StoreSettings.Slots) {
            if (!ExtensionMethods::IsEmpty(slot)) Box({DataFile::LootBoxes, "StoreSettings"}, slot->UID);
        }
        for (const FLootBox& box : boxes.LootBoxes) {
            const Place place{DataFile::LootBoxes, box.UID};
            place.Expect(boxes.GACHAData.Get(box.GACHAuid), "unknown gacha box " + box.GACHAuid);
        }
        Gacha(DataFile::LootBoxes, boxes.GACHAData);
        Gacha(DataFile::PartsForAd, m_data.PartsForAdConfig);
    }

    void Rewards() const {
        const CombatRewardConfig& combat = m_data.CombatRewards;
        Reward({DataFile::CombatRewards, "DefaultLootBoxReward"}, combat.DefaultLootBoxReward);
        Reward({DataFile::CombatRewards, "RouletteDefaultLootBoxReward"}, combat.RouletteDefaultLootBoxReward);
        Reward({DataFile::CombatRewards, "DefaultRatingReward"}, combat.DefaultRatingReward);
        if (!combat.FirstCombatRewardItemUID.empty()) {
            Box({DataFile::CombatRewards, "FirstCombatRewardItemUID"}, combat.FirstCombatRewardItemUID);
        }
        for (const Item& sector : combat.RouletteConfig.RoulettePossibleRewards) {
            Reward({DataFile::CombatRewards, "RoulettePossibleRewards"}, sector);
        }

        for (const AchievementData& level : m_data.achievements.data) {
            Reward({DataFile::Achievements, level.id}, level.reward);
        }

        int previous = -1;
        for (const AProgress::Level& level : m_data.TrophyRoadLevels->Levels) {
            const Place place{DataFile::TrophyRoad, fmt::format("the level at {}", level.Required)};
            place.Expect(std::exchange(previous, level.Required) < level.Required, "is out of order");
            if (level.Reward) Reward(place, *level.Reward);
        }
    }

private:
    void Box(const Place& place, const std::string& uid) const {
        place.Expect(m_data.LootBoxes->GetBox(uid), "unknown loot box " + uid);
    }

    void Reward(const Place& place, const Item& item) const {
        if (ExtensionMethods::IsLootBox(item)) {
            Box(place, item.UID);
        } else if (!KorvexStatics::IsRating(item)) {
            place.Expect(m_data.AllSpares.Get(item) != nullptr, fmt::format("unknown part {}_{}", item.Type, item.UID));
        }
    }

    void Gacha(std::string_view file, const GachaConfigSO& gacha) const {
        for (const BoxData& box : gacha.Boxes) {
            const Place place{file, box.BoxUID};
            place.Expect(!box.RewardsList.empty(), "has no rewards");
            for (const GachaItem& reward : box.RewardsList) Reward(place, reward.Item);
        }
    }

    void Cars(std::string_view file, const CarBlueprintsConfig& cars, const std::vector<std::string>& needed) const {
        for (const auto& car : cars.Data) Car({file, car->UID}, *car);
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

        FCar car;
        const auto fits = [&](const FSparePartShort& part) {
            const auto placed = m_data.AllSpares.Place(part);
            return place.Expect(placed != nullptr, describe(part, "is not in the catalogue")) &&
                   place.Expect(car.AddPart(placed), describe(part, "has no free cell"));
        };
        const auto joined = [&](const FSparePartShort& part) {
            return place.Expect(car.IsPartConnectedToThePilot(part.Slot), describe(part, "is not joined to the pilot"));
        };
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
    check.NewPlayer();
    check.Opponents();
    check.LootBoxes();
    check.Rewards();
}

}  // namespace Korvex
