#pragma once
// A frame hook that an engine system registers lazily on the running engine.
//
// Tests make and destroy engines one after another, sometimes at the same address, so the slot
// keeps a token inside the hook's closure: when the engine goes, its hooks and the token go with
// it, and the next Attach sees a new engine and registers again (the caller then drops its state).

#include <functional>
#include <memory>

#include "engine/Engine.h"

namespace engine {

class EngineHookSlot {
public:
    /// Registers `hook` on the current engine unless it is already there. Returns true when it was
    /// registered now (a new engine: state kept for the old one is stale). No engine: false, nothing done.
    bool Attach(FramePhase phase, std::function<void()> hook) {
        Engine* e = Engine::Current();
        if (!e) return false;
        if (e == engine_ && !token_.expired()) return false;
        auto token = std::make_shared<char>(0);
        token_ = token;
        engine_ = e;
        e->AddHook(phase, [token, fn = std::move(hook)] { fn(); });
        return true;
    }
    /// True while the hook sits on the current engine.
    bool Attached() const { return engine_ && engine_ == Engine::Current() && !token_.expired(); }

private:
    std::weak_ptr<char> token_;
    Engine* engine_ = nullptr;
};

}  // namespace engine
