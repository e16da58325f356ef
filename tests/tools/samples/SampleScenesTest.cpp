// The sample scenes as shipped, run frame by frame: the grid's records, the tabs' widths and pictures,
// and the walkers' rows over many seeded spawns.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "tools/samples/TestBtnManager.h"
#include "tools/samples/UnlimitedGridControllerH.h"
#include "tools/samples/Walkers.h"

namespace {

// Each test loads one sample scene into an engine of its own and advances it by hand.
class SampleScenesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    // The random generator is shared state, so the seed set by the walkers' test is replaced
    // before the next test runs.
    void TearDown() override {
        engine::Random::InitState(0);
        engine::Log::SetEcho(true);
    }
    // The assertion here ends only this helper and not the calling test, which is why the callers
    // check the object they look up for null. The one frame lets the scene run before it is
    // inspected.
    void Load(const char* scene) {
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene)) << scene;
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Tick(1.0f / 60);
    }

    engine::Engine e;
    engine::LogCapture log;
};

TEST_F(SampleScenesTest, TheGridHoldsNineteenNumberedRecords) {
    Load("SampleGrid");
    auto* grid = engine::FindObjectOfType<UnlimitedGridControllerH>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->Records().size(), 19u);
    // Names count from 1 while indices count from 0: record 0 is "1" and record 18 is "19".
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(grid->Records()[static_cast<size_t>(i)].GridName, std::to_string(i + 1));
        EXPECT_EQ(grid->Records()[static_cast<size_t>(i)].IconName, std::to_string(i + 1));
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SampleScenesTest, TabsStartOnTheThirdAndAClickMovesTheSelection) {
    Load("SampleTabs");
    auto* manager = engine::FindObjectOfType<TestBtnManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->BtnList.size(), 5u);
    // Reads the widths anew on each call, in list order, so one comparison shows both which tab is
    // wide and that no other is.
    auto widths = [manager] {
        std::vector<float> w;
        for (const auto& b : manager->BtnList)
            w.push_back(dynamic_cast<engine::RectTransform*>(b->transform())->sizeDelta().x);
        return w;
    };
    EXPECT_EQ(widths(), (std::vector<float>{130, 130, 200, 130, 130}));
    EXPECT_EQ(manager->BtnList[2]->gameObject()->GetComponent<engine::Image>()->sprite(), manager->OnSelected);
    // Invokes the button's own click event, so no pointer position or hit test is involved.
    manager->BtnList[4]->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(widths(), (std::vector<float>{130, 130, 130, 130, 200}));
    EXPECT_EQ(manager->BtnList[2]->gameObject()->GetComponent<engine::Image>()->sprite(), manager->UnSelected);
    // The selected one clicked again stays as it is.
    manager->BtnList[4]->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(widths(), (std::vector<float>{130, 130, 130, 130, 200}));
}

TEST_F(SampleScenesTest, WalkersTakeEveryRowFromMinusThreeToThree) {
    // Seeded before the scene loads, so the same rows are drawn in each run.
    engine::Random::InitState(26);
    Load("SampleWalkers");
    auto* players = engine::FindObjectOfType<TestPlayerManager>();
    ASSERT_NE(players, nullptr);
    constexpr int kSpawns = 1000;
    for (int i = 0; i < kSpawns; ++i) players->Enqueue();
    Step(3);
    EXPECT_EQ(players->PlayerPool().size(), static_cast<size_t>(kSpawns - 3)) << "one walker a frame";
    // Three frames have taken 3 of the 1000, leaving 997, so another thousand frames are enough to
    // empty the queue.
    Step(kSpawns);
    EXPECT_TRUE(players->PlayerPool().empty());
    std::set<int> rows;
    int walkers = 0;
    for (TestPlayer* p : engine::FindObjectsOfType<TestPlayer>()) {
        ++walkers;
        // Works the row back out of the draw order, which is 30 - 10 * row: order 60 is row -3 at
        // height -0.3, and order 0 is row 3 at height 0.3. The next check is needed because
        // integer division would also turn an order of 55 into row -2.
        const int r = (30 - p->RenderOrder) / 10;
        EXPECT_EQ(30 - 10 * r, p->RenderOrder);
        EXPECT_NEAR(p->transform()->localPosition().y, 0.1f * static_cast<float>(r), 1e-5f);
        EXPECT_GT(p->transform()->localPosition().x, 0.0f) << "players walk right";
        rows.insert(r);
    }
    EXPECT_EQ(walkers, kSpawns);
    EXPECT_EQ(rows, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

}  // namespace
