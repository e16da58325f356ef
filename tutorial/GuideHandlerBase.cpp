/*
 * Runs a guide as a sequence of steps, each with a window and a runner. StartGuide enters the
 * first step, PollStep asks the runner whether it is finished, and AdvanceStep ends it and enters
 * the next until the list runs out.
 */
#include "tutorial/GuideHandlerBase.h"

#include "app/ui/UIManager.h"
#include "app/ui/UIRootType.h"
#include "data/tables/GuideStepDataBase.h"
#include "engine/TypeRegistry.h"
#include "tutorial/window/UIGuideBase.h"

KM_REGISTER_COMPONENT(GuideHandlerBase, MonoBase)

UIGuideBase* GuideHandlerBase::HeldWindow() const {
    if (!mUIGuide) return nullptr;
    // The root owns the window; a scene change may have dropped it under us.
    UIManager* ui = UIManager::Instance();
    Window* live = ui ? ui->FindWindow(UIRootType::Guide, mGuideUIName) : nullptr;
    // The kept pointer is only compared with what the root holds under that name, and is handed
    // out only if they match.
    return live == static_cast<Window*>(mUIGuide) ? mUIGuide : nullptr;
}

void GuideHandlerBase::StartGuide(const GuideDataInfo* guideInfo) {
    if (!guideInfo) return;
    GuideId = guideInfo->GuideId;
    mGuideStepDataList = guideInfo->GuideStepDataList;
    OnGuideBegin();
}

void GuideHandlerBase::OnGuideBegin() {
    mIsRunning = true;
    mGuideStepIndex = 0;
    mCurGuideStepData = nullptr;
    EnterGuideStep();
}

void GuideHandlerBase::EnterGuideStep() {
    // Also catches a guide with no steps, which completes at once.
    if (mGuideStepIndex < 0 || mGuideStepIndex >= static_cast<int>(mGuideStepDataList.size())) {
        OnGuideComplete(false);
        return;
    }
    const GuideStepDataBase* step = mGuideStepDataList[static_cast<size_t>(mGuideStepIndex)];
    mCurGuideStepData = step;
    // Steps on the same panel keep their window. The release must come before the name changes,
    // because HeldWindow looks the window up by the old name.
    if (!mGuideUIName.empty() && mGuideUIName != step->GuideUIPanelName) ReleaseWindow();
    mGuideUIName = step->GuideUIPanelName;
    UIManager* ui = UIManager::Instance();
    Window* window = ui ? ui->OpenWindow(UIRootType::Guide, mGuideUIName, true) : nullptr;
    mUIGuide = AcceptWindow(window);
    BeforeStepBegin();
    // Opening the window may have run game code that ended or replaced this guide.
    if (!mIsRunning || mCurGuideStepData != step) return;
    GuideStepRunnerBase* runner = EnsureRunner();
    runner->mGuideStepData = step;
    // Cleared before OnStepBegin, so a step that finishes right there is not reset.
    runner->mIsStepFinished = false;
    runner->OnStepBegin(*this);
}

void GuideHandlerBase::GuidePoint(engine::Vector3, float, float, bool) {}

void GuideHandlerBase::PreLoad(Callback callback) {
    if (callback) callback();
}

void GuideHandlerBase::PollStep() {
    if (!mIsRunning) return;
    GuideStepRunnerBase* runner = Runner();
    if (!runner || !runner->IsStepFinish(*this)) return;
    AdvanceStep();
}

void GuideHandlerBase::AdvanceStep() {
    // The runner ends its step while the index and step data still point to it.
    if (GuideStepRunnerBase* runner = Runner()) runner->OnStepEnd(*this);
    ++mGuideStepIndex;
    EnterGuideStep();
}

void GuideHandlerBase::ReleaseWindow() {
    if (UIGuideBase* window = HeldWindow()) window->GuideStepCompleted();
    mUIGuide = nullptr;
}

void GuideHandlerBase::OnGuideComplete(bool) {}
