/*
 * Gives typed access to one record, which BeginPlay loads and Save writes back under the same key.
 * Integers pass through the float methods and dates through the string methods.
 */
#include "framework/General/Stats.h"

#include "framework/General/Persistence.h"

namespace NoxPlugin {

void Stats::BeginPlay(std::string statsSaveKey) {
    MySaveKey = std::move(statsSaveKey);
    MyStats = Load(MySaveKey);
}

FStats Stats::Load(std::string_view saveKey) {
    return Persistence::GetEncrypted(saveKey, FStats::New());
}

void Stats::Save() const {
    // Without a loaded record nothing is written, so a stored one isn't replaced.
    if (MyStats) Persistence::SaveEncrypted(MySaveKey, *MyStats);
}

int Stats::Set_INT(const std::string& key, int value) {
    // The result comes by way of the float, so setting 16,777,217 gives 16,777,216.
    return RoundToInt(Set_FLOAT(key, float(value)));
}

int Stats::Get_INT(const std::string& key) const {
    return RoundToInt(Get_FLOAT(key));
}

float Stats::Set_FLOAT(const std::string& key, float value) {
    return MyStats ? MyStats->SetFloatStat(key, value) : 0;
}

float Stats::Get_FLOAT(const std::string& key) const {
    return MyStats ? MyStats->GetFloat(key) : 0;
}

std::string Stats::Set_STRING(const std::string& key, std::string value) {
    return MyStats ? MyStats->SetStringStat(key, std::move(value)) : "";
}

std::string Stats::Get_STR(const std::string& key) const {
    return MyStats ? MyStats->GetString(key) : "";
}

DateTime Stats::Set_DT(const std::string& key, DateTime value) {
    Set_STRING(key, value.ToString());
    // Read back from the text, so the caller gets only the precision that the text keeps.
    return Get_DT(key);
}

DateTime Stats::Get_DT(const std::string& key) const {
    return DateTime::Parse(Get_STR(key)).value_or(DateTime());
}

}  // namespace NoxPlugin
