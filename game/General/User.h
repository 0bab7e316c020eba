#pragma once

#include "framework/General/Stats.h"
#include "game/Data/FUserData.h"

namespace Korvex {

/// Loads, holds and saves the player's profile and statistics. Other code changes them in place, and then saves.
class User : public Component {
public:
    std::shared_ptr<FUserData> Data;  // none before `BeginPlay`
    Ref<Stats> UserStats;

    void BeginPlay();
    /// The stored profile, with a new player's car or inventory in place of a missing one; or else `NewUser`.
    static std::shared_ptr<FUserData> LoadData();
    /// Also stores vibration as off, unless the player has chosen otherwise. The profile is not saved.
    static std::shared_ptr<FUserData> NewUser();

    void SaveData() const;
    void SaveStats() const;
    void Save() const;

    /// Both give the new value, and don't save.
    int UpdateStats(const std::string& uid, int delta);
    int SetStats(const std::string& uid, int value);

    /// The inventory's own item, or none.
    std::shared_ptr<Item> GetRes(const std::string& type, const std::string& uid) const;
    int GetResAmount(const std::string& type, const std::string& uid) const;
};

}  // namespace Korvex
