#include "app/game/GameManager.h"

#include "app/ui/UIManager.h"
#include "app/widget/UIMask.h"
#include "app/widget/UITips.h"
#include "framework/ui/ConStrUI.h"

KM_REGISTER_COMPONENT(GameManager, engine::MonoBehaviour)

void GameManager::Start() { InitCommonWindows(); }

void GameManager::InitCommonWindows() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->Register<Kettlemoor::UITips>(UIRootType::Tips, ConStrUI::TipsPanel);
    ui->Register<Kettlemoor::UIMask>(UIRootType::Mask, ConStrUI::MaskPanel);
    mUIMask = dynamic_cast<Kettlemoor::UIMask*>(ui->OpenWindow(UIRootType::Mask, ConStrUI::MaskPanel, true, {}));
    if (mUIMask) mUIMask->HideMask();
}

Kettlemoor::UITips* GameManager::TipsWindow() {
    UIManager* ui = UIManager::Current();
    if (!ui || !mUITips || ui->FindWindow(UIRootType::Tips, ConStrUI::TipsPanel) != mUITips) mUITips = nullptr;
    return mUITips;
}

Kettlemoor::UIMask* GameManager::MaskWindow() {
    UIManager* ui = UIManager::Current();
    if (!ui || !mUIMask || ui->FindWindow(UIRootType::Mask, ConStrUI::MaskPanel) != mUIMask) mUIMask = nullptr;
    return mUIMask;
}

void GameManager::ShowTip(const std::string& tipMsg, const std::string& param0) {
    if (!TipsWindow()) {
        UIManager* ui = UIManager::Instance();
        if (ui)
            mUITips =
                dynamic_cast<Kettlemoor::UITips*>(ui->OpenWindow(UIRootType::Tips, ConStrUI::TipsPanel, true, {}));
        if (!mUITips) return;
    }
    mUITips->ShowTip(tipMsg, param0);
}

void GameManager::ShowUIMask() {
    if (Kettlemoor::UIMask* mask = MaskWindow()) mask->ShowMask();
}

void GameManager::HideUIMask() {
    if (Kettlemoor::UIMask* mask = MaskWindow()) mask->HideMask();
}

int GameManager::OnGameLogin(int progress) {
    if (progress == 1) return 2;
    if (progress > 9) return progress + 10;
    return progress + 1;
}
