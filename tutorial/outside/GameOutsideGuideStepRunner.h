#pragma once

#include <string>

#include "tutorial/GuideEnum.h"
#include "tutorial/GuideStepRunnerBase.h"

class GameOutsideGuideHandler;

/// Runs one step on the map or in a main-scene window: marks its target; events end it.
class GameOutsideGuideStepRunner : public GuideStepRunnerBase {
public:
    void OnStepBegin(GuideHandlerBase& handler) override;
    void OnStepEvent(GuideHandlerBase& handler, const Kettlemoor::GuideEvent& msg) override;

    UIGuideEnum mGuideType = UIGuideEnum::Invalid;
    /// Counts steps begun, so a late callback can tell whether its own step is still current.
    int StepSerial() const { return mStepSerial; }

private:
    void PassMissing(const std::string& target);

    GameOutsideGuideHandler* mGuideHandler = nullptr;
    int mStepSerial = 0;
};
