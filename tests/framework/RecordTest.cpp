/*
 * Checks how values are turned into JSON, stored, read back and, when damaged, replaced by a
 * default. Records are saved under the key with "_cr" added, while older plain text may still sit
 * under the bare key; tests write both places directly through Prefs to play out damage and
 * upgrades. Exact texts are compared, so a change of format that would make players' existing
 * records unreadable fails here. Errors are expected as single lines that name the key and the
 * place in the record. Visit counts and statistics, which are stored as JSON too, are covered at
 * the end.
 */
#include <openssl/evp.h>

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "framework/General/ItemStore.h"
#include "framework/General/LootBoxConfigSO.h"
#include "framework/General/Persistence.h"
#include "framework/General/Stats.h"
#include "framework/Utils/XOREncryption.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Files.h"

namespace NoxPlugin {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

struct Sample {
    std::string Name = "default";
    float Ratio = 0;
    bool bFlag = false;
    Vec2Int Cell;
    FLootBox::EState State = FLootBox::EState::NONE;
    DateTime When;
    std::optional<Item> Prize;
    std::vector<Item> Items;
    ItemStore Inv;

    // One list of members serves both writing and reading, and its order is the order in the
    // written text. Renaming an entry here changes the stored format.
    void Members(JsonRecord& json) {
        json("Name", Name)("Ratio", Ratio)("bFlag", bFlag)("Cell", Cell)("State", State)("When", When);
        json("Prize", Prize)("Items", Items)("Inv", Inv);
    }
};

class RecordTest : public EngineTest {
protected:
    /// Reads a stored record by the description of its format alone, with none of the game's code.
    static std::string DecodeIndependently(const std::string& key) {
        const std::string stored = Prefs().GetString(key + "_cr");
        const std::string secret = Prefs().GetString("CE430XREU") + Assets::Setting("RECORD_KEY_SUFFIX");
        std::vector<unsigned char> bytes(stored.size());
        // EVP_DecodeBlock counts the bytes that padding stands for, so they are taken off below:
        // "7" is stored as four characters with two '=', which decode to 3 bytes, of which 1 is
        // real. On malformed input it returns -1, and the result is then empty.
        const int padded =
            EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(stored.data()), int(stored.size()));
        std::string json;
        // The key is 47 characters long, a GUID of 36 and a suffix of 11, and repeats over the
        // text. The pattern checked for CryptoKey pins the same length.
        for (int i = 0; i < padded - std::ranges::count(stored, '='); ++i) json += char(bytes[i] ^ secret[i % 47]);
        return json;
    }
};

TEST_F(RecordTest, SurvivesARestartInItsExactForm) {
    // The float has to come out as 0.1 and not as the longer digits of its value as a double, and
    // the quarter of a second has to stay in the date.
    Sample sample{"Жук \"1\"", 0.1f, true, {3, -1}, FLootBox::EState::OPENING, DateTime::UtcNow().AddSeconds(0.25)};
    // The store groups items by type and keeps the order in which they were added: WHEEL comes
    // before ARMOR, and UID 2 before UID 1.
    sample.Inv.Add({Item{"WHEEL", "2", 1}, Item{"ARMOR", "1", 3, 9}, Item{"WHEEL", "1", 2}});
    Persistence::SaveEncrypted("Sample", sample);
    // Ends the running engine, so the reads below depend on what has reached the store.
    Restart();

    const std::string expected = R"({"Name":"Жук \"1\"","Ratio":0.1,"bFlag":true,"Cell":{"x":3,"y":-1},"State":3,)"
                                 R"("When":"2027-01-15T08:00:00.25Z","Prize":null,"Items":[],"Inv":{"Data":{)"
                                 R"("WHEEL":{"2":{"Type":"WHEEL","UID":"2","Amount":1,"MaxAmount":0},)"
                                 R"("1":{"Type":"WHEEL","UID":"1","Amount":2,"MaxAmount":0}},)"
                                 R"("ARMOR":{"1":{"Type":"ARMOR","UID":"1","Amount":3,"MaxAmount":9}}}}})";
    EXPECT_EQ(DecodeIndependently("Sample"), expected);
    EXPECT_EQ(ToJson(Persistence::GetEncrypted<Sample>("Sample")), expected);
    EXPECT_THAT(Persistence::CryptoKey(), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}[ -~]{11}"));

    for (const int number : {7, 42, -13}) {  // every length of padding
        Persistence::SaveEncrypted("Number", number);
        EXPECT_EQ(DecodeIndependently("Number"), std::to_string(number));
        EXPECT_EQ(Persistence::GetEncrypted("Number", 0), number);
    }
}

TEST_F(RecordTest, WritesAwkwardValuesAsTheyAreRead) {
    struct Awkward {
        // The explicit length keeps the zero byte at the end. The literal after \xfe is split
        // because b, a and d are hex digits and would join the escape. Each of the two invalid
        // bytes becomes one replacement character, EF BF BD.
        std::vector<std::string> Texts{"tab\there", "back\\slash", std::string("\x01nul\0", 5),
                                       "\xff\xfe"
                                       "bad",
                                       "ok"};
        // Whole numbers keep a ".0" and negative zero its sign; NaN has no form in JSON and is
        // written as null.
        std::vector<double> Numbers{2.0, -0.0, 1e21, 1e-5, 0.000123, std::numeric_limits<double>::quiet_NaN()};
        // The limits of 64 bits would lose digits if they passed through a double, which holds
        // only 53 bits exactly.
        std::vector<std::int64_t> Wide{std::numeric_limits<std::int64_t>::min(),
                                       std::numeric_limits<std::int64_t>::max()};
        std::map<std::string, std::optional<int>> Holes{{"a", 1}, {"b", std::nullopt}};
        std::vector<std::vector<int>> Nested{{}, {1, 2}};
        std::shared_ptr<Sample> None;

        void Members(JsonRecord& json) {
            json("Texts", Texts)("Numbers", Numbers)("Wide", Wide)("Holes", Holes)("Nested", Nested)("None", None);
        }
    };
    const std::string written = ToJson(Awkward{});
    EXPECT_EQ(written, R"({"Texts":["tab\there","back\\slash","\u0001nul\u0000",")"
                       "\xEF\xBF\xBD\xEF\xBF\xBD"
                       R"(bad","ok"],)"
                       R"("Numbers":[2.0,-0.0,1e+21,1e-05,0.000123,null],)"
                       R"("Wide":[-9223372036854775808,9223372036854775807],"Holes":{"a":1,"b":null},)"
                       R"("Nested":[[],[1,2]],"None":null})");
    std::string error;
    const auto read = FromJson<Awkward>(written, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Texts[0], "tab\there");
    EXPECT_EQ(read->Wide, Awkward{}.Wide);
    EXPECT_EQ(read->Holes.at("a"), 1);
    EXPECT_EQ(read->Nested, Awkward{}.Nested);
}

TEST_F(RecordTest, ToleratesMissingUnknownAndNullMembers) {
    // A null member counts as missing and keeps its default, a null entry in a list or map is
    // dropped, and the unknown "Later" is skipped. Of the inventory only B/2 is left, since an
    // empty object is still an item with default members.
    const auto sample = FromJsonOrLog<Sample>(
        R"({"Name":null,"Later":[1],"Items":[null,{"UID":"a"}],"Inv":{"Data":{"A":null,"B":{"1":null,"2":{}}}}})", "");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->Name, "default");
    EXPECT_THAT(sample->Items, ElementsAre(Item{"", "a"}));
    EXPECT_EQ(sample->Inv.All().size(), 1u);
}

TEST_F(RecordTest, ADamagedOneGivesTheDefaultAndOneLineThatSaysWhere) {
    // 4294967296 is 2^32 and would wrap to 0 in an int, and 1e39 is beyond the range of a float,
    // so both must be refused rather than converted. The 100,000 brackets have to end in an error
    // line and not in an exhausted stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"([])", "expected an object"},
        {R"({"Items":[{},{"Amount":"3"}]})", "Items[1].Amount: expected an integer"},
        {R"({"Cell":{"x":4294967296}})", "Cell.x: the number is out of range"},
        {R"({"Cell":{"x":1e300}})", "Cell.x: the number is out of range"},
        {R"({"Cell":{"y":1.5}})", "Cell.y: expected an integer"},
        {R"({"Ratio":1e39})", "Ratio: the number is out of range"},
        {R"({"Inv":{"Data":{"WHEEL":[]}}})", "Inv.Data.WHEEL: expected an object"},
        {R"({"When":"2027-02-30T00:00:00Z"})", "When: expected a date"},
        {"{\"Name\":\"\xFF\"}", "UTF-8"},
        {R"({"Name":)", "parse error"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [json, message] : cases) {
        // Each text is stored in both forms, encoded under "New_cr" and plain under "Legacy", and
        // has to fail in the same way through either.
        const std::string stored = XOREncryption::Encrypt(json, Persistence::CryptoKey());
        Prefs().SetString("New_cr", stored);
        Prefs().SetString("Legacy", json);
        for (const char* key : {"New", "Legacy"}) {
            EXPECT_EQ(Persistence::GetEncrypted(key, Sample{"fallback"}).Name, "fallback");
            EXPECT_THAT(Errors(), ElementsAre(AllOf(StartsWith(key), HasSubstr(message))));
        }
        // Reading must leave the damaged record untouched, so that it can still be rescued.
        EXPECT_EQ(Prefs().GetString("New_cr"), stored);
    }
    Prefs().SetString("New_cr", "not base 64!");
    EXPECT_EQ(Persistence::GetEncrypted("New", 5), 5);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(RecordTest, ADamagedOneIsKeptAsItStandsBeforeASaveWritesOverIt) {
    const std::string garbled = XOREncryption::Encrypt("{\"Name\":", Persistence::CryptoKey());
    // A bare null counts as damage here, although a null member inside a record is tolerated. The
    // last two cases sit under the plain key and win over the good record saved by the case
    // before.
    const std::pair<std::string, std::string> cases[] = {
        {"Key_cr", "not base 64!"},
        {"Key_cr", garbled},
        {"Key_cr", XOREncryption::Encrypt("null", Persistence::CryptoKey())},
        {"Key", "null"},
        {"Key", "[\"\xFF\"]"},
    };
    std::set<std::string> asides;
    for (const auto& [stored, text] : cases) {
        SCOPED_TRACE(text);
        Prefs().SetString(stored, text);
        for (int read = 0; read < 2; ++read) {  // the same text is kept once
            EXPECT_EQ(Persistence::GetEncrypted("Key", Sample{"fallback"}).Name, "fallback");
            const Lines errors = Errors();
            ASSERT_THAT(errors, ElementsAre(MatchesRegex("Key: .*\\. Its stored text is kept as .*")));
            // The path follows the last " as ", which is four characters long. The full stop that
            // ends the message stays in aside and is cut off when the file is read.
            const std::string aside = errors[0].substr(errors[0].rfind(" as ") + 4);
            EXPECT_EQ(ReadFile(aside.substr(0, aside.size() - 1)), text);
            asides.insert(aside);
        }
        // Saving clears the plain key as well; left there, its text would go on hiding the new
        // record.
        Persistence::SaveEncrypted("Key", Sample{});
        EXPECT_EQ(Prefs().GetString("Key"), "");
    }
    // Two reads of one text name the same file and different texts name different ones, so five
    // cases give five names.
    EXPECT_EQ(asides.size(), std::size(cases));
    for (const std::string& aside : asides) EXPECT_THAT(aside, StartsWith(DataFolder.Path()));
}

TEST_F(RecordTest, ALegacyValueWinsUntilTheNextSave) {
    Persistence::SaveEncrypted("Key", 1);
    // While plain text exists under the bare key it is read first, so 2 hides the encoded 1. The
    // save has to remove it, or 3 could never be read.
    Prefs().SetString("Key", "2");
    EXPECT_EQ(Persistence::GetEncrypted("Key", 0), 2);
    Persistence::SaveEncrypted("Key", 3);
    EXPECT_FALSE(Prefs().Has("Key"));
    EXPECT_EQ(Persistence::GetEncrypted("Key", 0), 3);
}

TEST_F(RecordTest, ContentNamesItsEnumerationsAndMayHoldNothingUnknown) {
    const auto read = [](std::string_view boxes) {
        return FromJsonOrLog<std::vector<FLootBox>>(fmt::format("[{}]", boxes), "boxes.json",
                                                    JsonRecord::Mode::ReadStrictly);
    };
    // Every member, as our own content has to give them, with one set.
    const auto box = [](const std::string& member, std::string_view value) {
        // ToJson writes State as a number, but content has to name it, so the default is replaced
        // by a name before the member under test is set.
        Json box = Json::parse(ToJson(FLootBox{}));
        box["State"] = "NEW";
        box[member] = Json::parse(value);
        return box.dump();
    };
    EXPECT_EQ(read(box("State", R"("IDLE")")).value().at(0).State, FLootBox::EState::IDLE);
    // The good box comes first, so the error has to point at index 1. In the next case "Uid"
    // differs from "UID" only in case and is still unknown.
    EXPECT_FALSE(read(box("UID", R"("A")") + "," + box("State", R"("IDEL")")));
    EXPECT_FALSE(read(box("Uid", R"("A")")));
    EXPECT_FALSE(LoadContent<Item>("data/none.json"));
    EXPECT_EQ(Errors(), (Lines{R"(boxes.json: [1].State: unknown name "IDEL")",
                               R"(boxes.json: [0]: unknown member "Uid")", "data/none.json: no such file"}));
    EXPECT_EQ(FromJsonOrLog<Color>(R"("#FF8000")", ""), Color::Hex(0xFF8000));
}

TEST_F(RecordTest, VisitsCountByLocalHourAndNoOftenerThanHalfHourly) {
    Options.UtcOffset = 2 * 3600;
    Restart();  // 10:00 local
    // The answer while no visit has been stored.
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 11);
    const auto visitAfter = [&](double seconds) {
        Device->SkipWallClock(seconds);
        Persistence::AddVisitedTime(DateTime::Now());
        return Prefs().GetString("LastActiveTime");
    };
    EXPECT_EQ(visitAfter(0), "01/15/2027 10:00");
    // One second short of half an hour: neither counted nor remembered as the last visit. The next
    // second completes the 1800 and counts.
    EXPECT_EQ(visitAfter(1799), "01/15/2027 10:00");
    EXPECT_EQ(visitAfter(1), "01/15/2027 10:30");
    // The clock now reads 09:30, before the last visit, and the visit is ignored. Hour 10
    // therefore ends with two.
    EXPECT_EQ(visitAfter(-3600), "01/15/2027 10:30");
    EXPECT_EQ(Prefs().GetString("VisitedTime"),
              R"({"visitedTimes":[0,0,0,0,0,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0]})");

    Prefs().SetString("VisitedTime", R"({"visitedTimes":[0,0,1]})");  // too short for the hour that comes
    // Ten hours after 09:30 is 19:30, so the list of three has to grow to reach index 19. Hours 2
    // and 19 then have one visit each, and the earlier wins.
    visitAfter(10 * 3600);
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 2) << "the earlier of two equals";
}

TEST_F(RecordTest, StatisticsAreFloatsThatReachTheStoreOnlyWhenSaved) {
    auto* stats = &Object::Create("Stats").Add<Stats>();
    // Before BeginPlay a value is not accepted: 0 comes back, and "Early" is absent from the saved
    // record.
    EXPECT_EQ(stats->Set_INT("Early", 1), 0);
    stats->BeginPlay("Stats");
    // 16,777,217 is 2^24 + 1, the first whole number a float cannot hold, so the value returned is
    // the one really kept.
    EXPECT_EQ(stats->Set_INT("Big", 16'777'217), 16'777'216);
    EXPECT_EQ(stats->Set_INT("", 1), 0);
    stats->Set_FLOAT("Half", 2.5f);
    stats->Save();
    stats->Set_INT("Unsaved", 1);
    Restart();

    EXPECT_EQ(DecodeIndependently("Stats"), R"({"FloatData":{"SomeNumber":123.0,"Big":16777216.0,"Half":2.5},)"
                                            R"("StringData":{"DateTime_Created":"01/15/2027 08:00:00"}})");
    // The restart has taken the old object with it, so the pointer must be set anew before it is
    // used.
    stats = &Object::Create("Stats").Add<Stats>();
    stats->BeginPlay("Stats");
    EXPECT_EQ(stats->Get_INT("Half"), 2);
    EXPECT_EQ(stats->Get_DT("DateTime_Created"), DateTime(2027, 1, 15, 8));
}

}  // namespace
}  // namespace NoxPlugin
