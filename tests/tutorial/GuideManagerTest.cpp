/*
 * Exercises customer strings, the step loop, the callbacks run when a guide is over, the check for
 * due guides and the validation of the guide tables. The loop tests build a guide from rows that
 * the fixture keeps, start it on a preloaded handler and poll it, then look for the result in the
 * saved guide record. The guide holds only pointers to its rows, so the rows must outlive the run.
 * The two plain tests need no started shell, because they work on values of their own.
 */
#include <string>
#include <vector>

#include "data/registry/CommonFormManager.h"
#include "data/save/StageLocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/tables/FormGuide.h"
#include "data/tables/FormGuideStep.h"
#include "data/world/WorldDataManager.h"
#include "engine/GameObject.h"
#include "level/customer/GuideCustomerConfig.h"
#include "tests/tutorial/GuideFixture.h"
#include "tutorial/GuideHandlerBase.h"
#include "tutorial/outside/GameOutsideGuideHandler.h"

using guidetest::GuideFixture;

// The text has exactly three parts split by underscores: customer, seat and a comma list of foods.
// With any other number of parts the whole result stays at its defaults, as "3_1" and "1_2_3_4"
// show.
TEST(GuideCustomerConfigTest, ParsesCustomerSeatAndFoods) {
    struct Case {
        const char* text;
        int customer, seat;
        std::vector<int> foods;
    };
    // Inside a well-formed text each value stands alone. "3_1_201,0,x,202" keeps 201 and 202 and
    // drops the zero and the letter, "1_2_-4,7" drops the negative id, and "a_b_5" reads customer
    // and seat as 0 but still keeps food 5.
    for (const Case& c : std::vector<Case>{{"3_1_201,0,x,202", 3, 1, {201, 202}},
                                           {"3_1", 0, 0, {}},
                                           {"1_2_-4,7", 1, 2, {7}},
                                           {"", 0, 0, {}},
                                           {"a_b_5", 0, 0, {5}},
                                           {"1_2_3_4", 0, 0, {}}}) {
        SCOPED_TRACE(c.text);
        const GuideCustomerConfig config = GuideCustomerConfig::Parse(c.text);
        EXPECT_EQ(config.CustomerId, c.customer);
        EXPECT_EQ(config.PosIndex, c.seat);
        EXPECT_EQ(config.FoodIdList, c.foods);
    }
}

class GuideLoopTest : public GuideFixture {
protected:
    // Each call replaces the current handler, so a pointer from an earlier call must not be used
    // after a new one.
    GuideHandlerBase* Outside() {
        Guides()->PreLoadGuideHandler(GuideEnum::GameOutside, nullptr);
        return Guides()->CurGuideHandler();
    }
};

TEST_F(GuideLoopTest, StepsRunInStepIdOrderOnePerPoll) {
    GuideHandlerBase* handler = Outside();
    ASSERT_NE(handler, nullptr);
    // The rows are made and listed as 3, 1, 2, so the expected order can come only from sorting by
    // StepId.
    const GuideStepDataBase* s3 =
        Step(3, GuideActionEnum::None, GuideFinishConditionEnum::Auto, "", "UIGuidePropPanel");
    const GuideStepDataBase* s1 =
        Step(1, GuideActionEnum::None, GuideFinishConditionEnum::Auto, "", "UIGuidePropPanel");
    const GuideStepDataBase* s2 =
        Step(2, GuideActionEnum::None, GuideFinishConditionEnum::Auto, "", "UIGuidePropPanel");
    GuideDataInfo built = Guide(7001, {s3, s1, s2});
    // Guide() keeps the order it is given, so the hand-built list is sorted here before the start.
    std::stable_sort(built.GuideStepDataList.begin(), built.GuideStepDataList.end(),
                     [](auto* a, auto* b) { return a->StepId < b->StepId; });
    // The handler is given the address of a local, which stays alive until the last poll.
    handler->StartGuide(&built);
    ASSERT_TRUE(handler->IsRunning());
    // The first step is current as soon as the guide starts, so it is noted before any poll.
    std::vector<int> seen{handler->CurGuideStepData()->StepId};
    // The out-of-level runner's Auto waits for its flag: set it as an event would, one poll each.
    for (int i = 0; i < 3 && handler->IsRunning(); ++i) {
        Guides()->CurGuideHandler();
        // The flag is set again in each round. The first poll moves to step 2, the second to step
        // 3, and the third ends the guide, so nothing more is noted and the list is 1, 2, 3.
        static_cast<GameOutsideGuideHandler*>(handler)->StepRunner()->mIsStepFinished = true;
        handler->PollStep();
        if (handler->IsRunning()) seen.push_back(handler->CurGuideStepData()->StepId);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(handler->IsRunning());
    EXPECT_TRUE(Recorded(7001));
}

TEST_F(GuideLoopTest, BuildingSortsTheShippedStepsAndAnEmptyGuideIsRecordedAtOnce) {
    const GuideDataInfo guide1 = GuideDataInfo::Build(Kettlemoor::CommonFormManager::GetGuideData(1));
    ASSERT_EQ(guide1.GuideStepDataList.size(), 7u);
    // The strict comparison also rules out two steps with the same StepId.
    for (size_t i = 1; i < guide1.GuideStepDataList.size(); ++i)
        EXPECT_LT(guide1.GuideStepDataList[i - 1]->StepId, guide1.GuideStepDataList[i]->StepId);

    // Missing guide data gives a guide with id -1 and one error line; the caller still gets an
    // object back.
    const GuideDataInfo none = GuideDataInfo::Build(nullptr);
    EXPECT_EQ(none.GuideId, -1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "没有获取到引导数据！！！";

    GuideHandlerBase* handler = Outside();
    const GuideDataInfo empty = Guide(7002, {});
    // With no step to wait for, the guide is finished and recorded inside StartGuide, without a
    // poll.
    handler->StartGuide(&empty);
    EXPECT_FALSE(handler->IsRunning());
    EXPECT_TRUE(Recorded(7002));
}

TEST_F(GuideLoopTest, PreloadReplacesTheHandlerAtOnce) {
    GuideHandlerBase* first = Outside();
    // The reference turns false once its object is destroyed, so it can be tested where the raw
    // pointer could no longer be used.
    engine::Ref<GuideHandlerBase> firstRef(first);
    GuideHandlerBase* second = Outside();
    EXPECT_FALSE(firstRef) << "destroyed at once, so two never take one event";
    EXPECT_NE(second, nullptr);
    // None removes the current handler and puts no other in its place.
    Guides()->PreLoadGuideHandler(GuideEnum::None, [] { FAIL() << "None runs no callback"; });
    EXPECT_EQ(Guides()->CurGuideHandler(), nullptr);
    EXPECT_FALSE(Guides()->IsInGuide());
}

class GuideOverCallbackTest : public GuideFixture {};

TEST_F(GuideOverCallbackTest, RunFromASnapshotAndOnesWithAGoneOwnerAreDropped) {
    int plain = 0, owned = 0, gone = 0, late = 0;
    engine::GameObject* alive = engine::GameObject::Create("Owner");
    engine::GameObject* dying = engine::GameObject::Create("Gone");
    // The first callback registers another while the list is being run, which must neither run now
    // nor be left waiting.
    Guides()->SetGuideOverCallback([&] {
        ++plain;
        Guides()->SetGuideOverCallback([&] { ++late; });
    });
    Guides()->SetGuideOverCallback([&] { ++owned; }, alive);
    Guides()->SetGuideOverCallback([&] { ++gone; }, dying);
    // A null callback is ignored, so four calls leave three pending.
    Guides()->SetGuideOverCallback(nullptr);
    EXPECT_EQ(Guides()->PendingGuideOverCallbacks(), 3u);
    engine::DestroyImmediate(dying);

    // Of the three pending callbacks two run, and the one whose owner was destroyed is dropped.
    // GuideOver records the id it is given, although no guide with that id was started.
    Guides()->GuideOver(7003);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(gone, 0) << "its owner has gone";
    EXPECT_EQ(late, 0);
    EXPECT_EQ(Guides()->PendingGuideOverCallbacks(), 0u) << "one added while they ran never runs";
    EXPECT_TRUE(Recorded(7003));
}

TEST_F(GuideOverCallbackTest, AnAbortedGuideLeavesThemWaitingAndIsNotRecorded) {
    Guides()->PreLoadGuideHandler(GuideEnum::GameOutside, nullptr);
    GuideHandlerBase* handler = Guides()->CurGuideHandler();
    int ran = 0;
    Guides()->SetGuideOverCallback([&] { ++ran; });
    // This step waits for an upgrade that does not happen here, so the guide is still running when
    // it is aborted.
    const GuideDataInfo guide =
        Guide(7004, {Step(1, GuideActionEnum::None, GuideFinishConditionEnum::Upgraded, "1_2", "UIGuidePropPanel")});
    handler->StartGuide(&guide);
    EXPECT_TRUE(Guides()->IsInGuide());
    // GuideEnd aborts, while GuideOver completes: here nothing is recorded, and the callback stays
    // pending instead of being run or dropped.
    Guides()->GuideEnd();
    EXPECT_FALSE(Guides()->IsInGuide());
    EXPECT_FALSE(Recorded(7004));
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(Guides()->PendingGuideOverCallbacks(), 1u);
}

class OutsideTriggerTest : public GuideFixture {
protected:
    // With create false a missing record comes back as null, so a test can look without making
    // one.
    static StageLocalData* Stage(int id, bool create = true) {
        return DataManager::CurrentLocalData()->StageLocalDataManagerAgent()->GetData(id, create);
    }
};

TEST_F(OutsideTriggerTest, DueGuidesFollowThePassedNodes) {
    WorldDataManager::Instance()->Init();
    // Passing level 100101 counts for node 1001, and 100201 below for node 1002. ClickLevelPoint
    // is due only between the two, while UpgradeFirstShop becomes due with the second.
    Stage(1)->SetLevelPassed(100101);
    EXPECT_TRUE(Guides()->IsTriggerGameOutsideGuide(UIGuideEnum::ClickLevelPoint, nullptr)) << "after node 1001";
    EXPECT_FALSE(Guides()->IsTriggerGameOutsideGuide(UIGuideEnum::UpgradeFirstShop, nullptr));
    Stage(1)->SetLevelPassed(100201);
    EXPECT_FALSE(Guides()->IsTriggerGameOutsideGuide(UIGuideEnum::ClickLevelPoint, nullptr)) << "after 1002";
    EXPECT_TRUE(Guides()->IsTriggerGameOutsideGuide(UIGuideEnum::UpgradeFirstShop, nullptr)) << "after 1002";

    // Looked up without creating, so that the record found after the check can only have been made
    // by the check.
    ASSERT_EQ(Stage(2, false), nullptr);
    EXPECT_FALSE(Guides()->IsTriggerGameOutsideGuide(UIGuideEnum::ClickNextWorld, nullptr));
    EXPECT_NE(Stage(2, false), nullptr) << "the check makes stage 2's record";

    // Recording guide 104 is what stops UpgradeFirstShop from being due, although the node is
    // still passed.
    Record()->RecordGuideComplete(104);
    EXPECT_FALSE(Guides()->IsTriggerGameOutsideGuide(UIGuideEnum::UpgradeFirstShop, nullptr)) << "finished";
}

TEST(GuideTableCheckTest, TheShippedTablesPassAndABrokenOneSaysWhatIsWrong) {
    FormGuide guides;
    FormGuideStep steps;
    // Id and StepId get the same number, so the step named in a message is also the row to look
    // for.
    auto step = [&](int id, const char* panel, GuideActionEnum action, GuideFinishConditionEnum condition,
                    const char* actionValue, const char* finishValue) {
        GuideStepDataBase& s = steps.DataList.emplace_back();
        s.Id = id;
        s.StepId = id;
        s.GuideUIPanelName = panel;
        s.GuideActionType = action;
        s.GuideActionValue = actionValue;
        s.StepFinishCondition = condition;
        s.StepFinishValue = finishValue;
    };
    using A = GuideActionEnum;
    using C = GuideFinishConditionEnum;
    // Step 1 is valid and must give no line; the rows after it bring in the faults that the
    // expected lines name.
    step(1, "UIGuideGamePanel", A::MarkContent, C::ContentCooking, "101", "102");
    step(2, "UIGuidePropPanel", A::MarkContent, C::ContentCooking, "101", "102");
    step(3, "UIGuideGamePanel", static_cast<A>(42), C::Auto, "", "");
    step(4, "UIGuideGamePanel", A::MarkContent, static_cast<C>(6), "101", "");
    // Gives two lines, because action and finish value are checked separately: "x" is no number,
    // and ServeFood needs a pair such as "102_1101".
    step(5, "UIGuideGamePanel", A::MarkContent, C::ServeFood, "x", "102");
    // Which conditions can end depends on the kind of guide. An upgrade cannot end a step inside a
    // level, and a station's output, in step 7, cannot end one outside.
    step(6, "UIGuideGamePanel", A::None, C::Upgraded, "", "101_2");
    step(7, "UIGuidePropPanel", A::Mask, C::ContentHasOutput, "", "102");
    GuideDataBase& inLevel = guides.DataList.emplace_back();
    inLevel.Id = 1;
    inLevel.GuideTriggerType = GuideTriggerEnum::EnterLevel;
    // Id 99 has no row. It is reported, and the guide's other steps are checked all the same.
    inLevel.GuideStepDataIdList = std::vector<int>{1, 2, 3, 4, 5, 6, 99};
    GuideDataBase& outside = guides.DataList.emplace_back();
    outside.Id = 101;
    outside.GuideTriggerType = GuideTriggerEnum::Default;
    outside.GuideStepDataIdList = std::vector<int>{7};

    guides.Init();
    steps.Init();
    // The lines follow the guides and their step lists, and the comparison includes that order.
    const std::vector<std::string> lines = GuideManager::ValidateGuideData(guides, steps);
    const std::vector<std::string> expected = {
        "Guide 1 step 2: window \"UIGuidePropPanel\" is not a guide window of its kind",
        "Guide 1 step 3: unknown action 42",
        "Guide 1 step 4: unknown finish condition 6",
        "Guide 1 step 5: action value \"x\" does not parse",
        "Guide 1 step 5: finish value \"102\" does not parse",
        "Guide 1 step 6: nothing ends finish condition 16 in this kind of guide",
        "Guide 1 step 99: no such step row; it is left out",
        "Guide 101 step 7: nothing ends finish condition 8 in this kind of guide",
    };
    EXPECT_EQ(lines, expected);
}

// The counterpart of the broken tables above: the same check, run on the tables that the shell has
// loaded, must return an empty list.
TEST_F(GuideLoopTest, TheShippedTablesLoadWithoutALine) {
    const FormGuide* guides = Kettlemoor::CommonFormManager::GetFormGuide();
    const FormGuideStep* steps = Kettlemoor::CommonFormManager::GetFormGuideStep();
    ASSERT_NE(guides, nullptr);
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(GuideManager::ValidateGuideData(*guides, *steps), std::vector<std::string>{});
}
