// The cost of a preference write on disk: one durable write, and a group of 100 in one transaction.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace
