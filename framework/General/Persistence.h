#pragma once

#include "framework/Utils/JsonRecord.h"

/// The front of the preferences store: encrypted records, a few plain settings, and the hours at which the player
/// plays. Nothing is held in memory.
namespace NoxPlugin::Persistence {

// Records: anything that `JsonRecord` can carry.

/// This install's key, made on first use.
std::string CryptoKey();

/// Stores JSON text under `key` + "_cr", and deletes a plain value that an older version left under `key`.
void SaveEncryptedJson(std::string_view key, std::string_view json);
/// The JSON text of a record; an older version's plain value comes first. None when there is none, and, with
/// `problem` set, when it can't be decoded.
std::optional<std::string> GetEncryptedJson(std::string_view key, std::string& problem);
/// The same, with the problem as an error line.
std::optional<std::string> GetEncryptedJson(std::string_view key);

/// For a stored record that can't be used: keeps its text aside before a save can write over it (see
/// `Preferences::KeepAside`), with an error line that gives the record and the problem.
void KeepAside(std::string_view key, std::string_view problem);

/// A number read from a record, clamped to what the game could have stored; one outside that becomes the nearest such
/// number, with an error line that names the record and the member.
int ClampStored(std::string_view key, std::string_view member, int value, int lowest, int highest);

template <class T>
void SaveEncrypted(std::string_view key, const T& data) {
    SaveEncryptedJson(key, ToJson(data));
}

/// None for a missing record, and for a damaged one, which is kept aside (see `KeepAside`).
template <class T>
std::optional<T> GetEncrypted(std::string_view key) {
    std::string problem;
    const std::optional<std::string> json = GetEncryptedJson(key, problem);
    std::optional<T> value = json ? FromJson<T>(*json, problem) : std::nullopt;
    // The game never stores a null, so one is as unreadable as any other damage.
    if (!value && (json || !problem.empty())) KeepAside(key, problem.empty() ? "it holds null" : problem);
    return value;
}

template <class T>
T GetEncrypted(std::string_view key, T defaultValue) {
    return GetEncrypted<T>(key).value_or(std::move(defaultValue));
}

/// Removes a record, and an older version's plain value under the same key.
void DeleteEncrypted(std::string_view key);

// Settings. The switches are 1 for on and 0 for off.

/// A `Constants::Lang`.
int Lang();
void SetLang(int language);
bool IsHasSavedLang();
int Vibration();
void SetVibration(int on);
int Sounds();
void SetSounds(int on);
int BGMusic();
void SetBGMusic(int on);

// Times as plain text. One that is missing or unreadable is the zero date.

inline constexpr std::string_view DTFormat = DateTime::MinutesFormat;
inline constexpr std::string_view DTFormatSec = DateTime::SecondsFormat;

void SaveTimeToPersist(std::string_view key, DateTime time, bool bSaveSeconds = false);
DateTime GetTimeFromPersist(std::string_view dateTimeString, bool bSaveSeconds = false);
DateTime GetTimeFromPersistByKey(std::string_view key, bool bSaveSeconds = false);

// Visits, in local time.

struct VisitedTimesWrapper {
    std::vector<int> visitedTimes = std::vector<int>(24);  // by hour of the day

    void Members(JsonRecord& json) { json("visitedTimes", visitedTimes); }
};

void SetLastActiveTime();
/// The last visit that was counted.
DateTime GetLastActiveTime();
bool IsFirstTimePlaying();
/// Counts a visit in the hour of `time`, unless the last one was counted less than 30 minutes ago.
void AddVisitedTime(DateTime time);
/// The earliest of the most visited hours; 11 when nothing is recorded.
int GetMostVisitedTime();

}  // namespace NoxPlugin::Persistence
