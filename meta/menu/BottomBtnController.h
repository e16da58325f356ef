#pragma once

#include <vector>

#include "engine/Transform.h"
#include "framework/ui/UIMonoBase.h"
#include "meta/menu/BottomBtnItem.h"

class UIMainMenu;

/// The main menu's bar of tab buttons.
class BottomBtnController : public UIMonoBase {
    KM_COMPONENT(BottomBtnController)
    static constexpr const char* TypeFullName = "BottomBtnController";
    static constexpr float BaseUnSelectedBtnWidth = 130;
    static constexpr float BaseOnSelectedBtnWidth = 200;

    engine::Ref<engine::Transform> TransSelectLight;
    bool IsPanelChange = false;
    std::vector<engine::Ref<BottomBtnItem>> BottomBtnItemList;

    float UnSelectedBtnWidth() const { return mUnSelectedBtnWidth; }
    float OnSelectedBtnWidth() const { return mOnSelectedBtnWidth; }

private:
    engine::Ref<UIMainMenu> mUIMainMenu;
    float mUnSelectedBtnWidth = BaseUnSelectedBtnWidth;
    float mOnSelectedBtnWidth = BaseOnSelectedBtnWidth;
};
