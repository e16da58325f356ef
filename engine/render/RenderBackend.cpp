/*
 * Ties a drawing backend to an engine's Draw phase and keeps one process-wide record of the newest
 * hook, through which Current() finds the backend of the current engine.
 */
#include "engine/render/RenderBackend.h"

#include "engine/Log.h"

namespace engine {

namespace {

/// The engine and backend of the newest live hook.
struct Drawing {
    Engine* engine = nullptr;
    RenderBackend* backend = nullptr;
};

Drawing& Hooked() {
    static Drawing drawing;
    return drawing;
}

}  // namespace

RenderBackend* RenderBackend::Current() {
    const Drawing& d = Hooked();
    return d.engine && d.engine == Engine::Current() ? d.backend : nullptr;
}

bool RenderBackend::SaveScreenshot(const std::string& file) {
    Log::Error(std::string("Screenshot not saved (the ") + backendName() + " renderer draws nothing): " + file);
    return false;
}

RenderHook::RenderHook(Engine& engine, RenderBackend& backend)
    : engine_(&engine),
      backend_(&backend),
      id_(engine.AddHook(FramePhase::Draw, [&backend] { backend.RenderFrame(); })) {
    Hooked() = Drawing{&engine, &backend};
}

RenderHook::~RenderHook() {
    if (Engine::Current() == engine_) engine_->RemoveHook(id_);
    // The record is cleared only while it still names this hook's backend, so destroying an older
    // hook leaves the entry of a newer one with another backend in place.
    if (Hooked().backend == backend_) Hooked() = Drawing{};
}

}  // namespace engine
