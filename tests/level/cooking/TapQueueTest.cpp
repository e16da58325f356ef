/*
 * Drives taps through a loaded level and checks what the stations, the task queue and the score
 * sheet show afterwards. A tap does not act at once: it adds a task to the level's queue, and the
 * queue starts one task per update, so a test has to step one frame for each tap before its effect
 * can be seen. Taps also share the last touched content and the last tap time, which decide
 * whether two of them form a double tap. Tests that tap repeatedly therefore watch how many frames
 * pass in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Time.h"
#include "level/cooking/CookingMethod.h"
#include "level/cooking/CookingMethodDish.h"
#include "level/cooking/LevelTaskManagement.h"
#include "level/food/Food.h"
#include "level/station/ContentGroup.h"
#include "tests/level/StationFixture.h"

namespace stationtest {
namespace {

using engine::LogLevel;
using State = CookingMethodStateType;

/// Writes its name when it starts.
class NoteTask : public TaskBase {
public:
    NoteTask(LevelTaskManagement* q, std::vector<std::pair<int, int>>& notes, int name)
        : TaskBase(q), notes_(notes), name_(name) {}
    TaskResult Start() override {
        // A note is the pair of task name and frame number, appended when the task starts, so the
        // order of the vector is the order in which the queue started its tasks.
        notes_.push_back({name_, engine::Time::frameCount()});
        return TaskResult::SUCCESS;
    }

private:
    std::vector<std::pair<int, int>>& notes_;
    int name_;
};

// Two updates after the resume start tasks 1 and 2 and leave task 3 waiting, so the clear that
// follows meets a queue that is not empty.
TEST(LevelTaskManagementTest, OneTaskPerUpdateOldestFirstAndNoneWhilePaused) {
    LevelTaskManagement queue;
    std::vector<std::pair<int, int>> notes;
    for (int i = 1; i <= 3; ++i) queue.AddTask(std::make_unique<NoteTask>(&queue, notes, i));
    queue.Pause();
    queue.Update();
    EXPECT_TRUE(notes.empty());
    queue.Resume();
    queue.Update();
    queue.Update();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].first, 1);
    EXPECT_EQ(notes[1].first, 2);
    queue.ClearTasks();
    EXPECT_EQ(queue.Count(), 1u) << "clearing is kept empty: the task stays";
    // The first of these updates starts task 3, which the clear left in place. The second finds
    // nothing to start and must add no note, hence three notes and a null dequeue.
    queue.Update();
    queue.Update();
    EXPECT_EQ(notes.size(), 3u);
    EXPECT_EQ(queue.DequeueTask(), nullptr);
}

class TapTest : public StationFixture {
protected:
    // Null when the area has no current method or when that method is not a CookingMethod, because
    // the cast is checked.
    CookingMethod* Method(int areaId) const { return dynamic_cast<CookingMethod*>(Station(areaId)->CurrentMethod); }
    CookingMethod* FirstMethod(Content* c) const {
        // Reads the first entry of the method list; at() throws if a station has none, so a wrong
        // area id fails loudly.
        return dynamic_cast<CookingMethod*>(c->CookingMethodList.at(0).get());
    }
    /// The grill method of an area, whether or not it is current.
    CookingMethod* Grill(int areaId) const { return FirstMethod(Station(areaId)); }
};

TEST_F(TapTest, TapsOfOneFrameStartInConsecutiveFrames) {
    LoadStage();
    Tap(1);
    Tap(2);
    Tap(4);
    EXPECT_EQ(lm->TaskManagement->Count(), 3u);
    Frame();
    EXPECT_EQ(lm->TaskManagement->Count(), 2u);
    EXPECT_EQ(Station(2)->InputFoodIdList, std::vector<int>{1}) << "the box's tap ran first: the first grill holds R";
    Frame();
    EXPECT_EQ(lm->TaskManagement->Count(), 1u);
    Frame();
    EXPECT_EQ(lm->TaskManagement->Count(), 0u);
}

TEST_F(TapTest, DoubleTapWindowIsInclusiveAndAnotherStationBreaksThePair) {
    LoadStage();
    struct Case {
        const char* name;
        int framesApart;
        bool between;
        bool isDouble;
    };
    // 64 frames a second: 32 frames are exactly 0.5 s, 33 frames 0.515 s.
    for (const Case& c : {Case{"0.5 s", 32, false, true}, Case{"0.515 s", 33, false, false},
                          Case{"another station between", 10, true, false}}) {
        SCOPED_TRACE(c.name);
        // Forgets the previous case's touch, so the first tap below cannot pair with it.
        lm->LastTouchedContent = nullptr;
        Tap(1);
        const float firstTap = lm->LastTapTime;
        Tick(c.framesApart);
        if (c.between) Tap(2);
        Tap(1);
        // A completed pair clears the last touched content, while any other tap leaves its own
        // content there. In the third case only 10 frames pass, well inside the window, but the
        // tap on area 2 has replaced area 1 as the last touched, so the final tap starts afresh.
        EXPECT_EQ(lm->LastTouchedContent == nullptr, c.isDouble);
        if (c.isDouble) {
            EXPECT_EQ(lm->LastTapTime, firstTap) << "a double tap keeps the tap time";
        }
        // 40 frames are 0.625 s, longer than the window.
        Tick(40);
    }
}

TEST_F(TapTest, ABurntGrillRefusesTapsAndADoubleTapThrowsItAwayWithThePenalty) {
    LoadStage();
    Result()->CoinCount = 3;
    Tap(1);
    Frame();  // the box hands R to the first grill
    // The extra 0.1 s moves the check past the 14 s mark instead of onto it.
    Seconds(8 + 6 + 0.1f);
    ASSERT_EQ(Grill(2)->GetCurrentStateType(), State::Burn);
    EXPECT_EQ(Result()->BurnCount, 1);
    EXPECT_EQ(Result()->BurnContent.Get(), Station(2));

    Tap(2);
    Frame();
    EXPECT_EQ(Grill(2)->GetCurrentStateType(), State::Burn) << "a single tap is refused";
    EXPECT_EQ(Station(2)->CurrentMethod, Grill(2)) << "the refused search leaves the method current";
    // Lets 0.625 s pass, so that the next tap does not pair with the refused one; otherwise the
    // throw would already come from the first of the two taps below.
    Tick(40);
    Tap(2);
    Tap(2);
    EXPECT_EQ(lm->TaskManagement->Count(), 2u) << "cook task, then the throw";
    // This frame starts only the cook task, which the burnt grill refuses again; the throw needs
    // the next frame.
    Frame();
    EXPECT_EQ(Grill(2)->GetCurrentStateType(), State::Burn);
    Frame();
    EXPECT_EQ(Result()->GabageFoodCount, 1);
    EXPECT_EQ(Result()->GabageFoodContent.Get(), Station(2));
    EXPECT_EQ(Result()->CoinCount, 0) << "penalty 0.5 × 10 = 5 takes the 3 coins, never below 0";
    Frame();
    EXPECT_EQ(Grill(2)->GetCurrentStateType(), State::Idle);
    EXPECT_FALSE(Grill(2)->HaveOutput());
    Seconds(10);
    EXPECT_EQ(Result()->BurnCount, 1) << "it burns once";
}

// The box gets both taps in one frame, which is a double tap by time, yet each becomes a cook
// task. The second portion goes to area 3 because area 2 already holds the first.
TEST_F(TapTest, ADoubleTapOnAStationWithNothingToThrowIsTwoCookTasks) {
    LoadStage();
    Tap(1);
    Tap(1);
    Frame(2);
    EXPECT_EQ(Station(2)->InputFoodIdList, std::vector<int>{1});
    EXPECT_EQ(Station(3)->InputFoodIdList, std::vector<int>{1}) << "the second tap filled the second grill";
}

TEST_F(TapTest, TapsWhilePausedWaitAndStartAfterTheResume) {
    LoadStage();
    lm->PauseGame();
    Tap(1);
    // Five frames would be more than enough to start one task if the queue were running.
    Frame(5);
    EXPECT_TRUE(Station(2)->InputFoodIdList.empty());
    lm->ResumeGame();
    Frame();
    EXPECT_EQ(Station(2)->InputFoodIdList, std::vector<int>{1});
}

TEST_F(TapTest, TwoPlatesOfAGroupTappedInOneFrameEachGetTheirOwnTasks) {
    LoadStage();
    auto* plates = dynamic_cast<ContentGroup*>(Station(4));
    ASSERT_NE(plates, nullptr);
    ASSERT_EQ(plates->OpenContents().size(), 2u) << "two plates open at level 1";
    auto patty = std::make_shared<Food>(2);
    // One dish call fills one plate, so two calls with the same food fill both.
    lm->DishFood(patty.get());
    lm->DishFood(patty.get());
    Content* p1 = plates->OpenContents()[0].Get();
    Content* p2 = plates->OpenContents()[1].Get();
    ASSERT_TRUE(p1->CurrentMethod->HaveOutput());
    ASSERT_TRUE(p2->CurrentMethod->HaveOutput());
    // A double tap on each plate in one frame: nobody ordered a burger, so both are thrown away.
    for (Content* p : {p1, p2}) {
        // Aims at each plate's own position, as both belong to area 4. The taps come as p1, p1,
        // p2, p2; alternating between the plates would break both pairs.
        TapAt(p->transform()->position());
        TapAt(p->transform()->position());
    }
    EXPECT_EQ(lm->TaskManagement->Count(), 4u);
    // Four tasks need four frames, and the fifth is spare.
    Frame(5);
    EXPECT_EQ(Result()->GabageFoodCount, 2);
    EXPECT_FALSE(p1->CurrentMethod->HaveOutput());
    EXPECT_FALSE(p2->CurrentMethod->HaveOutput());
}

TEST_F(TapTest, RestartEmptiesTheQueueBeforeTheStationsReset) {
    LoadStage();
    Tap(1);
    Frame();
    Tap(1);
    Tap(1);
    lm->RestartGame();
    EXPECT_EQ(lm->TaskManagement->Count(), 0u);
    // Had the two queued taps survived, these frames would have given food to the grills in areas
    // 2 and 3; the two checks below cover both.
    Frame(3);
    EXPECT_TRUE(Station(3)->InputFoodIdList.empty()) << "no tap of the old run reached the fresh stations";
    EXPECT_EQ(Grill(2)->GetCurrentStateType(), State::Idle);
}

TEST_F(TapTest, ALockedStationIgnoresTouchesAndAWindowStopsThem) {
    LoadStage();
    Tap(5);
    EXPECT_EQ(lm->TaskManagement->Count(), 0u) << "the locked cheese tray takes no touch";
    lm->IsFingerGestureEnable = false;
    // Area 1 normally queues a task when tapped, so the count of 0 comes from the disabled
    // gestures.
    Tap(1);
    EXPECT_EQ(lm->TaskManagement->Count(), 0u);
}

}  // namespace
}  // namespace stationtest
