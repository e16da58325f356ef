// Registration, duplicates and lifetimes of the three singleton bases.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/singleton/MonoSingleton.h"
#include "framework/singleton/MonoSingletonPersistent.h"
#include "framework/singleton/Singleton.h"

using namespace engine;

namespace {

// The constructor is private and the base is a friend, so an instance can come from Instance()
// alone. The static counter shows how often that happened.
class Counter : public Singleton<Counter> {
public:
    int value = 0;
    static inline int constructed = 0;

private:
    friend class Singleton<Counter>;
    Counter() { ++constructed; }
};

namespace Kettlemoor {
// TypeFullName supplies the text that the duplicate error prints, namespace included.
class SceneBoss : public MonoSingleton<SceneBoss> {
public:
    static constexpr const char* TypeFullName = "Kettlemoor.SceneBoss";
};
}  // namespace Kettlemoor

// Counts its awake hook twice: awakes belongs to one object, hookRuns to the class. The class-wide
// count still shows a hook that ran on a duplicate after that duplicate is gone.
class Keeper : public MonoSingletonPersistent<Keeper> {
public:
    static constexpr const char* TypeFullName = "Kettlemoor.Keeper";
    int awakes = 0;
    static inline int hookRuns = 0;

protected:
    void SingletonAwake() override {
        ++awakes;
        ++hookRuns;
    }
};

class SingletonTest : public ::testing::Test {
protected:
    Engine engine;
    LogCapture log;
};

TEST_F(SingletonTest, PlainSingletonIsMadeOnceOnFirstRead) {
    // Checked at compile time: the build fails if the constructor becomes public.
    static_assert(!std::is_default_constructible_v<Counter>);
    Counter* a = Counter::Instance();
    a->value = 7;
    EXPECT_EQ(Counter::Instance(), a);
    EXPECT_EQ(Counter::Instance()->value, 7);
    EXPECT_EQ(Counter::constructed, 1);
}

TEST_F(SingletonTest, SceneSingletonRegistersFirstAndDestroysDuplicateAtEndOfFrame) {
    using Kettlemoor::SceneBoss;
    EXPECT_EQ(SceneBoss::Instance(), nullptr);
    GameObject* first = GameObject::Create("First");
    auto* boss = first->AddComponent<SceneBoss>();
    EXPECT_EQ(SceneBoss::Instance(), boss);

    // Held by Ref because the object is destroyed during the test and a raw pointer could not be
    // tested afterwards.
    Ref<GameObject> second = GameObject::Create("Second");
    second->AddComponent<SceneBoss>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "重复的单例，类型：Kettlemoor.SceneBoss"));
    EXPECT_TRUE(second) << "the duplicate lives until the end of the frame";
    EXPECT_EQ(SceneBoss::Instance(), boss);

    engine.Tick(1.0f / 60);
    EXPECT_FALSE(second);
    EXPECT_EQ(SceneBoss::Instance(), boss) << "the duplicate's destruction keeps the first registered";

    Scene* scene = first->scene();
    // Unloading destroys the registered object, which must also clear the registration; otherwise
    // Instance() would return a dangling pointer and the next scene's object would count as a
    // duplicate.
    engine.UnloadScene(scene);
    EXPECT_EQ(SceneBoss::Instance(), nullptr);

    // A later scene's object registers anew.
    engine.SetActiveScene(engine.CreateScene("Next"));
    auto* next = GameObject::Create("Again")->AddComponent<SceneBoss>();
    EXPECT_EQ(SceneBoss::Instance(), next);
}

TEST_F(SingletonTest, PersistentSingletonIsCreatedOnDemandAndSurvivesSceneLoads) {
    // No object exists yet, so this read creates one, named after the class and placed in the
    // persistent scene.
    Keeper* k = Keeper::Instance();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->gameObject()->name(), "Keeper");
    EXPECT_EQ(k->gameObject()->scene(), engine.persistentScene());
    EXPECT_EQ(k->awakes, 1);
    EXPECT_EQ(Keeper::Instance(), k);

    engine.UnloadScene(engine.activeScene());
    engine.Tick(1.0f / 60);
    EXPECT_EQ(Keeper::Instance(), k);
}

TEST_F(SingletonTest, PersistentDuplicateIsDestroyedAtOnceWithoutMessage) {
    Keeper* first = Keeper::Instance();
    // hookRuns is static and carries counts over from other tests, so the check compares with a
    // starting value instead of a fixed number.
    int hooksBefore = Keeper::hookRuns;
    Ref<GameObject> other = GameObject::Create("Other");
    // The duplicate's whole object is destroyed while the component is being added, so there is
    // nothing left to return.
    EXPECT_EQ(other->AddComponent<Keeper>(), nullptr);
    EXPECT_FALSE(other) << "destroyed immediately, not at the end of the frame";
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(Keeper::hookRuns, hooksBefore) << "no subclass code runs for a duplicate";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SingletonTest, PersistentFoundBeforeItsCreationStepStillSurvivesSceneLoads) {
    GameObject* go = GameObject::Create("Placed");
    // Between BeginBuild and FinishBuild the component exists but its awake step has not run.
    // Instance() must find it in that gap instead of creating a second one, and the awake step
    // must still move it to the persistent scene afterwards.
    go->BeginBuild();
    Keeper* placed = go->AddComponent<Keeper>();
    EXPECT_EQ(placed->awakes, 0);
    EXPECT_EQ(Keeper::Instance(), placed) << "found by the scene search";
    go->FinishBuild();
    EXPECT_EQ(placed->awakes, 1);
    EXPECT_EQ(go->scene(), engine.persistentScene());
    engine.UnloadScene(engine.activeScene());
    EXPECT_EQ(Keeper::Instance(), placed);
}

}  // namespace
