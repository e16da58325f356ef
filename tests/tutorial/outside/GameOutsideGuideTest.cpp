#include <functional>
#include <string>
#include <vector>

#include "app/event/GuideClickGoNextWorldEvent.h"
#include "app/event/GuideClickLevelPointEvent.h"
#include "app/event/GuideOpenedUpgradePanelEvent.h"
#include "app/event/GuidePanelOpenedEvent.h"
#include "app/event/GuidePropEvent.h"
#include "app/event/GuideSelectedUpgradeItemEvent.h"
#include "app/event/GuideUpgradedEvent.h"
#include "app/ui/UIManager.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldLevelDataInfo.h"
#include "data/world/WorldStageDataInfo.h"
#include "framework/event/EventManager.h"
#include "level/window/UILevelSelected.h"
#include "tests/tutorial/GuideFixture.h"
#include "tutorial/outside/GameOutsideGuideHandler.h"
#include "tutorial/window/UIGuideProp.h"

namespace {

using guidetest::GuideFixture;
using C = GuideFinishConditionEnum;
using A = GuideActionEnum;
using namespace Kettlemoor;

// The returned owner is a temporary at the call sites, so the event lives until the end of the
// statement that fills and triggers it.
template <class E>
std::unique_ptr<E> Make() {
    return EventManager::Instance()->TriggerEvent<E>();
}

class OutsideGuideTest : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        Guides()->PreLoadGuideHandler(GuideEnum::GameOutside, nullptr);
        handler = dynamic_cast<GameOutsideGuideHandler*>(Guides()->CurGuideHandler());
        ASSERT_NE(handler, nullptr);
        // The upgrade window's conditions wait only while it is open.
        UIManager::Current()->Register<gameshell::StandInWindow>(UIRootType::Window, "UIUpgradePanel");
        ASSERT_NE(UIManager::Current()->OpenWindow(UIRootType::Window, "UIUpgradePanel"), nullptr);
    }
    // Starts a guide with one step that waits for the condition and value. The handler is given
    // the address of the member, so the guide must outlive the run and is replaced only by the
    // next one.
    void Run(int id, C condition, std::string value) {
        guide = Guide(id, {Step(1, A::None, condition, std::move(value), "UIGuideUpgradePanel")});
        handler->StartGuide(&guide);
    }
    // Reads false when there is no step runner, so a guide that is over looks the same as an
    // unfinished step. Tests that let a guide end check IsRunning and Recorded instead.
    bool Finished() { return handler->StepRunner() && handler->StepRunner()->mIsStepFinished; }

    GameOutsideGuideHandler* handler = nullptr;
    GuideDataInfo guide;
};

// Each case runs a fresh one-step guide, raises one event and looks at the step without a tick
// between. For upgrade conditions the value is item and level joined by an underscore: "101_1" is
// met by Data(101, 1), but not by (101, 2) or (102, 1), so both halves must match. The last case
// carries the right numbers for "101_2" in the wrong kind of event, and the step must go on
// waiting.
TEST_F(OutsideGuideTest, EventsEndOnlyTheStepThatWaitsForTheirValue) {
    struct Case {
        const char* name;
        C condition;
        const char* value;
        std::function<void()> raise;
        bool ends;
    };
    const std::vector<Case> cases = {
        {"card 101 at level 1", C::SelectedUpgradeItem, "101_1",
         [] { Make<GuideSelectedUpgradeItemEvent>()->Data(101, 1).Trigger(); }, true},
        {"card 101 at level 2", C::SelectedUpgradeItem, "101_1",
         [] { Make<GuideSelectedUpgradeItemEvent>()->Data(101, 2).Trigger(); }, false},
        {"card 102 at level 1", C::SelectedUpgradeItem, "101_1",
         [] { Make<GuideSelectedUpgradeItemEvent>()->Data(102, 1).Trigger(); }, false},
        {"upgrade window of stage 1", C::OpenedUpgrade, "1",
         [] { Make<GuideOpenedUpgradePanelEvent>()->Data(1).Trigger(); }, true},
        {"upgrade window of stage 2", C::OpenedUpgrade, "1",
         [] { Make<GuideOpenedUpgradePanelEvent>()->Data(2).Trigger(); }, false},
        {"level-up dialog", C::PanelOpened, "LevelUpPanel",
         [] { Make<GuidePanelOpenedEvent>()->Data("LevelUpPanel").Trigger(); }, true},
        {"another dialog", C::PanelOpened, "LevelUpPanel",
         [] { Make<GuidePanelOpenedEvent>()->Data("ShopPanel").Trigger(); }, false},
        {"node 1002", C::ClickLevelPoint, "1002", [] { Make<GuideClickLevelPointEvent>()->Data(1002).Trigger(); },
         true},
        {"node 1003", C::ClickLevelPoint, "1002", [] { Make<GuideClickLevelPointEvent>()->Data(1003).Trigger(); },
         false},
        {"a booster ends any step", C::ClickLevelPoint, "1002", [] { Make<GuidePropEvent>()->Trigger(); }, true},
        {"next world ends any step", C::Upgraded, "101_2", [] { Make<GuideClickGoNextWorldEvent>()->Trigger(); }, true},
        {"upgraded to level 2", C::Upgraded, "101_2", [] { Make<GuideUpgradedEvent>()->Data(101, 2).Trigger(); }, true},
        {"a condition event of another kind", C::Upgraded, "101_2",
         [] { Make<GuideSelectedUpgradeItemEvent>()->Data(101, 2).Trigger(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(8000, c.condition, c.value);
        c.raise();
        EXPECT_EQ(Finished(), c.ends);
        // Cases that do not end their step leave the guide running, so it is ended here before the
        // next case starts its own.
        Guides()->GuideEnd();
    }
}

TEST_F(OutsideGuideTest, ABoughtUpgradeEndsTheLastStepAndRecordsTheGuide) {
    Run(8001, C::Upgraded, "101_2");
    Make<GuideUpgradedEvent>()->Data(101, 2).Trigger();
    // The event has only marked the step; this tick lets the handler see that no step follows,
    // stop and record the guide.
    Tick();
    EXPECT_FALSE(handler->IsRunning());
    EXPECT_TRUE(Recorded(8001));
}

// The step is finished as soon as the guide starts, with no event raised. Otherwise the player
// would be stuck waiting for something only the closed window can bring about.
TEST_F(OutsideGuideTest, WithoutTheUpgradeWindowItsConditionsPassWithAWarning) {
    UIManager::Current()->CloseWindow(UIRootType::Window, "UIUpgradePanel");
    Run(8003, C::PanelOpened, "LevelUpPanel");
    EXPECT_TRUE(Finished());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(OutsideGuideTest, WithNoGuideRunningEventsAreIgnored) {
    Make<GuidePropEvent>()->Trigger();
    Make<GuideClickGoNextWorldEvent>()->Trigger();
    Make<GuideUpgradedEvent>()->Data(101, 2).Trigger();
    EXPECT_EQ(handler->StepRunner(), nullptr);
    EXPECT_FALSE(handler->IsRunning());
}

TEST_F(OutsideGuideTest, AMarkWithoutItsTargetPassesWithAWarning) {
    guide = Guide(8002, {Step(1, A::GuideClickLevelPoint, C::ClickLevelPoint, "1002", "UIGuidePropPanel")});
    // The step in the guide refers to this row, so the action value can still be filled in after
    // the guide is built.
    rows.back().GuideActionValue = "1002";
    // The record is kept under this id, not the 8002 given above, which is why the test ends by
    // looking for 109.
    guide.GuideId = 109;
    handler->StartGuide(&guide);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "no world map here";
    Tick();
    EXPECT_FALSE(handler->IsRunning());
    EXPECT_TRUE(Recorded(109));
}

TEST_F(OutsideGuideTest, TheBoosterUnlockEndsItsOwnStepAndNoLaterOne) {
    // Node 1003's level select, where booster 101 is shown unlocking.
    WorldDataManager::Instance()->Init();
    WorldStageDataInfo* stage = WorldDataManager::Instance()->GetWorldStageDataInfo(1);
    ASSERT_NE(stage, nullptr);
    WorldLevelDataInfo* node = stage->GetWorldLevelDataInfo(1003);
    ASSERT_NE(node, nullptr);
    // The source is shared by all level select windows, so the old one is kept and put back at the
    // end for the tests that follow.
    const UILevelSelected::SelectedNodeSource source = UILevelSelected::GetSelectedNodeSource();
    UILevelSelected::SetSelectedNodeSource([node] { return node; });
    UIManager* ui = UIManager::Current();
    if (!ui->GetRoot(UIRootType::TopWindow)->IsRegistered("UILevelSelectedPanel"))
        ui->Register<UILevelSelected>(UIRootType::TopWindow, "UILevelSelectedPanel");
    if (!ui->GetRoot(UIRootType::Guide)->IsRegistered("UIGuidePropPanel"))
        ui->Register<UIGuideProp>(UIRootType::Guide, "UIGuidePropPanel");
    auto* select = dynamic_cast<UILevelSelected*>(ui->OpenWindow(UIRootType::TopWindow, "UILevelSelectedPanel"));
    ASSERT_NE(select, nullptr);
    Tick(30);  // its show clip

    // Both orders must end alike: first the unlock itself finishes step 1, then a touch finishes
    // it while the unlock is still playing. In the second run the late callback arrives when step
    // 2 is current and must not finish it.
    for (bool endedFirst : {false, true}) {
        SCOPED_TRACE(endedFirst ? "the step ended before the unlock" : "the unlock ends the step");
        // Both runs use guide 101, so the record left by the first would make the second pass its
        // Recorded check without having earned it.
        Record()->SetGuideIdList({});
        log.Clear();
        guide = Guide(101, {Step(1, A::MarkPropUnlock, C::TouchAny, "", "UIGuidePropPanel"),
                            Step(2, A::None, C::ClickLevelPoint, "1002", "UIGuidePropPanel")});
        handler->StartGuide(&guide);
        // The index is taken from the handler instead of assumed, so the checks below hold
        // whatever number the first step gets.
        const int first = handler->GuideStepIndex();
        if (endedFirst) {
            Make<GuideEvent>()->Data(C::TouchAny).Trigger();
            Tick();
            ASSERT_EQ(handler->GuideStepIndex(), first + 1);
        }
        // Long enough for the unlock to report back in either run.
        Tick(static_cast<int>(0.6f / kStep));
        EXPECT_TRUE(handler->IsRunning());
        EXPECT_EQ(handler->GuideStepIndex(), first + 1) << "step 2 waits for its node";
        EXPECT_FALSE(Finished()) << "the unlock's call back reached a later step";
        Make<GuideClickLevelPointEvent>()->Data(1002).Trigger();
        Tick();
        EXPECT_FALSE(handler->IsRunning());
        EXPECT_TRUE(Recorded(101));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
    UILevelSelected::SetSelectedNodeSource(source);
}

}  // namespace
