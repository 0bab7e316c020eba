/*
 * Exercises small helpers for dates, durations, text, lists, pooled objects, pictures and files,
 * mostly at the edges of their input. Bad input is expected to give a default, an empty result or
 * the text unchanged. Destruction and loading take effect in the next frame, so the tests of those
 * call Frame() before they look at the outcome.
 */
#include "framework/Utils/Utils.h"

#include "engine/UI/Image.h"
#include "framework/ObjectPool/TheObjectPool.h"
#include "framework/Utils/DateTime.h"
#include "framework/Utils/SaveLoadData.h"
#include "framework/Utils/TextFormat.h"
#include "framework/Utils/TimerFormat.h"
#include "framework/Utils/Unescape.h"
#include "tests/support/EngineTest.h"

namespace NoxPlugin {
namespace {

using namespace ExtensionMethods;
using UtilsTest = EngineTest;

TEST_F(UtilsTest, DatesKnowTheirZoneAndStayInTheCalendar) {
    // The clock stands at 08:00 UTC on 15 January, so at -09:30 it is still 22:30 on the 14th, and
    // local midnight lies 22.5 hours back.
    Options.UtcOffset = -(9 * 3600 + 1800);
    Restart();
    EXPECT_EQ(DateTime::Now().ToIso8601(), "2027-01-14T22:30:00-09:30");
    EXPECT_EQ(DateTime::Now(), DateTime::UtcNow());
    EXPECT_EQ(DateTime::Today().ToWall(), Options.Now - 22.5 * 3600);
    EXPECT_EQ(DateTime::Parse("2027-01-15T11:00:00+03:00"), DateTime::UtcNow());
    EXPECT_EQ(DateTime(2028, 3, 1).DayNumber() - DateTime(2028, 2, 28, 23).DayNumber(), 2);

    for (const char* text : {"0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999Z", "2024-02-29T01:02:03.5Z"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToIso8601(), text);
    }
    for (const char* text : {"", "13/01/2027 10:00", "0000-01-01T00:00:00", "2027-01-15T24:00:00",
                             "2027-01-15T08:00:00.", "2027-01-15T08:00:00+3", "2027-01-15T08:00:-1"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // Steps beyond the calendar stop at its ends instead of overflowing.
    EXPECT_EQ(DateTime::UtcNow().AddDays(1e300).Year(), 9999);
    EXPECT_TRUE(DateTime::UtcNow().AddDays(-1e9).IsZero());
    EXPECT_TRUE(DateTime().ToUtc().IsZero());
}

TEST_F(UtilsTest, DurationsShowTheirLargestUnits) {
    TimerFormat::SetTimePostfixes({"d", "h", "m", "s"});
    // A set without all four units is ignored, so the first one still holds below.
    TimerFormat::SetTimePostfixes({"too", "few", "units"});
    // A fraction is dropped, 59.4 to 59, except just below a whole second, where 59.9996 counts as
    // 60.
    const std::pair<double, const char*> cases[] = {
        {-5, "0s|0m 0s|00m 00s|00h 00m 00s|00:00"},
        {59.4, "59s|0m 59s|00m 59s|00h 00m 59s|00:59"},
        {59.9996, "1m|1m 0s|01m 00s|00h 01m 00s|01:00"},
        {3605, "1h|1h 0m|01h 00m|01h 00m 05s|01:00:05"},
        {120 * 86400 + 61, "120d|120d 0h|120d 00h|120d 00h 01m 01s|120:00:01:01"},
    };
    for (const auto& [seconds, expected] : cases) {
        using namespace TimerFormat;
        EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}", OneDigitTime(seconds), ShortTime_ZeroesFree(seconds),
                              ShortTime(seconds), LongTime(seconds), TimeWithoutLocale(seconds)),
                  expected);
    }
}

TEST_F(UtilsTest, SlipsInATranslationStayAsWritten) {
    // The inserted "{0}" is not expanded again, and placeholders without an argument stay.
    EXPECT_EQ(FormatText("{1} из {0}, {{0}} {2} {x} {", 5, "{0}"), "{0} из 5, {0} {2} {x} {");
    EXPECT_EQ(Unescape(R"(a\nb\t\\n\.\x41\101\cJ\u0416\uD83D\uDE00)"), "a\nb\t\\n.AA\nЖ😀");
    for (const char* text : {R"(\q\N\Ж)", R"(\x4)", R"(\u12G4)", R"(\uD83D!)", "end\\"})
        EXPECT_EQ(Unescape(text), text);
}

TEST_F(UtilsTest, NumbersAndLists) {
    EXPECT_EQ(Utils::Remap(15, {0, 10}, {0, 1}, true), 1);
    EXPECT_EQ(Utils::Remap(15, {0, 10}, {0, 1}, false), 1.5f);
    // An empty input range would divide by zero; it gives the start of the output range.
    EXPECT_EQ(Utils::Remap(3, {3, 3}, {1, 2}, true), 1);
    EXPECT_NEAR(Angle({-1, 0}), 270, 1e-3);
    EXPECT_EQ(ToPercent(0.259f, true), "25%");

    const std::vector<int> list = RndNums(0, 3, 3);
    EXPECT_EQ(list, (std::vector{0, 1, 2}));
    EXPECT_TRUE(RndNums(0, 3, 4).empty());
    EXPECT_EQ(GetSafe(list, -1) + GetSafe(list, 3) + ExtensionMethods::Random(std::vector<int>()), 0);
    std::vector<int> drawn = RndNums(0, 6, 5);
    // unique() only drops equal neighbours, hence the sort; five left means that no number was
    // drawn twice.
    std::ranges::sort(drawn);
    EXPECT_EQ(std::unique(drawn.begin(), drawn.end()) - drawn.begin(), 5);
    EXPECT_EQ(Utils::ListToString<std::optional<Item>>({Item{"A", "b", 1, 2}, std::nullopt}), "( Item: A/b [1/2]\t )");
}

TEST_F(UtilsTest, CustomDestroyGivesBackOnlyWhatIsPooled) {
    Object::Create("Camera").Add<Camera>();
    Build([](Object& pool) {
        pool.Add<TheObjectPool>().Add({"Shot", [](Object& shot) { shot.Add<PoolObject>(); }}, 1, {});
    });
    // Both have a PoolObject, but the stray did not come from a pool, so it is destroyed and not
    // put back.
    const Ref<Object> pooled = TheObjectPool::Get("Shot", true), stray = Object::Create("Stray");
    stray->Add<PoolObject>();
    for (Object* object : {pooled.Get(), stray.Get(), static_cast<Object*>(nullptr)}) CustomDestroy(object);
    Frame();
    EXPECT_FALSE(stray);
    ASSERT_TRUE(pooled);
    EXPECT_FALSE(pooled->Active());
}

TEST_F(UtilsTest, APictureArrivesOnlyAtAnImageThatIsStillThere) {
    Assets::RegisterSprite("Star", "icons/star");
    auto &kept = Object::Create("Kept").Add<Image>(), &gone = Object::Create("Gone").Add<Image>();
    LoadSpriteAsync(kept, "Star");
    LoadSpriteAsync(gone, "Star");
    // The image goes while its picture is still loading, so the load must notice and write nothing
    // to it.
    gone.Owner().DestroyNow();
    Frame();
    EXPECT_EQ(kept.Picture, Assets::GetSprite("icons/star"));
}

TEST_F(UtilsTest, FilesAreWrittenIntoNewFoldersAndFailuresAreReported) {
    const std::string folder = DataFolder.Path() + "/a/b/";
    const std::string bytes("x\r\ny\0z", 6);
    EXPECT_TRUE(SaveLoadData::SaveBytesToFile("file", folder, bytes, ".bin"));
    EXPECT_EQ(SaveLoadData::LoadBytesFromFile("file", folder, ".bin"), bytes);
    EXPECT_EQ(SaveLoadData::LoadTextFile(folder + "file.bin"), std::string("xy\0z", 4));
    EXPECT_FALSE(SaveLoadData::LoadBytesFromFile("other", folder, ".bin"));
    // A file stands where the folder should be created, so the save fails.
    EXPECT_FALSE(SaveLoadData::SaveBytesToFile("file", folder + "file.bin/", bytes, ""));
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace NoxPlugin
