#pragma once
// The in-level guide: it holds the level's arrivals while a guide runs, brings in the scripted customer,
// and starts the burnt-food guide the first time food burns where burning is allowed.

#include <memory>
#include <vector>

#include "app/event/FoodBurnEvent.h"
#include "app/event/GuideEvent.h"
#include "app/event/GuideThrowRubbishEvent.h"
#include "framework/event/IEventHandler.h"
#include "level/station/Content.h"
#include "tutorial/GuideHandlerBase.h"
#include "tutorial/inside/GameInsideGuideStepRunner.h"

class AICustomer;
class CustomerManagerBase;
class UIGuideGame;

class GameInsideGuideHandler : public GuideHandlerBase,
                               public IEventHandler<Kettlemoor::FoodBurnEvent>,
                               public IEventHandler<Kettlemoor::GuideThrowRubbishEvent>,
                               public IEventHandler<Kettlemoor::GuideEvent> {
    KM_COMPONENT(GameInsideGuideHandler)
    static constexpr const char* TypeFullName = "GameInsideGuideHandler";

    /// The stored burn: the station whose food burnt (weak: it may go with its level) and the food.
    struct StoredBurn {
        bool Has = false;
        engine::Ref<Content> ContentAgent;
        int FoodId = 0;
    };
    StoredBurn BurnEvent;
    /// The tutorial customer's agent; weak, the customer manager owns it.
    std::weak_ptr<AICustomer> GuideAI;
    /// Whether this guide brought in a customer, even one that has gone since (an owner-held handle).
    bool HasGuideCustomer() const {
        const std::weak_ptr<AICustomer> none;
        return GuideAI.owner_before(none) || none.owner_before(GuideAI);
    }

    UIGuideGame* UIGuide() const;
    GameInsideGuideStepRunner* StepRunner() const { return mCurGuideStepRunner.get(); }

    void OnGuideBegin() override;
    void OnGuideComplete(bool isAbort) override;
    void GuidePoint(engine::Vector3 markPos, float unmaskWidth, float unmaskHeight, bool showFinger) override;

    void OnNotify(Kettlemoor::FoodBurnEvent& msg) override;
    void OnNotify(Kettlemoor::GuideThrowRubbishEvent& msg) override;
    void OnNotify(Kettlemoor::GuideEvent& msg) override;

    /// A station this guide marked; an abort takes the mark back.
    void RememberMarked(Content* content);

protected:
    void Awake() override;
    void OnDestroy() override;
    GuideStepRunnerBase* EnsureRunner() override;
    void DropRunner() override { mCurGuideStepRunner.reset(); }
    GuideStepRunnerBase* Runner() const override { return mCurGuideStepRunner.get(); }
    UIGuideBase* AcceptWindow(Window* window) const override;

private:
    static CustomerManagerBase* LevelCustomers();

    std::unique_ptr<GameInsideGuideStepRunner> mCurGuideStepRunner;
    std::vector<engine::Ref<Content>> mMarked;
};
