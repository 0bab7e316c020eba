/*
 * Keeps a fixed table of keys with their permitted values. `Set` checks a value against it before
 * storing, and `Get` hands out a reference to the stored text, which a later `Set` of that key
 * changes.
 */
#include "standins/Behaviours.h"

#include <algorithm>

#include "platform/Log.h"

namespace StandIns {

Behaviours::Behaviours()
    : m_entries{{"rewarded", {"ok", "no_fill", "display_error"}},
                {"interstitial", {"ok", "no_fill", "display_error"}},
                {"mediation", {"ok", "fail"}},
                {"consent", {"not_required", "required", "error"}},
                {"app_analytics", {"ok", "unavailable"}},
                {"campaign"}} {
    // "campaign" has no choices, and `front` on an empty list is undefined, so its value stays
    // empty.
    for (Entry& entry : m_entries) {
        if (!entry.Choices.empty()) entry.Value = entry.Choices.front();
    }
}

bool Behaviours::Set(std::string_view key, std::string_view value) {
    const auto entry = std::ranges::find(m_entries, key, &Entry::Key);
    if (entry == m_entries.end()) return false;
    // Free text skips this check, while "consent" set to "ok" is refused.
    if (!entry->Choices.empty() && std::ranges::count(entry->Choices, value) == 0) return false;
    entry->Value = value;
    return true;
}

const std::string& Behaviours::Get(std::string_view key) const {
    const auto entry = std::ranges::find(m_entries, key, &Entry::Key);
    if (entry == m_entries.end()) Log::Fatal(fmt::format("No stand-in has the behaviour \"{}\".", key));
    return entry->Value;
}

}  // namespace StandIns
