#pragma once
// The upgrade window's level-up dialog: the card's picture, the next level's stars, the values that
// change (cooking quantity and time of a station, price of a dish) and the price. It runs the shared
// dialog flow; its clips call OnAnimePanelShowCallback and OnAnimePanelHideCallback on it.

#include <functional>
#include <optional>
#include <vector>

#include "app/localization/LocalizeStringHandler.h"
#include "app/window/DialogFlow.h"
#include "data/tables/UpgradeData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/base/MonoBase.h"
#include "meta/upgrade/LevelUpInfoItem.h"
#include "meta/upgrade/UpgradeStarItem.h"

class UIUpgrade;

class UILevelUp : public MonoBase {
    KM_COMPONENT(UILevelUp)

    /// The name the tutorial knows the opened dialog by.
    static constexpr const char* PanelName = "LevelUpPanel";

    engine::Ref<engine::Transform> TransRoot;
    engine::Ref<engine::GameObject> ObjMask;
    engine::Ref<LevelUpInfoItem> CookingQuantityItem;
    engine::Ref<LevelUpInfoItem> CookingTimeItem;
    engine::Ref<LevelUpInfoItem> FoodPricesItem;
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Button> BtnLevelUp;
    std::vector<engine::Ref<UpgradeStarItem>> StarItemList;
    engine::Ref<engine::Image> ImgItem;
    engine::Ref<engine::Text> TxtCost;
    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<LocalizeStringHandler> StrTitle;
    engine::Ref<LocalizeStringHandler> StrCookingQuantity;
    engine::Ref<LocalizeStringHandler> StrCookingTime;
    engine::Ref<LocalizeStringHandler> StrFoodPrice;

    /// Fills and shows the dialog for the step from prevData to newData; nothing without both rows.
    void ShowLevelUp(UIUpgrade* uiUpgrade, const UpgradeData* prevData, const UpgradeData* newData,
                     engine::SpritePtr sprite);
    void OnAnimePanelShow(std::function<void()> callback);
    void OnAnimePanelHide(std::function<void()> callback);
    /// The show clip's end: mask off, the kept callback once.
    void OnAnimePanelShowCallback();
    /// The hide clip's end: mask off, the kept callback once.
    void OnAnimePanelHideCallback();

    /// Hide clip, then the rows and the dialog hidden.
    void OnClickClose();
    /// Buys (or is refused), closes, and tells the tutorial the upgrade button was pressed.
    void OnClickUpgrade();

    /// The dialog and its rows hidden at once (the window's refresh).
    void HideNow();

    const UpgradeData* CurUpgradeData() const { return mCurUpgradeData ? &*mCurUpgradeData : nullptr; }
    const UpgradeData* NewUpgradeData() const { return mNewUpgradeData ? &*mNewUpgradeData : nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    void HideRows();

    UIUpgrade* mUIUpgrade = nullptr;
    std::optional<UpgradeData> mCurUpgradeData;
    std::optional<UpgradeData> mNewUpgradeData;
    int mHideHash = 0;
    int mShowHash = 0;
    Kettlemoor::DialogFlow mDialogFlow;
};
