#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Preferences.h"

namespace Platform {

class DataFolder;

/// Preferences that are read from memory and stored in the data folder's "prefs.db", a commit a transaction.
///
/// A damaged file is renamed to "prefs.db.damaged-N", with an error line. A commit that fails is logged once, and its
/// changes go with the next one. After each commit the log is folded into the file and emptied, so that saving needs
/// room for little more than what changed. Each commit looks whether another program has deleted, replaced, cut short
/// or written the file or its log since the store last read, made or wrote it; if so, it says so and writes everything
/// anew.
class SqlitePreferences final : public Preferences {
public:
    /// Throws `std::runtime_error` when a saved game that is there can't be read now: a new game would later be
    /// saved over it.
    explicit SqlitePreferences(const DataFolder& folder);
    ~SqlitePreferences() override;

    /// How many transactions have been stored. A commit with nothing changed is none.
    int CommitCount() const { return m_commitCount; }

    bool Has(std::string_view key) const override { return m_values.contains(key); }
    int GetInt(std::string_view key, int fallback) const override { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback) const override { return Get(key, fallback); }
    std::string GetString(std::string_view key) const override { return Get(key, std::string()); }

    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetString(std::string_view key, std::string value) override { Set(key, std::move(value)); }
    void Delete(std::string_view key) override;
    /// As "KEY.damaged-N" beside "prefs.db".
    void KeepAside(std::string_view key, std::string_view said) override;
    void Commit() override;
    bool TakeSaveFailure() override { return std::exchange(m_failureUntold, false); }

private:
    class Database;
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = m_values.find(key);
        const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    /// A file as the store last left it, so that a change by anyone else shows.
    struct Sighting {
        bool Seen = false, Missing = false;  // neither when it can't be looked at
        unsigned long Device = 0, Inode = 0;
        long long Size = 0, Modified = 0;  // bytes; nanoseconds since the epoch

        static Sighting Of(const std::string& path);
    };

    /// The text of a damaged value, to be copied to "BASE.damaged-N" before the value may be stored over.
    struct Copy {
        std::string Base, Text, Said;

        /// The file that holds the text now; none, with the reason, when it can't be written.
        std::optional<std::string> Write(std::string& why) const;
    };

    void Set(std::string_view key, Value value);
    /// Writes the copies that wait. Throws `Failure` while one can't be written.
    void WriteCopies();
    void Load();
    /// Renames the damaged file to "prefs.db.KIND-N", so that the next commit writes everything to a new one. False
    /// when it can't.
    bool KeepFileAside(std::string_view reason, std::string_view kind = "damaged");
    /// Lets go of the file without writing into it, so that the next commit writes everything anew.
    void StartAfresh();
    /// From a file that the store has just made or written, what another program's change would alter.
    void NoteFiles();
    void NoticeChangesFromOutside();

    std::string m_path;
    Values m_values;
    std::set<std::string> m_changed;
    bool m_rewrite = false;                // the next commit replaces the whole table
    std::unique_ptr<Database> m_database;  // from the first commit, or a new file from the start, until one fails
    Sighting m_file, m_log;                // as the last read, commit or the making of the file left them
    std::vector<Copy> m_copies;            // to be written before anything is stored
    int m_commitCount = 0;
    bool m_failing = false;
    bool m_failureUntold = false;  // for `TakeSaveFailure`
};

}  // namespace Platform
