#include "engine/render/RenderBackend.h"

#include "engine/Log.h"

namespace engine {

bool RenderBackend::SaveScreenshot(const std::string& file) {
    Log::Error(std::string("Screenshot not saved (the ") + backendName() + " renderer draws nothing): " + file);
    return false;
}

RenderHook::RenderHook(Engine& engine, RenderBackend& backend)
    : engine_(&engine), id_(engine.AddHook(FramePhase::Draw, [&backend] { backend.RenderFrame(); })) {}

RenderHook::~RenderHook() {
    if (Engine::Current() == engine_) engine_->RemoveHook(id_);
}

}  // namespace engine
