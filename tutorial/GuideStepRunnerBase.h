#pragma once

#include "app/event/GuideEvent.h"

class GuideHandlerBase;
class GuideStepDataBase;

/// Runs one step of a guide at a time; one per handler, reused for every step.
class GuideStepRunnerBase {
public:
    virtual ~GuideStepRunnerBase() = default;

    virtual void OnStepBegin(GuideHandlerBase& handler) { (void)handler; }
    virtual bool IsStepFinish(GuideHandlerBase& handler) {
        (void)handler;
        return mIsStepFinished;
    }
    virtual void OnStepEnd(GuideHandlerBase& handler) { (void)handler; }
    virtual void OnStepEvent(GuideHandlerBase& handler, const Kettlemoor::GuideEvent& msg) {
        (void)handler;
        (void)msg;
    }

    const GuideStepDataBase* mGuideStepData = nullptr;
    bool mIsStepFinished = false;
};
