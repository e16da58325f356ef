/*
 * Registers the sample behaviours and drives a skeleton character from the keyboard: Awake
 * prepares the animator parameter and draw order, and Update turns key presses into a state number
 * and a facing.
 */
#include "tools/samples/TestMask.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/input/Input.h"
#include "tools/samples/SampleStubs.h"

KM_REGISTER_COMPONENT(TestMask, engine::MonoBehaviour, RectTrans)
KM_REGISTER_COMPONENT(TestSkeletonKeys, engine::MonoBehaviour, AnimatorController, Renderer, Skeleton)
KM_REGISTER_COMPONENT(PrototypeCustomerArea, engine::MonoBehaviour)
KM_REGISTER_COMPONENT(PrototypeCustomerService, engine::MonoBehaviour)
KM_REGISTER_COMPONENT(RoadPointItem, engine::MonoBehaviour)
KM_REGISTER_COMPONENT(TestSkeletonEmpty, engine::MonoBehaviour)

void TestMask::OnClickBtn() { engine::Log::Info("OnClickBtn"); }

void TestSkeletonKeys::Awake() {
    // Hashed once here, so Update can set the parameter without passing its name each time.
    mHashId_State = engine::Animator::StringToHash("state");
    if (engine::MeshRenderer* r = Renderer.Get()) r->sortingOrder = SortingOrder;
}

void TestSkeletonKeys::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (engine::Animator* animator = AnimatorController.Get()) {
        // If D and A go down in the same frame, A is applied last and the state ends at 2.
        if (Input::GetKeyDown(KeyCode::D)) animator->SetInteger(mHashId_State, 1);
        if (Input::GetKeyDown(KeyCode::A)) animator->SetInteger(mHashId_State, 2);
    }
    engine::SkeletonRenderer* skeleton = Skeleton.Get();
    if (!skeleton) return;
    engine::Transform* t = skeleton->transform();
    engine::Vector3 scale = t->localScale();
    if (Input::GetKeyDown(KeyCode::Q)) scale.x = 1;
    // Mirrors by writing x outright, so an x scale of 2 becomes -1 and not -2.
    if (Input::GetKeyDown(KeyCode::E)) scale.x = -1;
    t->SetLocalScale(scale);
}
