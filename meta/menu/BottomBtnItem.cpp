/*
 * Handles one tab button: its selected look, icon height, width, red dot and taps. The bar's Init
 * call assigns its index and starting state; on a later change the bar sets the flag, refreshes
 * the look and then starts the tweens here. A tap goes to the bar first and is then announced as
 * an event. Listeners added in Awake are removed in OnDestroy.
 */
#include "meta/menu/BottomBtnItem.h"

#include "app/event/TriggerMainMenuBtnEvent.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/event/EventManager.h"
#include "meta/menu/BottomBtnController.h"

KM_REGISTER_COMPONENT(BottomBtnItem, UIMonoBase, BtnEnum, RedPointType, ObjOnSelected, ObjUnSelected, ObjRedPoint,
                      TransIcon, TransIconSelectedPos, TransIconUnSelectedPos)

void BottomBtnItem::Awake() {
    UIMonoBase::Awake();
    // SetWidth does nothing until this is set, so Awake has to run before Init for the starting
    // width to apply.
    mRectTrans = RectTransCached();
    mBtnItem = GetComponent<engine::Button>();
    mImgBtn = GetComponent<engine::Image>();
    if (engine::Button* button = mBtnItem.Get()) {
        engine::Ref<BottomBtnItem> self(this);
        button->onClick().AddListener([self] {
            if (self) self->OnClickSelected();
        });
    }
    EventManager::Instance()->AddListening<Kettlemoor::RedPointEvent>(this);
}

void BottomBtnItem::OnDestroy() {
    if (engine::Button* button = mBtnItem.Get()) button->onClick().RemoveAllListeners();
    EventManager::Instance()->RemoveListening<Kettlemoor::RedPointEvent>(this);
    UIMonoBase::OnDestroy();
}

float BottomBtnItem::ItemWidth() const {
    const BottomBtnController* bar = mBottomBtnController.Get();
    if (!bar) return 0;
    return mIsSelected ? bar->OnSelectedBtnWidth() : bar->UnSelectedBtnWidth();
}

void BottomBtnItem::Init(BottomBtnController* controller, int index, MainMenuBtnEnum btnEnum) {
    mBottomBtnController = controller;
    mPosIndex = index;
    mIsSelected = BtnEnum == btnEnum;
    if (mIsSelected && controller) {
        // Current and last both start as this button, so the first change has an old button to
        // narrow.
        controller->SetCurSelectedBtnItem(this);
        controller->SetLastSelectedBtnItem(this);
    }
    // ItemWidth reads the bar and the selected flag, so both are assigned above. Duration 0 places
    // the button without a tween.
    SetWidth(ItemWidth(), 0);
    MoveIconY(mIsSelected ? TransIconSelectedPos.Get() : TransIconUnSelectedPos.Get(), 0);
    RefreshBtnStyle();
}

void BottomBtnItem::RefreshBtnStyle() {
    if (engine::GameObject* on = ObjOnSelected.Get()) on->SetActive(mIsSelected);
    if (engine::GameObject* off = ObjUnSelected.Get()) off->SetActive(!mIsSelected);
}

void BottomBtnItem::ShowSelectedAnime() {
    MoveIconY(TransIconSelectedPos.Get(), BottomBtnController::BtnAnimeSeconds);
    if (const BottomBtnController* bar = mBottomBtnController.Get())
        SetWidth(bar->OnSelectedBtnWidth(), BottomBtnController::BtnAnimeSeconds);
}

void BottomBtnItem::ShowSelectedChangeAnime() {
    // Moves and narrows only; the flag and the look were already switched by RefreshBottomBtnUI.
    MoveIconY(TransIconUnSelectedPos.Get(), BottomBtnController::BtnAnimeSeconds);
    if (const BottomBtnController* bar = mBottomBtnController.Get())
        SetWidth(bar->UnSelectedBtnWidth(), BottomBtnController::BtnAnimeSeconds);
}

void BottomBtnItem::OnClickSelected() {
    BottomBtnController* bar = mBottomBtnController.Get();
    // A tap during the highlight's glide is dropped entirely, without the event below.
    if (!bar || bar->IsPanelChange) return;
    bar->RefreshBottomBtnUI(this);
    // Also raised when the tapped button is already the current one, where the bar itself changes
    // nothing.
    EventManager::Instance()->TriggerEvent<Kettlemoor::TriggerMainMenuBtnEvent>()->Data(BtnEnum).Trigger();
}

void BottomBtnItem::OnNotify(Kettlemoor::RedPointEvent& e) {
    engine::GameObject* dot = ObjRedPoint.Get();
    if (!dot) return;
    // A button of type None ignores every red point event, even one that carries None.
    if (RedPointType != RedPointEnum::None && RedPointType == e.RedPointType) dot->SetActive(e.IsShowRedPoint);
}

void BottomBtnItem::MoveIconY(engine::Transform* target, float duration) {
    engine::Transform* icon = TransIcon.Get();
    if (!icon || !target) return;
    // Stopped before either branch, or a running tween would overwrite the value set here.
    engine::Tween::KillByTarget(icon);
    // The target's local y is used as the icon's local y, so the two line up only if they share
    // the same parent space.
    const float y = target->localPosition().y;
    if (duration <= 0) {
        engine::Vector3 p = icon->localPosition();
        p.y = y;
        icon->SetLocalPosition(p);
        return;
    }
    engine::Tween::LocalMoveY(icon, y, duration).SetEase(engine::Ease::Linear);
}

void BottomBtnItem::SetWidth(float width, float duration) {
    engine::RectTransform* rect = mRectTrans.Get();
    if (!rect) return;
    engine::Tween::KillByTarget(rect);
    // The present height is kept, so the tween changes the width alone.
    const engine::Vector2 size(width, rect->sizeDelta().y);
    // The bar lays its buttons side by side; a size change alone does not tell it to lay them out again.
    engine::Ref<engine::RectTransform> bar(dynamic_cast<engine::RectTransform*>(rect->parent()));
    if (duration <= 0) {
        rect->SetSizeDelta(size);
        if (bar) engine::LayoutRebuilder::MarkLayoutForRebuild(bar.Get());
        return;
    }
    // The bar is marked on each update, so the neighbouring buttons shift along while this one
    // widens or narrows.
    engine::Tween::SizeDelta(rect, size, duration).SetEase(engine::Ease::Linear).OnUpdate([bar] {
        if (bar) engine::LayoutRebuilder::MarkLayoutForRebuild(bar.Get());
    });
}
