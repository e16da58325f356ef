#pragma once

#include <vector>

#include "app/localization/LocalizeStringHandler.h"
#include "app/widget/RewardItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/listview/UnlimitedGridCell.h"
#include "meta/task/TaskDataInfo.h"

/// One task card: its price against the keys held, its rewards, and the claim, which slides the card
/// away and then, in one step, takes the keys, marks the task done and grants its rewards.
class UITaskItem : public EFramework::UnlimitedGridCell<TaskDataInfo> {
    KM_COMPONENT(UITaskItem)
    static constexpr float SlideSeconds = 0.15f;
    static constexpr const char* RewardSource = "钥匙任务奖励";

    engine::Ref<engine::Transform> TransItemRoot;
    engine::Ref<engine::Transform> TransIconRoot;
    engine::Ref<engine::Text> TxtProgress;
    engine::Ref<engine::Button> BtnGet;
    engine::Ref<engine::GameObject> ObjLocked;
    engine::Ref<engine::CanvasGroup> CanvasGroupAgent;
    engine::Ref<LocalizeStringHandler> StrMsg;
    engine::Ref<LocalizeStringHandler> StrGet;

    void UpdateUIView(const TaskDataInfo& dataInfo) override;
    float OnShow() override;
    void Show() override;
    void Hide() override;

    void OnClickGetReward();

    const TaskDataInfo& DataInfo() const { return mTaskDataInfo; }
    const std::vector<engine::Ref<Kettlemoor::RewardItem>>& RewardItems() const { return mRewardItemList; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
    void RefreshUI();
    /// The end of the slide: the claim, when the task is still open and the keys held cover it.
    void ClaimAfterSlide();

    TaskDataInfo mTaskDataInfo;
    std::vector<engine::Ref<Kettlemoor::RewardItem>> mRewardItemList;
};
