#pragma once
// The positions sample: a UI background and the stage move together between two UI marks, the
// stage by the world height the marks lie apart (C moves to the upper mark, B back).

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/twod/Camera.h"

class TestPosChange : public engine::MonoBehaviour {
    KM_COMPONENT(TestPosChange)
    static constexpr float MoveTime = 1;

    engine::Ref<engine::Transform> TransUIBg;
    engine::Ref<engine::Transform> TransStage;
    engine::Ref<engine::Transform> TransUIFrom;
    engine::Ref<engine::Transform> TransUITo;
    engine::Ref<engine::Camera> UICamera;

    engine::Vector3 StageBasePos() const { return mStageBasePos; }
    engine::Vector3 StageTargetPos() const { return mStageTargetPos; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> mMainCamera;
    engine::Vector3 mStageBasePos;
    engine::Vector3 mStageTargetPos;
};
