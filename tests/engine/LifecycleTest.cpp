// Life-cycle order, handles and destruction timing of scene objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;

namespace {

// Set to the fixture's list between SetUp and TearDown and null otherwise; Recorder::Log drops its
// entry while it is null.
std::vector<std::string>* journal = nullptr;

/// Records every life-cycle step as "<object>.<Step>".
class Recorder : public MonoBehaviour {
public:
    // Optional hooks. They run after their step has been journalled, so whatever a hook causes is
    // listed behind the step that caused it.
    std::function<void(Recorder*)> onAwake, onStart, onUpdate, onDestroy;

protected:
    void Log(const char* step) {
        if (journal) journal->push_back(gameObject()->name() + "." + step);
    }
    void Awake() override {
        Log("Awake");
        if (onAwake) onAwake(this);
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override {
        Log("Start");
        if (onStart) onStart(this);
    }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate(this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override {
        Log("OnDestroy");
        if (onDestroy) onDestroy(this);
    }
};

class Quiet : public MonoBehaviour {};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &steps; }
    // Members are destroyed in reverse order, so steps goes before engine. Clearing the pointer
    // first keeps a step that runs while engine is torn down from being pushed into a dead vector.
    void TearDown() override { journal = nullptr; }
    // Hands out the steps gathered since the last call and leaves the list empty, so an
    // expectation covers just what happened in between.
    std::vector<std::string> Take() { return std::exchange(steps, {}); }

    Engine engine;
    std::vector<std::string> steps;
};

using Steps = std::vector<std::string>;

TEST_F(LifecycleTest, StepsRunInOrderAcrossFrames) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Steps{"A.Awake", "A.OnEnable"}));
    engine.Tick(0.1f);
    EXPECT_EQ(Take(), (Steps{"A.Start", "A.Update", "A.LateUpdate"}));
    engine.Tick(0.1f);
    // Start is missing here because it ran in the first frame and is not repeated, not even after
    // the object is switched off and on again.
    EXPECT_EQ(Take(), (Steps{"A.Update", "A.LateUpdate"}));
    go->SetActive(false);
    EXPECT_EQ(Take(), (Steps{"A.OnDisable"}));
    engine.Tick(0.1f);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Steps{"A.OnEnable"}));
    DestroyImmediate(go);
    EXPECT_EQ(Take(), (Steps{"A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, AwakeWaitsForActivationAndStartForEnable) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    // The object is inactive when the component is added, so even Awake is held back. Disabling
    // the behaviour as well lets the test release the two conditions one at a time.
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    engine.Tick(0.1f);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Steps{"A.Awake"}));  // disabled: no OnEnable, no Start
    engine.Tick(0.1f);
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Steps{"A.OnEnable"}));
    engine.Tick(0.1f);
    EXPECT_EQ(Take(), (Steps{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DisablingBehaviourStopsUpdatesButKeepsStart) {
    auto* r = GameObject::Create("A")->AddComponent<Recorder>();
    engine.Tick(0.1f);
    Take();
    r->SetEnabled(false);
    engine.Tick(0.1f);
    EXPECT_EQ(Take(), (Steps{"A.OnDisable"}));
    // Start already ran in the first tick, so enabling again brings OnEnable and then plain
    // updates.
    r->SetEnabled(true);
    engine.Tick(0.1f);
    EXPECT_EQ(Take(), (Steps{"A.OnEnable", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, BehaviourCreatedDuringFrameStartsNextFrame) {
    auto* spawner = GameObject::Create("S")->AddComponent<Recorder>();
    int frame = 0;
    spawner->onUpdate = [&](Recorder*) {
        // Spawns in the first frame only. Awake and OnEnable run inside AddComponent, which places
        // them between S.Update and S.LateUpdate; B's Start and both its updates wait for the next
        // tick.
        if (++frame == 1) GameObject::Create("B")->AddComponent<Recorder>();
    };
    Take();
    engine.Tick(0.1f);
    EXPECT_EQ(Take(), (Steps{"S.Start", "S.Update", "B.Awake", "B.OnEnable", "S.LateUpdate"}));
    engine.Tick(0.1f);
    EXPECT_EQ(Take(), (Steps{"B.Start", "S.Update", "B.Update", "S.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    // The handles are taken while both are alive. They have to turn null by themselves once the
    // object is gone, which the raw pointers go and r cannot do.
    Ref<GameObject> goRef(go);
    Ref<Recorder> rRef(r);
    engine.Tick(0.1f);
    Take();
    Destroy(go);
    Destroy(go);         // twice is harmless
    EXPECT_TRUE(goRef);  // still there until the end of the frame
    EXPECT_EQ(GameObject::Find("A"), go);
    // The object marked for destruction still gets this frame's Update and LateUpdate; OnDisable
    // and OnDestroy follow after them, within the same Tick.
    engine.Tick(0.1f);
    EXPECT_EQ(Take(), (Steps{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(rRef);
    EXPECT_TRUE(goRef == nullptr);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateDestroysChildrenAndHandlesReadNull) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    Take();
    Ref<GameObject> childRef(child);
    Ref<Transform> childTransform(child->transform());
    DestroyImmediate(parent);
    // Destruction makes two passes over the hierarchy: OnDisable for parent and child first, then
    // OnDestroy for both, with the parent ahead of the child in each pass.
    EXPECT_EQ(Take(), (Steps{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childTransform);
    DestroyImmediate(childRef.Get());  // null: nothing happens
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, ObjectDestroyedMidFrameByAnotherIsSkipped) {
    auto* a = GameObject::Create("A")->AddComponent<Recorder>();
    auto* b = GameObject::Create("B")->AddComponent<Recorder>();
    Ref<Recorder> bRef(b);
    a->onUpdate = [&](Recorder*) {
        // The hook runs again in the second tick, when B no longer exists. The handle reads null
        // by then, whereas the raw pointer b would still look valid.
        if (bRef) DestroyImmediate(bRef->gameObject());
    };
    Take();
    engine.Tick(0.1f);
    // B started (Start runs for everyone before updates), then was destroyed before its update.
    EXPECT_EQ(Take(), (Steps{"A.Start", "B.Start", "A.Update", "B.OnDisable", "B.OnDestroy", "A.LateUpdate"}));
    engine.Tick(0.1f);
    EXPECT_EQ(Take(), (Steps{"A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingSelfInsideAwakeLeavesNoDanglingComponent) {
    GameObject* go = GameObject::Create("A");
    Recorder* r = nullptr;
    {
        // A behaviour that destroys its own object during Awake (a duplicate singleton does this).
        struct SelfDestroy : MonoBehaviour {
            int afterwards = 0;
            void Awake() override {
                Ref<MonoBehaviour> self(this);
                DestroyImmediate(gameObject());
                // Still inside its own step: handles read null, but the memory stays valid until the frame ends.
                EXPECT_FALSE(self);
                // Writing a member after the destruction touches the component's own memory, so a
                // memory checker would report it if that memory had been released during the call.
                afterwards = 1;
            }
        };
        // Awake runs inside AddComponent, so the component is already destroyed when the call
        // returns, and the caller gets null instead of a dangling pointer.
        EXPECT_EQ(go->AddComponent<SelfDestroy>(), nullptr);
        EXPECT_EQ(engine.objectCount(), 0u);
    }
    (void)r;
    // Runs one whole frame after the destruction, to exercise whatever the engine put off until
    // the frame's end.
    engine.Tick(0.1f);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, DeactivatingParentCascadesOnlyToActiveChildren) {
    GameObject* p = GameObject::Create("P");
    GameObject* c1 = GameObject::Create("C1", p->transform());
    GameObject* c2 = GameObject::Create("C2", p->transform());
    c1->AddComponent<Recorder>();
    c2->AddComponent<Recorder>();
    // C2 is switched off on its own account, so toggling the parent must leave it alone: it has no
    // step in either list below and stays inactive after P comes back.
    c2->SetActive(false);
    Take();
    p->SetActive(false);
    EXPECT_EQ(Take(), (Steps{"C1.OnDisable"}));
    EXPECT_FALSE(c1->activeInHierarchy());
    // activeSelf is the object's own flag and keeps its value; activeInHierarchy also depends on
    // the parents. That difference lets C1 return with P.
    EXPECT_TRUE(c1->activeSelf());
    p->SetActive(true);
    EXPECT_EQ(Take(), (Steps{"C1.OnEnable"}));
    EXPECT_FALSE(c2->activeInHierarchy());
}

TEST_F(LifecycleTest, FindsComponentsAndObjects) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    auto* q = leaf->AddComponent<Quiet>();
    EXPECT_EQ(root->GetComponentInChildren<Quiet>(), q);
    // The upward search begins at the object itself: leaf gets its own transform back, not Mid's.
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), leaf->transform());
    EXPECT_EQ(q->GetComponentInParent<Quiet>(), q);
    EXPECT_EQ(GameObject::Find("Leaf"), leaf);
    // A name with slashes is taken as a path through the hierarchy, while a bare name also finds a
    // nested object.
    EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), leaf);
    EXPECT_EQ(FindObjectOfType<Quiet>(), q);
    mid->SetActive(false);
    // Leaf's own flag is still on; it is hidden because Mid above it is inactive. Passing true
    // makes the searches include inactive objects.
    EXPECT_EQ(root->GetComponentInChildren<Quiet>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Quiet>(true), q);
    EXPECT_EQ(GameObject::Find("Leaf"), nullptr);
    EXPECT_EQ(FindObjectOfType<Quiet>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Quiet>(true), q);
}

TEST_F(LifecycleTest, DestroyComponentKeepsObject) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    Take();
    Destroy(r);
    engine.Tick(0.1f);
    // Destroy was called before the first frame, yet the component still gets its Start and one
    // round of updates before it is removed.
    EXPECT_EQ(Take(), (Steps{"A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    LogCapture log;
    // A transform cannot be removed from its object: the request logs one error and leaves the
    // transform in place.
    DestroyImmediate(go->transform());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_NE(go->transform(), nullptr);
}

TEST_F(LifecycleTest, BehavioursWithoutUpdateLeaveTheFrameList) {
    // Quiet overrides no step at all, and the three objects share one name, so names need not be
    // unique.
    for (int i = 0; i < 3; ++i) GameObject::Create("Q")->AddComponent<Quiet>();
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    // Nothing observable but the absence of crashes and leaks; destroy everything under ASan.
    engine.Shutdown();
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, ShutdownRunsDestructionSteps) {
    GameObject::Create("A")->AddComponent<Recorder>();
    Take();
    // Called while journal is still set, so the steps can be recorded. They run during the call
    // itself, without another Tick.
    engine.Shutdown();
    EXPECT_EQ(Take(), (Steps{"A.OnDisable", "A.OnDestroy"}));
}

}  // namespace
