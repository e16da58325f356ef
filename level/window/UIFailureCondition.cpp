/*
 * Shows the fired condition for kShowTime, then runs the kept callback and closes itself.
 */
#include "level/window/UIFailureCondition.h"

#include "app/ui/UIManager.h"
#include "engine/Log.h"

void UIFailureCondition::Awake(const WindowParams& paramList) {
    Window::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIFailureConditionPanel>();
    if (!mMainPanel) engine::Log::Error("UIFailureCondition: the view has no UIFailureConditionPanel");
}

void UIFailureCondition::OnShow(const WindowParams& paramList) {
    Window::OnShow(paramList);
    if (UIFailureConditionPanel* panel = mMainPanel.Get())
        panel->StartCoroutine(WaitAndClose());
    else
        ShowOver();  // nothing to wait on: the level must not stay in its target-fail state
}

engine::Routine UIFailureCondition::WaitAndClose() {
    co_await engine::WaitForSeconds(kShowTime);
    ShowOver();
    Close();
}

// Closes only if the manager still finds this very window under its name, because the callback
// runs first and may have closed or replaced it.
void UIFailureCondition::Close() {
    UIManager* ui = UIManager::Current();
    if (ui && ui->FindWindow(UIRootType::Window, Name) == this) ui->CloseWindow(UIRootType::Window, this, true, false);
}
