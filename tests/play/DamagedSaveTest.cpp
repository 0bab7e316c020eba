/*
 * Damages one stored record at a time and checks that the game still starts, reaches the lobby,
 * opens its screens and finishes a fight. SetUp plays once to get a sound save, and keeps a copy
 * of the folder and the decoded value of every record. A test fills Cases through AddText, AddJson
 * or AddValue, and PlayCases then shuffles them, plays each on a fresh copy of the sound folder
 * and passes its error lines to the test's own check. The damage is done while the game is
 * stopped, so the game meets it as it loads.
 */
#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/Assets/Assets.h"
#include "engine/Core/Application.h"
#include "framework/General/Persistence.h"
#include "framework/Utils/XOREncryption.h"
#include "game/Combat/Car.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Combat/SpareParts/SparePartBase.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/TrophyRoad/TrophyRoad.h"
#include "platform/Desktop/DataFolder.h"
#include "platform/Desktop/SqlitePreferences.h"
#include "tests/play/StressTest.h"
#include "tests/support/Files.h"

using namespace Korvex;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

namespace {

constexpr char InstallKey[] = "CE430XREU";  // every one of the game's records is enciphered with it
constexpr const char* GameRecords[] = {"UserData_cr",
                                       "DefaultStatsSaveKey_cr",
                                       "LootBoxesKey_cr",
                                       "AchievementsDataSaveKey_cr",
                                       "CarBPProviderSaveKey_cr",
                                       "TrophyRoad_Progress_cr",
                                       "TrophyRoad_Level_cr",
                                       "TrophyRoad_RwdIndex_cr",
                                       "RateUsResult_cr",
                                       "RateUsLastShow_cr",
                                       "obcydgnujhmmgk_cr"};
constexpr const char* PublisherRecords[] = {"afattrdataset", "afrofdataset", "playtimedata"};
// Stored as they are, without a cipher, so the damage can be written directly.
constexpr const char* PlainPreferences[] = {
    "Lang",           "LastActiveTime", "VisitedTime",     "VibrOnOff",           "SFXOnOff",
    "BGMusicOnOff",   "SOUND_VOLUME",   "BG_MUSIC_VOLUME", "LastActiveSFXVolume", "LastActiveBGVolume",
    "bShowCarHealth", "bAutoMoveFlag",  "UserAcceptTerms", "displayBannerOnLoad"};

/// Values that the reader accepts in the place of this one, and that the game would never have written.
std::vector<Json> AbsurdValuesFor(const Json& value) {
    // Has to come before the next line, because is_number holds for floats as well.
    if (value.is_number_float()) return {nullptr, 3e38, -3e38, 0, 45.5};
    if (value.is_number()) return {nullptr, INT_MAX, INT_MIN, -1, 0, 4};
    // An empty list gets two entries that don't belong there; any other becomes sixty copies of
    // its last entry.
    if (value.is_array()) return {nullptr, Json::array(), value.empty() ? Json{nullptr, 99} : Json(60, value.back())};
    if (value.is_object()) return {nullptr, Json::object()};
    // What is left here is a truth value or null. For null the replacement changes nothing, and
    // AddValue drops the case.
    if (!value.is_string()) return {nullptr};
    // A colon tells a time from a name: "WHEEL_1" is replaced by an empty or unknown name,
    // "01/01/2020 10:00:00" by times at the ends of the calendar.
    if (value.get<std::string>().find(':') == std::string::npos) return {nullptr, "", "../{UNKNOWN}"};
    return {nullptr, "0001-01-01T00:00:01Z", "9999-12-31T23:59:59Z", "12/31/9999 23:59:59"};
}

/// The places in a record. Of the entries of a list or a table, it takes the first and the last.
void CollectPlaces(const Json& value, const Json::json_pointer& place, std::vector<Json::json_pointer>& places) {
    places.push_back(place);
    if (!value.is_structured()) return;
    // An object whose members are all objects is treated like a list, since its entries are
    // presumably alike in shape. One with mixed members is a structure, and each of its fields is
    // visited.
    const bool table = std::ranges::all_of(value, &Json::is_object);
    std::size_t index = 0;
    for (const auto& [key, member] : value.items()) {
        const bool between = index > 0 && index + 1 < value.size();
        // Of a list of five, the entries 0 and 4 are followed. This keeps the number of cases down
        // where the entries in the middle would repeat the same places.
        if (!between || !(table || value.is_array())) CollectPlaces(member, place / key, places);
        ++index;
    }
}

class DamagedSaveTest : public StressTest {
protected:
    using Edit = std::function<void(Platform::Preferences&)>;
    struct Case {
        // Key is the name in the store, with its ending if it has one, and Description tells the
        // cases of one key apart in the output.
        std::string Key, Description;
        Edit Damage;
        std::string Text = {};  // what the damage stores, when it stores a text
    };
    // The check can't see that moving a JSON value never throws.
    struct Stored {  // NOLINT(bugprone-exception-escape)
        std::string Text, CipherKey;
        Json Value;
    };

    std::map<std::string, Stored> Records;
    std::vector<Case> Cases;
    double FightSeconds = 1;

    /// Makes a saved game that has every record.
    void SetUp() override {
        Options.Services = {{"campaign", "spring"}};
        StartRich();
        LobbyGameMode::I().TRoad->ClaimReward(1);
        PlayAFight();
        // These two records are written by hand, so that the check below finds every key of the
        // lists.
        Persistence::SaveEncrypted("obcydgnujhmmgk", 1);
        Persistence::SaveEncrypted("RateUsLastShow", std::string("01/01/2020 10:00:00"));
        Game->SetInBackground(true);

        const auto keep = [&](const char* key, const std::string& cipherKey) {
            const std::string text = Prefs().GetString(key);
            // A record that wasn't stored fails here by its name, before anything is built on it.
            ASSERT_FALSE(text.empty()) << key;
            Records[key] = {text, cipherKey, Json::parse(XOREncryption::Decrypt(text, cipherKey).value())};
        };
        for (const char* key : GameRecords) keep(key, Persistence::CryptoKey());
        // The publisher's records have a cipher key of their own, so it is kept with each record
        // and used again when a damaged value is enciphered.
        for (const char* key : PublisherRecords) keep(key, Assets::Setting("PUBLISHER_RECORD_KEY"));
        Stop();
        // Copied after the stop, when the game no longer writes to the folder.
        fs::copy(DataFolder.Path(), m_sound.Path());
        // The sound save has to play without an error line, so that those of a case can be put
        // down to its damage.
        ASSERT_EQ(Surprises(), Lines{});
        // Each case starts an hour after the save was made.
        Options.Device.Now += 3600;
    }

    /// A record as the last run left it, once the game has stopped.
    Json StoredRecord(const std::string& key) const {
        const Platform::DataFolder folder(DataFolder.Path());
        const std::string text = Platform::SqlitePreferences(folder).GetString(key);
        // A text that can't be deciphered comes back as a JSON null, which then fails the
        // comparison instead of throwing.
        return Json::parse(XOREncryption::Decrypt(text, Records.at(key).CipherKey).value_or("null"));
    }

    void AddText(const std::string& key, const std::string& description, const std::string& text) {
        // The lambda holds copies, because it runs long after this call has returned. The text is
        // kept in the case too, so that a test can compare it with what the game put aside.
        Cases.push_back({key, description, [=](Platform::Preferences& store) { store.SetString(key, text); }, text});
    }
    void AddJson(const std::string& key, const std::string& description, const Json& value) {
        AddText(key, description, XOREncryption::Encrypt(value.dump(), Records.at(key).CipherKey));
    }
    void AddValue(const std::string& key, const Json::json_pointer& place, const Json& value) {
        Json changed = Records.at(key).Value;
        // The exchange puts the new value in and yields the old one. If they are equal the record
        // would be undamaged, and a check that expects trouble would fail for nothing.
        if (std::exchange(changed.at(place), value) == value) return;
        AddJson(key, fmt::format("{} = {:.40}", place.to_string(), value.dump()), changed);
    }

    /// Plays that many of the cases for each step of the scale, and shows `check` the error lines of each.
    void PlayCases(std::size_t count, const std::function<void(const Case&, const Lines&)>& check = {}) {
        // Shuffled before it is cut, so a part of the cases is a random sample, and the printed
        // seed brings the same one back. With a scale of 3, a count of 16 plays 48 cases; a count
        // of all of them plays all at any scale from 1 up.
        std::ranges::shuffle(Cases, std::mt19937(Seed));
        const std::size_t all = Cases.size();
        Cases.resize(std::min(all, count * Scale));
        for (const Case& damage : Cases) {
            SCOPED_TRACE(damage.Key + " " + damage.Description);
            fmt::print(stderr, "{} {}\n", damage.Key, damage.Description);  // a crash leaves no other trace
            EXPECT_NO_THROW(Play(damage));
            // Stopped even if the case threw, so that the next one can replace the folder. The
            // check runs after it and may read the store.
            Stop();
            const Lines errors = Surprises();
            if (check) check(damage, errors);
        }
        fmt::print("Seed {}: {} of {} cases\n", Seed, Cases.size(), all);
    }

private:
    void Play(const Case& damage) {
        // Whatever the case before has changed or put aside is gone, so cases can't influence each
        // other.
        fs::remove_all(DataFolder.Path());
        fs::copy(m_sound.Path(), DataFolder.Path());
        {
            // The inner scope closes the store again before the game opens the same folder.
            const Platform::DataFolder folder(DataFolder.Path());
            Platform::SqlitePreferences store(folder);
            damage.Damage(store);
            store.Commit();
        }
        Start();
        GetToTheLobby();
        // With another install key none of the records can be deciphered, so there are no intact
        // ones to compare.
        if (damage.Key != InstallKey) ExpectTheOthersIntact(damage.Key);
        LookAround();
        PlayAFight();
    }

    /// By a part of each record that neither time nor a start changes.
    void ExpectTheOthersIntact(const std::string& damaged) const {
        const std::map<std::string, std::string> steady{{"LootBoxesKey_cr", "/Slots/0/TimeLabel"},
                                                        {"AchievementsDataSaveKey_cr", "/dataTable/ACH_WINS"}};
        for (const std::string key : GameRecords) {
            // The second comparison is for a profile stored under its old name, "UserData", which
            // stands in for "UserData_cr".
            if (key == damaged || key == damaged + "_cr") continue;
            const Json::json_pointer part(steady.contains(key) ? steady.at(key) : "");
            // Record is asked by the name without the ending, "LootBoxesKey" for
            // "LootBoxesKey_cr".
            EXPECT_EQ(Record(key.substr(0, key.rfind("_cr")))[part], Records.at(key).Value.at(part)) << key;
        }
    }

    /// Opens each screen that shows something stored, and takes what it offers.
    void LookAround() {
        for (const char* door : {"Slot0", "Slot3", "Slot4", "Achievements", "TrophyRoad", "Forge", "CarTapArea"}) {
            Tap(Game->RectOf(Get(door))->Center());
            Wait(0.4);
            for (const Object* claim : FindAll("Claim")) {
                const Vec2 point = Game->RectOf(*claim)->Center();
                // Some claims lie hidden or covered. The first one that can be touched is taken,
                // and the loop ends there, because the tap may change the screen that the list was
                // gathered from.
                if (!Game->HitAt(point)) continue;
                Game->Tap(point);
                break;
            }
            GetToTheLobby();
        }
    }

    /// If it is still undecided after `FightSeconds`, the player wins.
    void PlayAFight() {
        GetIntoAFight();
        Wait(FightSeconds);
        Object* pilot = CombatGameMode::I().CState->GetCar(CombatState::Opponent)->PILOT_TRANSFORM();
        // Null when the opponent has already lost his pilot, and then the fight ends by itself.
        if (pilot) pilot->Require<SparePartBase>().DestroySparePart();
        WaitFor("EndScreen");
        GetToTheLobby();
    }

    // The sound save. It is filled once in SetUp, and cases play on copies of it.
    TempFolder m_sound;
};

TEST_F(DamagedSaveTest, ARecordThatCannotBeReadIsReportedAndCostsOnlyItself) {
    std::mt19937 dice(Seed);
    for (const auto& [key, record] : Records) {
        // The division comes first and the bit makes the length odd: of 40 characters 21 are left.
        AddText(key, "truncated", record.Text.substr(0, record.Text.size() / 2 | 1));
        const std::string json = record.Value.dump();
        // Half of a number can still be a number, as 1 is of 12, and would be read without
        // complaint. Half of the other records isn't JSON any more.
        if (!record.Value.is_number()) {
            AddText(key, "truncated inside", XOREncryption::Encrypt(json.substr(0, json.size() / 2), record.CipherKey));
        }
        std::string noise = json + json;
        // The top bit of every byte is set, so not one of them is an ASCII character and none of
        // the JSON's own signs can appear.
        for (char& byte : noise) byte = char(dice() | 0x80);
        AddText(key, "garbled", noise);
        AddText(key, "garbled inside", XOREncryption::Encrypt(noise, record.CipherKey));
        // Valid JSON around the true record, so the shape is at fault and not the text.
        AddJson(key, "a list", Json::array({record.Value}));
        if (!record.Value.is_object()) continue;
        Json misshapen = record.Value;
        // Swaps the kinds: a list or an object becomes a number, and anything else a list.
        for (Json& member : misshapen) member = member.is_structured() ? Json(7) : Json::array({7});
        AddJson(key, "with members of the wrong shape", misshapen);
    }
    AddText(InstallKey, "garbled", "\xFF?");
    // Reads as a profile without a car or an inventory: the game would make a new player of it.
    for (const char* empty : {"{}", "null"}) {
        AddJson("UserData_cr", empty, Json::parse(empty));
        // The same content once more under the old name, which holds plain text.
        AddText("UserData", fmt::format("left by an older version as {}", empty), empty);
    }

    PlayCases(Cases.size(), [](const Case& damage, const Lines& errors) {
        EXPECT_NE(errors, Lines{});
        // The install key is no record, so no text of it is looked for among those put aside.
        if (damage.Key == InstallKey) return;
        const auto kept = std::ranges::find_if(
            errors, [](const std::string& line) { return line.find(" is kept as ") != std::string::npos; });
        ASSERT_NE(kept, errors.end()) << "no error line says where the stored text is kept";
        EXPECT_THAT(*kept, HasSubstr(damage.Key.substr(0, damage.Key.rfind("_cr"))));
        const std::size_t at = kept->find(" is kept as ");
        // The phrase is 12 characters long, and the line ends with one character more after the
        // path. Taking 13 off the length leaves the path alone.
        const std::string aside = kept->substr(at + 12, kept->size() - at - 13);
        // The text has to be kept byte for byte, so that nothing of the player's record is lost by
        // failing to read it.
        EXPECT_EQ(ReadFile(aside), damage.Text) << aside;
    });
}

TEST_F(DamagedSaveTest, AnAbsurdValueInARecordDoesNotStopTheGame) {
    for (const auto& [key, record] : Records) {
        std::vector<Json::json_pointer> places;
        CollectPlaces(record.Value, Json::json_pointer(), places);
        for (const Json::json_pointer& place : places) {
            for (const Json& value : AbsurdValuesFor(record.Value.at(place))) AddValue(key, place, value);
        }
    }
    PlayCases(16);
}

TEST_F(DamagedSaveTest, AStoredCountIsHeldToWhatTheGameCouldHaveStored) {
    for (const int draws : {INT_MAX, 1'000'000}) {  // each is a card in the reward panel
        Json boxes = Records.at("LootBoxesKey_cr").Value;
        boxes["Slots"][0]["State"] = 4;
        boxes["Slots"][0]["RewardAmount"] = draws;
        AddJson("LootBoxesKey_cr", fmt::format("a ready box of {} draws", draws), boxes);
    }
    AddValue("AchievementsDataSaveKey_cr", "/dataTable/ACH_TOTAL_COMBATS/unclaimedReward"_json_pointer,
             Json(1000, 0));  // a reward to claim a thousand times

    PlayCases(Cases.size(), [](const Case& damage, const Lines& errors) {
        const std::string record = damage.Key.substr(0, damage.Key.rfind("_cr"));
        // The line has to name the record, so it is not enough that some error was reported.
        EXPECT_THAT(errors, Contains(AllOf(StartsWith(record + ": "), HasSubstr(" the game "))));
    });
}

// The history of winning cars is read back whole, however long, and the fight's winner takes a place in it.
TEST_F(DamagedSaveTest, AHistoryOfAThousandCarsIsReadBackWhole) {
    const std::string key = "CarBPProviderSaveKey_cr";
    Json history = Records.at(key).Value;
    const Json winner = history["UsersCarHistory"][0];  // the player's car, which wins every fight here
    Json other = winner;
    other["PartsShort"].erase(other["PartsShort"].size() - 1);  // so that the player's car is not in it
    history["UsersCarHistory"] = Json(1000, other);
    std::map<std::string, Json> after;  // by case: the history as the fight leaves it
    // Each case gives the ring's size, the stored place and the place that the winner should take.
    // A huge ring has room after its 1000 cars, so the winner becomes entry 1000. A ring of 2 is
    // full, so he replaces entry 0, and the other 999 stay although they exceed the ring.
    for (const auto& [ring, place, taken] : {std::tuple{INT_MAX, INT_MIN, 1000}, {2, INT_MAX, 0}}) {
        history["MaxAmount"] = ring;
        history["CurrentIndex"] = place;
        const std::string description = fmt::format("a thousand cars in a ring of {}, at {}", ring, place);
        AddJson(key, description, history);
        // The expectation starts as a copy of this history, so the next pass may change the
        // original freely.
        Json& left = after[description] = history;
        left["CurrentIndex"] = taken;
        if (taken == 1000) {
            left["UsersCarHistory"].push_back(winner);  // the ring has room
        } else {
            left["UsersCarHistory"][taken] = winner;  // the place after the last written, within the ring
        }
    }
    PlayCases(Cases.size(), [&](const Case& damage, const Lines& errors) {
        EXPECT_EQ(errors, Lines{});
        Json stored = StoredRecord(key);
        const Json& wanted = after.at(damage.Description);
        EXPECT_EQ(stored["MaxAmount"], wanted["MaxAmount"]);
        EXPECT_EQ(stored["CurrentIndex"], wanted["CurrentIndex"]);
        const Json &cars = stored["UsersCarHistory"], &wantedCars = wanted["UsersCarHistory"];
        ASSERT_EQ(cars.size(), wantedCars.size());
        // Gathers the numbers of the places that differ, since a failed comparison of the whole
        // lists would print a thousand cars twice.
        std::vector<std::size_t> unlike;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            if (cars[i] != wantedCars[i]) unlike.push_back(i);
        }
        EXPECT_EQ(unlike, std::vector<std::size_t>{}) << "the places that hold another car";
    });
}

// It takes the sanitizers to see these go wrong.
TEST_F(DamagedSaveTest, NumbersAtTheirLimitsDoNotOverflow) {
    AddValue("DefaultStatsSaveKey_cr", "/FloatData/TotalCombats"_json_pointer, 3e38);
    AddValue("LootBoxesKey_cr", "/Slots/0/TimeLabel"_json_pointer, "9999-12-31T23:59:59Z");
    // With INT_MAX as the health of every part, two parts already add up to more than an int can
    // hold. The other pairs mix the limits, so that differences and products are tried as well as
    // sums.
    for (const auto& [health, others] : {std::pair{INT_MAX, INT_MAX}, {INT_MAX, INT_MIN}, {INT_MIN, 0}}) {
        Json profile = Records.at("UserData_cr").Value;
        for (Json& part : profile["UserCar"]["Parts"]) {
            for (Json& stat : part["Stats"]) stat["Amount"] = stat["UID"] == "Health" ? health : others;
        }
        AddJson("UserData_cr", fmt::format("with health {}, and {} for every other stat", health, others), profile);
    }
    // Leaves the extreme stats ten seconds to act in the fight before the opponent's pilot is
    // destroyed, instead of one.
    FightSeconds = 10;
    PlayCases(Cases.size());
}

TEST_F(DamagedSaveTest, APlainPreferenceMayHoldAnything) {
    for (const std::string key : PlainPreferences) {
        for (const char* text : {"\xFF{", "01/15/20", "12/31/9999 23:59", R"({"visitedTimes":[2147483647]})"}) {
            AddText(key, text, text);
        }
        for (const int number : {INT_MIN, INT_MAX}) {
            // Numbers are stored under every key, also where the game keeps a text, so the type
            // can be wrong as well as the value.
            Cases.push_back({key, std::to_string(number), [=](auto& store) { store.SetInt(key, number); }});
        }
        for (const float number : {-3e38f, INFINITY}) {
            Cases.push_back({key, std::to_string(number), [=](auto& store) { store.SetFloat(key, number); }});
        }
    }
    // Fourteen keys with eight values each make 112 cases, of which eight are played for each step
    // of the scale. Unlike a damaged record, an odd preference must not even cause an error line.
    PlayCases(8, [](const Case&, const Lines& errors) { EXPECT_EQ(errors, Lines{}); });
}

}  // namespace
