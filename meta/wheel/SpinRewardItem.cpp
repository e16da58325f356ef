/*
 * Shows one reward's icon and count and makes the icon blink on request. Init must come before
 * Recycle, because the path it stores is the name under which the item returns to the pool.
 */
#include "meta/wheel/SpinRewardItem.h"

#include "app/resources/ResourcesManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"

KM_REGISTER_COMPONENT(SpinRewardItem, UIMonoBase)

void SpinRewardItem::Awake() {
    UIMonoBase::Awake();
    FindParts();
}

// Called from both Awake and Init, so it does not matter which runs first; parts already found are
// not searched for again.
void SpinRewardItem::FindParts() {
    if (!mImgIcon)
        if (engine::Transform* icon = transform()->Find("ImgIcon"))
            mImgIcon = icon->gameObject()->GetComponent<engine::Image>();
    if (!mTxtCount)
        if (engine::Transform* count = transform()->Find("TxtCount"))
            mTxtCount = count->gameObject()->GetComponent<engine::Text>();
}

void SpinRewardItem::Init(const RewardData& data, const std::string& path) {
    FindParts();
    mRewardData = data;
    mSpinItemPath = path;
    if (engine::Image* icon = mImgIcon.Get()) engine::Tween::KillByTarget(icon);
    if (engine::Text* count = mTxtCount.Get()) count->SetText("x" + std::to_string(data.PropCount));
    RefreshShow();
}

void SpinRewardItem::ShowReward() {
    engine::Image* icon = mImgIcon.Get();
    if (!icon) return;
    // Without this, repeated calls would stack endless fades on the same icon.
    engine::Tween::KillByTarget(icon);
    engine::Tween::Fade(icon, 0.5f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void SpinRewardItem::RefreshShow() {
    engine::Image* icon = mImgIcon.Get();
    if (!icon) return;
    engine::Tween::KillByTarget(icon);
    icon->SetColor({1, 1, 1, 1});
}

void SpinRewardItem::Recycle() {
    // Ends the endless blink first, so the item does not enter the pool with a running tween.
    RefreshShow();
    if (ResourcesManager* resources = ResourcesManager::Instance())
        resources->RecycleUIItem(mSpinItemPath, gameObject());
}
