#include "ui/UISystem.h"

#include "ui/Canvas.h"
#include "ui/EventSystem.h"

namespace engine {

void UISystem::Attach(Engine& engine) {
    attached_ = true;
    engine.AddHook(FramePhase::Input, [] {
        if (EventSystem* es = EventSystem::current()) es->Process();
        else if (UISystem* ui = Get()) ui->pointerQueue.clear();
    });
    engine.AddHook(FramePhase::Draw, [] { Canvas::ForceUpdateCanvases(); });
}

}  // namespace engine
