/*
 * Turns command lines into calls on a `Driver`, and their outcome into one line of JSON. `Words`
 * hands out the parts of a line from left to right, and `Execute` picks the call and fills in the
 * command's own members. Whatever is malformed ends in `Refuse`, whose exception `Answer` reports
 * as "failed" and `ParseArguments` lets through to its caller. `Answer` then adds the active scene
 * and the error lines logged since they were last taken.
 */
#include "tools/playtest/Protocol.h"

#include <charconv>
#include <ctime>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Core/Json.h"
#include "engine/Core/Scenes.h"
#include "engine/UI/TextField.h"
#include "standins/LocalServices.h"

using namespace Engine;

namespace Tools::Protocol {
namespace {

// Keeps the frame count well within an `int`: a whole day is 5,184,000 frames.
constexpr double LongestWait = 24 * 3600;  // seconds
constexpr double CalendarSpan = 1e11;      // seconds: some 3000 years
constexpr float FarthestPoint = 1e6;       // pixels
constexpr int LargestSide = 8192;          // pixels

// The exception's type matters: `Answer` catches this one and the session goes on, while a
// `std::runtime_error` passes through it.
template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

template <class T>
T ToNumber(std::string_view text, T least, T most) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "12px" is refused, and so is "1.5" for an integer. The
    // range test is written as a negation so that NaN, which fails every comparison, is refused as
    // well.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= most)) {
        Refuse("\"{}\" is not a number from {} to {}", text, least, most);
    }
    return value;
}

std::string_view OneOf(std::string_view text, std::string_view first, std::string_view second) {
    if (text != first && text != second) Refuse("\"{}\" is neither {} nor {}", text, first, second);
    return text;
}

std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    // Splits at the first separator, so a value may contain more of them: "a=b=c" gives "a" and
    // "b=c".
    const std::size_t at = text.find(separator);
    if (at == text.npos) Refuse("\"{}\" has no '{}' in it", text, separator);
    return {text.substr(0, at), text.substr(at + 1)};
}

/// A command, read from the left. The functions named `Last...` also insist that nothing follows.
class Words {
public:
    // A line of nothing but line ends leaves an empty rest, because `npos` + 1 wraps round to 0.
    // The words are views into the line, which has to outlive them.
    explicit Words(std::string_view line) : m_rest(line.substr(0, line.find_last_not_of("\r\n") + 1)) {}

    std::string_view Next() {
        SkipBlanks();
        if (m_rest.empty()) Refuse("a word is missing");
        const std::string_view word = m_rest.substr(0, m_rest.find_first_of(Blanks));
        m_rest.remove_prefix(word.size());
        return word;
    }

    /// All that follows the next blank, as it stands.
    std::string Rest() const { return std::string(m_rest.substr(m_rest.empty() ? 0 : 1)); }

    // Leaves the text unread, so that `shot` can ask for it again in its message. Only one blank
    // is dropped: after "type", two blanks and "hi" give " hi".
    std::string LastText() const {
        if (Rest().empty()) Refuse("a text is missing");
        return Rest();
    }

    std::string_view LastWord() {
        const std::string_view word = Next();
        End();
        return word;
    }

    Vec2 LastPoint() {
        const float x = ToNumber(Next(), -FarthestPoint, FarthestPoint);
        // `LastWord` refuses a third number before any input is sent.
        return {x, ToNumber(LastWord(), -FarthestPoint, FarthestPoint)};
    }

    void End() {
        SkipBlanks();
        if (!m_rest.empty()) Refuse("\"{}\" is too much", m_rest);
    }

private:
    static constexpr std::string_view Blanks = " \t";

    // With nothing but blanks left the search gives `npos`, and the minimum then removes all of
    // the rest.
    void SkipBlanks() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(Blanks), m_rest.size())); }

    std::string_view m_rest;
};

double Hundredths(double value) {
    return std::round(value * 100) / 100;
}

Json Describe(const Driver& driver, const Object& object) {
    Json entry = {{"path", object.Path()}, {"components", Json::array()}};
    for (const auto& owned : object.Components()) {
        const Component& component = *owned;
        // `typeid` of a reference gives the class of the actual component, not the base class.
        entry["components"].push_back(ClassName(typeid(component)));
    }
    const std::optional<Rect> rect = driver.RectOf(object);
    if (rect) {
        const Vec2 size = rect->Size();
        // The last two numbers are a size, not a corner: a rectangle from (10, 20) to (110, 70) is
        // written as 10, 20, 100, 50.
        entry["rect"] = {Hundredths(rect->Min.x), Hundredths(rect->Min.y), Hundredths(size.x), Hundredths(size.y)};
    }
    if (const auto* field = object.Get<TextField>()) entry["text"] = field->Value;
    // Where an object has both, the `Text` replaces the value of the field.
    if (const auto* text = object.Get<Text>()) entry["text"] = text->Value;
    if (rect) entry["hit"] = driver.Reachable(object);
    return entry;
}

/// Gives the command's own members of the answer.
Json Execute(Driver& driver, Words words) {
    // An object even for commands that add nothing, as `update` in `Answer` throws on null.
    // Arguments are read before the driver call that needs them, so a malformed one is refused
    // without running a frame.
    Json result = Json::object();
    const std::string_view command = words.Next();
    if (command == "wait") {
        driver.Wait(ToNumber(words.LastWord(), 0.0, LongestWait));
    } else if (command == "down") {
        driver.Down(words.LastPoint());
    } else if (command == "move") {
        driver.Move(words.LastPoint());
    } else if (command == "up") {
        words.End();
        driver.Up();
    } else if (command == "tap") {
        driver.Tap(words.LastPoint());
    } else if (command == "type") {
        driver.Type(words.LastText());
    } else if (command == "tree") {
        words.End();
        Json& objects = result["objects"] = Json::array();
        for (const Object* object : driver.ActiveObjects()) objects.push_back(Describe(driver, *object));
    } else if (command == "shot") {
        const std::optional<double> milliseconds = driver.Shot(words.LastText());
        if (!milliseconds) Refuse("cannot write {}", words.LastText());
        result["draw_ms"] = Hundredths(*milliseconds);
    } else if (command == "skip") {
        // A negative number moves the clock back. No frame runs, so the game can react only from
        // the next command that runs one.
        driver.Device().SkipWallClock(ToNumber(words.LastWord(), -CalendarSpan, CalendarSpan));
    } else if (command == "background" || command == "foreground") {
        words.End();
        driver.SetInBackground(command == "background");
    } else if (command == "service") {
        const std::string_view key = words.Next();
        // The value is all that follows the blank, so it may contain blanks or be empty.
        if (!driver.Device().Local().Behaviour.Set(key, words.Rest())) {
            Refuse("no stand-in has {}={}", key, words.Rest());
        }
    } else if (command == "record") {
        const std::optional<std::string> text = driver.Record(words.LastWord());
        // Parsing without exceptions marks bad text as discarded, and the record is then given as
        // a plain string. A missing record parses as null, so `*text` is reached only when there
        // is a text.
        const Json value = Json::parse(text.value_or("null"), nullptr, false);
        result["value"] = value.is_discarded() ? Json(*text) : value;
    } else {
        Refuse("unknown command \"{}\"", command);
    }
    return result;
}

}  // namespace

Driver::Options ParseArguments(std::span<const std::string_view> arguments) {
    Driver::Options options;
    // The real time is just the default, which `--now` replaces.
    options.Device.Now = double(std::time(nullptr));
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        const auto value = [&] {
            // Moves the loop's own index, so the value isn't read as an option afterwards.
            // Whatever comes next is taken, even if it begins with dashes.
            if (++i == arguments.size()) Refuse("{} needs a value", name);
            return arguments[i];
        };
        if (name == "--data") {
            options.Device.DataFolder = value();
        } else if (name == "--seed") {
            // The type is spelled out because the two limits differ in type and it couldn't be
            // deduced.
            options.Device.Seed = ToNumber<std::uint64_t>(value(), 0, UINT64_MAX);
        } else if (name == "--now") {
            options.Device.Now = ToNumber(value(), 0.0, CalendarSpan);
        } else if (name == "--size") {
            const auto [width, height] = SplitAt(value(), 'x');
            options.Device.Width = ToNumber(width, 1, LargestSide);
            options.Device.Height = ToNumber(height, 1, LargestSide);
        } else if (name == "--lang") {
            options.Device.Language = OneOf(value(), "en", "ru");
        } else if (name == "--service") {
            options.Services.emplace_back(SplitAt(value(), '='));
        } else if (name == "--scene") {
            // Without this option the default scene of `Options` stays, which can't be chosen here
            // by name.
            options.Scene = OneOf(value(), "Lobby", "Combat");
        } else if (name == "--admin") {
            options.Admin = true;
        } else {
            Refuse("unknown option \"{}\"", name);
        }
    }
    if (options.Device.DataFolder.empty()) Refuse("--data is required");
    return options;
}

std::string Answer(Driver& driver, std::string_view line) {
    Json result;
    try {
        result = Execute(driver, Words(line));
    } catch (const std::invalid_argument& refusal) {
        // The result is still null here, and writing a member turns it into an object.
        result["failed"] = refusal.what();
    }
    // Taken after the command has run, so the errors it caused come with its own answer.
    Json answer = {{"scene", Scenes::ActiveName()}, {"errors", driver.TakeErrors()}};
    answer.update(result);
    // Without indentation the output has no line breaks, and those inside strings are escaped.
    // Invalid UTF-8 is replaced, where the default would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Tools::Protocol
