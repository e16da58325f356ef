#include "ui/UISystem.h"

#include "ui/LayoutRebuilder.h"

namespace engine {

UISystem* UISystem::Get() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    UISystem& s = e->GetSubsystem<UISystem>();
    if (!s.attached_) s.Attach(*e);
    return &s;
}

void UISystem::Attach(Engine& engine) {
    attached_ = true;
    engine.AddHook(FramePhase::Draw, [] { LayoutRebuilder::RebuildMarked(); });
}

}  // namespace engine
