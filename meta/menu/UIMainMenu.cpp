#include "meta/menu/UIMainMenu.h"

#include "app/fsm/GameFsmMainScene.h"
#include "app/ui/UIManager.h"
#include "app/view/UIMainMenuPanel.h"
#include "framework/ui/ConStrUI.h"
#include "meta/map/WorldMapManager.h"

namespace {

void SetCaption(LocalizeStringHandler* handler, const char* key) {
    if (handler) handler->SetText(key);
}

}  // namespace

void UIMainMenu::Awake(const WindowParams& paramList) {
    Window::Awake(paramList);
    if (!mMainPanel && ObjPanel) mMainPanel = ObjPanel->GetComponent<UIMainMenuPanel>();
    if (UIMainMenuPanel* panel = mMainPanel.Get())
        AddButtonClickListener(panel->BtnDebug.Get(), [this] { OnClickDebug(); });
}

void UIMainMenu::OnShow(const WindowParams& paramList) {
    Window::OnShow(paramList);
    if (UIMainMenuPanel* panel = mMainPanel.Get()) {
        SetCaption(panel->StrRewardOnSelected.Get(), "key_main4");
        SetCaption(panel->StrRewardUnSelected.Get(), "key_main4");
        SetCaption(panel->StrDailyOnSelected.Get(), "key_main5");
        SetCaption(panel->StrDailyUnSelected.Get(), "key_main5");
        SetCaption(panel->StrCookingOnSelected.Get(), "key_main6");
        SetCaption(panel->StrCookingUnSelected.Get(), "key_main6");
        SetCaption(panel->StrTaskOnSelected.Get(), "key_main7");
        SetCaption(panel->StrTaskUnSelected.Get(), "key_main7");
        SetCaption(panel->StrConfigOnSelected.Get(), "key_main8");
        SetCaption(panel->StrConfigUnSelected.Get(), "key_main8");
        if (panel->BtnDebug) panel->BtnDebug->gameObject()->SetActive(GameFsmMainScene::IsDebugMode());
    }
    WorldMapManager* map = WorldMapManager::Instance();
    WorldMapManager::Action sequence = map ? map->CheckMapLogic() : nullptr;
    if (sequence) sequence();
}

void UIMainMenu::OnClickDebug() {
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIRootType::TopWindow, ConStrUI::DebugPanel);
}

engine::Vector3 UIMainMenu::GetTaskIconPos() const {
    UIMainMenuPanel* panel = mMainPanel.Get();
    return panel && panel->TransBtnTask ? panel->TransBtnTask->position() : engine::Vector3{};
}
