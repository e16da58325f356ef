// The depth-limited parse every reader of outside text goes through, against the library's own parse,
// over every shipped JSON asset (tables, templates, scenes). Target: within 2 % of the library's parse.
// The separate bracket scan (used only to place a refusal) shows what a pre-pass would cost instead.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace {

const std::vector<std::string>& ShippedTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(KETTLEMOOR_ASSETS_DIR)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            out.push_back(text.str());
        }
        return out;
    }();
    return texts;
}

void SetBytes(benchmark::State& state) {
    std::size_t bytes = 0;
    for (const std::string& text : ShippedTexts()) bytes += text.size();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_DepthScanShippedAssets(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& text : ShippedTexts()) benchmark::DoNotOptimize(engine::Json::FindTooDeep(text));
    SetBytes(state);
}
BENCHMARK(BM_DepthScanShippedAssets);

void BM_LibraryParseShippedAssets(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& text : ShippedTexts())
            benchmark::DoNotOptimize(nlohmann::json::parse(text, nullptr, false, true));
    SetBytes(state);
}
BENCHMARK(BM_LibraryParseShippedAssets);

void BM_CheckedParseShippedAssets(benchmark::State& state) {
    engine::Json::ParseFailure failure;
    for (auto _ : state) {
        for (const std::string& text : ShippedTexts()) {
            nlohmann::json json;
            benchmark::DoNotOptimize(engine::Json::ParseText(text, json, failure, engine::Json::Comments::Allowed));
        }
    }
    SetBytes(state);
}
BENCHMARK(BM_CheckedParseShippedAssets);

}  // namespace
