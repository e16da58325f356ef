#pragma once
// A phone-sized screen (540x960) drawn by SDL's software renderer into memory, for the drawn-frame
// benchmarks; null, with the benchmark skipped, where SDL has no software renderer.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Time.h"
#include "engine/render/SdlRenderer.h"

namespace benchkit {

inline std::unique_ptr<engine::SdlRenderer> OffscreenPhoneScreen(benchmark::State& state) {
    engine::Screen::SetResolution(540, 960);
    auto renderer = engine::SdlRenderer::CreateOffscreen(540, 960);
    if (!renderer) state.SkipWithError("no software renderer");
    return renderer;
}

}  // namespace benchkit
