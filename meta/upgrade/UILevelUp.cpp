/*
 * Fills the level-up dialog for one upgrade step and runs its opening, purchase and closing.
 * ShowLevelUp copies both rows, sets the view and starts the show clip; the close and upgrade
 * buttons both end in the hide clip, after which the dialog is deactivated. The clips report their
 * ends through the animation events registered in Awake, and mDialogFlow turns those into the
 * callbacks kept for them.
 */
#include "meta/upgrade/UILevelUp.h"

#include <string>
#include <utility>

#include "app/event/GuidePanelOpenedEvent.h"
#include "app/event/GuideUpgradedEvent.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"
#include "meta/upgrade/UIUpgrade.h"

using namespace Kettlemoor;

KM_REGISTER_COMPONENT(UILevelUp, MonoBase, TransRoot, ObjMask, CookingQuantityItem, CookingTimeItem, FoodPricesItem,
                      BtnClose, BtnLevelUp, StarItemList, ImgItem, TxtCost, AnimatorController, StrTitle,
                      StrCookingQuantity, StrCookingTime, StrFoodPrice)

namespace {

void SetText(LocalizeStringHandler* handler, const char* key) {
    if (handler) handler->Init(0)->SetText(key);
}

}  // namespace

void UILevelUp::Awake() {
    MonoBase::Awake();
    if (engine::Button* close = BtnClose.Get()) close->onClick().AddListener([this] { OnClickClose(); });
    if (engine::Button* levelUp = BtnLevelUp.Get()) levelUp->onClick().AddListener([this] { OnClickUpgrade(); });
    mHideHash = engine::Animator::StringToHash("hide");
    mShowHash = engine::Animator::StringToHash("show");
    mDialogFlow.Bind(ObjMask.Get(), AnimatorController.Get());
    // The clips call these by name, so the strings must stay equal to the names used in the clips.
    engine::AnimationEvents::Register(this, "OnAnimePanelShowCallback", [this] { OnAnimePanelShowCallback(); });
    engine::AnimationEvents::Register(this, "OnAnimePanelHideCallback", [this] { OnAnimePanelHideCallback(); });
}

// The button listeners and animation events capture this, so they are taken off before the object
// goes.
void UILevelUp::OnDestroy() {
    for (engine::Button* button : {BtnClose.Get(), BtnLevelUp.Get()})
        if (button) button->onClick().RemoveAllListeners();
    engine::AnimationEvents::UnregisterAll(this);
    MonoBase::OnDestroy();
}

void UILevelUp::OnDisable() {
    // A hidden dialog's clips never end: nothing may wait for them.
    mDialogFlow.Forget();
    // The mask normally comes down at a clip's end, which won't arrive any more, so it is taken
    // down here.
    mDialogFlow.HideMask();
    MonoBase::OnDisable();
}

void UILevelUp::HideRows() {
    for (LevelUpInfoItem* row : {CookingQuantityItem.Get(), CookingTimeItem.Get(), FoodPricesItem.Get()})
        if (row) row->Hide();
}

// Plays no clip: it serves as the last step of OnClickClose and as the immediate way to hide the
// dialog.
void UILevelUp::HideNow() {
    HideRows();
    gameObject()->SetActive(false);
}

void UILevelUp::ShowLevelUp(UIUpgrade* uiUpgrade, const UpgradeData* prevData, const UpgradeData* newData,
                            engine::SpritePtr sprite) {
    SetText(StrTitle.Get(), "key_upgrade4");
    SetText(StrCookingQuantity.Get(), "key_upgrade2");
    SetText(StrCookingTime.Get(), "key_upgrade3");
    SetText(StrFoodPrice.Get(), "key_upgrade1");
    // The labels above are set regardless; without both rows the data of the previous step stays
    // and the dialog is not opened.
    if (!prevData || !newData) return;
    mUIUpgrade = uiUpgrade;
    // Kept as copies, so the pointers from CurUpgradeData and NewUpgradeData don't depend on the
    // caller's rows.
    mCurUpgradeData = *prevData;
    mNewUpgradeData = *newData;
    if (engine::Image* image = ImgItem.Get()) {
        image->SetSprite(std::move(sprite));
        image->SetNativeSize();
    }
    // Stars are lit up to the new level: for level 2, indices 0 and 1 are shown and the rest
    // hidden.
    for (size_t k = 0; k < StarItemList.size(); ++k)
        if (UpgradeStarItem* star = StarItemList[k].Get()) {
            if (static_cast<int>(k) < newData->Level)
                star->ShowStar();
            else
                star->HideStar();
        }
    // Only the values this kind of item changes are listed.
    HideRows();
    if (prevData->UpgradeType == UpgradeEnum::Food) {
        if (FoodPricesItem) FoodPricesItem->ShowInfo(prevData->FoodPrice, newData->FoodPrice);
    } else if (prevData->UpgradeType == UpgradeEnum::Content) {
        if (CookingQuantityItem) CookingQuantityItem->ShowInfo(prevData->OpenContentCount, newData->OpenContentCount);
        // A new cooking time of 0 or less means there is no time to list, and that row stays
        // hidden.
        if (newData->CookTime > 0 && CookingTimeItem) CookingTimeItem->ShowInfo(prevData->CookTime, newData->CookTime);
    }
    // The price of a step stands in the row being left: going from level 1 to level 2 shows the
    // cost in the level 1 row.
    if (engine::Text* cost = TxtCost.Get()) cost->SetText(std::to_string(prevData->CostCoin));

    gameObject()->SetActive(true);
    // The tutorial hears of the dialog through the show callback, so at the end of the clip and
    // not while it is still opening.
    OnAnimePanelShow(
        [] { EventManager::Instance()->TriggerEvent<GuidePanelOpenedEvent>()->Data(PanelName).Trigger(); });
}

void UILevelUp::OnAnimePanelShow(std::function<void()> callback) { mDialogFlow.Show(std::move(callback)); }

void UILevelUp::OnAnimePanelHide(std::function<void()> callback) { mDialogFlow.Hide(std::move(callback)); }

void UILevelUp::OnAnimePanelShowCallback() { mDialogFlow.ShowEnded(); }

void UILevelUp::OnAnimePanelHideCallback() { mDialogFlow.HideEnded(); }

void UILevelUp::OnClickClose() {
    OnAnimePanelHide([this] { HideNow(); });
}

void UILevelUp::OnClickUpgrade() {
    if (!mCurUpgradeData || !mNewUpgradeData) return;
    // Copied before the purchase, so the event below names the step that was offered even if the
    // purchase changes the dialog's data.
    const UpgradeData next = *mNewUpgradeData;
    // Gets the current row, the one that holds the price.
    if (mUIUpgrade) mUIUpgrade->OnClickUpgrade(CurUpgradeData());
    OnClickClose();
    // Also after a refused purchase: the tutorial follows the button, not the purchase.
    EventManager::Instance()->TriggerEvent<GuideUpgradedEvent>()->Data(next.ItemId, next.Level).Trigger();
}
