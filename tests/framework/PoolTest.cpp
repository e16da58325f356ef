// Name-keyed pools: get, return, warm-up, clearing (at once and over frames) and the manager's checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/pool/ContentFactory.h"
#include "framework/pool/FactoryManager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// An empty component that exists to run coroutines. The delayed warm-up gets it as an argument,
// and the clearing tests start their routines on it.
class Host : public MonoBehaviour {};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Runs each test against its own folder of template files. SetUp points the process-wide Resources
// root at that folder, and TearDown puts the old root back before deleting it, so that later tests
// do not look for templates in a folder that is gone.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot = Resources::Root();
        root = fs::temp_directory_path() /
               ("km-pool-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name holds the seed and the test name, so a rerun can meet the same folder again.
        // Emptying it first keeps templates written by an earlier run, such as Ghost, out of this
        // one.
        fs::remove_all(root);
        WriteTemplate("Prefabs/Stage/Cup");
        WriteTemplate("Prefabs/World/World1/Bg");
        Resources::SetRoot(root);
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        Resources::SetRoot(oldRoot);
        fs::remove_all(root);
    }
    // Writes a minimal template at path plus ".json" below the root and names the object after the
    // last path segment: "Prefabs/World/World1/Bg" becomes Bg.json with the name "Bg". The
    // position (1, 2, 3) is what the tests recognise a template instance by.
    void WriteTemplate(const std::string& path) {
        fs::path file = root / (path + ".json");
        fs::create_directories(file.parent_path());
        std::string name = fs::path(path).filename().string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete when the method returns.
        std::ofstream(file)
            << R"({"name": ")" << name
            << R"(", "components": [{"type": "Transform", "localPosition": {"x": 1, "y": 2, "z": 3}}]})";
    }
    // Collects the Error lines in log order and leaves warnings out. Comparing the whole vector
    // also catches an extra or repeated error, which a search for one text would miss.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const LogLine& l : log.Lines())
            if (l.level == LogLevel::Error) out.push_back(l.text);
        return out;
    }

    // Members are built in this order and destroyed in reverse, so the engine exists before the
    // log capture and the pool and outlives both.
    Engine engine;
    LogCapture log;
    fs::path oldRoot, root;
    Host* host = nullptr;
    ContentFactory pool;
};

TEST_F(PoolTest, NewInstancesComeFromTheTemplateAndReturnedOnesKeepTheirParent) {
    GameObject* parent = GameObject::Create("Shelf");
    // The offset makes world and local position differ. With the world position kept, the cup
    // stays at (1, 2, 3); if the template's position were taken as local, it would end up at (11,
    // 2, 3).
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    GameObject* cup = pool.GetObj("Cup", parent->transform());
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->transform()->parent(), parent->transform());
    ExpectNear(cup->transform()->position(), Vector3(1, 2, 3));  // world position kept under the parent

    // The first cup is still in use and nothing is queued, so this get has to create a second
    // instance.
    GameObject* loose = pool.GetObj("Cup", nullptr);
    EXPECT_EQ(loose->transform()->parent(), nullptr);

    GameObject* holder = GameObject::Create("Holder");
    // With true as the third argument the returned object moves under the given parent. It is
    // still under it after the next get, although that get names the shelf.
    pool.RecoverObj("Cup", cup, true, holder->transform());
    EXPECT_FALSE(cup->activeSelf());
    EXPECT_EQ(pool.QueuedCount("Cup"), 1);
    GameObject* again = pool.GetObj("Cup", parent->transform());
    EXPECT_EQ(again, cup);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->parent(), holder->transform()) << "the get's parent is not applied";

    pool.RecoverObj("Cup", again, true, nullptr);
    EXPECT_EQ(again->transform()->parent(), nullptr) << "no recover parent: top level";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PoolTest, MissingTemplateIsLookedForOnceAndReportedOnEveryGet) {
    // One failed get logs two lines: first the template by its full path, then the instance by its
    // bare name.
    const std::vector<std::string> lines{"Prefabs/Stage/Ghost 的资源获取失败", "Ghost 的实例获取失败"};
    EXPECT_EQ(pool.GetObj("Ghost", nullptr), nullptr);
    EXPECT_EQ(Errors(), lines);
    // Without this the second comparison would see four lines, two from each get.
    log.Clear();
    WriteTemplate("Prefabs/Stage/Ghost");  // appears now, but the miss is cached
    EXPECT_EQ(pool.GetObj("Ghost", nullptr), nullptr);
    EXPECT_EQ(Errors(), lines);
    pool.ClearPool("Ghost");  // drops the cached miss
    EXPECT_NE(pool.GetObj("Ghost", nullptr), nullptr);
}

TEST_F(PoolTest, WarmUpCreatesOnlyTheShortfall) {
    struct Case {
        int queued, count, expected;
    };
    GameObject* parent = GameObject::Create("Rack");
    parent->transform()->SetPosition(Vector3(5, 5, 5));
    // The warm-up count is a target for the queue, not a number to add: 3 queued and 5 asked makes
    // 2 more, while 6 queued and 5 asked stays at 6 because a surplus is not removed.
    for (Case c : {Case{3, 5, 5}, Case{5, 5, 5}, Case{6, 5, 6}, Case{0, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.queued) + " queued, warm-up " + std::to_string(c.count));
        // A fresh pool for each case, so that instances queued by the case before do not count.
        ContentFactory p;
        std::vector<GameObject*> inUse;
        // Takes one more than will be returned, so one instance stays in use. All gets come before
        // the returns, since a get after a return would hand out the same object again. For the
        // first case, 4 are taken, 3 returned and 2 made by the warm-up.
        for (int i = 0; i < c.queued + 1; ++i) inUse.push_back(p.GetObj("Cup", nullptr));
        for (int i = 0; i < c.queued; ++i) p.RecoverObj("Cup", inUse[static_cast<size_t>(i)], false, nullptr);
        p.PrepareObj("Cup", c.count, parent->transform(), nullptr, false);
        EXPECT_EQ(p.QueuedCount("Cup"), c.expected) << "the instance in use does not count";
    }
    ContentFactory p;
    p.PrepareObj("Cup", 1, parent->transform(), nullptr, false);
    GameObject* made = p.GetObj("Cup", nullptr);
    // A warmed-up instance is placed under the rack with local position zero, unlike a fresh one
    // from a get, which keeps the template's position. The null parent of this get does not move
    // it away.
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    ExpectNear(made->transform()->localPosition(), Vector3(0, 0, 0));
}

TEST_F(PoolTest, DelayedWarmUpMakesOneNowAndOnePerFrame) {
    // With true as the last argument the rest of the warm-up is spread over frames on the host: 1
    // is queued at once, then 2 and 3 after the next two ticks.
    pool.PrepareObj("Cup", 3, nullptr, host, true);
    EXPECT_EQ(pool.QueuedCount("Cup"), 1);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(pool.QueuedCount("Cup"), 2);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(pool.QueuedCount("Cup"), 3);
    // One tick more than needed shows that the routine stops at the target.
    engine.Tick(1.0f / 60);
    EXPECT_EQ(pool.QueuedCount("Cup"), 3);
}

TEST_F(PoolTest, DoubleReturnIsRefusedAndDestroyedEntriesAreSkipped) {
    GameObject* cup = pool.GetObj("Cup", nullptr);
    pool.RecoverObj("Cup", cup, false, nullptr);
    // The cup is already waiting in the queue, so this return is refused with a warning.
    pool.RecoverObj("Cup", cup, false, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "对象已在对象池中，不再重复回收：Cup"));
    // Had the cup been queued twice, both gets would hand out the same object to two users. The
    // second one being different proves that there was a single entry.
    GameObject* first = pool.GetObj("Cup", nullptr);
    GameObject* second = pool.GetObj("Cup", nullptr);
    EXPECT_EQ(first, cup);
    EXPECT_NE(second, cup);

    // Returned under an object of a scene that is then unloaded.
    Scene* level = engine.CreateScene("Level");
    // The new scene must be active before Stage is created, so that Stage belongs to it and takes
    // the cup parented below it along when the scene is unloaded.
    engine.SetActiveScene(level);
    GameObject* stage = GameObject::Create("Stage");
    pool.RecoverObj("Cup", first, true, stage->transform());
    engine.UnloadScene(level);
    // The entry of the destroyed cup no longer counts, and the next get passes over it and
    // delivers a live, active object.
    EXPECT_EQ(pool.QueuedCount("Cup"), 0);
    Ref<GameObject> fresh = pool.GetObj("Cup", nullptr);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->activeInHierarchy());
}

TEST_F(PoolTest, ClearPoolDestroysQueuedButNotInUse) {
    // Ref handles turn false once their object is destroyed, so they can be tested after the
    // clearing, when a raw pointer could dangle.
    Ref<GameObject> inUse = pool.GetObj("Cup", nullptr);
    Ref<GameObject> queued = pool.GetObj("Cup", nullptr);
    pool.RecoverObj("Cup", queued, false, nullptr);
    pool.ClearPool("Cup");
    // The handles are read after a full frame, which leaves room for destruction that waits for
    // the frame's end.
    engine.Tick(1.0f / 60);
    EXPECT_FALSE(queued);
    EXPECT_TRUE(inUse);
    // Clearing does not put the instance in use back into the queue, so this get creates another
    // one.
    Ref<GameObject> next = pool.GetObj("Cup", nullptr);
    EXPECT_TRUE(next);
    EXPECT_NE(next.Get(), inUse.Get());

    pool.RecoverObj("Cup", next, false, nullptr);
    pool.AllClear();
    engine.Tick(1.0f / 60);
    EXPECT_FALSE(next);
    EXPECT_EQ(pool.QueuedCount("Cup"), 0);
}

TEST_F(PoolTest, AsyncClearDestroysOnePerFrameThenCallsBack) {
    for (int queued : {3, 0}) {
        SCOPED_TRACE(std::to_string(queued) + " queued");
        ContentFactory p;
        std::vector<Ref<GameObject>> cups;
        for (int i = 0; i < queued; ++i) cups.emplace_back(p.GetObj("Cup", nullptr));
        for (auto& c : cups) p.RecoverObj("Cup", c, false, nullptr);
        // The callback stores the loop's current frame, which it sees by reference; -1 would mean
        // that it never ran.
        int overAt = -1;
        int frame = 0;
        // The pool does not start the clearing itself but hands its routine to the first callback.
        // The queued objects move to a separate clear queue straight away, which is why the normal
        // queue already counts 0 below.
        p.AsyncAllClear([&](Routine r) { host->StartCoroutine(std::move(r)); }, [&] { overAt = frame; });
        EXPECT_EQ(p.QueuedCount("Cup"), 0) << "empty and usable at once";
        EXPECT_EQ(p.ClearQueueCount(), static_cast<size_t>(queued));
        std::vector<int> alive;
        // With 3 queued, 2, 1, 0, 0, 0 remain after frames 1 to 5 and the callback comes in frame
        // 4; with 0 queued it comes in frame 1. The extra last frame would expose a second
        // callback, as it would overwrite overAt.
        for (frame = 1; frame <= queued + 2; ++frame) {
            engine.Tick(1.0f / 60);
            int n = 0;
            for (auto& c : cups) n += c ? 1 : 0;
            alive.push_back(n);
        }
        std::vector<int> expected;
        for (int f = 1; f <= queued + 2; ++f) expected.push_back(std::max(0, queued - f));
        EXPECT_EQ(alive, expected);
        EXPECT_EQ(overAt, queued + 1);
    }
}

TEST_F(PoolTest, ManagerChecksEveryRequest) {
    FactoryManager manager;
    GameObject* obj = GameObject::Create("Loose");
    // One bad request and the single error line it must cause. The calls run in table order and
    // share the manager.
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* error;
    };
    const Case cases[] = {
        {"get from Prop", [&] { EXPECT_EQ(manager.GetObj(FactoryType::Prop, "Cup"), nullptr); }, "没有该工厂：Prop"},
        {"get from Effects", [&] { manager.GetObj(FactoryType::Effects, "Cup"); }, "没有该工厂：Effects"},
        {"unknown type", [&] { manager.ClearFactory(static_cast<FactoryType>(7)); }, "没有该工厂：7"},
        {"empty name", [&] { EXPECT_EQ(manager.GetObj(FactoryType::Map, ""), nullptr); }, "当前对象名称为空！！！"},
        {"empty name on clear", [&] { manager.ClearPool(FactoryType::Map, ""); }, "当前对象名称为空！！！"},
        {"zero warm-up", [&] { manager.PrepareObj(FactoryType::Content, "Cup", 0); }, "预生成的数量小于等于 0：0"},
        {"negative warm-up", [&] { manager.PrepareObj(FactoryType::Content, "Cup", -2); },
         "预生成的数量小于等于 0：-2"},
        {"return nothing", [&] { manager.RecoverObj(FactoryType::Content, "Cup", nullptr); }, "要回收的对象为空！！！"},
        {"return a dying object",
         [&] {
             // The object is marked here but the pointer is not null, and the manager must treat
             // it like nothing. Queuing it would leave an entry that dies at the end of the frame.
             Destroy(obj);
             manager.RecoverObj(FactoryType::Content, "Cup", obj);
         },
         "要回收的对象为空！！！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        c.call();
        // Compares the complete list, so a request that logs a second error further down fails
        // too.
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
    }
    log.Clear();
    GameObject* bg = manager.GetObj(FactoryType::Map, "World1/Bg");
    ASSERT_NE(bg, nullptr);
    // The whole name including the folder part is the pool's key, so the same string has to be
    // used for the get and the return.
    manager.RecoverObj(FactoryType::Map, "World1/Bg", bg);
    EXPECT_EQ(manager.GetObj(FactoryType::Map, "World1/Bg"), bg);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PoolTest, ClearingEveryPoolDropsThemAll) {
    FactoryManager manager;
    int routines = 0, overs = 0;
    manager.AsyncClearAllFactory(
        [&](Routine r) {
            // The starter runs once for each pool, and the end callback also comes once per pool
            // instead of once for all. The pools are empty, so a single tick finishes all 7.
            ++routines;
            host->StartCoroutine(std::move(r));
        },
        [&] { ++overs; });
    EXPECT_EQ(routines, 7);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(overs, 7);
    // The clearing removes the pools themselves and not just their contents, so later requests are
    // answered as for a type that has none.
    EXPECT_EQ(manager.GetObj(FactoryType::UIPanel, "X"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有该工厂：UIPanel"));

    FactoryManager other;
    other.ClearAllFactory();
    log.Clear();
    other.ClearFactory(FactoryType::Map);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有该工厂：Map"));
}

}  // namespace
