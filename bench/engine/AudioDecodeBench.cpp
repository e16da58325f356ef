// Decoding the longest packaged clip, as its first play does (from the file to stereo floats at the
// device's rate). Target: < 100 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace {

std::filesystem::path LongestClip() {
    std::filesystem::path best;
    // Starts below zero so that even a clip of length 0 can be chosen. On a tie the first one
    // found stays, and if no .ogg file loads the returned path is empty.
    float longest = -1;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(KETTLEMOOR_ASSETS_DIR) / "Audio")) {
        if (entry.path().extension() != ".ogg") continue;
        auto clip = engine::AudioClip::FromFile(entry.path(), entry.path().stem().string());
        if (clip && clip->length() > longest) {
            longest = clip->length();
            best = entry.path();
        }
    }
    return best;
}

void BM_DecodeLongestClip(benchmark::State& state) {
    // Found before the timed loop, since the search opens every .ogg file in the folder.
    const std::filesystem::path file = LongestClip();
    double seconds = 0;
    for (auto _ : state) {
        // A new clip object for each pass, so samples held by the previous one cannot shorten the
        // decode.
        auto clip = engine::AudioClip::FromFile(file, file.stem().string());
        benchmark::DoNotOptimize(clip->StereoFloat(48000)->data());
        seconds = clip->length();
    }
    state.SetLabel(file.filename().string());
    state.counters["clip_seconds"] = seconds;
}
BENCHMARK(BM_DecodeLongestClip)->Unit(benchmark::kMillisecond);

}  // namespace
