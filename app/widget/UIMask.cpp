/*
 * Finds the mask view when the window awakes, then switches its ObjMask on and off. Calls are not
 * counted, so one HideMask undoes any number of ShowMask calls.
 */
#include "app/widget/UIMask.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Kettlemoor {

void UIMask::Awake(const WindowParams& paramList) {
    Window::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIMaskPanel>();
    // The window carries on without its view; showing and hiding then do nothing.
    if (!mMainPanel) engine::Log::Error("UIMask: the view has no UIMaskPanel");
}

void UIMask::ShowMask() {
    UIMaskPanel* panel = mMainPanel.Get();
    if (engine::GameObject* mask = panel ? panel->ObjMask.Get() : nullptr) mask->SetActive(true);
}

void UIMask::HideMask() {
    UIMaskPanel* panel = mMainPanel.Get();
    if (engine::GameObject* mask = panel ? panel->ObjMask.Get() : nullptr) mask->SetActive(false);
}

}  // namespace Kettlemoor
