#pragma once

#include "app/economy/RedPointEnum.h"
#include "app/event/RedPointEvent.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/event/IEventHandler.h"
#include "framework/ui/UIMonoBase.h"
#include "meta/menu/MainMenuBtnEnum.h"

class BottomBtnController;

/// One tab button of the main menu's bar: its look, its width and icon height, and its red dot.
class BottomBtnItem : public UIMonoBase, public IEventHandler<Kettlemoor::RedPointEvent> {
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
    bool IsSelected() const { return mIsSelected; }
    void SetSelected(bool value) { mIsSelected = value; }
    /// The bar's selected width when selected, else its unselected width; 0 without a bar.
    float ItemWidth() const;

    /// Joins the bar at index; selected when its BtnEnum is btnEnum (then the bar's current and last
    /// button). Width and icon height are set at once; the highlight is not moved.
    void Init(BottomBtnController* controller, int index, MainMenuBtnEnum btnEnum);
    /// The selected or the unselected look.
    void RefreshBtnStyle();
    /// Icon up and width to the selected width, in 0.5 s.
    void ShowSelectedAnime();
    /// Icon down and width to the unselected width, in 0.5 s.
    void ShowSelectedChangeAnime();
    void OnClickSelected();
    void OnNotify(Kettlemoor::RedPointEvent& e) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MoveIconY(engine::Transform* target, float duration);
    void SetWidth(float width, float duration);

    engine::Ref<engine::Image> mImgBtn;
    engine::Ref<engine::Button> mBtnItem;
    engine::Ref<engine::RectTransform> mRectTrans;
    bool mIsSelected = false;
    engine::Ref<BottomBtnController> mBottomBtnController;
    int mPosIndex = 0;
};
