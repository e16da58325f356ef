/*
 * Slides the bar inside its mask by patience and picks a sprite by stage; Awake measures the
 * travel and starts the bar full.
 */
#include "level/overlay/UIPatienceBarItem.h"

#include "engine/Log.h"
#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIPatienceBarItem, UIMonoBase, RT_Mask, TransBar, ImgBar, SpriteGreen, SpriteYellow, SpriteRed)

void UIPatienceBarItem::Awake() {
    UIMonoBase::Awake();
    engine::RectTransform* mask = RT_Mask.Get();
    // Without a mask the travel stays 0, so only the sprite changes.
    if (!mask) {
        engine::Log::Error("No BT_Mask");
        return;
    }
    mBarDis = mask->rect().width;
    if (engine::Transform* bar = TransBar.Get()) bar->SetLocalPosition({0, 0, 0});
    OnPatienceChanged(1.0f, mStage);
}

void UIPatienceBarItem::OnPatienceChanged(float patientPercent, PatienceStage patienceStage) {
    mStage = patienceStage;
    // With a travel of 200, patience 0.75 gives -0.25 * 200 = -50.
    mBarPosX = (patientPercent - 1.0f) * mBarDis;
    if (engine::Transform* bar = TransBar.Get()) bar->SetLocalPosition({mBarPosX, 0, 0});
    engine::Image* image = ImgBar.Get();
    if (!image) return;
    switch (patienceStage) {
        case PatienceStage::Normal:
            image->SetSprite(SpriteYellow);
            break;
        case PatienceStage::Upset:
        case PatienceStage::Angry:
            image->SetSprite(SpriteRed);
            break;
        // Happy, the starting stage, lands here.
        default:
            image->SetSprite(SpriteGreen);
            break;
    }
}
