#pragma once
// Sample behaviours for the mask and the skeleton scenes.

#include "engine/Component.h"
#include "engine/anim/Animator.h"
#include "engine/twod/Renderer.h"
#include "engine/ui/RectTransform.h"

class TestMask : public engine::MonoBehaviour {
    KM_COMPONENT(TestMask)
    engine::Ref<engine::RectTransform> RectTrans;

    void OnClickBtn();
};

/// Keys drive a skeleton character: D and A pick its state, Q and E the way it faces.
class TestSkeletonKeys : public engine::MonoBehaviour {
    KM_COMPONENT(TestSkeletonKeys)
    static constexpr int SortingOrder = 200;

    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<engine::MeshRenderer> Renderer;
    engine::Ref<engine::SkeletonRenderer> Skeleton;

protected:
    void Awake() override;
    void Update() override;

private:
    int mHashId_State = 0;
};
