/*
 * Builds the whole of the game's tuning from the content files. FromContent reads the base record
 * first, whose own fields go through Members, then fills in each table that has its own file, and
 * checks across files last. One Reader serves all the reads and remembers whether any failed,
 * which decides if that check runs.
 */
#include "game/Configs/GameData.h"

#include "framework/Utils/JsonRecord.h"
#include "game/Configs/GameDataCheck.h"

namespace Korvex {

namespace {

/// Reads the files one after another, noting whether each could be read.
struct Reader {
    const ContentReader& Read;
    bool AllRead = true;

    template <class T>
    T File(const char* file) {
        // A failed read gives a default T, and AllRead then stays false however the later files
        // fare.
        std::optional<T> value = LoadContent<T>(file, Read);
        AllRead = AllRead && value;
        return std::move(value).value_or(T());
    }

    template <class T>
    std::shared_ptr<T> Shared(const char* file) {
        return std::make_shared<T>(File<T>(file));
    }
};

}  // namespace

GameData GameData::FromContent(const ContentReader& read) {
    Reader files{read};
    // This has to come first: it sets the whole struct, so tables filled in earlier would be lost.
    GameData data = files.File<GameData>(DataFile::Game);
    data.AllSpares = files.File<SparePartsConfig>(DataFile::Parts);
    data.CarBPs = files.Shared<CarBlueprintsConfig>(DataFile::FallbackCars);
    // The rules replace the whole OpponentsConfig, so they go in before its two sets of cars; the
    // other way round, both pointers would end up null.
    data.Opponents = files.File<OpponentsConfig>(DataFile::Opponents);
    data.Opponents.EasyCars = files.Shared<CarBlueprintsConfig>(DataFile::EasyCars);
    data.Opponents.AllEnemyCarsAvailable = files.Shared<CarBlueprintsConfig>(DataFile::EnemyCars);
    data.CombatRewards = files.File<CombatRewardConfig>(DataFile::CombatRewards);
    data.LootBoxes = files.Shared<LootBoxConfigSO>(DataFile::LootBoxes);
    data.PartsForAdConfig = files.File<GachaConfigSO>(DataFile::PartsForAd);
    data.achievements = files.File<AchievementsConfig>(DataFile::Achievements);
    data.TrophyRoadLevels = files.Shared<ProgressConfigSO>(DataFile::TrophyRoad);
    // Across files only once each has been read, lest a file that counts as empty bring faults that are not there.
    if (files.AllRead) CheckGameData(data);
    return data;
}

void GameData::Members(JsonRecord& json) {
    json("NewUserCar", NewUserCar)("InitialInventory", InitialInventory)("TutorialPart", TutorialPart);
    constexpr int Never = 1'000'000'000;  // fights
    json("CombatsForRateUsShow", CombatsForRateUsShow, 0, Never)("CombatsForInterShow", CombatsForInterShow, 0, Never);
    json("CombatsForBannerShow", CombatsForBannerShow, 0, Never);
    json("RarityColors", RarityColors)("PlayerColor", PlayerColor)("EnemyColor", EnemyColor);
    json.Check(RarityColors.size() == EnumNames(ERarity()).size(), "RarityColors needs a colour for each rarity",
               {"RarityColors"});
}

}  // namespace Korvex
