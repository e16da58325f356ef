// One log line written through to the log file (time prefix, one write, flushed), as the game logs
// with stderr silenced; a line must stay well under 5 µs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

void BM_LogLineThrough(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("kettlemoor-logbench-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Log::SetEcho(false);
    engine::Log::SetFile(dir / "kettlemoor.log");
    const std::string text = "Desktop host: RecordBrevantonEvent(\"level_begin\", \"{\"level\":100101}\", \"\")";
    for (auto _ : state) engine::Log::Info(text);
    state.SetItemsProcessed(state.iterations());
    engine::Log::SetFile({});
    engine::Log::SetEcho(true);
    fs::remove_all(dir);
}
BENCHMARK(BM_LogLineThrough);

}  // namespace
