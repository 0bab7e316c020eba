#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace StandIns {

/// How the stand-ins behave. The first value of each key is its default:
///
///     rewarded, interstitial   ok | no_fill | display_error
///     mediation                ok | fail
///     consent                  not_required | required | error
///     app_analytics            ok | unavailable
///     campaign                 any text; empty at first
class Behaviours {
public:
    Behaviours();

    /// False, with nothing changed, for a key or a value that is not in the table.
    bool Set(std::string_view key, std::string_view value);
    /// The key must be in the table.
    const std::string& Get(std::string_view key) const;

private:
    struct Entry {
        std::string_view Key;
        std::vector<std::string_view> Choices;  // none for free text
        std::string Value;
    };

    std::vector<Entry> m_entries;
};

}  // namespace StandIns
