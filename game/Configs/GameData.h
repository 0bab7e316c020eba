#pragma once

#include "framework/General/AProgress.h"
#include "framework/General/ItemsSO.h"
#include "framework/General/LootBoxConfigSO.h"
#include "framework/Utils/JsonRecord.h"
#include "game/Configs/AchievementsConfig.h"
#include "game/Configs/CombatRewardConfig.h"
#include "game/Configs/OpponentsConfig.h"
#include "game/Configs/SparePartsConfig.h"

namespace Korvex {

/// The files of content/data.
namespace DataFile {
inline constexpr char Game[] = "data/game.json";
inline constexpr char Parts[] = "data/parts.json";
inline constexpr char Opponents[] = "data/opponents.json";
inline constexpr char EasyCars[] = "data/cars_easy.json";
inline constexpr char EnemyCars[] = "data/cars_enemy.json";
inline constexpr char FallbackCars[] = "data/cars_fallback.json";
inline constexpr char CombatRewards[] = "data/combat_rewards.json";
inline constexpr char LootBoxes[] = "data/loot_boxes.json";
inline constexpr char PartsForAd[] = "data/parts_for_ad.json";
inline constexpr char Achievements[] = "data/achievements.json";
inline constexpr char TrophyRoad[] = "data/trophy_road.json";
}  // namespace DataFile

/// All of the game's tuning. Game code reads it through `Configs`.
struct GameData {
    // A new player
    FCarShort NewUserCar;
    ItemsSO InitialInventory;      // counts the parts on the car too
    FSparePartShort TutorialPart;  // what the tutorial's finger drags, and where to

    // The number of fights before each of these may appear
    int CombatsForRateUsShow = 0;
    int CombatsForInterShow = 0;
    int CombatsForBannerShow = 0;

    std::vector<Color> RarityColors;  // by `ERarity`
    Color PlayerColor, EnemyColor;

    SparePartsConfig AllSpares;
    std::shared_ptr<CarBlueprintsConfig> CarBPs;  // the last resort, and the cars of a fight that is started on its own
    OpponentsConfig Opponents;
    CombatRewardConfig CombatRewards;
    std::shared_ptr<const LootBoxConfigSO> LootBoxes;
    GachaConfigSO PartsForAdConfig;
    AchievementsConfig achievements;
    std::shared_ptr<const ProgressConfigSO> TrophyRoadLevels;

    /// Reads and checks the files. Every fault is an error line that names the file and the entry. A file that can't
    /// be read counts as empty, so no pointer in the result is none; the references between files are checked only
    /// when every file reads.
    static GameData FromContent(const ContentReader& read = Assets::ReadFile);

    /// The members that have no file of their own.
    void Members(JsonRecord& json);
};

}  // namespace Korvex
