#pragma once

#include "game/Configs/OpponentsConfig.h"
#include "game/Data/FCar.h"

namespace Korvex {

/// Chooses the opponent: first the start cars in order, then easy ones, and after enough wins a car whose size suits
/// the player's collection and record, or one of the player's own recent winners.
class CarBlueprintsProvider : public Component, public OpponentsConfig {
public:
    /// The last few different cars that the player won with, as a ring.
    struct FCarBlueprintsSaveData {
        static constexpr int DefaultMaxAmount = 5;

        int MaxAmount = DefaultMaxAmount;
        int CurrentIndex = 0;  // written last
        CarBlueprintsConfig::Blueprints UsersCarHistory;

        /// False only for none: a car that is there already is just not added again.
        bool Add(const std::shared_ptr<FCarShort>& blueprint);
        /// By `FCarShort::GetKindaUniqueCarID`.
        bool HasCar(int hash) const;
        std::shared_ptr<FCarShort> GetRandom() const;

        void Members(JsonRecord& json);
    };

    static constexpr char SaveKey[] = "CarBPProviderSaveKey";

    explicit CarBlueprintsProvider(OpponentsConfig config = {}) : OpponentsConfig(std::move(config)) {}

    /// Loads the history.
    void BeginPlay();
    void Save() const;
    /// Remembers the car that the player has won with. It doesn't save.
    void CountCar(Maybe<FCar> car);

    /// None without the game root, or when there is no car at all.
    std::shared_ptr<FCarShort> GetCar() const;
    /// The number of parts that a fitting opponent has.
    int GetAdjustedUserSparePartsCount() const;

private:
    std::shared_ptr<FCarShort> GetSomeCar() const;

    FCarBlueprintsSaveData Data;
};

}  // namespace Korvex
