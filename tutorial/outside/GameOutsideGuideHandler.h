/*
 * Declares the handler that owns the step runner and listens for the events that end a step.
 * Notifications reach the runner either as a forwarded GuideEvent or through Finish, which only
 * raises a flag; moving on to the next step is not done here. The base class reaches the runner
 * through EnsureRunner, Runner and DropRunner.
 */
#pragma once
// The guides of the world map and the main scene's windows: boosters, the first upgrade, the next
// world and a level node. It pauses nothing; the windows' guide events end its steps.

#include <memory>

#include "app/event/GuideClickGoNextWorldEvent.h"
#include "app/event/GuideClickLevelPointEvent.h"
#include "app/event/GuideEvent.h"
#include "app/event/GuideOpenedUpgradePanelEvent.h"
#include "app/event/GuidePanelOpenedEvent.h"
#include "app/event/GuidePropEvent.h"
#include "app/event/GuideSelectedUpgradeItemEvent.h"
#include "app/event/GuideUpgradedEvent.h"
#include "framework/event/IEventHandler.h"
#include "tutorial/GuideHandlerBase.h"
#include "tutorial/outside/GameOutsideGuideStepRunner.h"

// Each event type needs its IEventHandler base here, an OnNotify overload and an entry in the list
// that ListenAll uses.
class GameOutsideGuideHandler : public GuideHandlerBase,
                                public IEventHandler<Kettlemoor::GuideEvent>,
                                public IEventHandler<Kettlemoor::GuidePropEvent>,
                                public IEventHandler<Kettlemoor::GuideOpenedUpgradePanelEvent>,
                                public IEventHandler<Kettlemoor::GuideSelectedUpgradeItemEvent>,
                                public IEventHandler<Kettlemoor::GuideUpgradedEvent>,
                                public IEventHandler<Kettlemoor::GuidePanelOpenedEvent>,
                                public IEventHandler<Kettlemoor::GuideClickGoNextWorldEvent>,
                                public IEventHandler<Kettlemoor::GuideClickLevelPointEvent> {
    KM_COMPONENT(GameOutsideGuideHandler)
    static constexpr const char* TypeFullName = "GameOutsideGuideHandler";

    UIGuideBase* UIGuide() const { return HeldWindow(); }
    // Null before the first step and after DropRunner. The runner's late callbacks compare it with
    // their own address to learn whether they still count.
    GameOutsideGuideStepRunner* StepRunner() const { return mCurGuideStepRunner.get(); }

    // Does nothing unless a guide is running; isAbort skips the report to GuideManager.
    void OnGuideComplete(bool isAbort) override;
    void GuidePoint(engine::Vector3 markPos, float unmaskWidth, float unmaskHeight, bool showFinger) override;

    void OnNotify(Kettlemoor::GuideEvent& msg) override;
    void OnNotify(Kettlemoor::GuidePropEvent& msg) override;
    void OnNotify(Kettlemoor::GuideOpenedUpgradePanelEvent& msg) override;
    void OnNotify(Kettlemoor::GuideSelectedUpgradeItemEvent& msg) override;
    void OnNotify(Kettlemoor::GuideUpgradedEvent& msg) override;
    void OnNotify(Kettlemoor::GuidePanelOpenedEvent& msg) override;
    void OnNotify(Kettlemoor::GuideClickGoNextWorldEvent& msg) override;
    void OnNotify(Kettlemoor::GuideClickLevelPointEvent& msg) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    GuideStepRunnerBase* EnsureRunner() override;
    // Destroys the runner, so pointers from StepRunner or Runner must not be kept across this
    // call.
    void DropRunner() override { mCurGuideStepRunner.reset(); }
    GuideStepRunnerBase* Runner() const override { return mCurGuideStepRunner.get(); }
    UIGuideBase* AcceptWindow(Window* window) const override;
    void BeforeStepBegin() override;

private:
    /// The current step's condition when a runner waits; Invalid otherwise.
    GuideFinishConditionEnum Waiting() const;
    // Harmless without a runner; the flag stays on the runner until the step's finish is read.
    void Finish() {
        if (mCurGuideStepRunner) mCurGuideStepRunner->mIsStepFinished = true;
    }

    // Sole owner of the runner; other code gets plain pointers.
    std::unique_ptr<GameOutsideGuideStepRunner> mCurGuideStepRunner;
};
