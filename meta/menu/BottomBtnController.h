#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "framework/ui/UIMonoBase.h"
#include "meta/menu/BottomBtnItem.h"
#include "meta/menu/MainMenuBtnEnum.h"

class UIMainMenu;

/// The main menu's bar of tab buttons: which one is selected, the highlight under it, and the tab
/// switch it asks of the menu.
class BottomBtnController : public UIMonoBase {
    KM_COMPONENT(BottomBtnController)
    static constexpr const char* TypeFullName = "BottomBtnController";
    static constexpr float BaseUnSelectedBtnWidth = 130;
    static constexpr float BaseOnSelectedBtnWidth = 200;
    static constexpr float LightMoveSeconds = 0.3f;
    static constexpr float BtnAnimeSeconds = 0.5f;

    engine::Ref<engine::Transform> TransSelectLight;
    bool IsPanelChange = false;
    std::vector<engine::Ref<BottomBtnItem>> BottomBtnItemList;

    float UnSelectedBtnWidth() const { return mUnSelectedBtnWidth; }
    float OnSelectedBtnWidth() const { return mOnSelectedBtnWidth; }
    BottomBtnItem* LastSelectedBtnItem() const { return mLastSelectedBtnItem.Get(); }
    BottomBtnItem* CurSelectedBtnItem() const { return mCurSelectedBtnItem.Get(); }
    void SetLastSelectedBtnItem(BottomBtnItem* item) { mLastSelectedBtnItem = item; }
    void SetCurSelectedBtnItem(BottomBtnItem* item) { mCurSelectedBtnItem = item; }

    /// Keeps the owner and sets every button up with initBtn selected; an empty list logs its line.
    void Init(UIMainMenu* uiMainMenu, MainMenuBtnEnum initBtn);
    /// Selects the button (nothing when null or already current): looks, the menu's tab switch, then
    /// the animations.
    void RefreshBottomBtnUI(BottomBtnItem* selectedBtnItem);
    /// Selects the first button carrying btnEnum; works even while a change animates.
    void RefreshBottomBtnUI(MainMenuBtnEnum btnEnum);
    /// The buttons' width and icon animations and the highlight's glide (taps ignored meanwhile).
    void ShowBtnItemSelected(BottomBtnItem* selectedBtnItem);
    /// Drops the owner (the menu closing).
    void ForgetOwner() { mUIMainMenu = nullptr; }
    /// Local x of the centre of the button at index, the bar centred on 0.
    float GetBtnLocalPosX(int index) const;

protected:
    void Awake() override;

private:
    UIMainMenu* mUIMainMenu = nullptr;  // a window, not a scene object; the menu clears it when it closes
    engine::Ref<BottomBtnItem> mLastSelectedBtnItem;
    engine::Ref<BottomBtnItem> mCurSelectedBtnItem;
    float mUnSelectedBtnWidth = BaseUnSelectedBtnWidth;
    float mOnSelectedBtnWidth = BaseOnSelectedBtnWidth;
};
