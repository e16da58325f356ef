/*
 * Draws one upgrade card and reports taps on it to the owning UIUpgrade. Refresh stores copies of
 * the item, its flags and the rows for the current and next level, then ShowUI picks one of three
 * looks: locked box, box that opens after a delay, or open card. Show(float) starts the pop-in
 * separately through a coroutine, and Hide cancels the waiting coroutines. The active state of
 * ObjBox doubles as the tap lock, so the look on screen also decides whether a tap counts.
 */
#include "meta/upgrade/UIUpgradeItem.h"

#include <string>

#include "app/economy/EconomyTip.h"
#include "app/event/GuideSelectedUpgradeItemEvent.h"
#include "app/widget/BtnTweenScale.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "framework/event/EventManager.h"
#include "meta/upgrade/UIUpgrade.h"
#include "meta/widget/RewardListSupport.h"

using namespace Kettlemoor;

KM_REGISTER_COMPONENT(UIUpgradeItem, UIMonoBase, CanvasGroupAgent, ObjRecommend, ObjBox, ObjUpgradeItem, ImgUpgradeItem,
                      BtnUpgradeItem, ObjLock, ObjInfo, StarItemList, ObjCost, TxtCost)

namespace {

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

engine::Transform* TransOf(engine::GameObject* go) { return go ? go->transform() : nullptr; }

// Holds a Ref instead of a plain pointer because the card may be destroyed during the wait; the
// Ref is resolved only afterwards.
engine::Routine PopIn(engine::Ref<UIUpgradeItem> self, float delayTime) {
    if (delayTime > 0) co_await engine::WaitForSeconds(delayTime);
    UIUpgradeItem* card = self.Get();
    if (!card) co_return;
    if (engine::CanvasGroup* group = card->CanvasGroupAgent.Get())
        engine::Tween::Fade(group, 1.0f, 0.2f).SetEase(engine::Ease::Linear);
    RewardListSupport::BounceIn(TransOf(card->ObjUpgradeItem.Get()), 1.2f, 0.85f);
    RewardListSupport::BounceIn(TransOf(card->ObjBox.Get()), 1.2f, 0.85f);
    RewardListSupport::BounceIn(TransOf(card->ObjRecommend.Get()), 1.2f, 0.85f, 0.3f);
}

}  // namespace

void UIUpgradeItem::Awake() {
    UIMonoBase::Awake();
    if (engine::Button* button = BtnUpgradeItem.Get()) {
        mBtnTweenScale = button->GetComponent<BtnTweenScale>();
        // The listener captures this, which is why OnDestroy removes the button's listeners.
        button->onClick().AddListener([this] { OnClickUpgrade(); });
    }
}

void UIUpgradeItem::OnDestroy() {
    if (engine::Button* button = BtnUpgradeItem.Get()) button->onClick().RemoveAllListeners();
    UIMonoBase::OnDestroy();
}

void UIUpgradeItem::Show() {
    UIMonoBase::Show();
    SetActive(ObjUpgradeItem.Get(), true);
}

void UIUpgradeItem::Hide() {
    if (engine::CanvasGroup* group = CanvasGroupAgent.Get()) {
        // A fade still running would raise the alpha again after it is set to 0.
        engine::Tween::KillByTarget(group);
        group->SetAlpha(0);
    }
    // Drops a pop-in still waiting for its delay and a box still waiting to open, so neither acts
    // on the card once it is hidden.
    StopAllCoroutines();
    UIMonoBase::Hide();
    SetActive(ObjUpgradeItem.Get(), false);
    if (engine::Image* image = ImgUpgradeItem.Get()) image->SetSprite(nullptr);
}

// Must run before alpha and scales are reset for a new pop-in, otherwise tweens from the previous
// one would keep writing over the start values.
void UIUpgradeItem::KillTweens() {
    if (engine::CanvasGroup* group = CanvasGroupAgent.Get()) engine::Tween::KillByTarget(group);
    for (engine::GameObject* go : {ObjRecommend.Get(), ObjUpgradeItem.Get(), ObjBox.Get()})
        if (go) engine::Tween::KillByTarget(go->transform());
}

void UIUpgradeItem::Show(float delayTime) {
    Show();
    KillTweens();
    // With alpha 0 and half scale set right away, the card stays invisible through its delay, and
    // PopIn then animates from these values.
    if (engine::CanvasGroup* group = CanvasGroupAgent.Get()) group->SetAlpha(0);
    for (engine::GameObject* go : {ObjRecommend.Get(), ObjUpgradeItem.Get(), ObjBox.Get()})
        if (go) go->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    StartCoroutine(PopIn(engine::Ref<UIUpgradeItem>(this), delayTime));
}

bool UIUpgradeItem::Refresh(const UpgradeInfo* upgradeInfo, int curLevel, bool isLock, bool isMaxLevel,
                            bool isRecommend, bool isShowUnlockAnime) {
    if (!upgradeInfo) {
        engine::Log::Error("没有获取到升级数据信息！");
        return false;
    }
    // Copied because the pointer leads into the window's item list, which is cleared and rebuilt
    // the next time a stage is shown.
    UpgradeInfoAgent = *upgradeInfo;
    mIsLock = isLock;
    mIsMaxLevel = isMaxLevel;
    mIsRecommend = isRecommend;
    mIsShowUnlockAnime = isShowUnlockAnime;
    CurLevel = curLevel;
    // Levels count from 1: an item at 0 (no targets) has no row to draw.
    const UpgradeData* current = curLevel >= 1 && static_cast<int>(upgradeInfo->DicData.size()) >= curLevel
                                     ? upgradeInfo->GetLevelData(curLevel)
                                     : nullptr;
    // Level 4 with only 3 rows ends here. Both rows are cleared, so a tap does nothing, and the
    // false result makes DrawCards hide the card.
    if (!current) {
        engine::Log::Error("当前对象的等级超过数据范围，CurLevel:" + std::to_string(curLevel));
        mCurUpgradeData.reset();
        mNextUpgradeData.reset();
        return false;
    }
    mCurUpgradeData = *current;
    mNextUpgradeData.reset();
    // At level 2 this looks up level 3. At the top level, or when the row is missing,
    // NextUpgradeData returns null.
    if (!isMaxLevel)
        if (const UpgradeData* next = upgradeInfo->GetLevelData(curLevel + 1)) mNextUpgradeData = *next;
    ShowUI();
    return true;
}

void UIUpgradeItem::PointPressAt(engine::GameObject* target) {
    // The base scale is given as a constant because a pop-in may be holding the target at 0.5 at
    // this moment.
    if (BtnTweenScale* press = mBtnTweenScale.Get()) press->SetBaseTransScale(TransOf(target), {1, 1, 1});
}

// Leaves the recommended mark alone: a locked card may carry it, while a box about to open gets it
// only in ShowOpen.
void UIUpgradeItem::ShowBox() {
    SetActive(ObjBox.Get(), true);
    SetActive(ObjUpgradeItem.Get(), false);
    PointPressAt(ObjBox.Get());
    SetActive(ObjLock.Get(), true);
    SetActive(ObjInfo.Get(), false);
}

void UIUpgradeItem::ShowOpen() {
    SetActive(ObjRecommend.Get(), mIsRecommend);
    SetActive(ObjBox.Get(), false);
    SetActive(ObjUpgradeItem.Get(), true);
    PointPressAt(ObjUpgradeItem.Get());
    SetActive(ObjLock.Get(), false);
    SetActive(ObjInfo.Get(), true);
}

namespace {

engine::Routine OpenBoxLater(engine::Ref<UIUpgradeItem> self, std::function<void(UIUpgradeItem*)> open) {
    engine::Log::Info("TODO：播放解锁动画");
    co_await engine::WaitForSeconds(UIUpgradeItem::UnlockBoxSeconds);
    if (UIUpgradeItem* card = self.Get()) open(card);
}

}  // namespace

void UIUpgradeItem::ShowUI() {
    if (!mCurUpgradeData) return;
    SetActive(ObjRecommend.Get(), false);
    // A locked item stops here, before the new-item record, the picture, the cost and the stars
    // are touched.
    if (mIsLock) {
        SetActive(ObjRecommend.Get(), mIsRecommend);
        ShowBox();
        return;
    }
    const int itemId = mCurUpgradeData->ItemId;
    const bool isNew = mUIUpgrade && mUIUpgrade->IsNewUpgradeItem(itemId);
    // Recorded when the wait begins, not when the box opens, so the record does not depend on the
    // coroutine finishing.
    if (isNew) mUIUpgrade->AddNewUpgradeItem(itemId);
    if (isNew && mIsShowUnlockAnime) {
        ShowBox();
        // OpenBoxLater calls the lambda only after its Ref has found the card alive, so the
        // captured this is still valid then.
        StartCoroutine(OpenBoxLater(engine::Ref<UIUpgradeItem>(this), [this](UIUpgradeItem*) { ShowOpen(); }));
    } else {
        ShowOpen();
    }

    // Picture, cost and stars are filled in even while the box is closed, so they are ready when
    // it opens.
    if (engine::Image* image = ImgUpgradeItem.Get()) {
        image->SetSprite(mUIUpgrade ? mUIUpgrade->GetSprite(mCurUpgradeData->ImgPath) : nullptr);
        image->SetNativeSize();
    }
    SetActive(ObjCost.Get(), !mIsMaxLevel);
    if (engine::Text* cost = TxtCost.Get()) cost->SetText("x " + std::to_string(mCurUpgradeData->CostCoin));
    // Level 2 lights the stars at index 0 and 1 and puts out the rest.
    for (size_t k = 0; k < StarItemList.size(); ++k)
        if (UpgradeStarItem* star = StarItemList[k].Get()) {
            if (static_cast<int>(k) < CurLevel)
                star->ShowStar();
            else
                star->HideStar();
        }
}

void UIUpgradeItem::OnClickUpgrade() {
    engine::GameObject* box = ObjBox.Get();
    // An active box covers both a locked item and a new one still waiting to open.
    if (box && box->activeSelf()) return;
    if (!mCurUpgradeData) return;
    if (mIsMaxLevel) {
        Economy::ShowTip("key_tips5");
        return;
    }
    EventManager::Instance()
        ->TriggerEvent<GuideSelectedUpgradeItemEvent>()
        ->Data(mCurUpgradeData->ItemId, mCurUpgradeData->Level)
        .Trigger();
    if (mUIUpgrade)
        mUIUpgrade->OpenLevelUpPanel(this, CurUpgradeData(), NextUpgradeData(),
                                     ImgUpgradeItem ? ImgUpgradeItem->sprite() : nullptr);
}
