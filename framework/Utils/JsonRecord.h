#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Json.h"
#include "framework/Prelude.h"
#include "framework/Utils/DateTime.h"
#include "framework/Utils/EnumNames.h"

namespace NoxPlugin {

/// Whether `value` lies from `least` to `most`, both included. A NaN lies in no range.
template <class T>
bool InRange(T value, T least, T most) {
    return least <= value && value <= most;
}

/// "Mass is -1, wants 0.05 to 100": the one way that the game says a number is out of its range.
template <class T>
std::string RangeProblem(std::string_view name, T value, T least, T most) {
    return fmt::format("{} is {}, wants {} to {}", name, value, least, most);
}

/// A record lists its members once, by name and in order; reading and writing both follow from that.
///
///     void FCar::Members(JsonRecord& json) {
///         json("UID", UID)("Parts", Parts);
///         if (json.Reading()) RebuildGrid();
///     }
///
/// A member may be a bool, an integer, a float, a text, a `DateTime` (ISO 8601), an enumeration (its integer; a
/// `NamedEnum` is also read by name), a `Vec2Int`, `Vec2` or `Vec3` ({"x":..,"y":..}), a `Color` ("#RRGGBB" or
/// "#RRGGBBAA"), another record, or a vector, map by text, optional or shared pointer of these (null when empty).
///
/// Reading our own content, every member has to be given, and not as null: one that is missing or null fails the read,
/// named as a bad value would be ("Gravity is missing, wants 0 to 100"), and so does a null entry of a list or map,
/// unless the entry can be empty (an empty slot). Only a member that says so with `Optional` or `MayLeaveOut` may be
/// left out, or given as null, and then keeps the default that it has.
///
/// Reading a saved record, a member that is missing keeps its default, and so does a null one that can't be empty; such
/// an entry of a list or map is left out, since an older game may not have written it.
///
/// A value of the wrong shape fails the whole read, with a message that gives its path.
class JsonRecord {
public:
    enum class Mode {
        Write,
        Read,
        ReadStrictly  // for our own content, where an unknown member is a typing mistake
    };

    template <class T>
    JsonRecord& operator()(std::string_view name, T& member) {
        if (std::optional<JsonRecord> child = Given(name, "")) child->Transfer(member);
        return *this;
    }
    /// The same as a plain member, which our own content has to give; it says so where a reader might look for a
    /// default.
    template <class T>
    JsonRecord& Required(std::string_view name, T& member) {
        return (*this)(name, member);
    }
    /// A number that the game can count with only from `least` to `most`, both included. Our own content is held to
    /// that: a value outside fails the read, with a message that gives it and the range ("Mass is -1, wants 0.05 to
    /// 100"), the member keeps its value from before, and the read goes on to name any other. A saved record is read as
    /// it stands, since the game itself counted what it holds.
    template <class T>
    JsonRecord& operator()(std::string_view name, T& member, T least, T most) {
        const T before = member;
        const bool strictly = m_mode == Mode::ReadStrictly;
        std::optional<JsonRecord> child = Given(name, strictly ? fmt::format(", wants {} to {}", least, most) : "");
        if (child) child->Transfer(member);
        if (!strictly || InRange(member, least, most)) return *this;
        if (child) Note(RangeProblem(name, member, least, most));
        member = before;
        return *this;
    }
    /// A member that our own content may leave out, or give as null, for the default that it has: the game states
    /// that default, and can count with it.
    template <class T>
    JsonRecord& Optional(std::string_view name, T& member) {
        MayLeaveOut({name});
        return (*this)(name, member);
    }
    template <class T>
    JsonRecord& Optional(std::string_view name, T& member, T least, T most) {
        MayLeaveOut({name});
        return (*this)(name, member, least, most);
    }
    /// The same for each of these members that is read from here on, as a record that reads some members only in some
    /// cases says.
    JsonRecord& MayLeaveOut(const std::vector<std::string_view>& names);

    bool Reading() const { return m_mode != Mode::Write; }
    /// While reading, whether this record gives the member, and not as null.
    bool Has(std::string_view name) const;
    /// This record's name in the one that holds it: a member's name, or the key of an entry of a map.
    std::string_view Name() const { return m_name; }
    /// While reading, fails the read unless `holds`. The message is `problem` after this record's path.
    ///
    /// Reading our own content, a failure costs only the entry of the list or map that holds it, which is then left
    /// out, and the read goes on to the next entry, so that one read names every bad entry; the read fails all the
    /// same. Elsewhere, such as in a saved record, the first failure ends the read.
    void Check(bool holds, std::string_view problem) const;
    /// The same, for a fault that follows from one of the members `from`: when that was named as missing or null, the
    /// failure costs what it costs all the same, without a line of its own.
    void Check(bool holds, std::string_view problem, std::initializer_list<std::string_view> from) const;
    /// The range of a number, as the member of that name has it, for a value that is not a member of its own, such as
    /// a member's member. One that is missing or null has been named as such, and is not named again.
    template <class T>
    void CheckRange(std::string_view name, T value, T least, T most) const {
        if (m_mode != Mode::ReadStrictly || InRange(value, least, most) || Absent(name)) return;
        Note(RangeProblem(name, value, least, most));
    }
    /// Whether the read has failed so far, so that an entry may be missing for that reason alone.
    bool Failed() const { return m_failures && !m_failures->empty(); }
    /// Reading our own content, whether the member at that path below this record ("Reward.Amount"), or one that holds
    /// it or that it holds, was named as missing or null; a check that follows from it then need not name it again.
    bool Absent(std::string_view name) const;

    // What `ToJson`, `FromJson` and `LoadContent` are made of.

    using Visit = std::function<void(JsonRecord&)>;
    static std::string Write(const Visit& visit);
    /// Gives the failure's message; empty for success.
    static std::string Read(std::string_view text, Mode mode, const Visit& visit);
    template <class T>
    void Transfer(T& value);

private:
    JsonRecord(Json& value, Mode mode, const JsonRecord* parent = nullptr, std::string_view name = {}, int index = -1)
        : m_value(&value),
          m_mode(mode),
          m_parent(parent),
          m_name(name),
          m_index(index),
          m_failures(parent ? parent->m_failures : nullptr),
          m_absent(parent ? parent->m_absent : nullptr) {}
    /// Writing goes straight to the text, member after member, without a document in between.
    JsonRecord(std::string& text, const JsonRecord* parent = nullptr, std::string_view name = {}, int index = -1)
        : m_value(nullptr), m_text(&text), m_mode(Mode::Write), m_parent(parent), m_name(name), m_index(index) {}

    template <class T>
    static constexpr bool CanBeEmpty = requires(T value) {
        value.reset(), *value;
    };

    template <class T>
    void TransferNullable(T& value);
    template <class T>
    void TransferEnum(T& value);
    template <class T>
    void TransferList(T& list);
    template <class T>
    void TransferMap(T& map);

    void Scalar(bool& value);
    void Scalar(int& value);
    void Scalar(std::int64_t& value);
    void Scalar(float& value);
    void Scalar(double& value);
    void Scalar(std::string& value);
    void Scalar(DateTime& value);
    void Scalar(Color& value);

    bool IsNull() const;
    bool IsText() const;
    void BeginObject();
    void EndObject() const;
    void WriteNull();
    std::optional<JsonRecord> Member(std::string_view name);
    /// The member, unless it is missing or null. Reading our own content, that fails the read unless the member may be
    /// left out; `wants` follows the message.
    std::optional<JsonRecord> Given(std::string_view name, std::string_view wants);
    std::vector<std::string> MemberNames() const;
    /// Gives the number of entries that there are to read.
    int BeginList();
    void EndList() const;
    JsonRecord Entry(int index);
    std::string Path() const;
    /// Gives whether `read` went through. Reading our own content, a failure is noted for the end of the read;
    /// elsewhere it goes on up.
    bool ReadEntry(const std::function<void()>& read) const;
    /// Fails the read at its end, with `problem` after this record's path.
    void Note(std::string_view problem) const;
    /// Reading our own content, fails the read at its end for a null entry of a list or map, which is left out.
    void NoteNull() const;
    /// Notes, for `Absent`, that the member at that path below this record was named as missing or null.
    void NoteAbsent(std::string_view name) const;

    Json* m_value;                  // while reading
    std::string* m_text = nullptr;  // while writing
    int m_written = 0;              // the members or entries written so far
    Mode m_mode;
    const JsonRecord* m_parent;
    std::string_view m_name;
    int m_index;
    std::vector<std::string> m_asked;                // only when reading strictly
    std::vector<std::string> m_mayLack;              // the same
    std::vector<std::string>* m_failures = nullptr;  // of the entries left out so far, while reading
    std::vector<std::string>* m_absent = nullptr;    // the paths of the members named as missing or null so far
};

/// On one line, without spaces.
template <class T>
std::string ToJson(const T& value) {
    // Writing changes nothing; `Members` is not const only because it also reads.
    return JsonRecord::Write([&](JsonRecord& json) { json.Transfer(const_cast<T&>(value)); });
}

/// None for "null" and for a text that does not parse; the latter puts its message in `error`, a line for each fault.
/// Our own content is never "null".
template <class T>
std::optional<T> FromJson(std::string_view text, std::string& error, JsonRecord::Mode mode = JsonRecord::Mode::Read) {
    std::optional<T> value;
    error = JsonRecord::Read(text, mode, [&](JsonRecord& json) { json.Transfer(value); });
    if (!value && error.empty() && mode == JsonRecord::Mode::ReadStrictly) error = "is null";
    if (!error.empty()) value.reset();
    return value;
}

/// The same, with a failure logged as an error line that begins with `source`.
template <class T>
std::optional<T> FromJsonOrLog(std::string_view text, std::string_view source,
                               JsonRecord::Mode mode = JsonRecord::Mode::Read) {
    std::string error;
    std::optional<T> value = FromJson<T>(text, error, mode);
    for (std::string_view rest = error; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        Log::Error("{}: {}", source, rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return value;
}

/// Gives the text of a file of content/ by its path there, or none; the game's own reads `Assets::ReadFile`.
using ContentReader = std::function<std::optional<std::string>(std::string_view path)>;

/// Reads a file of content/, such as "data/parts.json". A missing file, a bad value or an unknown member is none and
/// an error line, one for each bad entry: `data/parts.json: Parts[3].Rarity: unknown name "RAER"`.
template <class T>
std::optional<T> LoadContent(std::string_view path, const ContentReader& read = Assets::ReadFile) {
    if (const auto text = read(path)) return FromJsonOrLog<T>(*text, path, JsonRecord::Mode::ReadStrictly);
    Log::Error("{}: no such file", path);
    return std::nullopt;
}

template <class T>
void JsonRecord::Transfer(T& value) {
    if constexpr (CanBeEmpty<T>) {
        TransferNullable(value);
    } else if (Reading() && IsNull()) {
        return;
    } else if constexpr (requires { Scalar(value); }) {
        Scalar(value);
    } else if constexpr (std::is_enum_v<T>) {
        TransferEnum(value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        TransferMap(value);
    } else if constexpr (requires { typename T::value_type; }) {
        TransferList(value);
    } else {
        BeginObject();
        if constexpr (requires { value.Members(*this); }) {
            value.Members(*this);
        } else {
            static_assert(std::is_same_v<T, Vec2Int> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>,
                          "A record needs a public `void Members(JsonRecord&)`.");
            (*this)("x", value.x)("y", value.y);
            if constexpr (std::is_same_v<T, Vec3>) (*this)("z", value.z);
        }
        EndObject();
    }
}

template <class T>
void JsonRecord::TransferNullable(T& value) {
    using Held = std::remove_cvref_t<decltype(*value)>;
    if (Reading()) {
        value.reset();
        if (IsNull()) return;
        if constexpr (requires { typename T::element_type; }) {
            value = std::make_unique<Held>();
        } else {
            value.emplace();
        }
    }
    if (value) {
        Transfer(const_cast<Held&>(*value));
    } else if (!Reading()) {
        WriteNull();
    }
}

template <class T>
void JsonRecord::TransferEnum(T& value) {
    if constexpr (NamedEnum<T>) {
        if (m_mode == Mode::ReadStrictly || IsText()) {
            std::string name;
            Scalar(name);
            const std::optional<T> named = ParseEnum<T>(name);
            Check(named.has_value(), "unknown name \"" + name + '"');
            value = *named;
            return;
        }
    }
    int number = int(value);
    Scalar(number);
    if (Reading()) value = T(number);
}

template <class T>
void JsonRecord::TransferList(T& list) {
    const int count = BeginList();
    if (!Reading()) {
        int index = 0;
        for (auto& element : list) Entry(index++).Transfer(element);
        return EndList();
    }
    list.clear();
    for (int i = 0; i < count; ++i) {
        JsonRecord entry = Entry(i);
        if (!CanBeEmpty<typename T::value_type> && entry.IsNull()) {
            entry.NoteNull();
            continue;
        }
        if (!ReadEntry([&] { entry.Transfer(list.emplace_back()); })) list.pop_back();
    }
}

template <class T>
void JsonRecord::TransferMap(T& map) {
    using Mapped = typename T::mapped_type;
    BeginObject();
    if (!Reading()) {
        for (const auto& [key, element] : map) (*this)(key, const_cast<Mapped&>(element));
        return EndObject();
    }
    map.clear();
    for (const std::string& key : MemberNames()) {
        std::optional<JsonRecord> entry = Member(key);
        if (!CanBeEmpty<Mapped> && entry->IsNull()) {
            entry->NoteNull();
            continue;
        }
        if (!ReadEntry([&] { entry->Transfer(map[key]); })) map.erase(key);
    }
}

}  // namespace NoxPlugin
