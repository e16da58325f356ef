/*
 * Shows the rewards of one grant as icons in the panel's slots. OnShow reads the parameters, fills
 * the slots and starts the show clip; a click starts the hiding, which ends in OnDisable, where
 * the opener's callback runs. An empty reward list closes the popup inside OnShow, before the
 * opener can register its callback, so mClosedEmpty carries that fact over to
 * RegisterCloseCallback.
 */
#include "meta/menu/UIGetReward.h"

#include <string>

#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"
#include "meta/widget/RewardListSupport.h"

void UIGetReward::Awake(const WindowParams& paramList) {
    DialogWindow::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIGetRewardPanel>();
    UIGetRewardPanel* panel = mMainPanel.Get();
    if (!panel) return;
    AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickClose(); });
    AddButtonClickListener(panel->BtnEnsure.Get(), [this] { OnClickClose(); });
    BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
}

void UIGetReward::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    mClosedEmpty = false;
    UIGetRewardPanel* panel = mMainPanel.Get();
    if (panel) {
        if (panel->StrTitle) panel->StrTitle->SetText("key_gotreward1");
        if (panel->StrRewardDefault) panel->StrRewardDefault->SetText("key_gotreward2");
    }
    // A missing id list counts as an empty one and closes the popup; a missing multiple falls back
    // to 1 and a missing flag to false.
    const auto* ids = GetParam<std::vector<int>>(paramList, 0);
    mRewardIdList = ids ? *ids : std::vector<int>{};
    mMultiple = GetParamOr<int>(paramList, 1, 1);
    mIsUnlockLevelReward = GetParamOr<bool>(paramList, 2, false);
    if (mRewardIdList.empty()) {
        engine::Log::Warning("奖励列表没有东西！");
        // Nothing to show and no clip to wait for: close now, so what waits behind the popup goes on.
        RewardListSupport::RecycleIcons(mRewardItemList);
        mClosedEmpty = true;
        CloseDialog();
        return;
    }
    FillRewards();
    if (panel) {
        if (panel->ObjTxtReward_Default) panel->ObjTxtReward_Default->SetActive(!mIsUnlockLevelReward);
        if (panel->ObjTxtReward_UnlockLevel) panel->ObjTxtReward_UnlockLevel->SetActive(mIsUnlockLevelReward);
    }
    OnAnimePanelShow(nullptr);
}

void UIGetReward::FillRewards() {
    // The window is reused between opens, so the icons of the previous show go back first and all
    // slots are switched off; otherwise a shorter list would leave old slots visible.
    RewardListSupport::RecycleIcons(mRewardItemList);
    UIGetRewardPanel* panel = mMainPanel.Get();
    if (!panel) return;
    for (const auto& slot : panel->RewardRootList)
        if (engine::Transform* t = slot.Get()) t->gameObject()->SetActive(false);
    size_t slotIndex = 0;
    for (int id : mRewardIdList) {
        // Rewards beyond the number of slots get no icon: with 4 slots and 6 ids, the last 2 are
        // not drawn.
        if (slotIndex >= panel->RewardRootList.size()) break;
        const RewardData* row = Kettlemoor::CommonFormManager::GetRewardData(id);
        if (!row) {
            engine::Log::Error("没有获取到奖励数据，RewardId：" + std::to_string(id));
            break;
        }
        engine::Transform* slot = panel->RewardRootList[slotIndex++].Get();
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        if (Kettlemoor::RewardItem* item = RewardListSupport::CreateIcon(*row, slot, mMultiple))
            mRewardItemList.emplace_back(item);
    }
}

void UIGetReward::OnDisable() {
    DialogWindow::OnDisable();
    // After the view is hidden, so a callback that opens the popup again shows it.
    std::function<void()> callback = std::exchange(mCloseCallback, nullptr);
    // The member was emptied before this call, so the callback runs once and may itself register a
    // new one without losing it.
    if (callback) callback();
}

void UIGetReward::OnClickClose() { HideAndClose(); }

void UIGetReward::RegisterCloseCallback(std::function<void()> callback) {
    const engine::GameObject* view = ObjPanel.Get();
    // The flag alone is not enough: while the view is still active, OnDisable is yet to come and
    // will run the callback, so it is stored instead.
    if (mClosedEmpty && !(view && view->activeSelf())) {
        mClosedEmpty = false;
        mCloseCallback = nullptr;
        if (callback) callback();
        return;
    }
    mCloseCallback = std::move(callback);
}
