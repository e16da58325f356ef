// Scene loading by name: the asynchronous load with its activation gate, replacement of the old
// scene (destruction steps run, persistent objects survive), additive loads and unloading, errors.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {
// Tests scene loading, replacement and unloading by stepping the engine and reading what the
// scenes' components report. SceneTracker objects, created in code or loaded from scene data,
// append their life-cycle calls to one static event list, so the order across objects can be
// compared as a whole. An asynchronous load takes one Tick to reach 0.9 and a later one to
// activate, which is why the tests count ticks so closely. The list outlives each test and must be
// cleared before events are compared.
std::vector<std::string>& SceneEvents() {
    static std::vector<std::string> events;
    return events;
}
}  // namespace

class SceneTracker : public MonoBehaviour {
    KM_COMPONENT(SceneTracker)
    Ref<GameObject> partner;
    std::string partnerAtAwake;

protected:
    void Awake() override {
        // Records the partner's name at this moment, so a test can tell whether references were
        // already set when Awake ran, not just afterwards.
        partnerAtAwake = partner ? partner->name() : "";
        SceneEvents().push_back(name() + ":Awake");
    }
    void Start() override { SceneEvents().push_back(name() + ":Start"); }
    void OnDestroy() override { SceneEvents().push_back(name() + ":OnDestroy"); }
};
// Only partner is listed as a field; partnerAtAwake is filled by Awake.
KM_REGISTER_COMPONENT(SceneTracker, MonoBehaviour, partner)

namespace {

// The assertions here count ticks; none of them measures elapsed time.
constexpr float kStep = 1.0f / 60;

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resource root is shared by the whole process, so it is pointed at the test data here
        // and put back in TearDown for the tests that need the real assets.
        Resources::SetRoot(KETTLEMOOR_TEST_DATA);
        // Clearing here rather than in TearDown also drops anything logged while the previous
        // fixture's engine was being destroyed, since that happens after TearDown.
        SceneEvents().clear();
    }
    void TearDown() override { Resources::SetRoot(KETTLEMOOR_ASSETS_DIR); }

    Engine engine;
};

TEST_F(SceneManagerTest, AsyncLoadWaitsAtNinetyPercentAndActivatesOnALaterFrame) {
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<SceneTracker>();
    DontDestroyOnLoad(keeper);
    // Held through a Ref because the object is due to be destroyed: the Ref then tests false,
    // where a raw pointer would dangle.
    Ref<GameObject> old = GameObject::Create("Old");
    old->AddComponent<SceneTracker>();
    engine.Tick(kStep);  // their Start
    SceneEvents().clear();

    std::vector<std::string> loaded;
    // The id is kept so the callback can be removed before the second load further down.
    auto id = SceneManager::sceneLoaded.Add([&](Scene* s, LoadSceneMode) { loaded.push_back(s->name()); });
    auto op = SceneManager::LoadSceneAsync("Alpha");
    ASSERT_NE(op, nullptr);
    int completions = 0;
    op->AddCompleted([&](AsyncOperation& done) {
        ++completions;
        EXPECT_TRUE(done.isDone());
    });
    // The gate has to be closed before the load is ready to activate; otherwise the second tick
    // would swap the scenes.
    op->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);

    // The first tick brings progress to 0.9, and it stays there for as long as the gate is closed.
    for (int frame = 0; frame < 4; ++frame) {
        engine.Tick(kStep);
        EXPECT_FLOAT_EQ(op->progress(), 0.9f);
        EXPECT_FALSE(op->isDone());
    }
    // While the load is held, nothing of the new scene can be found and the old scene is
    // untouched, with no life-cycle calls made.
    EXPECT_EQ(GameObject::Find("AlphaRoot"), nullptr);
    EXPECT_TRUE(old);
    EXPECT_TRUE(SceneEvents().empty());

    op->SetAllowSceneActivation(true);
    EXPECT_FALSE(op->isDone());  // activation belongs to the frame loop
    engine.Tick(kStep);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"Alpha"});

    EXPECT_FALSE(old);
    // The kept object belongs to the persistent scene, which sceneCount does not include: the
    // count below is 1.
    EXPECT_EQ(keeper->scene(), engine.persistentScene());
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Alpha");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneByName("Alpha"), SceneManager::GetActiveScene());
    EXPECT_EQ(SceneManager::GetSceneByName("Untitled"), nullptr);
    GameObject* root = GameObject::Find("AlphaRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->scene(), SceneManager::GetActiveScene());
    // AlphaRoot wakes before Child, yet already sees it by name, so the references are set before
    // the first Awake of the scene.
    EXPECT_EQ(root->GetComponent<SceneTracker>()->partnerAtAwake, "Child");
    // The old scene went first; then the whole new scene woke, in hierarchy order.
    EXPECT_EQ(SceneEvents(),
              (std::vector<std::string>{"Old:OnDestroy", "AlphaRoot:Awake", "Child:Awake", "AlphaSecond:Awake"}));
    SceneEvents().clear();
    // The activating tick produced no Start calls; the new objects get theirs on this following
    // tick, again in hierarchy order.
    engine.Tick(kStep);
    EXPECT_EQ(SceneEvents(), (std::vector<std::string>{"AlphaRoot:Start", "Child:Start", "AlphaSecond:Start"}));

    // Loading another scene replaces this one; the persistent object is still there.
    SceneManager::sceneLoaded.Remove(id);
    auto next = SceneManager::LoadSceneAsync("Beta");
    // With the gate open from the outset a load still needs two ticks: one to get ready, one to
    // activate.
    engine.Tick(kStep);
    EXPECT_FALSE(next->isDone());
    engine.Tick(kStep);
    EXPECT_TRUE(next->isDone());
    EXPECT_EQ(GameObject::Find("AlphaRoot"), nullptr);
    EXPECT_NE(GameObject::Find("BetaRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(loaded.size(), 1u);  // removed callbacks are not called
}

TEST_F(SceneManagerTest, LoadsInOrderAndAGatedLoadHoldsBackTheNext) {
    auto first = SceneManager::LoadSceneAsync("Alpha");
    first->SetAllowSceneActivation(false);
    auto second = SceneManager::LoadSceneAsync("Beta");
    engine.Tick(kStep);
    engine.Tick(kStep);
    // Beta's own gate is open and two ticks would normally finish it, but it stops at 0.9 because
    // Alpha is ahead of it in the queue.
    EXPECT_FLOAT_EQ(second->progress(), 0.9f);
    EXPECT_FALSE(second->isDone());
    first->SetAllowSceneActivation(true);
    // One tick activates both in request order: Alpha comes in first and Beta then replaces it,
    // leaving a single scene.
    engine.Tick(kStep);
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Beta");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, DirectAndAdditiveLoadsAndUnloading) {
    // The direct form finishes inside the call, so its objects can be found without a tick.
    ASSERT_TRUE(SceneManager::LoadScene("Alpha"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Alpha");
    EXPECT_NE(GameObject::Find("AlphaSecond"), nullptr);

    ASSERT_TRUE(SceneManager::LoadScene("Beta", LoadSceneMode::Additive));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Alpha");  // an additive load leaves the active scene
    GameObject* beta = GameObject::Find("BetaRoot");
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(beta->scene(), SceneManager::GetSceneByName("Beta"));
    EXPECT_EQ(SceneManager::GetSceneAt(1), beta->scene());

    engine.Tick(kStep);  // their Start
    SceneEvents().clear();
    auto unload = SceneManager::UnloadSceneAsync("Alpha");
    EXPECT_FALSE(unload->isDone());
    // The unload happens in the tick, not in the call. As the active scene is the one removed, the
    // remaining scene becomes active.
    engine.Tick(kStep);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Beta");
    EXPECT_EQ(GameObject::Find("AlphaRoot"), nullptr);
    EXPECT_EQ(SceneEvents(),
              (std::vector<std::string>{"AlphaRoot:OnDestroy", "Child:OnDestroy", "AlphaSecond:OnDestroy"}));

    LogCapture log;
    auto last = SceneManager::UnloadSceneAsync("Beta");
    // A refused unload still returns an operation, already done and failed, so callers need no
    // null check and no tick to learn the result.
    EXPECT_TRUE(last->isDone() && last->failed());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "SceneManager: cannot unload the scene \"Beta\": it is the only loaded scene"));
    auto absent = SceneManager::UnloadSceneAsync("Alpha");
    EXPECT_TRUE(absent->failed());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SceneManager: cannot unload the scene \"Alpha\": it is not loaded"));
}

TEST_F(SceneManagerTest, UnknownOrBrokenSceneIsAnErrorAndChangesNothing) {
    GameObject* here = GameObject::Create("Here");
    LogCapture log;
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    ASSERT_NE(op, nullptr);
    // A name that does not exist is rejected in the call itself: the operation comes back
    // finished, with progress still 0.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SceneManager: the scene \"Nowhere\" does not exist"));
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // One error from the asynchronous call and one from the direct call.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);

    log.Clear();
    auto broken = SceneManager::LoadSceneAsync("Broken");
    // This scene does exist, so the fault only appears when its data is read during the tick.
    EXPECT_FALSE(broken->isDone());
    engine.Tick(kStep);
    EXPECT_TRUE(broken->isDone());
    EXPECT_TRUE(broken->failed());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "Scene \"Scenes/Broken\": malformed JSON at byte "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SceneManager: the scene \"Broken\" could not be loaded"));
    // The old scene is still whole after the failure, so it must not be taken down before the new
    // data has proved readable.
    EXPECT_EQ(GameObject::Find("Here"), here);
    EXPECT_EQ(SceneManager::sceneCount(), 1);

    // A number past the double range used to escape the loader as an exception and end the game.
    log.Clear();
    auto huge = SceneManager::LoadSceneAsync("HugeNumber");
    engine.Tick(kStep);
    EXPECT_TRUE(huge->failed());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Scene \"Scenes/HugeNumber\": malformed JSON: number overflow parsing '1e999'"));
    EXPECT_EQ(GameObject::Find("Here"), here);
}

// Uses plain TEST because it needs two engines with separate lifetimes, so it sets and restores
// the resource root itself.
TEST(SceneManagerEngines, StateFollowsTheEngineWhenEnginesComeAndGo) {
    Resources::SetRoot(KETTLEMOOR_TEST_DATA);
    std::shared_ptr<AsyncOperation> orphan;
    int calls = 0;
    {
        Engine first;
        // The shared pointer keeps the operation object alive past its engine, but nothing
        // completes it: the load was still pending when the engine ended.
        orphan = SceneManager::LoadSceneAsync("Alpha");
        SceneManager::sceneLoaded.Add([&calls](Scene*, LoadSceneMode) { ++calls; });
    }
    Engine second;
    auto op = SceneManager::LoadSceneAsync("Beta");
    // Two ticks are enough for Beta alone. A load or callback left over from the first engine
    // would show up as a finished orphan or a nonzero call count.
    second.Tick(kStep);
    second.Tick(kStep);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Beta");
    EXPECT_FALSE(orphan->isDone());  // it went with its engine
    EXPECT_EQ(calls, 0);             // and so did the callback
    Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
}

// Loads from the real assets without setting a root, so it relies on the other tests putting the
// assets directory back.
TEST(SceneManagerAssets, StartSceneHasTheMainCamera) {
    Engine engine;
    ASSERT_TRUE(SceneManager::LoadScene("StartScene"));
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->name(), "Main Camera");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "StartScene");
}

}  // namespace
