#pragma once
// The drawing backend the frame loop calls once per frame, at the Draw step.
//
//   engine::HeadlessRenderer headless;            // or an SdlRenderer
//   engine::RenderHook hook(engine, headless);    // draws in every Tick while it lives
// The headless backend draws nothing and does not walk the scene, so a headless frame costs nothing.
// (The scene components that say how something is drawn are the other "renderers": SpriteRenderer,
// MeshRenderer; this is the thing that turns them into pixels.)

#include <string>

#include "engine/Engine.h"

namespace engine {

class GameObject;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Draws the loaded scenes into the backbuffer (not shown until the owner presents it).
    virtual void RenderFrame() = 0;
    /// Saves what the last frame drew as a PNG; false (and an error line) when it cannot.
    virtual bool SaveScreenshot(const std::string& file);
    /// Frames drawn so far.
    int framesRendered() const { return framesRendered_; }
    virtual const char* backendName() const = 0;
    /// Makes ready what drawing `root` and everything under it (shown or not) will need, so its first frame
    /// on screen costs no more than the next (pictures decoded). Nothing by default.
    virtual void WarmUp(GameObject* root) { (void)root; }
    /// The backend a live RenderHook draws the current engine with; null when none.
    static RenderBackend* Current();

protected:
    int framesRendered_ = 0;
};

/// Draws nothing.
class HeadlessRenderer final : public RenderBackend {
public:
    void RenderFrame() override { ++framesRendered_; }
    const char* backendName() const override { return "headless"; }
};

/// Calls a backend's RenderFrame from an engine's Draw step while it lives. Destroy it before the engine.
class RenderHook {
public:
    RenderHook(Engine& engine, RenderBackend& backend);
    ~RenderHook();
    RenderHook(const RenderHook&) = delete;
    RenderHook& operator=(const RenderHook&) = delete;

private:
    Engine* engine_;
    RenderBackend* backend_;
    Engine::HookId id_;
};

}  // namespace engine
