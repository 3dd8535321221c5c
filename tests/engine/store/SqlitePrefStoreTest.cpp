// The file store on disk: writes survive a kill, a damaged file is moved aside and the backup
// restored, and a store that cannot live on disk still runs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <random>

#include "support/TempFolder.h"
#include "engine/store/BackupWriter.h"
#include "engine/store/DateTime.h"
#include "engine/store/PrefTransaction.h"
#include "engine/store/SqlitePrefStore.h"
#include "engine/util/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::SqlitePrefStore;

// Runs SQL on a connection of its own, past the store, to prepare files the store would not write
// itself. Opening creates a missing file. A failed ASSERT leaves only this helper, not the test
// that called it.
void Execute(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Returns "ok" for a sound database, otherwise the first problem SQLite names.
std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "could not open";
    // Without the create flag a missing file is an error rather than a new, sound database. Write
    // access lets SQLite finish the recovery that a killed writer left to do.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            // Copied into the string at once, since the text belongs to the statement and is gone
            // after the finalize.
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        } else {
            verdict = sqlite3_errmsg(db);
        }
        sqlite3_finalize(check);
    }
    // Also needed when the open failed, because SQLite usually hands out a handle even then;
    // closing a null one does nothing.
    sqlite3_close(db);
    return verdict;
}

// The child: numbered writes, each reported on the pipe once its set has returned; every 16th
// number also writes a group of three keys in one transaction.
[[noreturn]] void WriteUntilKilled(const fs::path& file, std::int32_t first, int report) {
    // Opened in the child, after the fork, because an SQLite connection must not be carried across
    // one.
    SqlitePrefStore store(file);
    // Far more numbers than the parent waits for, so the kill comes before the loop ends.
    for (std::int32_t i = first; i < first + 1'000'000; ++i) {
        if (i % 16 == 0) {
            // Committed before the number is reported, so the group of a reported number has to be
            // on disk.
            engine::PrefTransaction group(store);
            for (const char* part : {"_a", "_b", "_c"}) store.SetInt("Group_" + std::to_string(i) + part, i);
            group.Commit();
        }
        store.SetInt("Counter_" + std::to_string(i), i);
        if (write(report, &i, sizeof i) != sizeof i) break;
    }
    // Ends the process without running destructors or exit handlers. A child that returned instead
    // would carry on with the test runner it inherited from the fork.
    _exit(0);
}

// Reads one number, looping because a read may deliver only part of it. False means an error or
// the end of the pipe, which comes once the child is dead and what it had sent is used up.
bool ReadReport(int fd, std::int32_t& value) {
    char* at = reinterpret_cast<char*>(&value);
    std::size_t got = 0;
    while (got < sizeof value) {
        const ssize_t n = read(fd, at + got, sizeof value - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

TEST(SqlitePrefStoreDurability, EveryReturnedWriteSurvivesAKillAtARandomMoment) {
    test::TempFolder folder;
    const fs::path file = folder.Path() / SqlitePrefStore::FileName;
    const unsigned seed = std::random_device{}();
    // A failure prints the seed, so the same kill points can be tried again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // The numbers run on from round to round in one file, so each round also checks what the
    // earlier ones wrote.
    std::int32_t first = 0;

    for (int round = 0; round < 4; ++round) {
        const int killAfter = std::uniform_int_distribution<int>(1, 1500)(random);
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            WriteUntilKilled(file, first, pipeEnds[1]);
        }
        // The parent has to give up its own writing end; while it stays open, the pipe has no end
        // and the loop below would wait forever.
        close(pipeEnds[1]);
        // Nothing reported yet: in the first round this is -1, and the check below would then
        // cover no numbers.
        std::int32_t lastReported = first - 1;
        std::int32_t value = 0;
        // Reading goes on after the kill, because numbers still waiting in the pipe belong to
        // writes that had returned and must survive as well.
        for (int count = 1; ReadReport(pipeEnds[0], value); ++count) {
            lastReported = value;
            if (count == killAfter) kill(child, SIGKILL);
        }
        close(pipeEnds[0]);
        int status = 0;
        // Waits until the child is really gone, so that its locks cannot disturb the checks.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended before the kill";

        // Checked before the store opens the file, which might otherwise move a damaged one aside
        // and hide the damage.
        EXPECT_EQ(IntegrityCheck(file), "ok");
        LogCapture log;
        SqlitePrefStore store(file);
        // An empty log shows that the store took the file as it was and restored nothing.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        int missing = 0;
        for (std::int32_t i = 0; i <= lastReported; ++i) {
            // The default -1 equals none of the numbers, so a missing key counts the same as a
            // wrong value.
            if (store.GetInt("Counter_" + std::to_string(i), -1) != i) ++missing;
        }
        EXPECT_EQ(missing, 0) << "of " << lastReported + 1 << " reported writes";
        // A group stands whole or not at all, reported or not.
        int groups = 0;
        for (const std::string& key : store.Keys()) {
            if (!key.starts_with("Group_") || !key.ends_with("_a")) continue;
            // Cuts the two characters of the part: "Group_32_a" becomes "Group_32".
            const std::string stem = key.substr(0, key.size() - 2);
            EXPECT_TRUE(store.HasKey(stem + "_b") && store.HasKey(stem + "_c")) << stem;
            ++groups;
        }
        // A lower bound, as the division rounds down: with 40 as the last number, 41 / 16 is 2,
        // though 0, 16 and 32 make three groups. A group written but not yet reported may add one
        // more.
        EXPECT_GE(groups, (lastReported + 1) / 16);
        // The next round may repeat a number that was stored but not reported; it writes the same
        // value again.
        first = lastReported + 1;
    }
}

// What a lost file looks like: gone, noise, nothing at all, or another program's database.
enum class FileState { Missing, Garbage, Empty, NoTable };

// A damaged store: two sessions, so the backup holds "gold" only and "gems" came after it.
class SqlitePrefStoreDamage : public testing::Test {
protected:
    void SetUp() override {
        {
            // A session of its own, closed before the next open, because the copy made at an open
            // holds what the earlier sessions left.
            SqlitePrefStore store(file);
            store.SetInt("gold", 120);
        }
        SqlitePrefStore store(file);
        store.WaitForBackup();  // the copy of the open holds "gold" only
        store.SetInt("gems", 5);
    }

    // Replaces the whole content, so nothing of the old database remains.
    static void WriteGarbage(const fs::path& path) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << Garbage();
    }
    static std::string Garbage() {
        // The fixed seed gives the same bytes on every call, so a test can compare a file with
        // them later.
        std::mt19937 random(7);
        std::string bytes(4096, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        return bytes;
    }
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The moved-aside main file: "prefs.sqlite3.corrupt-<time>".
    fs::path Moved() const {
        // SQLite's side files may carry the same prefix and are passed over. The result is an
        // empty path when nothing was moved, so tests assert on that before they use it.
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.sqlite3.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                return entry.path();
            }
        }
        return {};
    }
    // Looks up the real name of the moved file, as the time in it cannot be known beforehand; call
    // it only after the store has dealt with the damage.
    std::string MovedLine(const std::string& reason) const {
        return "Preference store \"" + file.string() + "\" is unusable (" + reason + "); moved it to \"" +
               Moved().string() + "\"";
    }
    std::string BackupText() const { return "the backup \"" + backup.string() + "\""; }
    // The restore line's end, with the backup's own time: read it before the damage is done.
    std::string RestoredEnd(const std::string& keys) const {
        // File times use a clock of their own, and it may be finer than the system clock, hence
        // the conversion and the cast.
        const auto made = std::chrono::file_clock::to_sys(fs::last_write_time(backup));
        const auto when = engine::DateTime::FromSystemTime(
            std::chrono::time_point_cast<std::chrono::system_clock::duration>(made));
        return " and restored " + BackupText() + ": " + keys + " from " + when.ToString() + ".";
    }
    // Opens a new store, so it shows what reached the disk. It counts as a full session, including
    // the backup made at its open.
    std::vector<std::string> StoredKeys() const {
        SqlitePrefStore store(file);
        return store.Keys();
    }

    static void Spoil(const fs::path& path, FileState state) {
        // Removing the file first already gives the Missing state and lets the others start from
        // nothing; otherwise NoTable would just add a table to the game's database.
        fs::remove(path);
        if (state == FileState::Garbage) WriteGarbage(path);
        if (state == FileState::Empty) std::ofstream(path, std::ios::binary);
        if (state == FileState::NoTable) Execute(path, "CREATE TABLE notes (text TEXT)");
    }

    test::TempFolder folder;
    // Built from the members above, so the order of these three declarations matters.
    fs::path file = folder.Path() / SqlitePrefStore::FileName;
    fs::path backup = SqlitePrefStore::BackupOf(file);
};

// One state of a file, with the reason the log must give for it; the name becomes part of the
// test's name.
struct DamageCase {
    const char* name;
    FileState state;
    std::string reason;
};

// Lets GoogleTest print the case by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const DamageCase& c) { return out << c.name; }

std::string CaseName(const testing::TestParamInfo<DamageCase>& info) { return info.param.name; }

class SqlitePrefStoreLostFile : public SqlitePrefStoreDamage, public testing::WithParamInterface<DamageCase> {};

// An empty or table-less file is a lost game while a backup exists, not a new player.
TEST_P(SqlitePrefStoreLostFile, IsMovedAsideAndTheBackupTakesItsPlace) {
    const DamageCase& c = GetParam();
    // One key, as the backup was made before "gems" was written.
    const std::string restored = RestoredEnd("1 key");
    Spoil(file, c.state);

    LogCapture log;
    // Held by pointer so that the test can close it halfway and look at the file afterwards.
    auto store = std::make_unique<SqlitePrefStore>(file);
    ASSERT_FALSE(Moved().empty());
    // The move and the restore are reported together in one line, and it is the only error.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{MovedLine(c.reason) + restored});
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"gold"});
    EXPECT_EQ(store->GetInt("gold"), 120);
    EXPECT_FALSE(store->PlaysFromMemory());

    // The store goes on as a sound one, and the backup still holds the game.
    store->SetInt("TravelTimes", 3);
    // Closed before StoredKeys opens the same file.
    store.reset();
    log.Clear();
    EXPECT_EQ(StoredKeys(), (std::vector<std::string>{"TravelTimes", "gold"}));
    EXPECT_TRUE(log.Lines().empty());
    // The backup is a complete store file, so it can be opened like one.
    SqlitePrefStore fromBackup(backup);
    EXPECT_EQ(fromBackup.GetInt("gold"), 120);
}

INSTANTIATE_TEST_SUITE_P(Files, SqlitePrefStoreLostFile,
                         testing::Values(DamageCase{"Garbage", FileState::Garbage, "file is not a database"},
                                         DamageCase{"Empty", FileState::Empty, "the file is empty"},
                                         DamageCase{"NoTable", FileState::NoTable, "it holds no preference table"}),
                         CaseName);

// A backup that is missing, noise or empty is never restored: the store starts empty and says so.
class SqlitePrefStoreBadBackup : public SqlitePrefStoreDamage, public testing::WithParamInterface<DamageCase> {};

TEST_P(SqlitePrefStoreBadBackup, LeavesTheStoreEmpty) {
    const DamageCase& c = GetParam();
    Spoil(backup, c.state);
    WriteGarbage(file);

    LogCapture log;
    // The reason is used only for a backup that exists; a missing one has a line of its own.
    const std::string because = c.state == FileState::Missing
                                    ? " and started empty: there is no backup."
                                    : " and started empty: " + BackupText() + " is unusable too (" + c.reason + ").";
    auto store = std::make_unique<SqlitePrefStore>(file);
    ASSERT_FALSE(Moved().empty());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{MovedLine("file is not a database") + because});
    // The damaged bytes are kept unchanged, so whatever is in them can still be examined.
    // Comparing through EXPECT_TRUE spares the output 4096 bytes of noise on a failure.
    EXPECT_TRUE(Contents(Moved()) == Garbage());
    EXPECT_TRUE(store->Keys().empty());
    store->SetInt("TravelTimes", 3);
    store.reset();
    EXPECT_EQ(StoredKeys(), std::vector<std::string>{"TravelTimes"});
}

// To SQLite an empty file is a valid database without tables, so an empty backup is refused for
// its missing table, while an empty main file gets a reason of its own.
INSTANTIATE_TEST_SUITE_P(Backups, SqlitePrefStoreBadBackup,
                         testing::Values(DamageCase{"Missing", FileState::Missing, ""},
                                         DamageCase{"Garbage", FileState::Garbage, "file is not a database"},
                                         DamageCase{"Empty", FileState::Empty, "it holds no preference table"}),
                         CaseName);

TEST_F(SqlitePrefStoreDamage, ASoundStoreKeepsItsGameOverADamagedBackupAndMendsIt) {
    WriteGarbage(backup);
    LogCapture log;
    // Opening the sound store also renews the backup. It is read right afterwards, so the copy has
    // to be finished by the time the store is closed.
    EXPECT_EQ(StoredKeys(), (std::vector<std::string>{"gems", "gold"}));
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_TRUE(Moved().empty());
    SqlitePrefStore fromBackup(backup);
    EXPECT_EQ(fromBackup.Keys(), (std::vector<std::string>{"gems", "gold"}));
}

TEST_F(SqlitePrefStoreDamage, ARefreshedBackupBringsBackTheProgressMadeSinceTheStart) {
    {
        SqlitePrefStore store(file);
        store.SetInt("TravelTimes", 1);
        // Without this the backup would hold only the state at the open, "gold" and "gems", and
        // the restore below would lose "TravelTimes".
        store.RefreshBackup();
    }
    WriteGarbage(file);
    LogCapture log;
    SqlitePrefStore store(file);
    EXPECT_EQ(store.GetInt("TravelTimes"), 1);
    EXPECT_EQ(store.GetInt("gems"), 5);
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error)[0].starts_with(MovedLine("file is not a database")));
}

// A start after a clean quit finds the backup holding the game already and writes nothing;
// progress since is copied.
TEST_F(SqlitePrefStoreDamage, ABackupHoldingTheStoreAlreadyIsLeftAsItIs) {
    {
        SqlitePrefStore store(file);
        store.RefreshBackup();
    }
    const auto made = fs::last_write_time(backup);
    // The content is compared as well as the time, since a quick rewrite could fall within the
    // resolution of the file time.
    const std::string before = Contents(backup);
    {
        SqlitePrefStore store(file);
        store.WaitForBackup();
    }
    EXPECT_EQ(fs::last_write_time(backup), made);
    EXPECT_TRUE(Contents(backup) == before);

    SqlitePrefStore store(file);
    store.SetInt("gems", 6);
    store.RefreshBackup();
    // The copy may still be under way when the refresh returns, so wait before reading the backup.
    store.WaitForBackup();
    SqlitePrefStore fromBackup(backup);
    EXPECT_EQ(fromBackup.GetInt("gems"), 6);
}

TEST_F(SqlitePrefStoreDamage, DamagedPagesFailTheCheckAndTheBackupIsRestored) {
    {
        SqlitePrefStore store(file);
        // About 120,000 bytes of text fill some thirty pages of 4096 bytes, so the page
        // overwritten below is in use.
        for (int i = 0; i < 400; ++i) store.SetString("Filler_" + std::to_string(i), std::string(300, 'f'));
    }
    { SqlitePrefStore store(file); }  // a clean open: the backup now holds the filler too
    {
        // Opened for reading too, because opening for writing alone would empty the file.
        std::fstream raw(file, std::ios::binary | std::ios::in | std::ios::out);
        // Leaves the first three pages whole: the file still looks like a database, so the damage
        // has to be found by checking its pages.
        raw.seekp(4096 * 3);
        raw << Garbage();
    }
    const std::string goodBackup = Contents(backup);
    // The 400 filler keys plus "gold" and "gems".
    const std::string restored = RestoredEnd("402 keys");
    LogCapture log;
    // A refresh asked for while the store is damaged keeps the good backup.
    EXPECT_FALSE(engine::BackupWriter::Write(file, backup));
    // Only the start is compared, as the text in the brackets is SQLite's own description of the
    // damage.
    ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning)[0].starts_with(
        "Preference backup \"" + backup.string() + "\" was kept as it was: the store \"" + file.string() +
        "\" fails its check ("))
        << log.Texts(engine::LogLevel::Warning)[0];
    EXPECT_TRUE(Contents(backup) == goodBackup);

    // Opening the store finds the same damage, but this time the file is moved aside and the
    // backup that was just spared takes its place.
    SqlitePrefStore store(file);
    ASSERT_FALSE(Moved().empty());
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Preference store \"" + file.string() + "\" is unusable (")) << errors[0];
    EXPECT_TRUE(errors[0].ends_with(restored)) << errors[0];
    EXPECT_EQ(store.Keys().size(), 402u);
    // The last filler text is back in full, so the restore did not stop partway.
    EXPECT_EQ(store.GetString("Filler_399"), std::string(300, 'f'));
}

TEST(SqlitePrefStoreOpen, AStoreThatCannotBeCreatedRunsInMemory) {
    test::TempFolder folder;
    // A plain file where a folder is needed makes the creation fail for every user, whereas
    // missing permissions would not stop root.
    std::ofstream(folder.Path() / "a-file") << "not a folder";
    const fs::path blocked = folder.Path() / "a-file" / "user";
    LogCapture log;
    auto store = SqlitePrefStore::OpenInFolder(blocked);
    EXPECT_TRUE(log.Contains("Preference store \"" + (blocked / "prefs.sqlite3").string() +
                             "\" could not be created (unable to open database file); preferences are kept in "
                             "memory only."));
    EXPECT_TRUE(store->PlaysFromMemory());
    store->SetInt("gold", 120);
    EXPECT_EQ(store->GetInt("gold"), 120);
}

TEST(SqlitePrefStoreOpen, ATableOfAnotherProgramIsLeftAsItIsWhileTheRunPlaysFromMemory) {
    test::TempFolder folder;
    const fs::path file = folder.Path() / SqlitePrefStore::FileName;
    // The table has the right name but other columns, so it cannot be taken for a damaged store or
    // for an empty one.
    Execute(file, "CREATE TABLE prefs (name TEXT, setting TEXT); INSERT INTO prefs VALUES ('theme', 'dark')");
    LogCapture log;
    {
        SqlitePrefStore store(file);
        EXPECT_TRUE(store.PlaysFromMemory());
        store.SetInt("gold", 120);
        // The run still reads back what it sets, though nothing is written to the other program's
        // file.
        EXPECT_EQ(store.GetInt("gold"), 120);
    }
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Preference store \"" + file.string() + "\" could not be opened for writing ("))
        << errors[0];
    EXPECT_TRUE(errors[0].ends_with("; preferences are kept in memory only.")) << errors[0];
    EXPECT_FALSE(fs::exists(SqlitePrefStore::BackupOf(file))) << "a store in memory writes no backup";
    EXPECT_EQ(IntegrityCheck(file), "ok");
}

// A number or kind the game never writes, edited in by hand or by another program.
TEST(SqlitePrefStoreRead, WideIntegersAreClampedAndForeignKindsReadTheDefaultWithAWarning) {
    struct Case {
        const char* key;
        const char* stored;  // the value column, as SQL
        int kind;
        std::int32_t reads;  // GetInt with the default 9
        std::string warning;
    };
    // 3000000000 is above 2147483647 and is clamped to it; the negative one likewise stops at the
    // lower end. A text under the number kind, or the kind 7, cannot be read at all and gives the
    // default 9 passed below.
    const Case cases[] = {
        {"gold", "3000000000", 0, INT32_MAX,
         "Preference \"gold\" holds 3000000000, beyond a whole number's range; it reads 2147483647."},
        {"gems", "-3000000000", 0, INT32_MIN,
         "Preference \"gems\" holds -3000000000, beyond a whole number's range; it reads -2147483648."},
        {"fish", "'many'", 0, 9, "Preference \"fish\" holds a value of no kind the game writes; it reads as missing."},
        {"LastRoom", "2", 7, 9, "Preference \"LastRoom\" holds a value of no kind the game writes; it reads as missing."},
    };
    test::TempFolder folder;
    const fs::path file = folder.Path() / SqlitePrefStore::FileName;
    { SqlitePrefStore(file).SetInt("TravelTimes", 4); }
    for (const Case& c : cases) {
        // No columns are named, so the values follow the table's order: key, kind, value. SetInt
        // could not write these rows, as it takes 32-bit numbers and chooses the kind itself.
        const std::string insert = "INSERT INTO prefs VALUES ('" + std::string(c.key) + "', " + std::to_string(c.kind) +
                                   ", " + c.stored + ")";
        Execute(file, insert.c_str());
    }
    SqlitePrefStore store(file);
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(store.GetInt(c.key, 9), c.reads) << c.key;
        // Read twice with one log per key, so a second warning for the same key would fail the
        // comparison below.
        EXPECT_EQ(store.GetInt(c.key, 9), c.reads) << c.key;
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{c.warning});
    }
    // The odd rows do not affect the ordinary one next to them.
    EXPECT_EQ(store.GetInt("TravelTimes"), 4);
}

TEST(SqlitePrefStoreOpen, ALockedFileIsLeftAsItIsWhileTheRunKeepsItsPrefsInMemory) {
    test::TempFolder folder;
    const fs::path file = folder.Path() / SqlitePrefStore::FileName;
    { SqlitePrefStore(file).SetInt("gold", 120); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // In write-ahead mode others could still read beside an exclusive transaction; with the plain
    // rollback journal the lock shuts out readers and writers alike.
    const char* holdLock = "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE;";
    ASSERT_EQ(sqlite3_exec(other, holdLock, nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        SqlitePrefStore store(file);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error),
                  std::vector<std::string>{"Preference store \"" + file.string() +
                                           "\" could not be opened for writing (database is locked); preferences are "
                                           "kept in "
                                           "memory only."});
        EXPECT_TRUE(store.PlaysFromMemory());
        // The memory store starts empty: the saved value is neither visible nor copied.
        EXPECT_FALSE(store.HasKey("gold"));
        // Goes to memory only. The last check finds 120 in the file, so playing on during the lock
        // cannot overwrite the saved game.
        store.SetInt("gold", 0);
    }
    // Closing the connection drops its open transaction and, with it, the lock.
    sqlite3_close(other);
    // The two entries are the store file and its backup.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2) << "nothing moved aside";
    EXPECT_EQ(SqlitePrefStore(file).GetInt("gold"), 120);
}

TEST(SqlitePrefStoreOpen, TheStoreLivesInTheGivenFolder) {
    test::TempFolder folder;
    // Neither level exists yet, so opening has to create both folders.
    const fs::path userdir = folder.Path() / "user" / "dir";
    {
        auto store = SqlitePrefStore::OpenInFolder(userdir);
        store->SetInt("gold", 120);
        EXPECT_EQ(store->File(), userdir / "prefs.sqlite3");
    }
    EXPECT_TRUE(fs::exists(userdir / "prefs.sqlite3"));
    // The backup lies beside the store and exists once the first session has closed.
    EXPECT_TRUE(fs::exists(userdir / "prefs.sqlite3.backup"));
}

}  // namespace
