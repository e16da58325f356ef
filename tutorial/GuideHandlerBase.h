#pragma once
// One guide run at a time, step by step: each step opens its guide window, its runner marks what the
// step points at, and the per-frame poll ends it once its condition holds.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "framework/base/MonoBase.h"
#include "tutorial/GuideDataInfo.h"
#include "tutorial/GuideStepRunnerBase.h"

class GuideStepDataBase;
class UIGuideBase;
class Window;

class GuideHandlerBase : public MonoBase {
    KM_COMPONENT(GuideHandlerBase)
    using Callback = std::function<void()>;

    int GuideId = -1;
    bool IsRunning() const { return mIsRunning; }
    const GuideStepDataBase* CurGuideStepData() const { return mCurGuideStepData; }
    int GuideStepIndex() const { return mGuideStepIndex; }
    const std::string& GuideUIName() const { return mGuideUIName; }
    /// The guide window held for the current step; null when none opened or it has gone since.
    UIGuideBase* HeldWindow() const;

    virtual void OnGuideBegin();
    virtual void OnGuideComplete(bool isAbort);
    virtual void StartGuide(const GuideDataInfo* guideInfo);
    virtual void EnterGuideStep();
    virtual void GuidePoint(engine::Vector3 markPos, float unmaskWidth, float unmaskHeight, bool showFinger);
    virtual void PreLoad(Callback callback);

    /// One poll of the step loop (the per-frame callback).
    void PollStep();
    /// Ends the current step at once: the runner's end, then the next step.
    void AdvanceStep();

protected:
    GuideHandlerBase() = default;
    void Update() override { PollStep(); }

    /// The runner of this handler's kind, made on first use.
    virtual GuideStepRunnerBase* EnsureRunner() = 0;
    virtual void DropRunner() = 0;
    virtual GuideStepRunnerBase* Runner() const = 0;
    /// Whether the window opened for a step is one this handler draws with.
    virtual UIGuideBase* AcceptWindow(Window* window) const = 0;
    /// Called by EnterGuideStep once the step's window is held, before the runner begins.
    virtual void BeforeStepBegin() {}
    /// Tells the held window its steps are over and forgets it.
    void ReleaseWindow();

    bool mIsRunning = false;
    int mGuideStepIndex = -1;
    std::vector<const GuideStepDataBase*> mGuideStepDataList;
    const GuideStepDataBase* mCurGuideStepData = nullptr;
    std::string mGuideUIName;
    UIGuideBase* mUIGuide = nullptr;
};
