#pragma once

#include "engine/Math.h"
#include "engine/Transform.h"
#include "framework/ui/UIMonoBase.h"

/// The guide's finger: its hand bobs between where the template put it and the finger's origin.
class GuideFingerItem : public UIMonoBase {
    KM_COMPONENT(GuideFingerItem)
    static constexpr const char* TypeFullName = "GuideFingerItem";
    static constexpr float BobTime = 0.45f;

    engine::Ref<engine::Transform> TransFinger;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector3 mBaseFingerPos;
};
