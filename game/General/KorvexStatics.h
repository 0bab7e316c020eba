#pragma once

#include <functional>

#include "game/Data/CombatEndData.h"
#include "game/Data/Constants.h"
#include "game/Data/FCar.h"
#include "game/Data/FCarShort.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace NoxPlugin {
class ItemStore;
}

namespace Korvex {
struct UserAchievementsData;
}

/// Small rules and conversions that the whole game shares. A conversion of none gives none.
namespace Korvex::KorvexStatics {

// Items and parts

/// One of that part.
std::optional<Item> AsItem(Maybe<FSparePart> part);
/// A copy of the catalogue's part; none when it has no such part.
std::shared_ptr<FSparePart> AsPart(Maybe<Item> item);
bool IsSparePart(Maybe<Item> item);
bool IsRating(Maybe<Item> item);
/// TBA for what is no part.
EType SpareType(Maybe<Item> item);
/// The store's own items, used-up ones included: pilots, armour, wheels, weapons, forces.
std::vector<std::shared_ptr<Item>> AllSpareParts(Maybe<ItemStore> store);
/// Never the pilot.
EType GetRandomSparePartType();
ESide Opposite(ESide side);

// Cars and blueprints

std::optional<FSparePartShort> AsSparePartShort(Maybe<FSparePart> part);
std::shared_ptr<FCarShort> AsFCarShort(Maybe<FCar> car);
/// A part that the catalogue lacks is an error line and none.
std::shared_ptr<FSparePart> AsSparePart(Maybe<FSparePartShort> part);
/// Leaves out the parts that are unknown or have no cell.
std::shared_ptr<FCar> AsFCar(Maybe<FCarShort> blueprint);

// Addresses and pictures

inline constexpr char CombatSparesFolderPath[] = "Assets/_Korvex/Templates/Combat/SpareParts/";

/// Empty for no part.
std::string GetSparePartTemplatePath(Maybe<FSparePart> part);
std::string GetSparePartIconAddrPath(std::string_view type, std::string_view uid);
std::string GetLootBoxImagePath(std::string_view boxUID);
/// The first arena for a new player, and any of the four later.
std::string GetCombatEnvBackgroundPath();

/// Loads a box's picture into the image. An empty UID or a failed load changes nothing; cancel the load to keep a
/// picture that is no longer wanted from arriving.
Load<const Sprite*> LoadLootBoxImage(Image& image, std::string_view boxUID);
/// The same for an item: a loot box's picture, or else a part's icon.
Load<const Sprite*> LoadItemImage(Image& image, const Item& item);

Color GetRarityColor(ERarity rarity);
/// Names and colours the label, and tints the images, whose objects are hidden for COMMON. Each may be missing.
void UIRarityColoring(ERarity rarity, Image* border, Image* background, Text* label);

// Fights

/// The player's car is the profile's own record. Without the game root both are test cars of `Configs::CarBPs`.
std::shared_ptr<FCar> GetCombatCar(bool bUser);
std::shared_ptr<FCar> GetUserCarData();
std::shared_ptr<FCar> GetAICarData();
/// What the last counted fight earned. For the lobby a full road to the roulette is an empty one, and nothing is saved.
CombatEndData GetCombatEndData(bool bWin, bool bFromLobby);

// Adverts. When the kind asked for is not loaded, these show the other. After true, the callback later tells whether
// the advert was completed, provided that the host still exists.

bool RewardAdsRoutineWithSubstitution(Object* host, const std::function<void(bool)>& callback,
                                      const std::string& placement);
bool InterAdsRoutineWithSubstitution(Object* host, const std::function<void(bool)>& callback,
                                     const std::string& placement);

/// None until the game root has started them.
const UserAchievementsData* GetUserAchievements();

}  // namespace Korvex::KorvexStatics
