#include "ui/UISystem.h"

#include "ui/Canvas.h"
#include "ui/EventSystem.h"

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
    engine.AddHook(FramePhase::Input, [] {
        if (EventSystem* es = EventSystem::current()) es->Process();
        else if (UISystem* ui = Get()) ui->pointerQueue.clear();
    });
    engine.AddHook(FramePhase::Draw, [] { Canvas::ForceUpdateCanvases(); });
}

}  // namespace engine
