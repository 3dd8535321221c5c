// The maker's games list and promo-code replies: reading a full list, a later read of the kept
// list with its log lines, and the handling of a claim's reply.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/store/FakeClock.h"
#include "engine/store/MemoryPrefStore.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "services/promotion/CrossPromotionState.h"
#include "services/promotion/NetState.h"
#include "services/promotion/OrvoGame.h"

namespace {

// 100 games with every key and addresses of a real list's length: about 60 KB.
std::string HundredGames() {
    std::string body = R"({"games":[)";
    for (int i = 0; i < 100; ++i) {
        const std::string n = std::to_string(i);
        const std::string cdn = "https://cdn.example-games.com/media/games/" + n;
        // The comma goes before every game but the first, which keeps the array valid JSON. The
        // std::string around the first literal is needed, since two plain literals cannot be
        // joined with +. The index is written without quotes in "pk" and "order", so they are
        // numbers, and "cross_promotion" cycles through 0, 1 and 2.
        body += (i ? "," : "") + std::string(R"({"pk":)") + n + R"(,"order":)" + n + R"(,"cross_promotion":)" +
                std::to_string(i % 3) + R"(,"name":"Game number )" + n + R"(","slug":"game-number-)" + n +
                R"(","colorBG":"#203040","colorFG":"#F0E0D0","logo":")" + cdn + R"(/logo.png","storeIcon":")" + cdn +
                R"(/icon.png","socialImage":")" + cdn + R"(/social.png","crossPromo":")" + cdn +
                R"(/banner.png","intersitial":")" + cdn + R"(/interstitial.png","description":"A cosy game about )" +
                "collecting, caring and decorating, number " + n +
                R"(.","androidLink":"https://play.example.com/store/apps/details?id=com.example.game)" + n +
                R"(","iOSLink":"https://apps.example.com/app/game-number-)" + n + R"(/id10000)" + n + "\"}";
    }
    return body + "]}";
}

// Sets up what the promotion state needs for one benchmark and clears it at the end, so that
// nothing kept in static state reaches the next one. Declare it first in a benchmark: it is then
// destroyed last, after any listener.
struct Services {
    Services() {
        engine::Services::Install<engine::PrefStore>(std::make_shared<engine::MemoryPrefStore>());
        // A fixed moment keeps the run independent of the machine's clock.
        engine::Services::Install<engine::DeviceClock>(
            std::make_shared<engine::FakeDeviceClock>(engine::DateTime::FromLocal({2026, 3, 2, 9, 30})));
        // Log lines below warning are not echoed while timing, so console output does not swamp
        // the measurement. The destructor puts the level back to Info, whatever it was before.
        engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    }
    ~Services() {
        engine::Services::RemoveAll();
        engine::StaticState::ResetAll();
        engine::Log::SetEchoLevel(engine::LogLevel::Info);
    }
};

void BM_ParseHundredGames(benchmark::State& state) {
    const std::string body = HundredGames();
    for (auto _ : state) {
        auto parsed = OrvoGames::Parse(body);
        benchmark::DoNotOptimize(parsed);
    }
    // The size of the body, to set the parse time against.
    state.counters["bytes"] = static_cast<double>(body.size());
}
BENCHMARK(BM_ParseHundredGames)->Unit(benchmark::kMillisecond);

void BM_ReadKeptGames(benchmark::State& state) {
    Services services;
    // The list is handed over once, outside the timing; the loop measures only the reads that
    // follow.
    CrossPromotionState::SuccesfullCall(HundredGames());
    for (auto _ : state) {
        auto games = CrossPromotionState::games();
        benchmark::DoNotOptimize(games);
    }
}
BENCHMARK(BM_ReadKeptGames)->Unit(benchmark::kMicrosecond);

void BM_ClaimReply(benchmark::State& state) {
    Services services;
    const std::string reply = R"({"slug":"summer2024","game":"Mirthhoofs","token":"0f3a9c","status":"ok",)"
                              R"("created":"2026-03-02T09:30:00Z","reply":"Sunny days!",)"
                              R"("bundles":[{"reward_type":"coins","quantity":25},{"reward_type":"gems","quantity":3}]})";
    int paid = 0;
    // The listener takes only the first bundle, so each reply it hears adds 25. It captures paid
    // by reference, and being declared after it, the connection variable goes out of scope first.
    auto heard = NetState::SuccesfullPromoEvent.Connect([&](const Reward& reward, NetState::ClaimId) {
        paid += reward.bundles[0].quantity;
    });
    for (auto _ : state) NetState::SuccesfullCall(reply, 1);
    // Using the total after the loop keeps the listener's additions from being optimised away.
    benchmark::DoNotOptimize(paid);
}
BENCHMARK(BM_ClaimReply)->Unit(benchmark::kMicrosecond);

}  // namespace
