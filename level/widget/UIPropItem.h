#pragma once
// One pre-level booster button of the level-select and fail windows: locked until its level, then the
// stock count or the add sign; a click selects it, or opens the prop purchase when there is no stock.
// The stock is taken only when the window enters the level (UseProp).

#include <functional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"
#include "level/LevelExternalPropEnum.h"

class PropData;

class UIPropItem : public UIMonoBase {
    KM_COMPONENT(UIPropItem)
    static constexpr const char* TypeFullName = "UIPropItem";
    /// The source the prop purchase reports for a booster bought from here.
    static constexpr const char* kPurchaseSource = "局外道具按钮";

    LevelExternalPropEnum PropType = LevelExternalPropEnum::None;
    engine::Ref<engine::GameObject> ObjLock;
    engine::Ref<engine::GameObject> ObjUnLock;
    engine::Ref<engine::GameObject> ObjPropCount;
    engine::Ref<engine::GameObject> ObjSelectedProp;
    engine::Ref<engine::GameObject> ObjAddProp;
    engine::Ref<engine::Text> TxtPropCount;
    engine::Ref<engine::Button> mBtnProp;

    /// Lock look for the level, selection cleared, then the stock display.
    void Init(int levelId);
    void OnClickProp();
    /// Takes one unit when selected; the callback gets the row before the level flags are set.
    void UseProp(const std::function<void(const PropData&)>& callback);
    /// Locks the look when the booster opens at levelId or later.
    void LockProp(int levelId);
    /// After 0.5 s: unlocked look, then the callback.
    void ShowUnlock(std::function<void()> callback);

    int PropId() const { return mPropId; }
    bool IsLock() const { return mIsLock; }
    bool IsSelected() const { return mSelected; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The prop id and shop row id of PropType; -1 for another type.
    int ConfigPropId() const;
    int ConfigShopId() const;
    const PropData* Row() const;
    int Stock() const;
    void SetLockLook(bool locked);
    /// Count, or the add sign at no stock.
    void RefreshStock();
    void ToggleSelected();
    engine::Routine UnlockAfterDelay();

    int mPropId = -1;
    bool mIsLock = false;
    bool mSelected = false;
    std::function<void()> mGuideCallback;
};
