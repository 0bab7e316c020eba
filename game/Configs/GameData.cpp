#include "game/Configs/GameData.h"

#include "framework/Utils/JsonRecord.h"
#include "game/Configs/GameDataCheck.h"

namespace Korvex {

namespace {

template <class T>
T Read(const char* file) {
    return LoadContent<T>(file).value_or(T());
}

template <class T>
std::shared_ptr<T> ReadShared(const char* file) {
    return std::make_shared<T>(Read<T>(file));
}

}  // namespace

GameData GameData::FromContent() {
    GameData data = Read<GameData>(DataFile::Game);
    data.AllSpares = Read<SparePartsConfig>(DataFile::Parts);
    data.CarBPs = ReadShared<CarBlueprintsConfig>(DataFile::FallbackCars);
    data.Opponents = Read<OpponentsConfig>(DataFile::Opponents);
    data.Opponents.EasyCars = ReadShared<CarBlueprintsConfig>(DataFile::EasyCars);
    data.Opponents.AllEnemyCarsAvailable = ReadShared<CarBlueprintsConfig>(DataFile::EnemyCars);
    data.CombatRewards = Read<CombatRewardConfig>(DataFile::CombatRewards);
    data.LootBoxes = ReadShared<LootBoxConfigSO>(DataFile::LootBoxes);
    data.PartsForAdConfig = Read<GachaConfigSO>(DataFile::PartsForAd);
    data.achievements = Read<AchievementsConfig>(DataFile::Achievements);
    data.TrophyRoadLevels = ReadShared<ProgressConfigSO>(DataFile::TrophyRoad);
    CheckGameData(data);
    return data;
}

void GameData::Members(JsonRecord& json) {
    json("NewUserCar", NewUserCar)("InitialInventory", InitialInventory)("TutorialPart", TutorialPart);
    json("CombatsForRateUsShow", CombatsForRateUsShow)("CombatsForInterShow", CombatsForInterShow);
    json("CombatsForBannerShow", CombatsForBannerShow);
    json("RarityColors", RarityColors)("PlayerColor", PlayerColor)("EnemyColor", EnemyColor);
    json.Check(RarityColors.size() == EnumNames(ERarity()).size(), "RarityColors needs a colour for each rarity");
}

}  // namespace Korvex
