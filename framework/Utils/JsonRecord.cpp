/*
 * Turns records into JSON text and back. Writing appends straight to one string, while reading
 * parses the whole text first and then walks the document. Each child record points to its parent,
 * which must therefore outlive it, and paths for messages are built from that chain. A failed
 * check throws, and ends either one entry or the whole read; a note only adds a line and lets the
 * read go on. The root owns neither list of faults: `Read` does, and the children share them by
 * pointer.
 */
#include "framework/Utils/JsonRecord.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace NoxPlugin {
namespace {

/// Far deeper than any record; a damaged text must not be able to exhaust the stack.
constexpr int DeepestNesting = 64;

/// Unwinds a read through the records' `Members`.
struct ReadFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The parser calls this as it goes, before the document is complete. It throws because returning
// false would only drop the value and let the parse go on.
bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > DeepestNesting) throw ReadFailure("nested too deeply");
    return true;
}

/// Quoted as the document would quote it. Most texts need no escape; the rest go by way of the document.
void AppendText(std::string& text, std::string_view value) {
    const bool plain = std::ranges::all_of(value, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    if (!plain) {
        // Text beyond ASCII is kept as it is, and bytes that are not valid UTF-8 are replaced,
        // where the default would throw.
        text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    text += '"';
    text += value;
    text += '"';
}

}  // namespace

std::string JsonRecord::Write(const Visit& visit) {
    std::string text;
    JsonRecord root(text);
    visit(root);
    return text;
}

std::string JsonRecord::Read(std::string_view text, Mode mode, const Visit& visit) {
    std::vector<std::string> failures, absent;
    try {
        Json document = Json::parse(text, RefuseDeepNesting);
        JsonRecord root(document, mode);
        // Both lists must be set before the visit, since a child copies the pointers when it is
        // made.
        root.m_failures = &failures;
        root.m_absent = &absent;
        visit(root);
    } catch (const ReadFailure& failure) {
        // An empty message means that the cause has its own line already.
        if (*failure.what()) failures.emplace_back(failure.what());
    } catch (const Json::exception& failure) {
        // The parser quotes what it read last, which in a damaged record is not fit for a log line.
        const std::string_view message = failure.what();
        // A message without that part is kept whole, since `substr` accepts `npos` as a length.
        failures.emplace_back(message.substr(0, message.find("; last read")));
    }
    std::string lines;
    for (const std::string& failure : failures) lines += (lines.empty() ? "" : "\n") + failure;
    return lines;
}

bool JsonRecord::ReadEntry(const std::function<void()>& read) const {
    if (m_mode != Mode::ReadStrictly) {
        read();
        return true;
    }
    try {
        read();
        return true;
    } catch (const ReadFailure& failure) {
        // The caller removes the half-read entry; this line is what still makes the whole read
        // fail.
        if (*failure.what()) m_failures->emplace_back(failure.what());  // or named already
        return false;
    }
}

void JsonRecord::Check(bool holds, std::string_view problem) const {
    if (holds || !Reading()) return;
    const std::string path = Path();
    // While reading, a failed check does not return, so the code after it can count on what was
    // checked.
    throw ReadFailure(path.empty() ? std::string(problem) : fmt::format("{}: {}", path, problem));
}

void JsonRecord::Check(bool holds, std::string_view problem, std::initializer_list<std::string_view> from) const {
    if (holds || !Reading()) return;
    // The empty message still unwinds to the nearest entry, or to `Read`, but adds no line.
    if (std::ranges::any_of(from, [&](std::string_view member) { return Absent(member); })) throw ReadFailure("");
    Check(false, problem);
}

void JsonRecord::Note(std::string_view problem) const {
    const std::string path = Path();
    m_failures->push_back(path.empty() ? std::string(problem) : fmt::format("{}: {}", path, problem));
}

void JsonRecord::NoteNull() const {
    if (m_mode != Mode::ReadStrictly) return;
    m_failures->push_back(Path() + " is null");
    // Noted through the parent, because `NoteAbsent` puts the name after the path of the record it
    // is called on.
    m_parent->NoteAbsent(m_index >= 0 ? fmt::format("[{}]", m_index) : std::string(m_name));
}

void JsonRecord::NoteAbsent(std::string_view name) const {
    const std::string path = Path();
    // An index joins without a dot: "Parts" and "[2]" give "Parts[2]", but "Reward" and "Amount"
    // give "Reward.Amount".
    m_absent->push_back(path.empty() || name.starts_with('[') ? path + std::string(name)
                                                              : fmt::format("{}.{}", path, name));
}

bool JsonRecord::Absent(std::string_view name) const {
    if (m_mode != Mode::ReadStrictly) return false;
    const std::string path = Path();
    const std::string asked = path.empty() ? std::string(name) : fmt::format("{}.{}", path, name);
    // One path holds the other when it begins it and the other goes on with a member or an entry.
    const auto holds = [](std::string_view outer, std::string_view inner) {
        // With "Reward" as the outer path, "Reward.Amount" is held, but "Rewards" is not, since an
        // "s" follows where a dot or bracket has to.
        return inner.starts_with(outer) &&
               (inner.size() == outer.size() || inner[outer.size()] == '.' || inner[outer.size()] == '[');
    };
    return std::ranges::any_of(*m_absent,
                               [&](const std::string& absent) { return holds(absent, asked) || holds(asked, absent); });
}

// The root has an empty path. An index of -1 marks a member or a map entry, which goes by its
// name.
std::string JsonRecord::Path() const {
    if (!m_parent) return {};
    const std::string above = m_parent->Path();
    if (m_index >= 0) return fmt::format("{}[{}]", above, m_index);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", m_name);
}

void JsonRecord::Scalar(bool& value) {
    if (!Reading()) return void(*m_text += value ? "true" : "false");
    Check(m_value->is_boolean(), "expected true or false");
    value = m_value->get<bool>();
}

void JsonRecord::Scalar(int& value) {
    // Starts from the value so that writing has it to write; reading overwrites it.
    std::int64_t wide = value;
    Scalar(wide);
    // Checked before the assignment below, so a number that is too large leaves the member as it
    // was.
    Check(std::in_range<int>(wide), "the number is out of range");
    if (Reading()) value = int(wide);
}

void JsonRecord::Scalar(std::int64_t& value) {
    if (!Reading()) {
        char digits[24];
        return void(m_text->append(digits, std::to_chars(digits, std::end(digits), value).ptr));
    }
    Check(m_value->is_number(), "expected an integer");
    const double number = m_value->get<double>();
    // 3.0 and 1e3 pass as integers, 3.5 does not.
    Check(number == std::trunc(number), "expected an integer");
    // A whole number that is not negative is read as unsigned; as a double, the largest that fits rounds up to 2^63.
    const bool fits = m_value->type() == Json::value_t::number_integer ||
                      (m_value->type() == Json::value_t::number_unsigned
                           ? m_value->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int64_t>::max())
                           : std::abs(number) < 0x1p63);
    // This has to come before the conversion: a double beyond the range has no defined result as
    // an integer, and an unsigned 2^63 would turn negative.
    Check(fits, "the number is out of range");
    value = m_value->get<std::int64_t>();
}

void JsonRecord::Scalar(float& value) {
    double wide = 0;
    if (!Reading()) {
        // By way of the float's own shortest digits: 0.1f is written 0.1, not 0.10000000149011612.
        char digits[32];
        std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, wide);
    }
    Scalar(wide);
    if (!Reading()) return;
    // The largest float's shortest digits lie a little beyond it.
    constexpr double largest = std::numeric_limits<float>::max();
    // The largest float is written as 3.4028235e38, slightly more than its exact value. The small
    // margin lets that back in and the clamp below brings it into range, while 5e38 is still
    // refused.
    Check(std::abs(wide) <= largest * (1 + 1e-7), "the number is out of range");
    value = float(std::clamp(wide, -largest, largest));
}

void JsonRecord::Scalar(double& value) {
    // The document's own digits: shortest, with ".0" after a whole number, and null for what is not finite.
    if (!Reading()) return void(*m_text += Json(value).dump());
    Check(m_value->is_number(), "expected a number");
    value = m_value->get<double>();
}

void JsonRecord::Scalar(std::string& value) {
    if (!Reading()) return AppendText(*m_text, value);
    Check(IsText(), "expected a text");
    value = m_value->get<std::string>();
}

void JsonRecord::Scalar(DateTime& value) {
    if (!Reading()) return AppendText(*m_text, value.ToIso8601());
    std::string text;
    Scalar(text);
    const std::optional<DateTime> parsed = DateTime::Parse(text);
    // Fails the read for an empty result, which must not be dereferenced below.
    Check(parsed.has_value(), "expected a date and time");
    value = *parsed;
}

void JsonRecord::Scalar(Color& value) {
    if (!Reading()) {
        std::string text = "#";
        for (const float channel : {value.r, value.g, value.b, value.a}) {
            // Clamped first, since a channel of 2 would give 510, which is 1FE and takes three
            // digits.
            text += fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255));
        }
        return Scalar(text);
    }
    std::string text;
    Scalar(text);
    // A colour without alpha is opaque: "#FF8800" is read as "#FF8800FF". This comes before `end`
    // is taken, since appending can move the text.
    if (text.size() == 7) text += "FF";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Comparing with `end` refuses a text whose digits stop early, such as "#FF88GG00".
    Check(text.size() == 9 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgba, 16).ptr == end,
          "expected a colour such as \"#FF8800\"");
    // For FF8800FF, the shift leaves FF8800 and the mask leaves 255, an alpha of 1.
    value = Color::Hex(rgba >> 8, float(rgba & 255) / 255);
}

// There is no document while writing, so `Reading` has to be tested before `m_value` is used.
bool JsonRecord::IsNull() const {
    return Reading() && m_value->is_null();
}

bool JsonRecord::IsText() const {
    return Reading() && m_value->is_string();
}

void JsonRecord::BeginObject() {
    if (!Reading()) return void(*m_text += '{');
    Check(m_value->is_object(), "expected an object");
}

void JsonRecord::EndObject() const {
    if (!Reading()) return void(*m_text += '}');
    if (m_mode != Mode::ReadStrictly) return;
    // Relies on `Member` having noted each name asked for, so it must run after the record has
    // read all its members.
    for (const std::string& name : MemberNames()) {
        Check(std::ranges::find(m_asked, name) != m_asked.end(), fmt::format("unknown member \"{}\"", name));
    }
}

void JsonRecord::WriteNull() {
    *m_text += "null";
}

std::optional<JsonRecord> JsonRecord::Member(std::string_view name) {
    if (!Reading()) {
        if (m_written++ > 0) *m_text += ',';
        AppendText(*m_text, name);
        *m_text += ':';
        return JsonRecord(*m_text, this, name);
    }
    const std::string key(name);
    if (m_mode == Mode::ReadStrictly) m_asked.push_back(key);
    // Tested first because `[]` on the document would add a missing member as null.
    if (!m_value->contains(key)) return std::nullopt;
    // The child keeps a view of the caller's `name`, not of the local `key`, so the caller's text
    // must outlive the child.
    return JsonRecord((*m_value)[key], m_mode, this, name);
}

// Asking here does not count as reading the member: when reading strictly, one that is only asked
// about is still reported as unknown.
bool JsonRecord::Has(std::string_view name) const {
    if (!Reading() || !m_value->is_object()) return false;
    const auto member = m_value->find(std::string(name));
    return member != m_value->end() && !member->is_null();
}

std::optional<JsonRecord> JsonRecord::Given(std::string_view name, std::string_view wants) {
    std::optional<JsonRecord> child = Member(name);
    // A saved record's null is passed on as a child; `Transfer` then empties a member that can be
    // empty and leaves any other alone.
    if (m_mode != Mode::ReadStrictly || (child && !child->IsNull())) return child;
    if (std::ranges::find(m_mayLack, name) == m_mayLack.end()) {
        // Noted rather than thrown, so that the members after this one are still read and their
        // faults named too.
        Note(fmt::format("{} is {}{}", name, child ? "null" : "missing", wants));
        NoteAbsent(name);
    }
    return std::nullopt;
}

JsonRecord& JsonRecord::MayLeaveOut(const std::vector<std::string_view>& names) {
    if (m_mode == Mode::ReadStrictly) m_mayLack.insert(m_mayLack.end(), names.begin(), names.end());
    return *this;
}

std::vector<std::string> JsonRecord::MemberNames() const {
    std::vector<std::string> names;
    for (const auto& member : m_value->items()) names.push_back(member.key());
    return names;
}

int JsonRecord::BeginList() {
    if (!Reading()) {
        *m_text += '[';
        // Nothing to read: while writing, the caller counts its own elements.
        return 0;
    }
    Check(m_value->is_array(), "expected a list");
    return int(m_value->size());
}

void JsonRecord::EndList() const {
    if (!Reading()) *m_text += ']';
}

JsonRecord JsonRecord::Entry(int index) {
    if (!Reading()) {
        if (m_written++ > 0) *m_text += ',';
        return JsonRecord(*m_text, this, {}, index);
    }
    // The index must be below the count from `BeginList`, since `[]` on the document would extend
    // the list with nulls.
    return JsonRecord((*m_value)[index], m_mode, this, {}, index);
}

}  // namespace NoxPlugin
