/*
 * Picks the opponent's blueprint from the player's fight and win counts, and keeps the ring of
 * winning cars that joins the choice. CountCar changes the ring in memory, Save stores it and
 * BeginPlay reads it back, so BeginPlay has to run before the history is used.
 */
#include "game/General/CarBlueprintsProvider.h"

#include "framework/General/Persistence.h"
#include "framework/Utils/Utils.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {

using Constants::UserStats::TotalCombats;
using Constants::UserStats::TotalWins;

bool CarBlueprintsProvider::FCarBlueprintsSaveData::Add(const std::shared_ptr<FCarShort>& blueprint) {
    if (!blueprint) return false;
    if (HasCar(blueprint->GetKindaUniqueCarID())) return true;

    if (std::ssize(UsersCarHistory) < MaxAmount) {
        CurrentIndex = int(UsersCarHistory.size());
        UsersCarHistory.push_back(blueprint);
    } else {
        // The stored index can be anything.
        CurrentIndex = CurrentIndex < 0 ? 0 : (CurrentIndex % MaxAmount + 1) % MaxAmount;
        UsersCarHistory[CurrentIndex] = blueprint;
    }
    return true;
}

bool CarBlueprintsProvider::FCarBlueprintsSaveData::HasCar(int hash) const {
    return std::ranges::count(UsersCarHistory, hash, &FCarShort::GetKindaUniqueCarID) > 0;
}

std::shared_ptr<FCarShort> CarBlueprintsProvider::FCarBlueprintsSaveData::GetRandom() const {
    return ExtensionMethods::Random(UsersCarHistory);
}

void CarBlueprintsProvider::FCarBlueprintsSaveData::Members(JsonRecord& json) {
    json("MaxAmount", MaxAmount)("CurrentIndex", CurrentIndex)("UsersCarHistory", UsersCarHistory);
    if (!json.Reading()) return;
    // Add divides by MaxAmount, so zero must not get through.
    if (MaxAmount < 1) MaxAmount = DefaultMaxAmount;
    // HasCar calls a method on each entry, so empty ones have to go before the first search.
    std::erase(UsersCarHistory, nullptr);
}

void CarBlueprintsProvider::BeginPlay() {
    // A stored history is read back whole, however long; new cars then take places among its first `MaxAmount`.
    Data = Persistence::GetEncrypted(SaveKey, FCarBlueprintsSaveData());
}

void CarBlueprintsProvider::Save() const {
    Persistence::SaveEncrypted(SaveKey, Data);
}

void CarBlueprintsProvider::CountCar(Maybe<FCar> car) {
    if (!Data.Add(KorvexStatics::AsFCarShort(car))) Log::Error("Unable to count the car!");
}

std::shared_ptr<FCarShort> CarBlueprintsProvider::GetCar() const {
    if (!CGame::Exist()) return nullptr;

    // The number of fights is the index: with three start cars, fights 0, 1 and 2 each have their
    // own. After that easy cars serve while the wins are at most EasyWinsCap, and when none is
    // found the general choice follows.
    const std::string* startCar = ExtensionMethods::ElementAt(m_startCarsUID, CGame::GetStat(TotalCombats));
    if (EasyCars && (startCar || CGame::GetStat(TotalWins) <= EasyWinsCap)) {
        if (auto easy = EasyCars->Get(startCar ? *startCar : "")) return easy;
    }
    return GetSomeCar();
}

std::shared_ptr<FCarShort> CarBlueprintsProvider::GetSomeCar() const {
    CarBlueprintsConfig::Blueprints candidates;
    if (AllEnemyCarsAvailable) {
        candidates = AllEnemyCarsAvailable->GetAvailableByPartsCount(GetAdjustedUserSparePartsCount());
    }
    // The player's own cars join whatever their size, and each has the same chance as a car from
    // the list.
    candidates.insert(candidates.end(), Data.UsersCarHistory.begin(), Data.UsersCarHistory.end());
    return ExtensionMethods::Random(candidates);
}

int CarBlueprintsProvider::GetAdjustedUserSparePartsCount() const {
    const int combats = CGame::GetStat(TotalCombats);
    // A missing root counts as zero fights too, so this keeps the code below from reaching for
    // one, and from dividing by zero.
    if (combats == 0) return 0;

    float collection = 0;
    for (const auto& item : KorvexStatics::AllSpareParts(CGame::I().MyUser->Data->Inv)) {
        collection += float(item->Amount);
        // From this many fights on, each kind weighs one more: amounts of 2 and 1 make 5 instead
        // of 3.
        if (combats >= difficultyRiseCombats) collection += 1;
    }
    // Wins up to the cap count as none. With a cap of 3, 8 wins in 10 fights leave 5, a share of
    // 0.5, which is then mapped onto WinRatePartsCoef.
    const int hardWins = std::max(CGame::GetStat(TotalWins), EasyWinsCap) - EasyWinsCap;
    return RoundToInt(collection * Utils::Remap(float(hardWins) / float(combats), {0, 1}, WinRatePartsCoef, false));
}

}  // namespace Korvex
