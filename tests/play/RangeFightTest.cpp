#include <fmt/format.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <span>

#include "game/Configs/Configs.h"
#include "platform/Desktop/FolderContent.h"
#include "scenes/Catalogue.h"
#include "standins/EditedContent.h"
#include "tests/support/EngineTest.h"
#include "tools/arena/ProvingGround.h"

namespace Korvex {

namespace {

using Document = nlohmann::ordered_json;

/// One end of the range of one number of a data file.
struct RangeEnd {
    std::string File;     // such as "data/combat.json"
    std::string Pointer;  // to the number: "/Arena/Gravity"
    bool Top = false;
    std::string Name;  // of the row: "combat_Arena_Gravity_bottom"
};

void PrintTo(const RangeEnd& end, std::ostream* out) {
    *out << end.File << ' ' << end.Pointer << (end.Top ? " at its top" : " at its bottom");
}

/// The numbers that make a fight: all of the fight's own file, and the stats of the parts.
constexpr std::array FightFiles{"data/combat.json", "data/parts.json"};

Document Shipped(const Platform::Content& content, std::string_view file) {
    return Document::parse(content.Read(file).value());
}

/// The part whose number it is, as "WEAPON_1_3", or none when it is the whole fight's.
std::string PartOf(const std::string& file, const Document& document, const Document::json_pointer& pointer) {
    const std::vector<std::string> steps = [&] {
        std::vector<std::string> names;
        for (Document::json_pointer at = pointer; !at.empty(); at = at.parent_pointer()) names.push_back(at.back());
        std::ranges::reverse(names);
        return names;
    }();
    const Document& parts = document["Parts"];
    if (file == "data/parts.json") return parts[std::stoul(steps[1])]["Part"].get<std::string>();

    const auto named = [](const Document& part) {
        return fmt::format("{}_{}", part["Type"].get<std::string>(), part["UID"].get<std::string>());
    };
    const auto first = [&](std::string_view member, std::string_view value) {
        const auto found =
            std::ranges::find_if(parts, [&](const Document& part) { return part.value(member, "") == value; });
        return named(*found);
    };
    if (steps[0] == "Parts") return named(parts[std::stoul(steps[1])]);
    if (steps[0] == "Pieces") return first("Kind", steps[1]);
    if (steps[0] == "Shots") return first("Shot", steps[1]);
    if (steps[0] == "Weapons") {
        if (steps[1] == "BladeTip" || steps[1] == "KnockLift") return first("Kind", "Knife");
        return first("Kind", steps[1].starts_with("Blast") ? "Dynamite" : "Gun");
    }
    if (steps[0] == "Surfaces" && steps[1] == "Striker") return first("Kind", "Hammer");
    return "";
}

std::string RowName(const std::string& file, const Document& document, const std::string& pointer, bool top) {
    std::string name = file.substr(file.find('/') + 1, file.find('.') - file.find('/') - 1) + pointer;
    // A part by its name rather than its place in the list.
    static const std::regex place("^([a-z]+)/Parts/([0-9]+)");
    std::smatch found;
    if (std::regex_search(name, found, place)) {
        const Document& part = document["Parts"][std::stoul(found[2])];
        const std::string named = part.contains("Part")
                                      ? part["Part"].get<std::string>()
                                      : part["Type"].get<std::string>() + "_" + part["UID"].get<std::string>();
        name = fmt::format("{}/{}{}", found[1].str(), named, found.suffix().str());
    }
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + (top ? "_top" : "_bottom");
}

void Numbers(const Document& value, const std::string& pointer, std::vector<std::string>& found) {
    if (value.is_number()) return found.push_back(pointer);
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) Numbers(member, pointer + "/" + key, found);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) Numbers(value[i], fmt::format("{}/{}", pointer, i), found);
    }
}

/// Every number of the fight's files as they are shipped, at each end of its range.
std::vector<RangeEnd> EveryRangeEnd() {
    const Platform::FolderContent shipped;
    std::vector<RangeEnd> ends;
    for (const std::string file : FightFiles) {
        const Document document = Shipped(shipped, file);
        std::vector<std::string> pointers;
        Numbers(document, "", pointers);
        for (const std::string& pointer : pointers) {
            for (const bool top : {false, true})
                ends.push_back({file, pointer, top, RowName(file, document, pointer, top)});
        }
    }
    return ends;
}

/// The new player's car, with the part where it joins: in front, on the pilot, under it, or behind.
FCarShort CarWith(const std::string& part) {
    std::vector<std::string> picture{". . WEAPON_1_6", "ARMOR_2 PILOT_1 ARMOR_4", "WHEEL_1 . WHEEL_1"};
    if (!part.empty() && part != "PILOT_1") {
        const FSparePartShort named = FSparePartShort::Parse(part).value();
        const FSparePart& spare = *Configs::I().AllSpares.Get(named.MyType, named.UID);
        if (spare.HasSlotToConnect(ESide::LEFT)) {
            picture = {". . WEAPON_1_6 .", "ARMOR_2 PILOT_1 ARMOR_4 " + part, "WHEEL_1 . WHEEL_1 ."};
        } else if (spare.HasSlotToConnect(ESide::BOTTOM)) {
            picture = {". " + part + " WEAPON_1_6", "ARMOR_2 PILOT_1 ARMOR_4", "WHEEL_1 . WHEEL_1"};
        } else if (spare.HasSlotToConnect(ESide::TOP)) {
            picture = {". . WEAPON_1_6", "ARMOR_2 PILOT_1 ARMOR_4", "WHEEL_1 " + part + " WHEEL_1"};
        } else {
            picture = {". . . WEAPON_1_6", part + " ARMOR_2 PILOT_1 ARMOR_4", ". WHEEL_1 . WHEEL_1"};
        }
    }
    const std::string blueprint = fmt::format(R"({{"UID": "Car", "Picture": {}}})", Document(picture).dump());
    return *FromJsonOrLog<FCarShort>(blueprint, "test");
}

/// Each number of the fight's files at the bottom and at the top of the range that the start's check allows, one at
/// a time and the rest as shipped, in a fight of two small cars that carry its part: the fight ends within a minute
/// and a half with a winner, after it began, nothing leaves the arena, and no body's pose goes out of range.
class RangeFightTest : public EngineTest, public testing::WithParamInterface<RangeEnd> {
protected:
    static constexpr float MatchTime = 90;  // seconds that every fight ends within

    const RangeEnd& End = GetParam();
    const Document File = Shipped(Device->GetContent(), End.File);
    const Document::json_pointer Pointer{End.Pointer};
    bool Whole = false;  // the number is an integer

    std::string Edited(double value) const {
        Document edited = File;
        if (Whole) {
            edited[Pointer] = std::llround(value);
        } else {
            edited[Pointer] = value;
        }
        return edited.dump(2);
    }

    /// The error lines of the start's check with the number at that value.
    Lines Check(double value) {
        const Lines lines = CheckContent(StandIns::EditedContent(Device->GetContent(), {{End.File, Edited(value)}}));
        Errors();
        return lines;
    }

    /// The range that the number's own message gives, which it brings when far below it. An integer can't be far
    /// below by a half.
    std::optional<std::pair<double, double>> StatedRange() {
        static const std::regex range("wants (\\S+) to (\\S+)$");
        for (const double far : {-99999.5, -99999.0}) {
            Whole = far == std::floor(far);
            for (const std::string& line : Check(far)) {
                std::smatch found;
                if (line.find(fmt::format("is {}, wants ", far)) != line.npos &&
                    std::regex_search(line, found, range)) {
                    return std::pair{std::stod(found[1]), std::stod(found[2])};
                }
            }
        }
        return std::nullopt;
    }

    /// The end of the stated range, or, where a check across members narrows it, the last value that the check allows
    /// on the way from there to the shipped value.
    std::optional<double> EndOfRange() {
        const std::optional<std::pair<double, double>> stated = StatedRange();
        if (!stated) return std::nullopt;
        double bad = End.Top ? stated->second : stated->first;
        if (Check(bad).empty()) return bad;
        double good = File[Pointer].get<double>();
        for (int i = 0; i < 60 && std::abs(bad - good) > (Whole ? 1 : 1e-6 * std::max(1.0, std::abs(good))); ++i) {
            const double middle = Whole ? std::floor((bad + good) / 2) : (bad + good) / 2;
            (Check(middle).empty() ? good : bad) = middle;
        }
        return good;
    }
};

TEST_P(RangeFightTest, AFightHoldsAtTheEndOfTheRange) {
    const std::optional<double> value = EndOfRange();
    ASSERT_TRUE(value) << End.Pointer << " has no range";
    const std::string edit = fmt::format("{} {} at {}", End.File, End.Pointer, *value);

    Options.EditedFiles = {{End.File, Edited(*value)}};
    Restart();
    ProvingGround ground(*Device, *Game);
    const FCarShort car = CarWith(PartOf(End.File, File, Pointer));
    const ProvingGround::Match match = ground.Fight(car, car);

    EXPECT_TRUE(match.Winner) << edit;
    EXPECT_GT(match.Seconds, 0) << edit << ": decided before it began";
    EXPECT_LT(match.Seconds, MatchTime) << edit;
    EXPECT_FALSE(match.Escaped) << edit;
    EXPECT_EQ(Errors(), Lines()) << edit;  // such as "A body's pose is out of range."
}

INSTANTIATE_TEST_SUITE_P(EveryNumber, RangeFightTest, testing::ValuesIn(EveryRangeEnd()),
                         [](const testing::TestParamInfo<RangeEnd>& row) { return row.param.Name; });

/// Numbers pushed to one end of their ranges together, and the cars that fight with them.
struct Together {
    std::string Name;
    bool Top = false;
    std::string Numbers = ".";        // of the fight's files, as "data/combat.json/Arena/Gravity", that this finds
    std::string But = "^$";           // and of those, the ones that this doesn't find
    std::array<std::string, 2> Cars;  // "NewPlayer", "Full48", a shipped opponent's name, or a small car's part
};

void PrintTo(const Together& row, std::ostream* out) {
    *out << row.Name;
}

/// The fight's files with the numbers of a row at one end of their ranges together, each in the files' order and as
/// far as the start's check allows with those before it already there, and the rest as shipped; two cars fight with
/// them: the fight ends within a minute and a half with a winner, after it began, nothing leaves the arena, and no
/// body's pose goes out of range.
class TogetherFightTest : public EngineTest, public testing::WithParamInterface<Together> {
protected:
    static constexpr float MatchTime = 90;
    using Files = std::map<std::string, Document, std::less<>>;

    const Together& Row = GetParam();

    /// A number of a file, as "/Arena/Gravity", and the end of its stated range that the row moves it to.
    struct Number {
        std::string Pointer;
        double End = 0;
    };

    static void Set(Files& files, const std::string& file, const std::string& pointer, double value) {
        Document& number = files[file][Document::json_pointer(pointer)];
        if (number.is_number_integer()) {
            number = std::llround(value);
        } else {
            number = value;
        }
    }

    /// The error lines of the start's check with the files as given.
    Lines Check(const Files& edited) {
        StandIns::EditedContent::Files files;
        for (const auto& [name, document] : edited) files[name] = document.dump(2);
        const Lines lines = CheckContent(StandIns::EditedContent(Device->GetContent(), files));
        Errors();
        return lines;
    }

    /// The ranges that the numbers' own messages give, by file and pointer. Every number far below its range at once,
    /// each at a value of its own, brings them all but those that depend on other numbers of their entry, which are
    /// then not checked; each of those brings its own when it alone is far below.
    const std::map<std::string, std::pair<double, double>>& StatedRanges(const Files& shipped) {
        static std::map<std::string, std::pair<double, double>> known;
        if (!known.empty()) return known;

        const auto read = [&](const Files& far, const std::map<double, std::string>& named) {
            static const std::regex range("is (\\S+), wants (\\S+) to (\\S+)$");
            for (const std::string& line : Check(far)) {
                std::smatch found;
                if (!std::regex_search(line, found, range)) continue;
                const auto number = named.find(std::stod(found[1]));
                if (number != named.end()) known[number->second] = {std::stod(found[2]), std::stod(found[3])};
            }
        };
        Files far = shipped;
        std::map<double, std::string> named;
        for (const std::string file : FightFiles) {
            std::vector<std::string> pointers;
            Numbers(shipped.at(file), "", pointers);
            for (const std::string& pointer : pointers) {
                const double value = -100000.0 - double(named.size());
                Set(far, file, pointer, value);
                named[value] = file + pointer;
            }
        }
        read(far, named);
        for (const auto& [value, number] : named) {
            if (known.contains(number)) continue;
            const std::string file = number.substr(0, number.find(".json") + 5);
            Files alone = shipped;
            Set(alone, file, number.substr(file.size()), value);
            read(alone, {{value, number}});
        }
        return known;
    }

    /// The step of a pointer at that depth: "Start" of "/Arena/Start/x" at 1.
    static std::string StepOf(const std::string& pointer, std::size_t depth) {
        std::vector<std::string> steps;
        for (Document::json_pointer at(pointer); !at.empty(); at = at.parent_pointer()) steps.push_back(at.back());
        return depth < steps.size() ? steps[steps.size() - 1 - depth] : "";
    }

    /// Moves the numbers, which share their first `depth` steps, to their ends at once where the check allows it, and
    /// else each entry of them in turn; a number alone goes as far toward its end as the check allows.
    void Push(Files& edited, const std::string& file, std::size_t depth, std::span<const Number> numbers) {
        Files trial = edited;
        for (const Number& number : numbers) Set(trial, file, number.Pointer, number.End);
        if (Check(trial).empty()) {
            edited = std::move(trial);
        } else if (numbers.size() == 1) {
            Approach(edited, file, numbers.front());
        } else {
            for (auto first = numbers.begin(); first != numbers.end();) {
                const std::string step = StepOf(first->Pointer, depth);
                const auto last = std::find_if(
                    first, numbers.end(), [&](const Number& number) { return StepOf(number.Pointer, depth) != step; });
                Push(edited, file, depth + 1, {first, last});
                first = last;
            }
        }
    }

    /// Moves the number toward its end, which the check refuses, as far as the check allows.
    void Approach(Files& edited, const std::string& file, const Number& number) {
        const Document& shipped = edited[file][Document::json_pointer(number.Pointer)];
        const bool whole = shipped.is_number_integer();
        double good = shipped.get<double>(), bad = number.End;
        // To a thousandth of the way; an integer's halves are rounded down, and may not move.
        const double close = whole ? 1 : std::abs(bad - good) / 1000;
        for (int i = 0; i < 60 && std::abs(bad - good) > close; ++i) {
            const double middle = whole ? std::floor((bad + good) / 2) : (bad + good) / 2;
            Files trial = edited;
            Set(trial, file, number.Pointer, middle);
            (Check(trial).empty() ? good : bad) = middle;
        }
        Set(edited, file, number.Pointer, good);
    }

    /// The fight's files with the row's numbers at their ends; rows of the same numbers share them.
    const Files& Edited() {
        static std::map<std::string, Files> made;
        const std::string key = fmt::format("{} {} {}", Row.Top, Row.Numbers, Row.But);
        if (const auto found = made.find(key); found != made.end()) return found->second;

        Files shipped;
        for (const std::string file : FightFiles) shipped[file] = Shipped(Device->GetContent(), file);
        const auto& ranges = StatedRanges(shipped);
        Files edited = shipped;
        const std::regex chosen(Row.Numbers), but(Row.But);
        for (const std::string file : FightFiles) {
            std::vector<std::string> pointers;
            Numbers(shipped[file], "", pointers);
            std::vector<Number> numbers;
            for (const std::string& pointer : pointers) {
                const std::string named = file + pointer;
                if (!std::regex_search(named, chosen) || std::regex_search(named, but)) continue;
                const auto range = ranges.find(named);
                if (range == ranges.end()) {
                    ADD_FAILURE() << named << " has no range";
                    return made[""];
                }
                numbers.push_back({pointer, Row.Top ? range->second.second : range->second.first});
            }
            if (!numbers.empty()) Push(edited, file, 0, numbers);
        }
        return made[key] = std::move(edited);
    }

    FCarShort Car(const std::string& name) const {
        if (name == "NewPlayer") return Configs::I().NewUserCar;
        if (name == "Full48") return *FromJsonOrLog<FCarShort>(Full48, "test");
        if (name.find('_') != name.npos) return CarWith(name);
        return *Configs::I().Opponents.AllEnemyCarsAvailable->Get(name);
    }

    /// As large as a car can be: each part is of the same kind as its neighbours, and there's a gun in each row.
    static constexpr char Full48[] = R"({"UID": "Full48", "Picture": [
        "WEAPON_2_5 ARMOR_6 ARMOR_6 ARMOR_6 ARMOR_6 ARMOR_6 ARMOR_6 WEAPON_2_3",
        "ARMOR_6 ARMOR_5 ARMOR_6 ARMOR_6 ARMOR_6 ARMOR_6 ARMOR_6 WEAPON_1_4",
        "ARMOR_6 ARMOR_6 ARMOR_6 PILOT_1 ARMOR_6 ARMOR_6 ARMOR_6 WEAPON_5_1",
        "ARMOR_6 ARMOR_6 ARMOR_6 ARMOR_6 ARMOR_6 ARMOR_6 ARMOR_6 WEAPON_2_1",
        "ARMOR_6 ARMOR_6 ARMOR_6 ARMOR_6 ARMOR_6 ARMOR_6 ARMOR_6 WEAPON_1_2",
        "WHEEL_2 WHEEL_2 WHEEL_2 WHEEL_2 WHEEL_2 WHEEL_2 WHEEL_2 WHEEL_2"]})";
};

TEST_P(TogetherFightTest, AFightHoldsWithTheNumbersAtTheirEnds) {
    const Files& edited = Edited();
    ASSERT_FALSE(HasFailure());
    for (const auto& [file, document] : edited) Options.EditedFiles[file] = document.dump(2);
    Restart();
    ProvingGround ground(*Device, *Game);
    const ProvingGround::Match match = ground.Fight(Car(Row.Cars[0]), Car(Row.Cars[1]));

    EXPECT_TRUE(match.Winner);
    EXPECT_GT(match.Seconds, 0) << "decided before it began";
    EXPECT_LT(match.Seconds, MatchTime);
    EXPECT_FALSE(match.Escaped);
    EXPECT_EQ(Errors(), Lines());  // such as "A body's pose is out of range."
}

/// The number of a part's tuning in the fight's file, as a row finds it.
std::string TuningOf(std::string_view part, std::string_view number) {
    const Document parts = Shipped(Platform::FolderContent(), "data/combat.json")["Parts"];
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (fmt::format("{}_{}", parts[i]["Type"].get<std::string>(), parts[i]["UID"].get<std::string>()) == part)
            return fmt::format("data/combat.json/Parts/{}/{}$", i, number);
    }
    return "no such part";
}

// With every weapon's damage at its top, a fight ends at its first hit; without it, it lasts for the rest to show.
INSTANTIATE_TEST_SUITE_P(
    Numbers, TogetherFightTest,
    testing::Values(Together{"EveryTop_NewPlayer_Leviathan", true, ".", "^$", {"NewPlayer", "Leviathan"}},
                    Together{"EveryTop_Full48", true, ".", "^$", {"Full48", "Full48"}},
                    Together{"EveryBottom_NewPlayer_Leviathan", false, ".", "^$", {"NewPlayer", "Leviathan"}},
                    Together{"EveryBottom_Full48", false, ".", "^$", {"Full48", "Full48"}},
                    Together{"CombatTop_Full48", true, "combat.json", "^$", {"Full48", "Full48"}},
                    Together{"EveryTopButDamage_Full48", true, ".", "parts.json.*/Damage$", {"Full48", "Full48"}},
                    Together{"ShotsTop_Full48", true, "combat.json/Shots/", "^$", {"Full48", "Full48"}},
                    Together{"HealthTop_Full48", true, "parts.json.*/Health$", "^$", {"Full48", "Full48"}},
                    Together{"WheelMassShareAndFrequencyTop",
                             true,
                             "combat.json/Pieces/Wheel/(MassShare|Frequency)$",
                             "^$",
                             {"NewPlayer", "NewPlayer"}},
                    Together{"SpringMassShareAndStrengthTop",
                             true,
                             "combat.json/Pieces/Spring/MassShare$|" + TuningOf("FORCE_SPRING_1", "Strength"),
                             "^$",
                             {"FORCE_SPRING_1", "FORCE_SPRING_1"}}),
    [](const testing::TestParamInfo<Together>& row) { return row.param.Name; });

}  // namespace

}  // namespace Korvex
