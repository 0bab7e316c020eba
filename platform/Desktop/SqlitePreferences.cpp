#include "platform/Desktop/SqlitePreferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/Desktop/DataFolder.h"
#include "platform/Desktop/Owned.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace Platform {
namespace {

constexpr int LockPatienceMs = 250;  // at the start only; a frame never waits

/// Never leaves this file.
struct Failure {
    int Code;
    std::string Message;

    /// Our statements are fixed, so one that SQLite rejects means a table that is not ours.
    bool Damaged() const { return Code == SQLITE_CORRUPT || Code == SQLITE_NOTADB || Code == SQLITE_ERROR; }
};

/// Opening a file in the usual way makes its log beside it, which fails in a read-only folder, and for a read-only
/// file leaves a read-only log behind. With no log to replay, such a file can be read as it stands.
bool MustReadAsItStands(const fs::path& path) {
    const bool writable = access(path.c_str(), W_OK) == 0 && access(path.parent_path().c_str(), W_OK) == 0;
    return !writable && !fs::exists(path.string() + "-wal");
}

/// The first of "BASE.KIND-1", "BASE.KIND-2"... that is free, or that holds `text` already. Empty when the folder
/// can't be looked at.
std::string AsideName(std::string_view base, std::string_view kind, const std::string* text = nullptr) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.{}-{}", base, kind, number);
        std::error_code error;
        if (!fs::exists(aside, error)) return error ? "" : aside;
        if (!text) continue;
        std::ifstream kept(aside, std::ios::binary);
        if (std::string(std::istreambuf_iterator<char>(kept), {}) == *text) return aside;
    }
}

std::string FileUri(std::string_view path) {
    std::string uri = "file:";
    for (const unsigned char byte : path) uri += fmt::format("%{:02X}", byte);
    return uri;
}

}  // namespace

/// One connection. Every operation throws `Failure`; closing it rolls back an unfinished transaction.
class SqlitePreferences::Database {
public:
    static Values ReadAll(const std::string& path) {
        Database database(path, MustReadAsItStands(path) ? "mode=ro&immutable=1" : "mode=rw");
        sqlite3_busy_timeout(database.m_connection.get(), LockPatienceMs);
        database.CheckIntegrity();
        Values values = database.ReadTable();
        database.FoldLogAtClose(true);
        return values;
    }

    static std::unique_ptr<Database> OpenForWriting(const std::string& path) {
        if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0) {
            throw Failure{SQLITE_READONLY, "the file is read-only"};
        }
        auto database = std::make_unique<Database>(path, "mode=rwc");
        database->Execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
        database->Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        return database;
    }

    Database(const std::string& path, std::string_view query) {
        const std::string uri = fmt::format("{}?{}", FileUri(path), query);
        sqlite3* connection = nullptr;
        const int code = sqlite3_open_v2(uri.c_str(), &connection,
                                         SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        m_connection.reset(connection);
        Check(code);
        FoldLogAtClose(false);
        // Before the first look at the file: the log's index then stays in our memory, instead of a shared file that
        // anyone could cut short under us. The file stays locked until it is closed, which no other copy runs into.
        Execute("PRAGMA locking_mode = EXCLUSIVE");
    }

    /// Off until the file is known to be sound, since nothing may be written into a damaged one.
    void FoldLogAtClose(bool fold) {
        sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int(!fold), nullptr);
    }

    /// Stores the values of `keys`, or with `whole` all of `values` in place of what the table holds.
    void Write(const std::set<std::string>& keys, const Values& values, bool whole) {
        const Statement put = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        const Statement erase = Prepare("DELETE FROM prefs WHERE key = ?");
        const auto store = [&](const std::string& key) {
            const auto found = values.find(key);
            const Statement& statement = found == values.end() ? erase : put;
            Check(Bind(statement, 1, key));
            if (found != values.end()) {
                Check(std::visit([&](const auto& value) { return Bind(statement, 2, value); }, found->second));
            }
            Step(statement);
            sqlite3_reset(statement.get());
        };
        Execute("BEGIN IMMEDIATE");
        if (whole) {
            Execute("DELETE FROM prefs");
            for (const auto& entry : values) store(entry.first);
        } else {
            for (const std::string& key : keys) store(key);
        }
        Execute("COMMIT");
    }

    /// Copies the log into the file and empties it; left to the log's reader otherwise, it would take up to some
    /// megabytes first. Should it fail, the log still holds the commit, and the next commit folds both.
    void FoldLog() {
        sqlite3_wal_checkpoint_v2(m_connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }

private:
    using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

    static int Bind(const Statement& to, int index, int value) { return sqlite3_bind_int(to.get(), index, value); }
    static int Bind(const Statement& to, int index, float value) { return sqlite3_bind_double(to.get(), index, value); }
    static int Bind(const Statement& to, int index, const std::string& value) {
        return sqlite3_bind_text64(to.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    static std::string TextAt(const Statement& row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
    }

    void CheckIntegrity() {
        const Statement check = Prepare("PRAGMA integrity_check(1)");
        if (!Step(check) || TextAt(check, 0) != "ok") throw Failure{SQLITE_CORRUPT, "it fails the integrity check"};
    }

    Values ReadTable() {
        Values values;
        // The table is missing if the game was killed between making the file and making the table.
        if (!Step(Prepare("SELECT 1 FROM sqlite_master"))) return values;

        const Statement row = Prepare("SELECT key, value FROM prefs");
        while (Step(row)) {
            const std::string key = TextAt(row, 0);
            switch (sqlite3_column_type(row.get(), 1)) {
                case SQLITE_NULL: break;
                case SQLITE_INTEGER: values[key] = sqlite3_column_int(row.get(), 1); break;
                case SQLITE_FLOAT: values[key] = float(sqlite3_column_double(row.get(), 1)); break;
                default: values[key] = TextAt(row, 1);
            }
        }
        return values;
    }

    void Check(int code) const {
        if (code == SQLITE_OK) return;
        // SQLite calls some kinds of a full disk "disk I/O error".
        const int error = sqlite3_system_errno(m_connection.get());
        const bool full = code == SQLITE_FULL ||
                          ((code == SQLITE_IOERR || code == SQLITE_CANTOPEN) && (error == ENOSPC || error == EDQUOT));
        throw Failure{code, full ? "the disk is full" : sqlite3_errmsg(m_connection.get())};
    }

    void Execute(const char* sql) { Check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    /// Whether there is a row.
    bool Step(const Statement& statement) {
        const int code = sqlite3_step(statement.get());
        if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
        return code == SQLITE_ROW;
    }

    Owned<sqlite3, sqlite3_close> m_connection;
};

SqlitePreferences::SqlitePreferences(const DataFolder& folder) : m_path(folder.File("prefs.db")) {
    std::error_code unknown;  // a file that can't be looked at may still be there
    if (fs::status(m_path, unknown).type() != fs::file_type::not_found) {
        Load();
        return;
    }
    // Making the file takes some tens of milliseconds, better here than in the first frame. Where it fails, the first
    // commit tries again and says why.
    try {
        m_database = Database::OpenForWriting(m_path);
        NoteFiles();
        // Deleted while it was being made: the first commit says so, as it does of a file deleted later.
        if (m_file.Missing) m_file = {.Seen = true};
    } catch (const Failure&) {
        m_database.reset();
    }
}

SqlitePreferences::~SqlitePreferences() {
    if (m_database) m_database->FoldLogAtClose(true);
}

void SqlitePreferences::Delete(std::string_view key) {
    if (m_values.erase(std::string(key))) m_changed.emplace(key);
}

void SqlitePreferences::Commit() {
    NoticeChangesFromOutside();
    if (m_changed.empty() && !m_rewrite && m_copies.empty()) return;
    try {
        WriteCopies();
        if (m_changed.empty() && !m_rewrite) return;
        if (!m_database) m_database = Database::OpenForWriting(m_path);
        m_database->Write(m_changed, m_values, m_rewrite);
        m_database->FoldLog();
        m_changed.clear();
        m_rewrite = false;
        m_failing = m_failureUntold = false;
        NoteFiles();
        ++m_commitCount;
    } catch (const Failure& failure) {
        // What the file holds now is unknown, and so is whether it is still ours: the next commit writes everything.
        StartAfresh();
        if (std::exchange(m_failing, true)) return;
        m_failureUntold = true;  // also for a failure of the new file below, which returns above
        if (failure.Damaged() && KeepFileAside(failure.Message)) return Commit();
        Log::Error("Cannot save to {}: {}. The game will keep trying.", m_path, failure.Message);
    }
}

void SqlitePreferences::Set(std::string_view key, Value value) {
    const auto [entry, added] = m_values.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    m_changed.emplace(key);
}

void SqlitePreferences::Load() {
    try {
        m_values = Database::ReadAll(m_path);
        m_file = Sighting::Of(m_path);
    } catch (const Failure& failure) {
        if (failure.Damaged() && KeepFileAside(failure.Message)) return;
        throw std::runtime_error(fmt::format("Cannot read the saved game {}: {}.", m_path, failure.Message));
    }
}

bool SqlitePreferences::KeepFileAside(std::string_view reason, std::string_view kind) {
    const std::string aside = AsideName(m_path, kind);
    StartAfresh();
    std::error_code error;
    if (aside.empty()) return false;
    fs::rename(m_path, aside, error);
    if (error) return false;
    for (const char* companion : {"-wal", "-shm"}) fs::rename(m_path + companion, aside + companion, error);

    if (kind == "damaged") {
        Log::Error("The saved game {} is damaged ({}). It is kept as {}.", m_path, reason, aside);
    } else {
        Log::Error("The saved game {} was {} while the game ran. That file is kept as {}, and the game saved anew.",
                   m_path, reason, aside);
    }
    return true;
}

void SqlitePreferences::NoteFiles() {
    m_file = Sighting::Of(m_path);
    m_log = Sighting::Of(m_path + "-wal");
}

void SqlitePreferences::StartAfresh() {
    m_database.reset();  // it never folds its log into a file that is not known to be sound
    m_file = m_log = {};
    m_rewrite = true;
}

void SqlitePreferences::NoticeChangesFromOutside() {
    if (!m_file.Seen) return;
    const std::string logPath = m_path + "-wal";
    const Sighting file = Sighting::Of(m_path), log = m_log.Seen ? Sighting::Of(logPath) : Sighting();
    if (!file.Seen && !file.Missing) return;  // it can't be looked at now, so nobody else can change it either

    const auto change = [](const Sighting& was, const Sighting& now) -> std::string_view {
        if (!now.Seen) return now.Missing ? "deleted" : "";
        if (now.Device != was.Device || now.Inode != was.Inode) return "replaced";
        if (now.Size < was.Size) return "cut short";
        return now.Modified != was.Modified ? "written by another program" : "";
    };
    std::error_code ignored;
    if (const std::string_view what = change(m_file, file); !what.empty()) {
        if (what == "deleted") {
            StartAfresh();
            // A log without its file would be read into the new one.
            fs::remove(logPath, ignored);
            fs::create_directories(fs::path(m_path).parent_path(), ignored);
            Log::Error("The saved game {} was deleted while the game ran. It is saved anew.", m_path);
        } else {
            // Our log goes with a damaged file, as it was, but not with another program's.
            const bool ours = log.Seen && log.Inode == m_log.Inode && log.Device == m_log.Device;
            if (what == "replaced" && ours) fs::remove(logPath, ignored);
            const bool keptAside =
                what == "replaced"
                    ? KeepFileAside(what, "replaced")
                    : KeepFileAside(fmt::format("it was {} while the game ran, and is saved anew", what));
            if (!keptAside) {
                Log::Error("The saved game {} was {} while the game ran, and can't be set aside. It is saved anew.",
                           m_path, what);
            }
        }
    } else if (const std::string_view logWhat = change(m_log, log); m_log.Seen && !logWhat.empty()) {
        StartAfresh();
        fs::remove(logPath, ignored);
        Log::Error("The log of the saved game {} was {} while the game ran. The game is saved anew.", m_path, logWhat);
    }
}

SqlitePreferences::Sighting SqlitePreferences::Sighting::Of(const std::string& path) {
    struct stat seen {};
    if (stat(path.c_str(), &seen) != 0) return {.Missing = errno == ENOENT || errno == ENOTDIR};
    return {.Seen = true,
            .Device = seen.st_dev,
            .Inode = seen.st_ino,
            .Size = seen.st_size,
            .Modified = seen.st_mtim.tv_sec * 1'000'000'000LL + seen.st_mtim.tv_nsec};
}

void SqlitePreferences::KeepAside(std::string_view key, std::string_view said) {
    std::string text = GetString(key);
    if (text.empty()) return Log::Error("{}. Its stored text could not be kept aside.", said);
    std::string name(key);  // a key is any text, a file name is not
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '_';
    }
    Copy copy{(fs::path(m_path).parent_path() / name).string(), std::move(text), std::string(said)};
    const auto same = [&](const Copy& other) { return other.Base == copy.Base && other.Text == copy.Text; };
    if (std::ranges::any_of(m_copies, same)) return;

    std::string why;
    if (const std::optional<std::string> aside = copy.Write(why)) {
        return Log::Error("{}. Its stored text is kept as {}.", said, *aside);
    }
    Log::Error("{}. Its stored text can't be kept aside yet ({}), and until it is, the game saves nothing.", said, why);
    m_copies.push_back(std::move(copy));
}

void SqlitePreferences::WriteCopies() {
    while (!m_copies.empty()) {
        const Copy& copy = m_copies.front();
        std::string why;
        const std::optional<std::string> aside = copy.Write(why);
        if (!aside) throw Failure{SQLITE_IOERR, fmt::format("a damaged record can't be kept aside: {}", why)};
        Log::Error("{}. Its stored text is kept as {}.", copy.Said, *aside);
        m_copies.erase(m_copies.begin());
    }
}

std::optional<std::string> SqlitePreferences::Copy::Write(std::string& why) const {
    std::string aside = AsideName(Base, "damaged", &Text);
    if (aside.empty()) {
        why = "its folder can't be looked at";
        return std::nullopt;
    }
    std::error_code error;
    if (fs::exists(aside, error)) return aside;

    const int file = open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool whole = file >= 0;
    for (std::size_t written = 0; whole && written < Text.size();) {
        const ssize_t step = write(file, Text.data() + written, Text.size() - written);
        if (step > 0) written += std::size_t(step);
        if (step == 0) errno = ENOSPC;
        whole = step > 0 || errno == EINTR;
    }
    whole = whole && fsync(file) == 0;  // on the disk before the value is stored over
    int problem = errno;
    if (file >= 0 && close(file) != 0 && whole) {
        whole = false;
        problem = errno;
    }
    if (whole) return aside;
    if (file >= 0) fs::remove(aside, error);  // a part of the text is no copy of it
    why = problem == ENOSPC || problem == EDQUOT ? "the disk is full" : std::strerror(problem);
    return std::nullopt;
}

}  // namespace Platform
