/*
 * Turns records into encrypted text in the preferences and back, and keeps plain settings, times
 * and visit counts beside them. A record is written under a suffixed key, while reading tries the
 * bare key first, so saving and deleting must deal with both. The time of the last counted visit
 * serves twice: it spaces out the visits and marks that the player has played before.
 */
#include "framework/General/Persistence.h"

#include <random>

#include "framework/General/Constants.h"
#include "framework/Utils/Saturate.h"
#include "framework/Utils/XOREncryption.h"

namespace NoxPlugin::Persistence {
namespace {

namespace Keys = Constants::UserPrefKeys;

// Stored values are found by these names; changing one sends its switch back to the default.
constexpr char VibrationKey[] = "VibrOnOff";
constexpr char SoundsKey[] = "SFXOnOff";
constexpr char BGMusicKey[] = "BGMusicOnOff";

constexpr int HoursInDay = 24;
constexpr int UsualHourOfPlay = 11;
constexpr double SecondsBetweenVisits = 30 * 60;

std::string EncryptedKey(std::string_view key) {
    return fmt::format("{}_cr", key);
}

/// Not from the game's seeded source: no two installs are to share a key.
std::string NewGuid() {
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : guid) {
        // The fixed 4 and the restricted y digit give the layout of a version 4 UUID. A replaced x
        // is a hex digit, so the second test can't match it.
        if (c == 'x') c = "0123456789abcdef"[entropy() % 16];
        if (c == 'y') c = "89ab"[entropy() % 4];
    }
    return guid;
}

// Unreadable visits count as none: the problem text is dropped, and the callers use their own
// defaults.
std::optional<VisitedTimesWrapper> LoadVisits() {
    std::string ignored;
    return FromJson<VisitedTimesWrapper>(Prefs().GetString(Keys::VisitedTime), ignored);
}

}  // namespace

// The first call writes the stored part of the key. If that part or the setting changes later,
// records saved before can no longer be read.
std::string CryptoKey() {
    if (!Prefs().Has(Keys::UserEKey)) Prefs().SetString(Keys::UserEKey, NewGuid());
    return Prefs().GetString(Keys::UserEKey) + Assets::Setting("RECORD_KEY_SUFFIX");
}

void SaveEncryptedJson(std::string_view key, std::string_view json) {
    // Empty text, here or after encryption, leaves the earlier record as it was.
    if (json.empty()) return;
    std::string encrypted = XOREncryption::Encrypt(json, CryptoKey());
    if (encrypted.empty()) return;
    Prefs().SetString(EncryptedKey(key), std::move(encrypted));
    // The plain value goes only once the encrypted one is set. If it stayed, GetEncryptedJson
    // would keep returning it instead of the new record.
    if (Prefs().Has(key)) Prefs().Delete(key);
}

std::optional<std::string> GetEncryptedJson(std::string_view key, std::string& problem) {
    // Cleared so that the caller can tell the two kinds of none apart: an empty problem means no
    // record, a filled one means a record that can't be decoded.
    problem.clear();
    if (std::string plain = Prefs().GetString(key); !plain.empty()) return plain;

    const std::string encrypted = Prefs().GetString(EncryptedKey(key));
    if (encrypted.empty()) return std::nullopt;
    std::optional<std::string> json = XOREncryption::Decrypt(encrypted, CryptoKey());
    if (!json) problem = "the stored text is not Base64";
    return json;
}

void DeleteEncrypted(std::string_view key) {
    Prefs().Delete(EncryptedKey(key));
    Prefs().Delete(key);
}

std::optional<std::string> GetEncryptedJson(std::string_view key) {
    std::string problem;
    std::optional<std::string> json = GetEncryptedJson(key, problem);
    if (!problem.empty()) Log::Error("{}: {}", key, problem);
    return json;
}

void KeepAside(std::string_view key, std::string_view problem) {
    // Picks the text that GetEncryptedJson would have read: the plain value unless it is empty,
    // otherwise the encrypted one.
    const std::string stored = Prefs().GetString(key).empty() ? EncryptedKey(key) : std::string(key);
    Prefs().KeepAside(stored, fmt::format("{}: {}", key, problem));
}

int ClampStored(std::string_view key, std::string_view member, int value, int lowest, int highest) {
    // std::clamp is undefined when the upper bound is below the lower. Here a range of 0 to -5
    // becomes 0 to 0.
    const int clamped = std::clamp(value, lowest, std::max(lowest, highest));
    if (clamped != value)
        Log::Error("{}: {} is {}, which the game never stores; it is taken as {}.", key, member, value, clamped);
    return clamped;
}

int Lang() {
    return Prefs().GetInt(Keys::Lang, 0);
}

void SetLang(int language) {
    Prefs().SetInt(Keys::Lang, language);
}

// Tells a stored 0 from the 0 that Lang gives when nothing is stored.
bool IsHasSavedLang() {
    return Prefs().Has(Keys::Lang);
}

int Vibration() {
    // Vibration is off until it is set, unlike sounds and music, which start on.
    return Prefs().GetInt(VibrationKey, 0);
}

void SetVibration(int on) {
    Prefs().SetInt(VibrationKey, on);
}

int Sounds() {
    return Prefs().GetInt(SoundsKey, 1);
}

void SetSounds(int on) {
    Prefs().SetInt(SoundsKey, on);
}

int BGMusic() {
    return Prefs().GetInt(BGMusicKey, 1);
}

void SetBGMusic(int on) {
    Prefs().SetInt(BGMusicKey, on);
}

// The text has to be read back with the same flag, since parsing expects exactly one of the two
// formats.
void SaveTimeToPersist(std::string_view key, DateTime time, bool bSaveSeconds) {
    Prefs().SetString(key, time.ToString(bSaveSeconds ? DTFormatSec : DTFormat));
}

DateTime GetTimeFromPersist(std::string_view dateTimeString, bool bSaveSeconds) {
    if (dateTimeString.empty()) return {};
    const std::optional<DateTime> time = DateTime::ParseExact(dateTimeString, bSaveSeconds ? DTFormatSec : DTFormat);
    if (!time) Log::Info("Error parsing Time!");
    return time.value_or(DateTime());
}

DateTime GetTimeFromPersistByKey(std::string_view key, bool bSaveSeconds) {
    return GetTimeFromPersist(Prefs().GetString(key), bSaveSeconds);
}

void SetLastActiveTime() {
    SaveTimeToPersist(Keys::LastActiveTime, DateTime::Now());
}

DateTime GetLastActiveTime() {
    return GetTimeFromPersistByKey(Keys::LastActiveTime);
}

// Turns false with the first counted visit, so it has to be asked before AddVisitedTime.
bool IsFirstTimePlaying() {
    return !Prefs().Has(Keys::LastActiveTime);
}

void AddVisitedTime(DateTime time) {
    const DateTime lastCounted = GetLastActiveTime();
    // The spacing is measured by the clock; the argument only chooses the hour to count.
    if (!lastCounted.IsZero() && DateTime::Now() - lastCounted < SecondsBetweenVisits) return;

    VisitedTimesWrapper visits = LoadVisits().value_or(VisitedTimesWrapper());
    // A shorter stored list is filled up with zeros, so every hour from 0 to 23 has an element. A
    // visit at 18:20 adds to element 18.
    visits.visitedTimes.resize(HoursInDay);
    int& count = visits.visitedTimes[time.Hour()];
    count = SaturatingAdd(count, 1);
    Prefs().SetString(Keys::VisitedTime, ToJson(visits));
    SetLastActiveTime();
}

int GetMostVisitedTime() {
    std::optional<VisitedTimesWrapper> visits = LoadVisits();
    if (!visits) return UsualHourOfPlay;
    std::vector<int>& counts = visits->visitedTimes;
    // Extra elements are cut so that the result is an hour of the day. With 2 visits each at 9 and
    // 20, the answer is 9.
    if (counts.size() > HoursInDay) counts.resize(HoursInDay);
    return int(std::ranges::max_element(counts) - counts.begin());
}

}  // namespace NoxPlugin::Persistence
