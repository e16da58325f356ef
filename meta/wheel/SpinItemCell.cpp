/*
 * Fills a wheel sector with the reward item its table row names. Init swaps the item, and
 * ShowReward and RefreshShow pass on to it or do nothing while the sector is empty.
 */
#include "meta/wheel/SpinItemCell.h"

#include "app/ui/UIManager.h"
#include "app/ui/UIRootType.h"
#include "data/registry/CommonFormManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "framework/base/TransformExtension.h"
#include "meta/wheel/SpinRewardItem.h"

KM_REGISTER_COMPONENT(SpinItemCell, UIMonoBase)

SpinRewardItem* SpinItemCell::RewardItem() const { return static_cast<SpinRewardItem*>(mRewardItem.Get()); }

void SpinItemCell::Init(const TurnTableData* data) {
    if (!data) {
        engine::Log::Error("没有获取到奖品信息！");
        return;
    }
    mTurnTableData = *data;
    // The old item goes back to the pool before its reference is dropped. If creating the new one
    // fails, the sector stays empty and does not point at a recycled item.
    if (SpinRewardItem* old = RewardItem()) old->Recycle();
    mRewardItem.Reset();
    UIManager* ui = UIManager::Current();
    engine::GameObject* go = ui ? ui->CreateUIItem(UIRootType::TopWindow, data->PrefabPath) : nullptr;
    SpinRewardItem* item = go ? go->GetComponent<SpinRewardItem>() : nullptr;
    if (!item) {
        engine::Log::Error("转盘奖品没有 SpinRewardItem：" + data->PrefabPath);
        return;
    }
    go->transform()->SetParent(transform(), false);
    // A pooled item may still carry the position and scale of its last use.
    TransformExtension::Reset(go->transform());
    mRewardItem = item;
    if (const RewardData* reward = Kettlemoor::CommonFormManager::GetRewardData(data->RewardId))
        item->Init(*reward, data->PrefabPath);
    else
        engine::Log::Error("没有获取到奖励数据：" + std::to_string(data->RewardId));
}

void SpinItemCell::ShowReward() {
    if (SpinRewardItem* item = RewardItem()) item->ShowReward();
}

void SpinItemCell::RefreshShow() {
    if (SpinRewardItem* item = RewardItem()) item->RefreshShow();
}
