/*
 * The startup is a chain: `Init` finds the scene's parts, the coroutine from `OnStart` waits for
 * the configs, and `BeginPlay` chooses the profile before it starts the parts and the UI. `UData`
 * is the profile that the getters read, so they must not be called before `InitPlayerData` has
 * run. With the game root it is the same object that `User` holds, so a car stored by `UpdateCar`
 * is the one that `GetCurrentCar` returns next.
 */
#include "game/Lobby/LobbyGameMode.h"

#include "game/Configs/Configs.h"
#include "game/Constructor/Constructor.h"
#include "game/Data/Constants.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "game/Lobby/LobbyTutorialController.h"
#include "game/Lobby/UI/UILobby.h"
#include "game/Lobby/UI/UIResVFXBunchAsync.h"
#include "game/SurpriseBox/SurpriseCube.h"
#include "game/TrophyRoad/TrophyRoad.h"

namespace Korvex {

void LobbyGameMode::Init() {
    InitRefs();
    Loader = Scenes::Find<UILoaderBetween>();
}

void LobbyGameMode::InitRefs() {
    ConstructorController = Owner().GetInChildren<Constructor>();
    if (!ConstructorController) LogError("Unable to find Constructor component!");
    SCube = Owner().GetInChildren<SurpriseCube>();
    if (!SCube) LogError("Unable to find SurpriseCube component!");
    TRoad = Owner().GetInChildren<TrophyRoad>();
    if (!TRoad) LogError("Unable to find TrophyRoad component!");
}

void LobbyGameMode::OnStart() {
    Start(StartRoutine());
}

Routine LobbyGameMode::StartRoutine() {
    // The profile may be made from the configs: without them `User::LoadData` would give a new
    // player an empty car and an empty inventory.
    if (!Configs::Exist()) co_await Configs::Load();
    BeginPlay();
    // Hidden only after `BeginPlay`, so that the loader covers the scene until its parts have
    // started.
    if (Loader) Loader->Hide();
    Start(ShowRatingVFX(CGame::GetDataForRatingVFX()));
}

void LobbyGameMode::BeginPlay() {
    // This goes first, since it sets the `UData` behind the getters that the other parts may call
    // as they start.
    InitPlayerData();
    if (ConstructorController) ConstructorController->BeginPlay();
    if (SCube) SCube->BeginPlay();
    if (TRoad) TRoad->BeginPlay();
    UI->BeginPlay();
    // The tutorial comes last: it listens to the builder and the UI, and both have begun by now.
    if (auto* tutorial = Owner().Get<LobbyTutorialController>()) tutorial->BeginPlay();
}

void LobbyGameMode::OnDestroy() {
    // While the configs are still loading `UData` is null, so a lobby destroyed that early doesn't
    // end parts that never began.
    if (UData) EndPlay();
}

void LobbyGameMode::EndPlay() {
    if (ConstructorController) ConstructorController->EndPlay();
    if (UI) UI->EndPlay();
    if (TRoad) TRoad->EndPlay();
}

void LobbyGameMode::InitPlayerData() {
    if (CGame::Exist()) {
        UData = CGame::I().MyUser->Data;
    } else {
        UData = User::LoadData();
        InitAdminConstructorItems();
    }
}

void LobbyGameMode::InitAdminConstructorItems() {
    if (!bAdminConstructorMode || !Configs::Exist()) return;
    // The pool is shared and not copied, so `AddCarToTheBP` appends to the same list that the
    // configs hold.
    if (!AdminConstructCarBPs) AdminConstructCarBPs = Configs::I().Opponents.AllEnemyCarsAvailable;
    AdminItemsMode.Clear();
    for (const auto& part : Configs::I().AllSpares.Data) {
        Item item = KorvexStatics::AsItem(*part).value_or(Item());
        item.Amount = part->MyType == EType::PILOT ? 1 : 10;
        AdminItemsMode.Add(item);
    }
}

std::shared_ptr<FCar> LobbyGameMode::GetCurrentCar() const {
    return UData->UserCar;
}

LobbyGameMode::Items LobbyGameMode::GetPlayerSpareParts() const {
    // The admin list needs both the flag and the absence of the game root. With the root present
    // the flag is ignored, and the player's own inventory is listed.
    return bAdminConstructorMode && !CGame::Exist() ? AdminConstructorItems()
                                                    : KorvexStatics::AllSpareParts(UData->Inv);
}

std::vector<Item> LobbyGameMode::GetEquipedItems() const {
    std::vector<Item> items;
    for (const auto& part : UData->UserCar->Parts) {
        // A part that has no item form is left out, so the result can be shorter than the car's
        // list of parts.
        if (auto item = KorvexStatics::AsItem(part)) items.push_back(std::move(*item));
    }
    return items;
}

void LobbyGameMode::UpdateCar() {
    if (!CGame::Exist()) return;
    User& user = *CGame::I().MyUser;
    // The profile now points at the builder's own car, so later edits there show in the profile at
    // once, but reach the storage only with the next save.
    user.Data->UserCar = ConstructorController->CarBlueprint;
    user.SaveData();
}

void LobbyGameMode::ToggleConstructionMode(bool bOn) {
    UI->ToggleConstructorMode(bOn);
}

void LobbyGameMode::LoadCombat() {
    if (ConstructorController && !ConstructorController->HasPilot()) {
        // A car without its pilot cannot fight: say so, and open the builder where he waits in the list.
        UI->ShowInfoPanel(InfoPanelType::ERROR, -1, "SID_SEAT_THE_PILOT");
        return ToggleConstructionMode(true);
    }
    // `exchange` sets the flag and returns its old value: the first call gets false and goes on, a
    // second gets true and stops. The pilot check stands above it, so a refused start doesn't use
    // up the one attempt.
    if (std::exchange(m_leaving, true)) return;
    const auto load = [] { CGame::LoadScene(Constants::Scenes::COMBAT); };
    // With a loader the scene change is handed over as its callback; without one it happens at
    // once.
    Loader ? Loader->Show({this, load}) : load();
}

// The item is a parameter by value, so the coroutine's frame keeps it alive across both waits, and
// `Init` can be given its address.
Task LobbyGameMode::ShowRatingVFX(std::optional<Item> RatingItem) {
    if (!RatingItem) co_return;
    co_await Seconds(0.5);
    const Ref<Object> target = UI->TrophyRoadButtonTransform();
    const Ref<Object> bunch = co_await Assets::Instantiate(VFXBunch);
    if (!bunch) co_return;
    bunch->SetParent(&UI->Owner(), Keep::LocalPose);
    bunch->Require<UIResVFXBunchAsync>().Init(&*RatingItem, target, {}, 1);
}

void LobbyGameMode::AddCarToTheBP(const std::string& CarName) {
    if (CarName.empty() || !ConstructorController || !ConstructorController->CarBlueprint || !AdminConstructCarBPs)
        return;
    // The name becomes the blueprint's UID, so a name already in the pool is refused and the older
    // entry stays.
    if (ContainsBPCar(CarName)) {
        LogError("Already contains car with UID: {}", CarName);
        return;
    }
    const std::shared_ptr<FCarShort> blueprint = KorvexStatics::AsFCarShort(ConstructorController->CarBlueprint);
    blueprint->UID = CarName;
    AdminConstructCarBPs->Data.push_back(blueprint);
    Log::Warning("ADd car with UID: {}", CarName);
}

bool LobbyGameMode::ContainsBPCar(const std::string& CarUID) const {
    // The match is exact, so "Car" and "car" are two names. With no pool set the answer is false.
    return AdminConstructCarBPs &&
           std::ranges::any_of(AdminConstructCarBPs->Data, [&](const auto& car) { return car->UID == CarUID; });
}

}  // namespace Korvex
