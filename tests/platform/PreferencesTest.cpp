/*
 * Checks that saved values survive what can happen to their file: damage, removal, locks, lost
 * permissions, a full disk and a kill in mid-write. A store takes changes in memory and writes
 * them at Commit, so the tests commit as a game does each frame, then open the file with a new
 * store to see what the next start would read. Scenes that need a kill, another user, a disk of
 * their own or a limit on file size run in a forked child, whose exit status carries its failures
 * back. Errors go to a captured log, and a test must take those it expects, since one left over
 * fails it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/Desktop/DataFolder.h"
#include "platform/Desktop/Owned.h"
#include "platform/Desktop/SqlitePreferences.h"
#include "platform/Log.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

using namespace Platform;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// The order of the members matters: the log is captured before anything can write to it, and the
// home folder exists before the data folder inside it.
class PreferencesTest : public ::testing::Test {
protected:
    Log::Capture Logged;
    TempFolder Home;
    // The space and the signs ?, # and % have meanings in a URI, so a path handed on as one
    // without escaping would name another file.
    const std::string FolderPath = Home.Path() + "/odd ?#% name";
    DataFolder Folder{FolderPath};
    const std::string File = Folder.File("prefs.db");

    // An error that a test has not taken with TakeErrors fails it here, so tests need not check
    // for silence themselves.
    ~PreferencesTest() override { EXPECT_THAT(Logged.Errors, ElementsAre()); }

    void StoreCoins(int coins) {
        SqlitePreferences prefs(Folder);
        prefs.SetInt("coins", coins);
        // Larger than a database page of 4096 bytes, so the save spans several pages and damage to
        // one of them has something to hit.
        prefs.SetString("garage", std::string(20'000, 'g'));
        prefs.Commit();
    }

    // -1 stands for nothing stored. The store lives for this one expression, so the value comes
    // from the file and not from another store's memory.
    int StoredCoins() { return SqlitePreferences(Folder).GetInt("coins", -1); }

    /// Another program's connection, which has run `sql`.
    Owned<sqlite3, sqlite3_close> Intruder(const char* sql) {
        sqlite3* connection = nullptr;
        sqlite3_open(File.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        // The caller holds the connection, and with it the locks of any transaction that `sql`
        // left open. Letting the result go closes it.
        return Owned<sqlite3, sqlite3_close>(connection);
    }

    static constexpr int CannotMount = 77;  // a child's exit status

    /// Gives the child's wait status.
    static int InChildProcess(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            work();
            // _exit does not flush, so without this the child's failure messages could be lost.
            std::fflush(stdout);
            // Leaves without destructors, so the child's copy of the fixture does not tear down
            // what the parent still uses. The status is 0 only if no check has failed; an ASSERT
            // inside `work` leaves just that function, and is still counted here.
            _exit(HasFailure());
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }
};

TEST_F(PreferencesTest, KeepsWhatWasCommittedWithItsType) {
    // The quote in the key would end a literal if keys were pasted into SQL. The text is four
    // bytes, two for the letter, a zero and 0xff, so it is neither free of zeros nor valid UTF-8,
    // and needs its length given.
    const std::string key = "'); DROP TABLE prefs; --", text("ж\0\xff", 4);
    {
        SqlitePreferences prefs(Folder);
        prefs.SetInt("int", INT_MIN);
        prefs.SetFloat("float", 2);
        prefs.SetString("digits", "12");
        prefs.SetString("empty", "");
        prefs.SetString(key, text);
        prefs.SetInt("deleted", 1);
        prefs.Commit();
        // Deleted after it was saved, so the second commit has to remove it from the file and not
        // just from memory.
        prefs.Delete("deleted");
        prefs.Commit();
        // Set after the last commit: closing the store must not save it.
        prefs.SetInt("uncommitted", 1);
    }
    const SqlitePreferences prefs(Folder);
    EXPECT_EQ(prefs.GetInt("int", 0), INT_MIN);
    EXPECT_EQ(prefs.GetFloat("float", 0), 2);
    // A value read as another type gives the default. Neither the number 2 nor the text "12" is
    // converted.
    EXPECT_EQ(prefs.GetInt("float", -1), -1);
    EXPECT_EQ(prefs.GetInt("digits", -1), -1);
    EXPECT_EQ(prefs.GetString(key), text);
    // An empty text is a value, and not the same as none.
    EXPECT_TRUE(prefs.Has("empty"));
    EXPECT_FALSE(prefs.Has("deleted") || prefs.Has("uncommitted"));
}

TEST_F(PreferencesTest, NoChangeIsNoTransaction) {
    StoreCoins(5);
    SqlitePreferences prefs(Folder);
    // The stored value again, and a key that isn't there: neither is a change, so Commit has
    // nothing to write.
    prefs.SetInt("coins", 5);
    prefs.Delete("absent");
    prefs.Commit();
    EXPECT_EQ(prefs.CommitCount(), 0);
    // A change, although 0 is what a missing number might be read as: the key was absent before.
    prefs.SetInt("zero", 0);
    prefs.SetInt("coins", 6);
    prefs.Commit();
    prefs.Commit();
    // Counts this store's own commits that wrote something; the second one above found nothing
    // new.
    EXPECT_EQ(prefs.CommitCount(), 1);
}

TEST_F(PreferencesTest, EveryDamagedFileIsKeptAsItWas) {
    // In turn: no database at all, one cut in half, one whose second page is overwritten, and a
    // sound database whose table is not the expected one.
    const std::function<void()> damages[] = {
        [&] { WriteFile(File, std::string(5000, 'x')); },
        [&] { fs::resize_file(File, fs::file_size(File) / 2); },
        [&] { WriteFile(File, ReadFile(File).replace(4096, 4096, 4096, '\x7f')); },
        [&] { Intruder("ALTER TABLE prefs RENAME COLUMN value TO other"); },
    };
    std::vector<std::string> damaged;
    for (const auto& damage : damages) {
        // Starts a new save each time, as the damaged file has been moved out of the way by the
        // round before.
        StoreCoins(5);
        ASSERT_EQ(StoredCoins(), 5);
        damage();
        // Read before the store opens the file, since opening it sets the file aside.
        damaged.push_back(ReadFile(File));
        EXPECT_EQ(StoredCoins(), -1);
        EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("is damaged")));
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // Copies are numbered from 1 in the order of the damage, and an earlier one is not
        // overwritten by a later.
        EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", File, i + 1)) == damaged[i]) << i;
    }
}

TEST_F(PreferencesTest, AValueKeptAsideIsCopiedOnceAndTheLineSaysWhere) {
    SqlitePreferences prefs(Folder);
    // The database and its log together, so a write to either shows.
    const auto saved = [&] { return ReadFile(File) + ReadFile(File + "-wal"); };
    const std::string made = saved();
    // The slash and the space become underscores in the file's name, so a key can't lead into
    // another folder.
    const std::string key = "a/b c_cr", kept = Folder.File("a_b_c_cr.damaged-");
    const auto keep = [&] {
        prefs.KeepAside(key, "The record is odd");
        return Logged.TakeErrors();
    };
    // Nothing is stored under the key yet, so there is no text to copy, and the line says so.
    EXPECT_THAT(keep(), ElementsAre("The record is odd. Its stored text could not be kept aside."));
    // Not committed: the text set aside is the one in memory. The length of 6 includes the zero at
    // the end.
    prefs.SetString(key, std::string("first\0", 6));
    const std::vector<std::string> first{fmt::format("The record is odd. Its stored text is kept as {}1.", kept)};
    // Called twice with the same text, it names copy 1 both times; only a different text gets
    // number 2.
    EXPECT_EQ(keep(), first);
    EXPECT_EQ(keep(), first) << "the same text is kept once";
    prefs.SetString(key, "second");
    EXPECT_THAT(keep(), ElementsAre(HasSubstr("kept as " + kept + "2.")));
    EXPECT_EQ(ReadFile(kept + "1"), std::string("first\0", 6));
    EXPECT_EQ(ReadFile(kept + "2"), "second");
    EXPECT_EQ(prefs.GetString(key), "second") << "the stored text stays";
    EXPECT_EQ(prefs.CommitCount(), 0);
    EXPECT_TRUE(saved() == made) << "nothing is saved";
}

TEST_F(PreferencesTest, FileTakenFromUnderTheGameIsSavedAnewFromMemory) {
    struct Case {
        const char* Name;
        std::function<void(const std::string& file)> Pull;
        const char* Said;
        // Null where there is no old file left to rename, or where only its log was harmed.
        const char* KeptAs = nullptr;  // what the file that was there is renamed to
        // True if the harm is done before the child's first commit, otherwise between that commit
        // and the next.
        bool BeforeWriting = false;
        bool Made = false;  // a new player's: the game made the file at its start, and had written nothing yet
    };
    const std::string replacement = "another program's file";
    const Case cases[] = {
        {"deleted", [](auto& file) { fs::remove(file); }, "was deleted"},
        {"deleted before the game wrote", [](auto& file) { fs::remove(file); }, "was deleted", nullptr, true},
        {"made, then deleted", [](auto& file) { fs::remove(file); }, "was deleted", nullptr, true, true},
        {"made, then cut short", [](auto& file) { fs::resize_file(file, fs::file_size(file) / 2); }, "is damaged",
         "damaged-1", true, true},
        {"made, then replaced",
         [&](auto& file) {
             WriteFile(file + ".new", replacement);
             fs::rename(file + ".new", file);
         },
         "was replaced", "replaced-1", true, true},
        {"cut short", [](auto& file) { fs::resize_file(file, fs::file_size(file) / 2); }, "is damaged", "damaged-1"},
        {"written over in place",
         [](auto& file) {
             // Four bytes in the second page change while the size stays the same, so the size
             // alone can't give it away.
             std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(4096) << "xxxx";
             // As a write a moment after the game's own would leave it, where the clock of files is coarse
             fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(1));
         },
         "is damaged", "damaged-1"},
        {"replaced",
         [&](auto& file) {
             WriteFile(file + ".new", replacement);
             fs::rename(file + ".new", file);
         },
         "was replaced", "replaced-1"},
        {"log deleted", [](auto& file) { fs::remove(file + "-wal"); }, "log of the saved game"},
        {"log cut short", [](auto& file) { fs::resize_file(file + "-wal", 100); }, "log of the saved game"},
        {"folder deleted", [](auto& file) { fs::remove_all(fs::path(file).parent_path()); }, "was deleted"},
    };
    for (const Case& pull : cases) {
        // The game is killed right after it has noticed, or closes.
        for (const bool killed : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, then {}", pull.Name, killed ? "killed" : "closed"));
            // A folder for each case and ending, so that no copy numbered 1 is left from an
            // earlier round.
            const DataFolder folder(fmt::format("{}/{} {}", Home.Path(), pull.Name, killed));
            const std::string file = folder.File("prefs.db");
            const auto play = [](SqlitePreferences& prefs) {
                prefs.SetInt("coins", 5);
                prefs.SetInt("spent", 1);
                prefs.SetString("garage", std::string(20'000, 'g'));
            };
            // Leaves a finished save behind, closed by the parent before the child opens it.
            if (!pull.Made) {
                SqlitePreferences prefs(folder);
                play(prefs);
                prefs.Commit();
            }
            const int status = InChildProcess([&] {
                auto* prefs = new SqlitePreferences(folder);  // a killed game has no destructors run
                // Set but not committed, so these values exist in the child's memory alone when
                // the file is harmed.
                if (pull.Made) play(*prefs);
                if (pull.BeforeWriting) pull.Pull(file);
                prefs->Delete("spent");  // only in the log, which a stale file must not bring back
                prefs->SetInt("gems", 1);
                prefs->Commit();
                EXPECT_FALSE(fs::exists(file + "-shm"));  // there is no index in a file for anyone to cut
                if (!pull.BeforeWriting) pull.Pull(file);
                // There is no change to write, yet this commit has to notice the harm and save
                // everything again. The one after it must add neither a line nor a second copy.
                prefs->Commit();  // a frame with nothing new to save
                prefs->Commit();
                // One line for all the commits together, whichever of them noticed.
                EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr(pull.Said)));
                if (!killed) delete prefs;
            });
            EXPECT_EQ(status, 0);

            // The next start, after the child is gone. Coins and garage were not touched in that
            // last commit, so they can only be here if the whole of memory was written, not just
            // the changes.
            const SqlitePreferences prefs(folder);
            EXPECT_EQ(prefs.GetInt("coins", 0), 5);
            EXPECT_EQ(prefs.GetInt("gems", 0), 1);
            EXPECT_EQ(prefs.GetString("garage").size(), 20'000u);
            EXPECT_FALSE(prefs.Has("spent"));
            if (pull.KeptAs) {
                EXPECT_TRUE(fs::exists(fmt::format("{}.{}", file, pull.KeptAs)));
            }
            // Compared as string_view, since == on two char pointers would compare addresses.
            if (pull.KeptAs && pull.KeptAs == std::string_view("replaced-1")) {
                EXPECT_EQ(ReadFile(file + ".replaced-1"), replacement);
            }
        }
    }
}

TEST_F(PreferencesTest, FileLockedAtTheStartIsNotTakenForANewGame) {
    StoreCoins(5);
    {
        // An exclusive transaction in this locking mode keeps even readers out until the
        // connection closes.
        const auto lock = Intruder("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
        // Throwing is the point: starting with defaults would look like a new player and could
        // save over the real values.
        EXPECT_THROW(StoredCoins(), std::runtime_error);
    }
    EXPECT_EQ(StoredCoins(), 5);
}

TEST_F(PreferencesTest, FailedCommitIsLoggedOnceAndRetried) {
    StoreCoins(5);
    {
        SqlitePreferences prefs(Folder);
        // Takes the write lock but leaves readers alone, so the store opens and reads, and only
        // its commits fail.
        auto lock = Intruder("BEGIN IMMEDIATE");
        prefs.SetInt("coins", 6);
        for (int frame = 0; frame < 3; ++frame) prefs.Commit();
        EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
        // The failed save takes nothing from memory; the game goes on with 6.
        EXPECT_EQ(prefs.GetInt("coins", 0), 6);
        lock.reset();
        // Nothing was set since the lock went, so this saves the change left over from the failed
        // commits. Only this one is counted.
        prefs.Commit();
        EXPECT_EQ(prefs.CommitCount(), 1);
    }
    EXPECT_EQ(StoredCoins(), 6);
}

TEST_F(PreferencesTest, ReadOnlyStoreIsPlayedFromAndSavedToOnceWritable) {
    constexpr uid_t Nobody = 65534;  // permissions don't hold for root
    // The child gives up its user, so it must still be able to pass through the home folder.
    fs::permissions(Home.Path(), fs::perms::all);
    if (geteuid() == 0 && chown(FolderPath.c_str(), Nobody, Nobody) != 0) GTEST_SKIP() << "needs a user besides root";

    const auto play = [&] {
        // Giving up root can't be undone, which is why this runs in a child.
        ASSERT_TRUE(geteuid() != 0 || setuid(Nobody) == 0);
        // First the file can't be written. Then it can, but nothing can be created beside it,
        // where the log belongs.
        for (const std::string& readOnly : {File, FolderPath}) {
            StoreCoins(5);
            fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::remove);
            {
                SqlitePreferences prefs(Folder);
                prefs.SetInt("coins", prefs.GetInt("coins", 0) + 1);
                prefs.Commit();
                prefs.Commit();
                EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
                // Read with a second store while the first holds 6 in memory: the file still has
                // 5.
                EXPECT_EQ(StoredCoins(), 5);
                fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::add);
                // The same store must save once it may, without being opened again.
                prefs.Commit();
            }
            EXPECT_EQ(StoredCoins(), 6);
        }
    };
    EXPECT_EQ(InChildProcess(play), 0);
}

TEST_F(PreferencesTest, FullDiskIsSaidPlainlyAndThePlayIsSavedOnceThereIsRoom) {
    StoreCoins(5);
    // The mount below hides the folder's contents, so the save is carried over onto the small
    // disk.
    const std::string saved = ReadFile(File);
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "full at the start" : "full during play");
        const int status = InChildProcess([&] {
            // A small disk of this process's own, which no other process sees and which goes with it.
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount("tmpfs", FolderPath.c_str(), "tmpfs", 0, "size=256k") != 0) {
                // Told apart from a failed check by its own status, so that the parent skips the
                // test where mounting is not permitted.
                _exit(CannotMount);
            }
            WriteFile(File, saved);
            const std::string filler = Folder.File("filler");
            const auto fill = [&] {
                std::ofstream out(filler, std::ios::binary);
                // Up to 4 MB for a disk of 256 KB, so the loop ends on a failed write. Flushing
                // each chunk makes the failure show at once instead of staying in the buffer.
                for (int chunk = 0; chunk < 1000 && out; ++chunk) out << std::string(4096, 'f') << std::flush;
            };
            if (atStart) fill();
            std::optional<SqlitePreferences> prefs;
            // Opening must not need room: the game can be played from a full disk.
            ASSERT_NO_THROW(prefs.emplace(Folder));
            EXPECT_EQ(prefs->GetInt("coins", 0), 5);
            prefs->SetString("garage", std::string(50'000, 'h'));
            if (!atStart) {
                // Saves the garage while there is room, so that only the change of coins meets the
                // full disk.
                prefs->Commit();
                fill();
            }
            prefs->SetInt("coins", 6);
            for (int frame = 0; frame < 3; ++frame) prefs->Commit();
            EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("the disk is full")));
            fs::remove(filler);
            // Nothing new is set here; the commit retries what the three before it could not save.
            prefs->Commit();
            // Closes the store first, so the checks that follow read what is on the disk.
            prefs.reset();
            EXPECT_EQ(StoredCoins(), 6);
            EXPECT_EQ(SqlitePreferences(Folder).GetString("garage"), std::string(50'000, 'h'));
        });
        if (WIFEXITED(status) && WEXITSTATUS(status) == CannotMount) GTEST_SKIP() << "needs to mount a small disk";
        EXPECT_EQ(status, 0);
    }
}

TEST_F(PreferencesTest, LittleRoomOnTheDiskIsEnoughAndNoRoomLosesNothing) {
    // A save as large as the game's after a hundred fights, each of which changes all of it. A limit on the size of
    // each file stands in for the room left on the disk.
    const std::pair<const char*, std::size_t> records[] = {
        {"UserData_cr", 14'000}, {"CarBPProviderSaveKey_cr", 16'500}, {"AchievementsDataSaveKey_cr", 3'700}};
    const auto fight = [&](SqlitePreferences& prefs, int number) {
        // The letter moves on with each fight, so all three records change every time: 34,200
        // bytes. A hundred fights write about 3.4 MB, far beyond any limit in the table, so room
        // in the files has to be used again.
        for (const auto& [key, size] : records) prefs.SetString(key, std::string(size, char('a' + number % 26)));
        prefs.SetInt("fights", number);
        prefs.Commit();
    };
    const std::string damaged = "a record the game can't read";
    struct Case {
        const char* Name;
        int Before;            // fights saved with all the room there is
        rlim_t Room;           // then the most that a file may hold: 0 for a full disk, on which nothing is saved
        int Fights;            // played in that room, before room is made
        bool Damaged = false;  // the profile read at the start of those is damaged, and is to be kept aside
    };
    const Case cases[] = {
        {"a new save in 200 KB", 0, 200'000, 100},
        {"a new save in 300 KB", 0, 300'000, 100},
        {"a new save in 1 MB", 0, 1'000'000, 100},
        {"the hundredth fight in 300 KB", 99, 300'000, 10},
        {"a new save and no room", 0, 0, 3},
        {"the hundredth fight and no room", 99, 0, 3},
        {"a damaged profile and no room for its copy", 99, 0, 3, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        const DataFolder folder(fmt::format("{}/{}", Home.Path(), row.Name));
        const std::string copies = fmt::format("{}/{} copy", Home.Path(), row.Name);
        const int status = InChildProcess([&] {
            // What the next start would read, were the game killed now. Copied in a process of its own, whose
            // closing of the files lets go of no lock of the store's.
            const auto stored = [&] {
                InChildProcess([&] {
                    // Clears the copy made before, or an old log could be read beside a newer
                    // database.
                    fs::remove_all(copies);
                    fs::create_directories(copies);
                    for (const char* name : {"prefs.db", "prefs.db-wal"}) {
                        if (fs::exists(folder.File(name))) fs::copy_file(folder.File(name), copies + "/" + name);
                    }
                });
                const DataFolder copy(copies);
                const SqlitePreferences prefs(copy);
                return std::pair(prefs.GetInt("fights", 0), prefs.GetString("UserData_cr"));
            };
            if (row.Before || row.Damaged) {
                SqlitePreferences prefs(folder);
                for (int number = 1; number <= row.Before; ++number) fight(prefs, number);
                // Stored over the profile with room to spare, as the state that the start under
                // the limit will find.
                if (row.Damaged) prefs.SetString("UserData_cr", damaged);
                prefs.Commit();
            }

            // An optional, so that the limit can be lifted with reset and put back with emplace.
            std::optional<FileSizeLimit> room(std::in_place, row.Room);
            SqlitePreferences prefs(folder);
            // With no room the copy can't be made now, so the store has to remember that it is
            // owed.
            if (row.Damaged) prefs.KeepAside("UserData_cr", "UserData: it is damaged");
            int told = 0;
            for (int number = row.Before + 1; number <= row.Before + row.Fights; ++number) {
                fight(prefs, number);
                // Adds up the failures reported over all the fights; taking one must clear it, or
                // a full disk would be told after each.
                told += prefs.TakeSaveFailure();
                // In the long runs only every tenth fight is looked up in a copy; the short ones
                // check them all.
                if (row.Fights > 10 && number % 10 != 0) continue;
                // The limit would also hold for the copying, so it is lifted for the check and set
                // again before the next fight.
                room.reset();
                const auto [fights, profile] = stored();
                // With some room the latest fight must be in the file; with none, the file stays
                // at the last fight saved before.
                ASSERT_EQ(fights, row.Room ? number : row.Before) << number;
                // Until its copy is made, the damaged text has to stay in the store, although the
                // fights have set a new profile in memory.
                ASSERT_TRUE(!row.Damaged || profile == damaged) << number;
                room.emplace(row.Room);
            }
            EXPECT_EQ(told, row.Room ? 0 : 1) << "the player is told once";
            EXPECT_EQ(prefs.GetInt("fights", 0), row.Before + row.Fights);

            room.reset();
            prefs.Commit();  // the next frame, with nothing new
            EXPECT_FALSE(prefs.TakeSaveFailure());
            // One commit brings the file up to everything held in memory during the failures.
            EXPECT_EQ(stored(), std::pair(row.Before + row.Fights, prefs.GetString("UserData_cr")));
            // The old text was copied out before the new profile replaced it.
            EXPECT_TRUE(!row.Damaged || ReadFile(folder.File("UserData_cr.damaged-1")) == damaged);
            const std::vector<std::string> errors = Logged.TakeErrors();
            EXPECT_EQ(std::ranges::count_if(errors, [](auto& line) { return line.starts_with("Cannot save"); }),
                      row.Room ? 0 : 1);
            EXPECT_EQ(std::ranges::count_if(errors, [](auto& line) { return line.ends_with(".damaged-1."); }),
                      row.Damaged ? 1 : 0);
        });
        EXPECT_EQ(status, 0);
    }
}

TEST_F(PreferencesTest, SecondCopyIsRefusedWhateverTheFolderAllows) {
    constexpr uid_t Nobody = 65534;  // permissions don't hold for root
    const std::string path = Home.Path() + "/shared";
    fs::permissions(Home.Path(), fs::perms::all);
    fs::create_directory(path);
    if (geteuid() == 0 && chown(path.c_str(), Nobody, Nobody) != 0) GTEST_SKIP() << "needs a user besides root";

    const auto play = [&] {
        ASSERT_TRUE(geteuid() != 0 || setuid(Nobody) == 0);
        using enum fs::perms;
        // A folder needs the execute bit to be entered at all, so both keep it and differ in
        // reading and writing.
        const fs::perms writtenNotRead = owner_write | owner_exec, readNotWritten = owner_read | owner_exec;
        const std::pair<fs::perms, fs::perms> whenFirstAndSecondStart[] = {
            {writtenNotRead, writtenNotRead},
            {readNotWritten, readNotWritten},
            {owner_all, writtenNotRead},
            {writtenNotRead, owner_all},
        };
        // The permissions may change between the two starts, so the second must find the first
        // whichever of them could read or write the folder.
        for (const auto& [first, second] : whenFirstAndSecondStart) {
            fs::permissions(path, first);
            // Holds the folder until the end of this round, so the next pair starts with it free.
            const DataFolder running(path);
            fs::permissions(path, second);
            EXPECT_THROW(DataFolder{path}, std::runtime_error) << int(first) << " " << int(second);
        }

        // A folder that can be written but not read is played in as any other.
        fs::permissions(path, writtenNotRead);
        for (const int coins : {5, 6}) {
            const DataFolder folder(path);
            SqlitePreferences prefs(folder);
            // The first round finds nothing and gets the default 4, which is 5 - 1. The second
            // must read the 5 that the first saved.
            EXPECT_EQ(prefs.GetInt("coins", 4), coins - 1);
            prefs.SetInt("coins", coins);
            prefs.Commit();
        }
        // Without the right to read it, the folder could not be listed to clear it away.
        fs::permissions(path, owner_all);
    };
    EXPECT_EQ(InChildProcess(play), 0);
}

TEST_F(PreferencesTest, KillInMidWriteLeavesWholeFramesOnly) {
    const auto slot = [](int index) { return fmt::format("slot{}", index); };
    // Every text of a frame is made of that frame's letter, so a mixture of two neighbouring
    // frames can't pass for either.
    const auto contents = [](int frame) { return std::string(3000, char('a' + frame % 26)); };
    constexpr int Slots = 8;

    // The limit on the size of a file cuts a write short at an exact byte, and the process dies there. A new value
    // each frame makes the file grow past every limit, since its log no longer does.
    const auto entry = [](int frame) { return fmt::format("entry{}", frame); };
    int frame = 0;
    // 22 limits from 100 to 294,289 bytes. The uneven step lets the cut fall at different places
    // within a page.
    for (rlim_t limit = 100; limit < 300'000; limit += 14'009) {
        const int status = InChildProcess([&] {
            const rlimit size{limit, limit};
            setrlimit(RLIMIT_FSIZE, &size);
            // Passing the limit raises SIGXFSZ. Turning it into SIGKILL ends the process on the
            // spot, with no error for the store to handle and no clean-up.
            std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
            SqlitePreferences prefs(Folder);
            // Goes on from the last frame known to be saved. The entries alone come to 99 * 3000 =
            // 297,000 bytes, more than the largest limit, so the child dies before the loop runs
            // out.
            for (int next = frame + 1; next < frame + 100; ++next) {
                prefs.SetInt("frame", next);
                for (int i = 0; i < Slots; ++i) prefs.SetString(slot(i), contents(next));
                prefs.SetString(entry(next), contents(next));
                prefs.Commit();
            }
        });
        // A child that ended in another way was not cut off by the limit, and would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << limit;

        const SqlitePreferences prefs(Folder);
        // What an earlier round left saved may be added to but not lost, however the next one was
        // cut short.
        ASSERT_GE(prefs.GetInt("frame", 0), frame) << limit;
        frame = prefs.GetInt("frame", 0);
        // All slots must belong to the frame whose number was read. While nothing has been saved
        // yet, frame is 0 and they are empty.
        for (int i = 0; i < Slots; ++i)
            ASSERT_TRUE(prefs.GetString(slot(i)) == (frame ? contents(frame) : "")) << limit;
        ASSERT_TRUE(frame == 0 || prefs.GetString(entry(frame)) == contents(frame)) << limit;
        // Nothing of the following frame may show, not even a value that was written in full
        // before the cut.
        ASSERT_FALSE(prefs.Has(entry(frame + 1))) << limit;
    }
    // Guards against a test that passes because hardly anything was ever saved.
    EXPECT_GT(frame, 20);
}

}  // namespace
