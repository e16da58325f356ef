// The sequence the map runs when the main menu shows: the level just played turns into progress on the
// map (fast animators unless a test times the clips).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "level/LevelGuideEntry.h"
#include "meta/map/FlyKeyItem.h"
#include "tests/meta/map/MapFixture.h"

namespace {

using State = LevelPointItem::LevelPointState;

class UnlockSequenceTest : public maptest::MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        engine::Animator::SetFastMode(true);
    }
    void TearDown() override {
        engine::Animator::SetFastMode(false);
        MapFixture::TearDown();
    }
    /// Builds the map on the save and the result, then runs the sequence as the main menu does.
    void Run(int played, bool won = true) {
        JustPlayed(played, won);
        ASSERT_NE(BuildMap(), nullptr);
        mapManager->CheckMapLogic()();
    }
    bool CanDrag() const { return Map()->ScrollController()->CanDrag(); }
};

TEST_F(UnlockSequenceTest, ALaterSubLevelHidesItsMarkAndOpensNothing) {
    Pass({100101, 100201, 100202, 100301, 100302});
    Run(100302);
    frames.Frames(2);
    LevelPointItem* item = Item(1003);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->RankItemList[1]->gameObject()->activeSelf());
    EXPECT_EQ(item->CurLevelState(), State::Normal_Static);
    EXPECT_EQ(mapManager->CurSelectedLevelDataInfo, nullptr);
    EXPECT_EQ(Global()->JustPlayLevelResult, nullptr) << "the result is used once";
    EXPECT_TRUE(CanDrag());
}

TEST_F(UnlockSequenceTest, TheLastSubLevelCompletesTheNodeAndTheMarkerGoesToTheNextNode) {
    Pass({100101, 100201, 100202});
    Run(100202);
    frames.Frames(2);
    EXPECT_EQ(Item(1002)->CurLevelState(), State::Complete);
    EXPECT_EQ(Map()->PlayerItemAgent->LevelDataInfo(), Map()->FindLevelPoint(1003)->LevelDataInfo());
}

TEST_F(UnlockSequenceTest, WinningANodesFirstSubLevelOpensTheNextAndTheMarkerWalksThere) {
    Pass({100101, 100201});
    Run(100201);
    LevelPointItem* next = Item(1003);
    ASSERT_NE(next, nullptr);
    frames.Frames(2);
    EXPECT_EQ(next->CurLevelState(), State::Normal_Dynamic);
    EXPECT_FALSE(CanDrag()) << "the marker is still walking";
    frames.Frames(120);
    EXPECT_EQ(Map()->PlayerItemAgent->LevelDataInfo(), next->LevelDataInfo());
    const engine::Vector3 gap =
        Map()->PlayerItemAgent->TransCached()->position() - next->RankItemList[0]->TransCached()->position();
    EXPECT_LT(gap.magnitude(), 1e-3f);
    EXPECT_TRUE(CanDrag());
    EXPECT_EQ(mapManager->CurSelectedLevelDataInfo, nullptr) << "no window on a plain unlock";
}

TEST_F(UnlockSequenceTest, ALostLevelChangesNothing) {
    Pass({100101, 100201});
    Run(100202, false);
    frames.Frames(5);
    EXPECT_EQ(Item(1002)->CurLevelState(), State::Normal_Static);
    EXPECT_EQ(Map()->PlayerItemAgent->LevelDataInfo(), Map()->FindLevelPoint(1002)->LevelDataInfo());
    EXPECT_TRUE(CanDrag());
}

TEST_F(UnlockSequenceTest, AStagesLastNodeOpensTheNextRegionAndSelectsItsFirstNode) {
    Pass({100101, 100201, 100301, 100401, 100501, 100601, 100701, 100801, 100901, 101001});
    Run(101001);
    frames.Frames(150);
    EXPECT_EQ(Stage(1)->UnlockDataId_TaskCompleted(), 1);
    LevelPointItem* first = Item(2001);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    ASSERT_NE(mapManager->CurSelectedLevelDataInfo, nullptr);
    EXPECT_EQ(mapManager->CurSelectedLevelDataInfo->Level, 2001);
    EXPECT_TRUE(CanDrag());
}

TEST_F(UnlockSequenceTest, ARegionAlreadyMarkedFurtherStaysMarked) {
    Pass({100101, 100201, 100301, 100401, 100501, 100601, 100701, 100801, 100901, 101001});
    Stage(1)->SetUnlockDataId_TaskCompleted(2);
    Run(101001);
    frames.Frames(150);
    EXPECT_EQ(Stage(1)->UnlockDataId_TaskCompleted(), 2);
    EXPECT_TRUE(CanDrag());
}

TEST_F(UnlockSequenceTest, AnUnlockClipWithoutItsEndEventGoesOnAfterTwoSeconds) {
    engine::Animator::SetFastMode(false);
    // The unlock clip loses its end event.
    Override("Animations/UI/LevelPointItem.json",
             R"({"parameters": [{"name": "state", "type": "int", "default": 0}], "states": [{"name": "Idle"}]})");
    Pass({100101, 100201});
    Run(100201);
    frames.Frames(60);
    EXPECT_FALSE(CanDrag());
    log.Clear();
    frames.Frames(100);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    frames.Frames(120);
    EXPECT_TRUE(CanDrag());
    EXPECT_EQ(Map()->PlayerItemAgent->LevelDataInfo(), Map()->FindLevelPoint(1003)->LevelDataInfo());
}

TEST_F(UnlockSequenceTest, WithoutAFlyingKeyTheSequenceGoesOn) {
    std::filesystem::remove(root / "Prefabs/World/FlyKeyItem.json");
    engine::Resources::ClearCache();
    Pass({100101, 100201, 100202, 100301, 100302, 100303});
    Run(100303);
    frames.Frames(5);
    EXPECT_EQ(Item(1003)->CurLevelState(), State::Complete);
    EXPECT_TRUE(CanDrag());
}

TEST_F(UnlockSequenceTest, AKeyLevelsKeyFliesToTheCentreAndBackToThePool) {
    Pass({100101, 100201, 100202, 100301, 100302, 100303});
    Run(100303);
    FlyKeyItem* key = Map()->EffectRoot->GetComponentInChildren<FlyKeyItem>();
    ASSERT_NE(key, nullptr);
    frames.Frames(60);
    EXPECT_NEAR(key->TransKey->localScale().x, 2, 1e-3);
    EXPECT_FALSE(CanDrag());
    frames.Frames(24);
    EXPECT_FALSE(key->gameObject()->activeSelf()) << "without a main menu the flight ends after the flash";
    EXPECT_TRUE(CanDrag());
}

TEST_F(UnlockSequenceTest, ANextNodeOffScreenIsNotMarkedAndOpensWhenScrolledTo) {
    Pass({100101, 100201});
    JustPlayed(100201, true);
    ASSERT_NE(BuildMap(), nullptr);
    Map()->ScrollController()->Locate(-100000);
    ASSERT_EQ(Item(1003), nullptr);
    mapManager->CheckMapLogic()();
    frames.Frames(5);
    EXPECT_EQ(Stage(1)->UnlockDataId_TaskCompleted(), 0) << "no region step for a node inside the stage";
    EXPECT_TRUE(CanDrag());
    Map()->ScrollController()->Locate(0);
    ASSERT_NE(Item(1003), nullptr);
    EXPECT_EQ(Item(1003)->CurLevelState(), State::Normal_Dynamic);
}

/// A guide hook whose due guides the test names; it notes what was started.
class StandInGuides : public LevelGuideEntry {
public:
    std::vector<int> due;
    std::vector<int> started;
    Callback onOver;
    bool inGuide = false;
    bool IsInGuide() const override { return inGuide; }
    bool IsTriggerGameOutsideGuide(int guideId, const WorldLevelDataInfo*) const override {
        return std::find(due.begin(), due.end(), guideId) != due.end();
    }
    void StartGameOutsideGuide(int guideId, Callback callback) override {
        started.push_back(guideId);
        onOver = std::move(callback);
    }
    void SetGuideOverCallback(Callback callback) override { onOver = std::move(callback); }
};

class MapGuideTest : public UnlockSequenceTest {
protected:
    void SetUp() override {
        UnlockSequenceTest::SetUp();
        auto owned = std::make_unique<StandInGuides>();
        guides = owned.get();
        previous = LevelGuideEntry::Set(std::move(owned));
    }
    void TearDown() override {
        LevelGuideEntry::Set(std::move(previous));
        UnlockSequenceTest::TearDown();
    }
    StandInGuides* guides = nullptr;
    std::unique_ptr<LevelGuideEntry> previous;
};

TEST_F(MapGuideTest, TheDueGuideDecidesWhenDraggingComesBack) {
    struct Case {
        int due;
        std::vector<int> started;
        bool dragAtOnce;
    };
    for (const Case& c :
         {Case{104, {104}, false}, Case{105, {}, true}, Case{108, {108}, false}, Case{109, {109}, false}}) {
        SCOPED_TRACE(c.due);
        guides->due = {c.due};
        guides->started.clear();
        if (!Map()) {
            Pass({100101});
            ASSERT_NE(BuildMap(), nullptr);
        }
        Map()->CheckMapLogic();
        EXPECT_EQ(guides->started, c.started);
        EXPECT_EQ(CanDrag(), c.dragAtOnce);
        if (c.due == 109) {
            ASSERT_TRUE(guides->onOver);
            guides->onOver();
            EXPECT_TRUE(CanDrag()) << "at the guide's end";
        }
    }
}

}  // namespace
