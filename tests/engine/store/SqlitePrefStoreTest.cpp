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
#include "engine/store/PrefTransaction.h"
#include "engine/store/SqlitePrefStore.h"
#include "engine/util/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::SqlitePrefStore;

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "could not open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        } else {
            verdict = sqlite3_errmsg(db);
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return verdict;
}

// The child: numbered writes, each reported on the pipe once its set has returned; every 16th
// number also writes a group of three keys in one transaction.
[[noreturn]] void WriteUntilKilled(const fs::path& file, std::int32_t first, int report) {
    SqlitePrefStore store(file);
    for (std::int32_t i = first; i < first + 1'000'000; ++i) {
        if (i % 16 == 0) {
            engine::PrefTransaction group(store);
            for (const char* part : {"_a", "_b", "_c"}) store.SetInt("Group_" + std::to_string(i) + part, i);
            group.Commit();
        }
        store.SetInt("Counter_" + std::to_string(i), i);
        if (write(report, &i, sizeof i) != sizeof i) break;
    }
    _exit(0);
}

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
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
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
        close(pipeEnds[1]);
        std::int32_t lastReported = first - 1;
        std::int32_t value = 0;
        for (int count = 1; ReadReport(pipeEnds[0], value); ++count) {
            lastReported = value;
            if (count == killAfter) kill(child, SIGKILL);
        }
        close(pipeEnds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended before the kill";

        EXPECT_EQ(IntegrityCheck(file), "ok");
        LogCapture log;
        SqlitePrefStore store(file);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        int missing = 0;
        for (std::int32_t i = 0; i <= lastReported; ++i) {
            if (store.GetInt("Counter_" + std::to_string(i), -1) != i) ++missing;
        }
        EXPECT_EQ(missing, 0) << "of " << lastReported + 1 << " reported writes";
        // A group stands whole or not at all, reported or not.
        int groups = 0;
        for (const std::string& key : store.Keys()) {
            if (!key.starts_with("Group_") || !key.ends_with("_a")) continue;
            const std::string stem = key.substr(0, key.size() - 2);
            EXPECT_TRUE(store.HasKey(stem + "_b") && store.HasKey(stem + "_c")) << stem;
            ++groups;
        }
        EXPECT_GE(groups, (lastReported + 1) / 16);
        first = lastReported + 1;
    }
}

// A damaged store: two sessions, so the backup holds "gold" only and "gems" came after it.
class SqlitePrefStoreDamage : public testing::Test {
protected:
    void SetUp() override {
        {
            SqlitePrefStore store(file);
            store.SetInt("gold", 120);
        }
        SqlitePrefStore store(file);
        store.SetInt("gems", 5);
    }

    static void WriteGarbage(const fs::path& path) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << Garbage();
    }
    static std::string Garbage() {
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
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.sqlite3.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                return entry.path();
            }
        }
        return {};
    }
    std::string MovedLine(const std::string& reason) const {
        return "Preference store \"" + file.string() + "\" is unusable (" + reason + "); moved it to \"" +
               Moved().string() + "\"";
    }

    test::TempFolder folder;
    fs::path file = folder.Path() / SqlitePrefStore::FileName;
    fs::path backup = SqlitePrefStore::BackupOf(file);
};

enum class BackupState { Good, Missing, Garbage };
struct DamageCase {
    const char* name;
    BackupState backup;
    std::string lineEnd;
    std::vector<std::string> keys;
};

std::ostream& operator<<(std::ostream& out, const DamageCase& c) { return out << c.name; }

class SqlitePrefStoreGarbage : public SqlitePrefStoreDamage, public testing::WithParamInterface<DamageCase> {};

TEST_P(SqlitePrefStoreGarbage, IsMovedAsideAndTheBackupTakesItsPlace) {
    const DamageCase& c = GetParam();
    if (c.backup == BackupState::Missing) fs::remove(backup);
    if (c.backup == BackupState::Garbage) WriteGarbage(backup);
    WriteGarbage(file);

    LogCapture log;
    auto store = std::make_unique<SqlitePrefStore>(file);
    ASSERT_FALSE(Moved().empty());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{MovedLine("file is not a database") + c.lineEnd});
    EXPECT_TRUE(Contents(Moved()) == Garbage());
    EXPECT_EQ(store->Keys(), c.keys);

    // The store goes on as a sound one.
    store->SetInt("TravelTimes", 3);
    store.reset();
    log.Clear();
    SqlitePrefStore reopened(file);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(reopened.GetInt("TravelTimes"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Backups, SqlitePrefStoreGarbage,
    testing::Values(
        DamageCase{"Good", BackupState::Good, " and restored the backup.", {"gold"}},
        DamageCase{"Missing", BackupState::Missing, " and started empty: there is no backup.", {}},
        DamageCase{"Garbage", BackupState::Garbage,
                   " and started empty: the backup is unusable too (file is not a database).", {}}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST_F(SqlitePrefStoreDamage, DamagedPagesFailTheCheckAndTheBackupIsRestored) {
    {
        SqlitePrefStore store(file);
        for (int i = 0; i < 400; ++i) store.SetString("Filler_" + std::to_string(i), std::string(300, 'f'));
    }
    { SqlitePrefStore store(file); }  // a clean open: the backup now holds the filler too
    {
        std::fstream raw(file, std::ios::binary | std::ios::in | std::ios::out);
        raw.seekp(4096 * 3);
        raw << Garbage();
    }
    LogCapture log;
    SqlitePrefStore store(file);
    ASSERT_FALSE(Moved().empty());
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Preference store \"" + file.string() + "\" is unusable (")) << errors[0];
    EXPECT_TRUE(errors[0].ends_with("\" and restored the backup.")) << errors[0];
    EXPECT_EQ(store.Keys().size(), 402u);
    EXPECT_EQ(store.GetString("Filler_399"), std::string(300, 'f'));
}

TEST(SqlitePrefStoreOpen, AStoreThatCannotBeCreatedRunsInMemory) {
    test::TempFolder folder;
    std::ofstream(folder.Path() / "a-file") << "not a folder";
    const fs::path blocked = folder.Path() / "a-file" / "user";
    LogCapture log;
    auto store = SqlitePrefStore::OpenInFolder(blocked);
    EXPECT_TRUE(log.Contains("Preference store \"" + (blocked / "prefs.sqlite3").string() +
                             "\" could not be created (unable to open database file); preferences are kept in "
                             "memory only."));
    store->SetInt("gold", 120);
    EXPECT_EQ(store->GetInt("gold"), 120);
}

TEST(SqlitePrefStoreOpen, ALockedFileIsLeftAsItIsWhileTheRunKeepsItsPrefsInMemory) {
    test::TempFolder folder;
    const fs::path file = folder.Path() / SqlitePrefStore::FileName;
    { SqlitePrefStore(file).SetInt("gold", 120); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    const char* holdLock = "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE;";
    ASSERT_EQ(sqlite3_exec(other, holdLock, nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        SqlitePrefStore store(file);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error),
                  std::vector<std::string>{"Preference store \"" + file.string() +
                                           "\" could not be opened (database is locked); preferences are kept in "
                                           "memory only."});
        EXPECT_FALSE(store.HasKey("gold"));
        store.SetInt("gold", 0);
    }
    sqlite3_close(other);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2) << "nothing moved aside";
    EXPECT_EQ(SqlitePrefStore(file).GetInt("gold"), 120);
}

TEST(SqlitePrefStoreOpen, TheStoreLivesInTheGivenFolder) {
    test::TempFolder folder;
    const fs::path userdir = folder.Path() / "user" / "dir";
    {
        auto store = SqlitePrefStore::OpenInFolder(userdir);
        store->SetInt("gold", 120);
        EXPECT_EQ(store->File(), userdir / "prefs.sqlite3");
    }
    EXPECT_TRUE(fs::exists(userdir / "prefs.sqlite3"));
    EXPECT_TRUE(fs::exists(userdir / "prefs.sqlite3.backup"));
}

}  // namespace
