/*
 * Declares a box that owns a copy of its table data and keeps references to the reward items
 * placed in its slots. Init must come before the box can be claimed; after that Refresh alone
 * switches it between locked and open.
 */
#pragma once
// One box of the chain (the pooled UI item "EndlessRewardBoxItem"): open at the head, locked below it.

#include <functional>
#include <optional>
#include <vector>

#include "app/localization/LocalizeStringHandler.h"
#include "data/tables/EndlessRewardBoxInfo.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIMonoBase.h"

class EndlessRewardItem;

class EndlessRewardBoxItem : public UIMonoBase {
    KM_COMPONENT(EndlessRewardBoxItem)
public:
    static constexpr const char* PoolName = "EndlessRewardBoxItem";
    static constexpr float MoveTime = 0.5f;

    engine::Ref<engine::GameObject> ObjBgOpen;
    engine::Ref<engine::GameObject> ObjBgLock;
    engine::Ref<engine::GameObject> ObjLock;
    engine::Ref<engine::GameObject> ObjBtnFree;
    engine::Ref<engine::GameObject> ObjBtnAd;
    // One parent per reward, filled in the order of the data's RewardIdList.
    std::vector<engine::Ref<engine::Transform>> RewardRootList;
    engine::Ref<engine::Button> BtnFree;
    engine::Ref<engine::Button> BtnAd;
    engine::Ref<LocalizeStringHandler> StrFree;
    engine::Ref<LocalizeStringHandler> StrGet;

    EndlessRewardBoxItem* Init(const EndlessRewardBoxInfo* info, int dataIndex, bool isLocked);
    void Refresh(bool isLocked);
    EndlessRewardBoxItem* SetInitPos(engine::Vector3 position, engine::Transform* parent);
    // The index is the place in the chain, not the data index: 0 opens the box on arrival. A null
    // slot skips the move and runs the callback at once.
    void MoveTo(int index, engine::Transform* slot, std::function<void()> callback);
    void Recycle();

    int DataIndex() const { return mDataIndex; }
    bool IsLocked() const { return mIsLocked; }
    const EndlessRewardBoxInfo* DataInfo() const { return mDataInfo ? &*mDataInfo : nullptr; }
    std::vector<EndlessRewardItem*> RewardItems() const;

protected:
    void Awake() override;

private:
    void Claim(bool isFree);

    // A copy, so it does not depend on the lifetime of the pointer given to Init.
    std::optional<EndlessRewardBoxInfo> mDataInfo;
    int mDataIndex = -1;
    // Starts locked, so no claim passes before Init.
    bool mIsLocked = true;
    std::vector<engine::Ref<EndlessRewardItem>> mRewardItemList;
};
