/*
 * Runs guides inside a live level, on stations whose cooking state the tests set by hand. A guide
 * is built from rows kept in the fixture and started on the handler that the level made; ticks,
 * events or direct questions to its step runner then show whether a step ends. The results are
 * read from the station's mark, the customers' pause, the guide record and the calls the host
 * received. The fixture has to bring the level to its running state before the handler is fetched.
 */
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/event/FoodBurnEvent.h"
#include "app/event/GuideEvent.h"
#include "app/event/GuideThrowRubbishEvent.h"
#include "data/save/GuideLocalData.h"
#include "data/tables/FailureConditionData.h"
#include "data/tables/GuideStepDataBase.h"
#include "engine/host/HostBridge.h"
#include "framework/event/EventManager.h"
#include "level/cooking/CookingMethodBase.h"
#include "tests/level/LevelFixture.h"
#include "tutorial/GuideManager.h"
#include "tutorial/inside/GameInsideGuideHandler.h"

namespace {

using C = GuideFinishConditionEnum;
using A = GuideActionEnum;

/// A station method whose answers the test sets.
class FakeMethod : public CookingMethodBase {
public:
    explicit FakeMethod(Content* station) : CookingMethodBase(nullptr, station) {}
    // The starting values describe an idle station that holds nothing; a test changes only what
    // its condition reads.
    int output = -1;
    bool holds = false;
    CookingMethodStateType state = CookingMethodStateType::Idle;
    int OutputFoodId() const override { return output; }
    bool HaveOutput() const override { return holds; }
    CookingMethodStateType GetCurrentStateType() const override { return state; }
};

class InLevelGuideTest : public leveltest::LevelFixture {
protected:
    bool WithGuides() override { return true; }
    void SetUp() override {
        LevelFixture::SetUp();
        EnterLevel(100101);
        // The shipped guides of this level stay out of the way; each test runs its own.
        for (int id : {1, 2, 3}) Record()->RecordGuideComplete(id);
        // Closing the goal lets the level go on to Running, so the shipped guides have to be
        // recorded as complete before this.
        CloseGoal();
        ASSERT_TRUE(TickUntil([] { return State() == LevelFsmState::Running; }));
        // The cast gives null for a handler of another kind, so the assertion checks the kind as
        // well as the presence.
        handler = dynamic_cast<GameInsideGuideHandler*>(GuideManager::Instance()->CurGuideHandler());
        ASSERT_NE(handler, nullptr);
    }
    static GuideLocalData* Record() { return GuideManager::Instance()->GuideLocalDataAgent(); }

    // Puts a station on the stage and makes a fake its current method. The station owns the fake;
    // the returned pointer is borrowed and is taken before the move, which leaves the unique_ptr
    // empty.
    FakeMethod* Station(int id) {
        Content* content = MakeStation(id);
        stage->AddContent(content);
        auto method = std::make_unique<FakeMethod>(content);
        FakeMethod* raw = method.get();
        content->CookingMethodList.push_back(std::move(method));
        content->CurrentMethod = raw;
        return raw;
    }
    const GuideStepDataBase* Step(A action, std::string actionValue, C condition, std::string finishValue) {
        // Adding to the end of a deque does not move the rows already in it, so pointers held by a
        // guide stay valid. Step ids go on counting over the whole test and do not restart with
        // each guide.
        GuideStepDataBase& s = rows.emplace_back();
        s.Id = 9000 + static_cast<int>(rows.size());
        s.StepId = static_cast<int>(rows.size());
        s.GuideUIPanelName = "UIGuideGamePanel";
        s.GuideActionType = action;
        s.GuideActionValue = std::move(actionValue);
        s.StepFinishCondition = condition;
        s.StepFinishValue = std::move(finishValue);
        return &s;
    }
    void Start(int id, std::vector<const GuideStepDataBase*> steps) {
        // The guide is a member because the handler is given its address, and a test may start the
        // same one again.
        guide.GuideId = id;
        guide.GuideStepDataList = std::move(steps);
        handler->StartGuide(&guide);
    }
    // Asks the runner directly, without a tick, so the condition is read while the handler stays
    // on its step.
    bool Finished() { return handler->StepRunner()->IsStepFinish(*handler); }
    static void Raise(C condition) {
        EventManager::Instance()->TriggerEvent<Kettlemoor::GuideEvent>()->Data(condition).Trigger();
    }
    CustomerManagerBase* Customers() { return Controller()->GetCustomerManager(); }
    /// The tutorial's analytics records the host received, as their arguments.
    std::vector<std::string> Tutorial() const {
        std::vector<std::string> out;
        for (const auto& call : host.calls()) {
            const std::string args = engine::FormatHostArgs(call.args);
            // The search includes the opening quote, so a text counts only if it begins with the
            // prefix.
            if (call.method == "RecordBrevantonEvent" && args.find("\"tutorial_") != std::string::npos)
                out.push_back(args);
        }
        return out;
    }

    GameInsideGuideHandler* handler = nullptr;
    std::deque<GuideStepDataBase> rows;
    GuideDataInfo guide;
};

TEST_F(InLevelGuideTest, FinishConditionsReadTheLevel) {
    FakeMethod* grill = Station(102);
    FakeMethod* plate = Station(103);
    struct Case {
        const char* name;
        C condition;
        const char* value;
        std::function<void()> set;
        bool ends;
        bool warns = false;
    };
    // Station conditions name the station first and then the food: "102_1101" is food 1101 at
    // station 102. ServeFood ends when the station puts out that food but no longer holds it. A
    // value that cannot be split ends the step with a warning, so it does not block the player.
    // With no plate at hand DishFood goes on waiting, while ServeDish counts as done.
    const std::vector<Case> cases = {
        {"ServeFood: outputs 1101, holds none", C::ServeFood, "102_1101",
         [&] { grill->output = 1101, grill->holds = false; }, true},
        {"ServeFood: holds its output", C::ServeFood, "102_1101", [&] { grill->output = 1101, grill->holds = true; },
         false},
        {"ServeFood: not two parts", C::ServeFood, "102", [] {}, true, true},
        {"DishFood: on no plate", C::DishFood, "1101", [] {}, false},
        {"ServeDish: on no plate", C::ServeDish, "1101", [] {}, true},
        {"CustomerOrdered: no tutorial customer", C::CustomerOrdered, "", [] {}, true},
        {"ContentCooking: cooking", C::ContentCooking, "102", [&] { grill->state = CookingMethodStateType::Cooking; },
         true},
        {"ContentCooking: done", C::ContentCooking, "102", [&] { grill->state = CookingMethodStateType::Done; }, false},
        {"ContentHasInput: holds 1101", C::ContentHasInput, "103_1101",
         [&] { plate->ContentAgent->InputFoodIdList = {1101}; }, true},
        {"ContentHasInput: holds none", C::ContentHasInput, "103_1101",
         [&] { plate->ContentAgent->InputFoodIdList.clear(); }, false},
        {"TouchAny: a touch", C::TouchAny, "", [] { Raise(C::TouchAny); }, true},
        {"TouchAny: the cake button", C::TouchAny, "", [] { Raise(C::ClickItem); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // The step starts before the case makes its change, because a touch raised earlier would
        // find no step running.
        Start(5000, {Step(A::Mask, "", c.condition, c.value)});
        c.set();
        EXPECT_EQ(Finished(), c.ends);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warns ? 1u : 0u);
        // Aborting leaves guide 5000 unrecorded, so the next case can start the same id.
        GuideManager::Instance()->GuideEnd();
    }
    // ContentHasInput with nothing held still ends by its flag.
    Start(5000, {Step(A::Mask, "", C::ContentHasInput, "103_1101")});
    // The last input case has emptied station 103's list, so only the flag can end the step here.
    handler->StepRunner()->mIsStepFinished = true;
    EXPECT_TRUE(Finished());
}

TEST_F(InLevelGuideTest, AMarkedStationIsGuidedAndAMissingOnePassesWithAWarning) {
    Station(101);
    // The first step marks a station that exists; the second asks for station 777, which is not on
    // the stage.
    Start(5001, {Step(A::MarkContent, "101", C::ContentCooking, "101"), Step(A::MarkContent, "777", C::TouchAny, "")});
    Content* patties = stage->FindContent(101);
    EXPECT_TRUE(patties->IsGuide);
    EXPECT_EQ(handler->StepRunner()->StepContent(), patties);
    EXPECT_TRUE(Customers()->IsTimelinePaused());
    // The cast holds because Station() installed a FakeMethod as the current method.
    static_cast<FakeMethod*>(patties->CurrentMethod)->state = CookingMethodStateType::Cooking;
    // One tick ends the first step and enters the second, where the missing station gives the
    // single warning; the next tick passes that step and completes the guide.
    Tick();
    ASSERT_EQ(handler->GuideStepIndex(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    Tick();
    EXPECT_FALSE(handler->IsRunning()) << "the step without its station passes";
    EXPECT_TRUE(Record()->IsGuideComplete(5001));
    EXPECT_FALSE(Customers()->IsTimelinePaused()) << "arrivals come back";
}

// Runs the abort once for each state that the level can be sent to below.
class AbortTest : public InLevelGuideTest, public ::testing::WithParamInterface<LevelFsmState> {};

TEST_P(AbortTest, TheLevelStaysPausedAndTheMarkIsTakenBack) {
    Station(101);
    Start(5002, {Step(A::MarkContent, "101", C::ContentCooking, "101")});
    Content* patties = stage->FindContent(101);
    ASSERT_TRUE(patties->IsGuide);
    // Leaving Running ends the guide within this call. The station's mark and food are cleared,
    // but unlike after a completed guide the customers remain paused.
    Level()->ChangeLevelState(GetParam());
    EXPECT_FALSE(handler->IsRunning());
    EXPECT_FALSE(patties->IsGuide);
    EXPECT_EQ(patties->GuideFoodId, -1);
    EXPECT_FALSE(Record()->IsGuideComplete(5002));
    EXPECT_TRUE(Customers()->IsTimelinePaused()) << "a level that stopped playing stays paused";
    EXPECT_TRUE(Customers()->IsCustomerPaused());

    // The next start runs it again from its first step.
    handler->StartGuide(&guide);
    // Nothing was recorded and no progress was kept, so the guide begins again at index 0 and
    // marks its station anew.
    EXPECT_EQ(handler->GuideStepIndex(), 0);
    EXPECT_TRUE(patties->IsGuide);
}

INSTANTIATE_TEST_SUITE_P(LeavingRunning, AbortTest,
                         ::testing::Values(LevelFsmState::CheckExtra, LevelFsmState::TargetFail));

TEST_F(InLevelGuideTest, BurntFoodStartsItsGuideOnTheStationThatBurnt) {
    Station(102);
    Content* grill = stage->FindContent(102);
    // Entering the level may already have reached the host, so the list is emptied to leave only
    // what the burn causes.
    host.ClearCalls();
    // The event is handled before Trigger returns: the handler stores the burn, starts guide 20
    // and marks the station named in the event.
    EventManager::Instance()->TriggerEvent<Kettlemoor::FoodBurnEvent>()->Data(grill, 1101).Trigger();
    ASSERT_TRUE(handler->IsRunning());
    EXPECT_EQ(Tutorial(), std::vector<std::string>{R"("tutorial_begin", "{"level":100101}", "")"});
    EXPECT_EQ(handler->GuideId, 20);
    EXPECT_TRUE(grill->IsGuide) << "marked through the stored burn";
    EXPECT_EQ(handler->StepRunner()->StepContent(), grill);

    // Station and food must both match the stored burn. Food 1102 from station 102 and food 1101
    // from station 103 each fail on one of them; 1101 from 102 ends the guide inside the event,
    // without a tick.
    auto thrown = [](int station, int food) {
        EventManager::Instance()->TriggerEvent<Kettlemoor::GuideThrowRubbishEvent>()->Data(station, food).Trigger();
    };
    thrown(102, 1102);
    thrown(103, 1101);
    Tick();
    EXPECT_TRUE(handler->IsRunning()) << "other food or another station";
    thrown(102, 1101);
    EXPECT_FALSE(handler->IsRunning());
    EXPECT_TRUE(Record()->IsGuideComplete(20));
    EXPECT_EQ(Tutorial(), (std::vector<std::string>{R"("tutorial_begin", "{"level":100101}", "")",
                                                    R"("tutorial_end", "{"level":100101,"action":"burnt_food"}", "")"}))
        << "the analytics name the level and the burnt food";

    // Once recorded, a burn is only stored.
    Station(104);
    Content* other = stage->FindContent(104);
    // Guide 20 is recorded by now, so this burn starts nothing, but it still replaces the stored
    // one.
    EventManager::Instance()->TriggerEvent<Kettlemoor::FoodBurnEvent>()->Data(other, 1201).Trigger();
    EXPECT_FALSE(handler->IsRunning());
    EXPECT_EQ(handler->BurnEvent.ContentAgent.Get(), other);
}

TEST_F(InLevelGuideTest, ABurnWhereBurningFailsTheLevelNeitherStartsNorStores) {
    // Under these two targets burnt food already fails the level, so the event is ignored
    // entirely; Has stays false, where a burn after a completed guide is still stored.
    for (LevelTargetType type : {LevelTargetType::NoBurn, LevelTargetType::NoGarbage}) {
        FailureConditionData condition;
        condition.TargetType = type;
        // The result keeps a pointer to a local of this loop, so it is set back to null before the
        // round ends.
        Result()->CurLevelFailureCondition = &condition;
        Station(102);
        EventManager::Instance()
            ->TriggerEvent<Kettlemoor::FoodBurnEvent>()
            ->Data(stage->FindContent(102), 1101)
            .Trigger();
        EXPECT_FALSE(handler->IsRunning());
        EXPECT_FALSE(handler->BurnEvent.Has);
        Result()->CurLevelFailureCondition = nullptr;
    }
}

}  // namespace
