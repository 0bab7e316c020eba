#pragma once

#include "framework/General/FStats.h"
#include "framework/Prelude.h"
#include "framework/Utils/DateTime.h"

namespace NoxPlugin {

/// The player's statistics. Before `BeginPlay` everything reads as 0, empty or the zero date, and nothing can be set.
class Stats : public Component {
public:
    std::optional<FStats> MyStats;
    std::string MySaveKey;

    void BeginPlay(std::string statsSaveKey);
    /// The stored record, or a new one.
    static FStats Load(std::string_view saveKey);
    /// The setters don't save.
    void Save() const;

    /// Each setter gives what its getter will. Integers are held as floats, so they are exact up to 16,777,216.
    int Set_INT(const std::string& key, int value);
    int Get_INT(const std::string& key) const;
    float Set_FLOAT(const std::string& key, float value);
    float Get_FLOAT(const std::string& key) const;
    std::string Set_STRING(const std::string& key, std::string value);
    std::string Get_STR(const std::string& key) const;
    DateTime Set_DT(const std::string& key, DateTime value);
    DateTime Get_DT(const std::string& key) const;
};

}  // namespace NoxPlugin
