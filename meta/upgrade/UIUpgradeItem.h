#pragma once
// One card of the upgrade window: the item's picture, its stars and cost, the locked and recommended
// marks, the lock box that opens once for an item new to the player, and the pop-in.

#include <optional>
#include <vector>

#include "data/tables/UpgradeData.h"
#include "data/upgrade/UpgradeInfo.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"
#include "meta/upgrade/UpgradeStarItem.h"

class UIUpgrade;

namespace Kettlemoor {
class BtnTweenScale;
}

class UIUpgradeItem : public UIMonoBase {
    KM_COMPONENT(UIUpgradeItem)

    /// How long a new item's lock box stays closed.
    static constexpr float UnlockBoxSeconds = 1.5f;

    engine::Ref<engine::CanvasGroup> CanvasGroupAgent;
    engine::Ref<engine::GameObject> ObjRecommend;
    engine::Ref<engine::GameObject> ObjBox;
    engine::Ref<engine::GameObject> ObjUpgradeItem;
    engine::Ref<engine::Image> ImgUpgradeItem;
    engine::Ref<engine::Button> BtnUpgradeItem;
    engine::Ref<engine::GameObject> ObjLock;
    engine::Ref<engine::GameObject> ObjInfo;
    std::vector<engine::Ref<UpgradeStarItem>> StarItemList;
    engine::Ref<engine::GameObject> ObjCost;
    engine::Ref<engine::Text> TxtCost;

    /// The item shown; none until the first refresh.
    std::optional<UpgradeInfo> UpgradeInfoAgent;
    int CurLevel = 1;

    void SetOwner(UIUpgrade* owner) { mUIUpgrade = owner; }
    /// Takes the item and its flags and draws it; false (with an error line, nothing drawn) without an
    /// item or when curLevel has no row.
    bool Refresh(const UpgradeInfo* upgradeInfo, int curLevel, bool isLock, bool isMaxLevel, bool isRecommend,
                 bool isShowUnlockAnime);
    /// Pops in after delayTime seconds: fade and bounce.
    void Show(float delayTime);
    void ShowUI();
    void OnClickUpgrade();

    /// Shows itself and the picture holder.
    void Show() override;
    /// Stops the pop-in and the lock box, hides itself and the picture, forgets the picture.
    void Hide() override;

    bool IsLock() const { return mIsLock; }
    bool IsRecommend() const { return mIsRecommend; }
    bool IsMaxLevel() const { return mIsMaxLevel; }
    const UpgradeData* CurUpgradeData() const { return mCurUpgradeData ? &*mCurUpgradeData : nullptr; }
    const UpgradeData* NextUpgradeData() const { return mNextUpgradeData ? &*mNextUpgradeData : nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Box closed, card shut; the press effect on the box.
    void ShowBox();
    /// Box gone, card open; the press effect on the picture.
    void ShowOpen();
    void PointPressAt(engine::GameObject* target);
    void KillTweens();

    bool mIsLock = false;
    bool mIsRecommend = false;
    bool mIsMaxLevel = false;
    bool mIsShowUnlockAnime = false;
    UIUpgrade* mUIUpgrade = nullptr;
    std::optional<UpgradeData> mCurUpgradeData;
    std::optional<UpgradeData> mNextUpgradeData;
    engine::Ref<Kettlemoor::BtnTweenScale> mBtnTweenScale;
};
