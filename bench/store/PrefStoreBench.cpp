// The cost of a preference write on disk: one durable write, a group of 100 in one transaction, a
// power-safe group; and the backup of a store of 2,000 keys: what a refresh costs the frame that asks
// for it, and the copy its worker makes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/BackupWriter.h"
#include "engine/store/PrefTransaction.h"
#include "engine/store/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh temporary folder, removed afterwards; keys like the game's per-room ones.
struct BenchStore {
    fs::path folder = fs::temp_directory_path() / ("mirth-store-bench-" + std::to_string(getpid()));
    std::unique_ptr<engine::SqlitePrefStore> store;
    std::vector<std::string> keys;

    BenchStore() {
        fs::remove_all(folder);
        store = engine::SqlitePrefStore::OpenInFolder(folder);
        for (int i = 0; i < 1000; ++i) {
            keys.push_back("Room_" + std::to_string(i % 100) + "Item_" + std::to_string(i / 100));
        }
    }
    ~BenchStore() {
        store.reset();
        fs::remove_all(folder);
    }
};

void DurableWrite(benchmark::State& state) {
    BenchStore bench;
    std::int32_t value = 0;
    for (auto _ : state) {
        bench.store->SetInt(bench.keys[value % bench.keys.size()], value);
        ++value;
    }
}
BENCHMARK(DurableWrite)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void HundredWritesInOneTransaction(benchmark::State& state) {
    BenchStore bench;
    std::int32_t value = 0;
    for (auto _ : state) {
        engine::PrefTransaction group(*bench.store);
        for (int i = 0; i < 100; ++i, ++value) bench.store->SetInt(bench.keys[value % bench.keys.size()], value);
        group.Commit();
    }
}
BENCHMARK(HundredWritesInOneTransaction)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A collected trip: a few keys, synced in full.
void PowerSafeTransaction(benchmark::State& state) {
    BenchStore bench;
    std::int32_t value = 0;
    for (auto _ : state) {
        engine::PrefTransaction collect(*bench.store, engine::Durability::PowerSafe);
        for (int i = 0; i < 4; ++i, ++value) bench.store->SetInt(bench.keys[value % bench.keys.size()], value);
        collect.Commit();
    }
}
BENCHMARK(PowerSafeTransaction)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// 2,000 keys as a long game leaves them: per-room flags, dates and a snapshot text.
void FillTwoThousandKeys(engine::PrefStore& store) {
    engine::PrefTransaction fill(store);
    for (int i = 0; i < 2000; ++i) {
        const std::string key = "Room_" + std::to_string(i % 100) + "Item_" + std::to_string(i / 100);
        if (i % 10 == 0) {
            store.SetString(key, "2026-12-26T05:18:45.123456Z");
        } else {
            store.SetInt(key, i);
        }
    }
    fill.Commit();
}

// What the frame that asks for a refresh pays: the copy is made on the store's worker.
void BackupRefreshOnTheFrame(benchmark::State& state) {
    BenchStore bench;
    FillTwoThousandKeys(*bench.store);
    for (auto _ : state) bench.store->RefreshBackup();
}
BENCHMARK(BackupRefreshOnTheFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The worker's copy itself: quick check, copy, sync, rename.
void BackupCopyOfTwoThousandKeys(benchmark::State& state) {
    BenchStore bench;
    FillTwoThousandKeys(*bench.store);
    const fs::path file = bench.store->File();
    for (auto _ : state) engine::BackupWriter::Write(file, engine::SqlitePrefStore::BackupOf(file));
}
BENCHMARK(BackupCopyOfTwoThousandKeys)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
