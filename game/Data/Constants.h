#pragma once

#include "framework/General/Constants.h"

/// The game's fixed names. The framework's are found here too.
namespace Korvex::Constants {

using namespace NoxPlugin::Constants;

namespace Scenes {
inline constexpr char LOADING[] = "Loading";
inline constexpr char LOBBY[] = "Lobby";
inline constexpr char COMBAT[] = "Combat";
}  // namespace Scenes

namespace AssetPaths {
inline constexpr char UISparePartIconsAtlas[] = "T_Icons_SP";
}  // namespace AssetPaths

namespace SaveKeys {
inline constexpr char FUserDataKey[] = "UserData";
inline constexpr char RateUsCheck[] = "RateUsCheck";
inline constexpr char ShowCarHealth[] = "bShowCarHealth";
inline constexpr char AutoMoveFlag[] = "bAutoMoveFlag";
inline constexpr char AchievementsData[] = "AchievementsDataSaveKey";
inline constexpr char PendingCombatReward[] = "PendingCombatRewardSaveKey";  // what a counted fight has not yet paid
}  // namespace SaveKeys

namespace Defaults {
inline constexpr char DefaultUserCarUID[] = "DefaultCar";
inline constexpr char DefaultAICarUID[] = "AIDefaultCar";
}  // namespace Defaults

namespace PartsStats {
inline constexpr char StatType[] = "Stat";      // an absolute value
inline constexpr char StatMFType[] = "StatMF";  // a multiplier, in percent
inline constexpr char Stat_Health[] = "Health";
inline constexpr char Stat_Damage[] = "Damage";
inline constexpr char Stat_Force[] = "Force";
inline constexpr char Stat_MotorSpeed[] = "MotorSpeed";
}  // namespace PartsStats

namespace UserStats {
inline constexpr char TotalCombats[] = "TotalCombats";
inline constexpr char TotalWins[] = "TotalWins";
inline constexpr char WinsTillReward[] = "WinsTillReward";  // fights left until the roulette
}  // namespace UserStats

namespace Sounds {
inline constexpr char LootboxOpen[] = "LootboxOpen";
inline constexpr char Defeat[] = "Defeat";
inline constexpr char Victory[] = "Victory";
}  // namespace Sounds

namespace Inv {
inline constexpr char UID_RATING[] = "RATING";
}  // namespace Inv

namespace AdPlacement {
inline constexpr char INTER[] = "inter";
inline constexpr char COMBAT_LOOTBOX[] = "combat_lootbox";
inline constexpr char ROULETTE_PLAY[] = "roulette_play";
inline constexpr char LOBBY_PART[] = "lobby_part_for_ad";
inline constexpr char LOOTBOX_SPEEDUP[] = "speed_up";
}  // namespace AdPlacement

}  // namespace Korvex::Constants
