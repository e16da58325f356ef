#pragma once

#include <vector>

#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/localization/LocalizeStringHandler.h"
#include "app/widget/RewardItem.h"
#include "data/save/DailyLocalData.h"
#include "data/tables/DailyData.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/event/IEventHandler.h"
#include "framework/listview/UnlimitedGridCell.h"

/// One day card of the daily sign-in tab: the day's rewards and its state's look, with collect, collect
/// double (an advertisement) and, for a missed day, the supplementary sign-in (an advertisement).
/// Every action first reads the day's saved state, so a day is never granted twice.
class DailyItem : public EFramework::UnlimitedGridCell<DailyData>,
                  public IEventHandler<Kettlemoor::SSP_RewardAdSuccessEvent> {
    KM_COMPONENT(DailyItem)

    engine::Ref<engine::Transform> TransContent;
    engine::Ref<engine::Button> BtnGetReward;
    engine::Ref<engine::Button> BtnDoubleReward;
    engine::Ref<engine::Button> BtnMissing;
    engine::Ref<engine::GameObject> ObjLocked;
    engine::Ref<engine::GameObject> ObjMissing;
    engine::Ref<engine::GameObject> ObjUnLocked;
    engine::Ref<engine::GameObject> ObjReceived;
    engine::Ref<engine::GameObject> ObjOtherDay;
    engine::Ref<engine::GameObject> ObjLastDay;
    engine::Ref<engine::CanvasGroup> CanvasGroupAgent;
    engine::Ref<engine::Transform> TransRoot;
    engine::Ref<LocalizeStringHandler> StrLocked;
    engine::Ref<LocalizeStringHandler> StrReceived;
    engine::Ref<LocalizeStringHandler> StrDaily;
    engine::Ref<LocalizeStringHandler> StrLastLocked;
    engine::Ref<LocalizeStringHandler> StrLastReceived;
    engine::Ref<LocalizeStringHandler> StrLastDaily;
    engine::Ref<LocalizeStringHandler> StrGet;
    engine::Ref<LocalizeStringHandler> StrDouble;
    engine::Ref<LocalizeStringHandler> StrMissing;

    void UpdateUIView(const DailyData& data) override;
    /// The card's pop-in and its icons' reveal; answers 0.
    float OnShow() override;
    void Show() override;
    void Hide() override;

    void OnClickGetReward();
    void OnClickDoubleReward();
    void OnClickSupplementSignIn();
    void OnNotify(Kettlemoor::SSP_RewardAdSuccessEvent& msg) override;

    const DailyData& Data() const { return mDailyData; }
    bool HasData() const { return mHasData; }
    /// The day's save row, looked up afresh (null when there is none).
    DailyLocalData* LocalData() const;
    const std::vector<engine::Ref<Kettlemoor::RewardItem>>& RewardItems() const { return mRewardItemList; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshInfo();
    void InitLocalize();
    void ShowRewardItem();
    /// The day and its reward list, or an error line and false.
    bool CheckRewardData();
    /// Grants every reward × multiple, saves the day collected and shows the popup.
    void Grant(int multiple, const char* source, bool withInterstitial);
    void DoubleReward();
    void SupplementSignIn();
    bool DayIs(DailyRewardState state) const;

    DailyData mDailyData;
    bool mHasData = false;
    std::vector<engine::Ref<Kettlemoor::RewardItem>> mRewardItemList;
};
