#include "game/General/User.h"

#include "framework/General/Persistence.h"
#include "framework/Utils/Saturate.h"
#include "game/Configs/Configs.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {

namespace {

constexpr char StatsSaveKey[] = "DefaultStatsSaveKey";

std::shared_ptr<FCar> StartingCar() {
    return Configs::Exist() ? KorvexStatics::AsFCar(Configs::I().NewUserCar) : std::make_shared<FCar>();
}

std::shared_ptr<ItemStore> StartingInventory() {
    auto inventory = std::make_shared<ItemStore>();
    if (Configs::Exist()) {
        for (const ItemWithPrice& entry : Configs::I().InitialInventory.WithCost) inventory->Add(entry.Data);
    }
    return inventory;
}

}  // namespace

void User::BeginPlay() {
    Data = LoadData();
    if (UserStats) UserStats->BeginPlay(StatsSaveKey);
}

std::shared_ptr<FUserData> User::LoadData() {
    constexpr std::string_view key = Constants::SaveKeys::FUserDataKey;
    std::optional<FUserData> stored = Persistence::GetEncrypted<FUserData>(key);
    if (!stored) return NewUser();

    // A car without parts is kept: the game may have been killed while the builder carried its only part, the pilot.
    std::shared_ptr<FCar>& car = stored->UserCar;
    const bool noCar = !car || (car->UID.empty() && car->Parts.empty());
    // The pilot is never spent, so an empty inventory is a missing one.
    const bool noInventory = !stored->Inv || stored->Inv->All().empty();
    if (noCar || noInventory) {
        Persistence::KeepAside(key, noCar && noInventory ? "it has neither a car nor an inventory"
                                    : noCar              ? "it has no car"
                                                         : "it has no inventory");
    }

    if (noCar) car = StartingCar();
    if (car->UID.empty()) car->UID = Constants::Defaults::DefaultUserCarUID;  // a nameless car could never fight
    car->InitGrid();
    if (noInventory) stored->Inv = StartingInventory();
    return std::make_shared<FUserData>(*stored);
}

std::shared_ptr<FUserData> User::NewUser() {
    // A player is new until the first save, and may have switched it on by then.
    if (Configs::Exist() && Persistence::Vibration() != 1) Persistence::SetVibration(0);
    Log::Warning("NEW USER!");
    return std::make_shared<FUserData>(FUserData{StartingCar(), StartingInventory()});
}

void User::SaveData() const {
    if (Data) Persistence::SaveEncrypted(Constants::SaveKeys::FUserDataKey, *Data);
}

void User::SaveStats() const {
    if (UserStats) UserStats->Save();
}

void User::Save() const {
    SaveData();
    SaveStats();
}

int User::UpdateStats(const std::string& uid, int delta) {
    return UserStats ? SetStats(uid, SaturatingAdd(UserStats->Get_INT(uid), delta)) : 0;
}

int User::SetStats(const std::string& uid, int value) {
    return UserStats ? UserStats->Set_INT(uid, value) : 0;
}

std::shared_ptr<Item> User::GetRes(const std::string& type, const std::string& uid) const {
    return Data ? Data->Inv->Get(type, uid) : nullptr;
}

int User::GetResAmount(const std::string& type, const std::string& uid) const {
    const std::shared_ptr<Item> item = GetRes(type, uid);
    return item ? item->Amount : 0;
}

}  // namespace Korvex
