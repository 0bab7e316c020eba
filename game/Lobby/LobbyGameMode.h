#pragma once

#include <memory>
#include <optional>

#include "framework/General/AManager.h"
#include "framework/General/ItemStore.h"
#include "framework/UI/UILoaderBetween.h"
#include "game/Prelude.h"

namespace Korvex {

class CarBlueprintsConfig;
class Constructor;
class FCar;
class SurpriseCube;
class TrophyRoad;
class UILobby;
struct FUserData;

/// Runs the scene "Lobby": starts its models and screens in order, stands between the builder and the profile, and
/// leaves for a match. Without the game root it loads the profile itself, and saves nothing.
class LobbyGameMode : public AManager<LobbyGameMode> {
public:
    using Items = std::vector<std::shared_ptr<Item>>;

    Ref<UILobby> UI;
    std::string VFXBunch;  // the address of the rating fly-in

    /// Without the game root: the builder lists every part, and cars can be saved to `AdminConstructCarBPs`.
    bool bAdminConstructorMode = false;
    std::shared_ptr<CarBlueprintsConfig> AdminConstructCarBPs;  // the opponents' pool, unless set

    // Found among its children at creation.
    Ref<Constructor> ConstructorController;
    Ref<SurpriseCube> SCube;
    Ref<TrophyRoad> TRoad;

    /// The profile's own car.
    std::shared_ptr<FCar> GetCurrentCar() const;
    /// The stored items of the parts that the player owns, those on the car included.
    Items GetPlayerSpareParts() const;
    /// One item for each part on the car.
    std::vector<Item> GetEquipedItems() const;
    /// Saves the builder's car as the player's.
    void UpdateCar();

    void ToggleConstructionMode(bool bOn);
    /// Only the first call counts. A car without its pilot can't fight, so then the builder opens instead.
    void LoadCombat();
    /// Half a second later, sends the rating flying to the trophy road's button.
    Task ShowRatingVFX(std::optional<Item> RatingItem);

    /// Appends the builder's car to `AdminConstructCarBPs`, in memory.
    void AddCarToTheBP(const std::string& CarName);
    bool ContainsBPCar(const std::string& CarUID) const;

private:
    void Init() override;
    void OnStart() override;
    void OnDestroy() override;

    void InitRefs();
    Routine StartRoutine();
    void BeginPlay();
    void EndPlay();
    void InitPlayerData();
    void InitAdminConstructorItems();
    Items AdminConstructorItems() const { return AdminItemsMode.All(); }

    Ref<UILoaderBetween> Loader;
    std::shared_ptr<FUserData> UData;
    ItemStore AdminItemsMode;
    bool m_leaving = false;
};

}  // namespace Korvex
