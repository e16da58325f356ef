#pragma once

#include "app/economy/RedPointEnum.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/ui/UIMonoBase.h"
#include "meta/MainMenuBtnEnum.h"

/// One tab button of the main menu's bar.
class BottomBtnItem : public UIMonoBase {
    KM_COMPONENT(BottomBtnItem)
    static constexpr const char* TypeFullName = "BottomBtnItem";

    MainMenuBtnEnum BtnEnum = MainMenuBtnEnum::PassCheck;
    RedPointEnum RedPointType = RedPointEnum::None;
    engine::Ref<engine::GameObject> ObjOnSelected;
    engine::Ref<engine::GameObject> ObjUnSelected;
    engine::Ref<engine::GameObject> ObjRedPoint;
    engine::Ref<engine::Transform> TransIcon;
    engine::Ref<engine::Transform> TransIconSelectedPos;
    engine::Ref<engine::Transform> TransIconUnSelectedPos;

    int PosIndex() const { return mPosIndex; }

private:
    bool mIsSelected = false;
    int mPosIndex = 0;
};
