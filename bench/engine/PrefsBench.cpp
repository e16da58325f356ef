/*
 * Measures writes to a preference store opened in a scratch directory named after the process id,
 * so two runs at once do not share files. Preparing and deleting the directory stay outside the
 * timed loop, and log echo is off until the end.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"

namespace {

namespace fs = std::filesystem;

// A heavy frame: 100 preferences changed, then the end-of-frame commit (one synced transaction).
void BM_PrefsFrameCommit(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const fs::path dir = fs::temp_directory_path() / ("kettlemoor-bench-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        // The inner scope drops this handle before the directory under the store is deleted.
        auto store = engine::PrefsStore::Open(dir);
        std::vector<std::string> keys;
        for (int i = 0; i < 100; ++i) keys.push_back("Level" + std::to_string(i) + "_BestScore");

        long frame = 0;
        char value[64];
        for (auto _ : state) {
            ++frame;
            for (const std::string& key : keys) {
                // ~40 bytes, different every frame so no write is skipped as unchanged.
                std::snprintf(value, sizeof value, "{\"stars\":3,\"score\":%08ld,\"time\":61.5}", frame);
                store->SetString(key, value);
            }
            store->Commit();
        }
        // An item is one key write, 100 per iteration, so the reported rate spreads the commit
        // over them.
        state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
    }
    fs::remove_all(dir);
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_PrefsFrameCommit)->Unit(benchmark::kMillisecond);

}  // namespace
