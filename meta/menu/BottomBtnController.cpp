/*
 * Carries out a tab change: it flips the buttons' looks, asks the menu to switch panels, then
 * starts the button and highlight tweens. The current button changes at once, but the last one
 * stays the old button until the highlight's glide ends; IsPanelChange is true in between and
 * makes the buttons ignore taps. Init has to come first, as it gives each button its bar and index
 * and marks the starting selection.
 */
#include "meta/menu/BottomBtnController.h"

#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "meta/menu/UIMainMenu.h"

KM_REGISTER_COMPONENT(BottomBtnController, UIMonoBase, TransSelectLight, BottomBtnItemList)

void BottomBtnController::Awake() {
    UIMonoBase::Awake();
    mUnSelectedBtnWidth = BaseUnSelectedBtnWidth;
    mOnSelectedBtnWidth = BaseOnSelectedBtnWidth;
}

void BottomBtnController::Init(UIMainMenu* uiMainMenu, MainMenuBtnEnum initBtn) {
    mUIMainMenu = uiMainMenu;
    if (BottomBtnItemList.empty()) {
        engine::Log::Error("底部按钮列表数量为 0");
        return;
    }
    for (size_t i = 0; i < BottomBtnItemList.size(); ++i)
        if (BottomBtnItem* item = BottomBtnItemList[i].Get()) item->Init(this, static_cast<int>(i), initBtn);
    IsPanelChange = false;
}

void BottomBtnController::RefreshBottomBtnUI(BottomBtnItem* selectedBtnItem) {
    if (!selectedBtnItem || selectedBtnItem == mCurSelectedBtnItem.Get()) return;
    for (const auto& ref : BottomBtnItemList) {
        BottomBtnItem* item = ref.Get();
        if (!item) continue;
        const bool selected = item->BtnEnum == selectedBtnItem->BtnEnum;
        if (selected == item->IsSelected()) continue;
        item->SetSelected(selected);
        item->RefreshBtnStyle();
    }
    // Both are read before ShowBtnItemSelected replaces the current button. Going from index 3 to
    // 1 gives direction 1, from 1 to 3 gives -1, and so does having no current button.
    BottomBtnItem* current = mCurSelectedBtnItem.Get();
    BottomBtnItem* last = mLastSelectedBtnItem.Get();
    // 1: the new tab lies left of the open one, so the old window leaves to the right.
    const int moveDir = current && selectedBtnItem->PosIndex() < current->PosIndex() ? 1 : -1;
    if (mUIMainMenu)
        mUIMainMenu->ChangeMainMenuUIPanel(selectedBtnItem->BtnEnum, last ? last->BtnEnum : selectedBtnItem->BtnEnum,
                                           moveDir);
    ShowBtnItemSelected(selectedBtnItem);
}

void BottomBtnController::RefreshBottomBtnUI(MainMenuBtnEnum btnEnum) {
    for (const auto& ref : BottomBtnItemList) {
        BottomBtnItem* item = ref.Get();
        if (!item || item->BtnEnum != btnEnum) continue;
        if (item != mCurSelectedBtnItem.Get()) RefreshBottomBtnUI(item);
        return;
    }
}

void BottomBtnController::ShowBtnItemSelected(BottomBtnItem* selectedBtnItem) {
    if (!selectedBtnItem) return;
    BottomBtnItem* previous = mCurSelectedBtnItem.Get();
    mCurSelectedBtnItem = selectedBtnItem;
    selectedBtnItem->ShowSelectedAnime();
    BottomBtnItem* last = mLastSelectedBtnItem.Get();
    if (last && last != selectedBtnItem) last->ShowSelectedChangeAnime();
    // A selection made mid-glide (a key marker's request) also narrows the button it interrupts.
    if (previous && previous != last && previous != selectedBtnItem) previous->ShowSelectedChangeAnime();
    IsPanelChange = true;
    engine::Transform* light = TransSelectLight.Get();
    // Without a highlight there is no glide whose end could clear the flag, so the change is
    // finished here.
    if (!light) {
        mLastSelectedBtnItem = mCurSelectedBtnItem;
        IsPanelChange = false;
        return;
    }
    engine::Tween::KillByTarget(light);
    engine::Ref<BottomBtnController> self(this);
    // ItemWidth follows the selected flag, not the animated size, so the glide aims at where the
    // button will rest. The flags must therefore be set before this point.
    engine::Tween::LocalMoveX(light, GetBtnLocalPosX(selectedBtnItem->PosIndex()), LightMoveSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            self->mLastSelectedBtnItem = self->mCurSelectedBtnItem;
            // Taps work again after the 0.3 s glide, though the buttons' own 0.5 s tweens are
            // still running; a new selection replaces those on the buttons it animates.
            self->IsPanelChange = false;
        });
}

float BottomBtnController::GetBtnLocalPosX(int index) const {
    float x = 0;
    for (const auto& ref : BottomBtnItemList) {
        const BottomBtnItem* item = ref.Get();
        if (!item) continue;
        if (item->PosIndex() < index) {
            x += item->ItemWidth();
        } else if (item->PosIndex() == index) {
            x += item->ItemWidth() / 2;
            break;
        }
    }
    // The sum starts at the bar's left edge, and the shift puts 0 at its centre. With button 0
    // selected, index 1 gives 200 + 130 / 2 - 360 = -95.
    return x - 360;
}
