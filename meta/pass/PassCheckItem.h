#pragma once

#include "app/localization/LocalizeStringHandler.h"
#include "data/save/PassCheckLocalData.h"
#include "data/tables/PassCheckData.h"
#include "framework/listview/UnlimitedGridCell.h"
#include "meta/pass/PassCheckLevelPoint.h"
#include "meta/pass/PassCheckReward.h"

class UIPassCheck;

/// One row of the level-pass track: the level marker, the free and the advertisement halves, and the
/// white line under the first closed row after an open one.
class PassCheckItem : public EFramework::UnlimitedGridCell<PassCheckData> {
    KM_COMPONENT(PassCheckItem)
    engine::Ref<PassCheckReward> FreeReward;
    engine::Ref<PassCheckReward> AdReward;
    engine::Ref<PassCheckLevelPoint> LevelPoint;
    engine::Ref<engine::GameObject> ObjWhiteLine;
    engine::Ref<LocalizeStringHandler> StrFreeGet;
    engine::Ref<LocalizeStringHandler> StrAdGet;

    void Init(UIPassCheck* uiPassCheck);
    void UpdateUIView(const PassCheckData& data) override;
    void RefreshInfo();
    /// Shows the two halves and pops them in; answers 0.
    float OnShow() override;
    /// Show and Hide switch the two halves only; the marker and the white line stay.
    void Show() override;
    void Hide() override;

    const PassCheckData& Data() const { return mData; }
    bool HasData() const { return mHasData; }
    /// The row's save entry, looked up afresh (null when there is none).
    PassCheckLocalData* LocalData() const;
    UIPassCheck* Window() const { return mUIPassCheck; }

private:
    void RefreshWhiteLine();

    PassCheckData mData;
    bool mHasData = false;
    UIPassCheck* mUIPassCheck = nullptr;
};
