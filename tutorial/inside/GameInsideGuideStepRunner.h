#pragma once

#include <string>

#include "engine/Object.h"
#include "level/station/Content.h"
#include "tutorial/GuideStepRunnerBase.h"

class GameInsideGuideHandler;

/// Runs one in-level step: marks the station, customer or HUD element and polls the step's condition.
class GameInsideGuideStepRunner : public GuideStepRunnerBase {
public:
    void OnStepBegin(GuideHandlerBase& handler) override;
    bool IsStepFinish(GuideHandlerBase& handler) override;
    void OnStepEnd(GuideHandlerBase& handler) override;
    void OnStepEvent(GuideHandlerBase& handler, const Kettlemoor::GuideEvent& msg) override;

    Content* StepContent() const { return mContent.Get(); }
    /// True once the step found what it marks or watches missing: it passes at the next poll.
    bool TargetMissing() const { return mTargetMissing; }

private:
    void MarkContent(const GuideStepDataBase& step);
    /// A step whose target is missing passes, with a line naming guide, step and target.
    void PassMissing(const std::string& target);

    GameInsideGuideHandler* mGuideHandler = nullptr;
    engine::Ref<Content> mContent;
    bool mTargetMissing = false;
};
