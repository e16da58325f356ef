#pragma once
// The glow around the final reward: pulses while shown.

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIMonoBase.h"

class TurnTableFinalRewardLight : public UIMonoBase {
    KM_COMPONENT(TurnTableFinalRewardLight)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Image> mImgLight;
};
