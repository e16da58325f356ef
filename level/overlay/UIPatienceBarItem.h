#pragma once
// The patience bar of an order bubble: a bar that slides left inside its mask as patience drains,
// green, yellow or red by the customer's mood.

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIMonoBase.h"
#include "level/customer/PatienceStage.h"

class UIPatienceBarItem : public UIMonoBase {
    KM_COMPONENT(UIPatienceBarItem)

    /// Its width is the bar's travel.
    engine::Ref<engine::RectTransform> RT_Mask;
    engine::Ref<engine::Transform> TransBar;
    engine::Ref<engine::Image> ImgBar;
    engine::SpritePtr SpriteGreen;
    engine::SpritePtr SpriteYellow;
    engine::SpritePtr SpriteRed;
    float mBarDis = 0.0f;
    float mBarPosX = 0.0f;
    PatienceStage mStage = PatienceStage::Happy;

    /// Full at 1 (offset 0), empty at 0 (offset -travel); the sprite of the stage.
    void OnPatienceChanged(float patientPercent, PatienceStage patienceStage);

protected:
    void Awake() override;
};
