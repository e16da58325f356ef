/*
 * Drives the guides outside a level by turning events into the end of the current step. Awake
 * subscribes to the guide events and OnDestroy unsubscribes. Each OnNotify checks that the event
 * fits the running step, then raises the runner's mIsStepFinished through Finish or hands the
 * event to the runner. OnGuideComplete tears the guide down in a fixed order before it reports the
 * guide as over.
 */
#include "tutorial/outside/GameOutsideGuideHandler.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "data/tables/GuideStepDataBase.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/window/UIGuideBase.h"

KM_REGISTER_COMPONENT(GameOutsideGuideHandler, GuideHandlerBase)

namespace {

// Accepts only text that is one whole number: "7" gives 7, while "7b", empty or overflowing text
// gives the fallback.
int ReadInt(std::string_view s, int fallback) {
    int value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    return (s.empty() || ec != std::errc() || ptr != end) ? fallback : value;
}

std::pair<int, int> ReadPair(std::string_view s) {
    const size_t cut = s.find('_');
    if (cut == std::string_view::npos || s.find('_', cut + 1) != std::string_view::npos) return {-1, -1};
    // Each half falls back alone, so "5_x" reads 5 and −1.
    return {ReadInt(s.substr(0, cut), -1), ReadInt(s.substr(cut + 1), -1)};
}

// The fold makes one call for each event type in the list, in order.
template <class... E>
void Listen(GameOutsideGuideHandler* h, bool on) {
    EventManager* events = EventManager::Instance();
    if (on)
        (events->AddListening<E>(h), ...);
    else
        (events->RemoveListening<E>(h), ...);
}

// One list serves both directions, so whatever Awake adds OnDestroy also removes; a new event type
// belongs here.
void ListenAll(GameOutsideGuideHandler* h, bool on) {
    using namespace Kettlemoor;
    Listen<GuideEvent, GuidePropEvent, GuideOpenedUpgradePanelEvent, GuideSelectedUpgradeItemEvent, GuideUpgradedEvent,
           GuidePanelOpenedEvent, GuideClickGoNextWorldEvent, GuideClickLevelPointEvent>(h, on);
}

}  // namespace

void GameOutsideGuideHandler::Awake() { ListenAll(this, true); }

void GameOutsideGuideHandler::OnDestroy() { ListenAll(this, false); }

// The runner is created on first use and kept for later steps until DropRunner.
GuideStepRunnerBase* GameOutsideGuideHandler::EnsureRunner() {
    if (!mCurGuideStepRunner) mCurGuideStepRunner = std::make_unique<GameOutsideGuideStepRunner>();
    return mCurGuideStepRunner.get();
}

UIGuideBase* GameOutsideGuideHandler::AcceptWindow(Window* window) const { return dynamic_cast<UIGuideBase*>(window); }

void GameOutsideGuideHandler::BeforeStepBegin() {
    // The runner's OnStepBegin tests mGuideType before it marks some targets, so the type must be
    // set before the step begins.
    static_cast<GameOutsideGuideStepRunner*>(EnsureRunner())->mGuideType = static_cast<UIGuideEnum>(GuideId);
}

// The finger flag is ignored here: whenever a window is held, the finger is shown at the mark.
void GameOutsideGuideHandler::GuidePoint(engine::Vector3 markPos, float unmaskWidth, float unmaskHeight, bool) {
    UIGuideBase* window = UIGuide();
    if (!window) return;
    window->Unmask(markPos, unmaskWidth, unmaskHeight);
    window->ShowFinger(markPos);
}

void GameOutsideGuideHandler::OnGuideComplete(bool isAbort) {
    // Clearing the flag first makes a repeated or nested call return here, so GuideOver runs once
    // per guide.
    if (!mIsRunning) return;
    mIsRunning = false;
    ReleaseWindow();
    // The runner goes before the guide-over callbacks run: one of them may start the next guide.
    DropRunner();
    mGuideUIName.clear();
    // An aborted guide is torn down the same way but is not reported as over.
    if (!isAbort && GuideId >= 0)
        if (GuideManager* manager = GuideManager::Instance()) manager->GuideOver(GuideId);
}

// Any result but Invalid proves that the runner and its step data exist; the handlers below rely
// on this when they read StepFinishValue after the && test.
GuideFinishConditionEnum GameOutsideGuideHandler::Waiting() const {
    if (!mIsRunning || !mCurGuideStepRunner || !mCurGuideStepRunner->mGuideStepData)
        return GuideFinishConditionEnum::Invalid;
    return mCurGuideStepRunner->mGuideStepData->StepFinishCondition;
}

void GameOutsideGuideHandler::OnNotify(Kettlemoor::GuideEvent& msg) {
    if (mIsRunning && mCurGuideStepRunner) mCurGuideStepRunner->OnStepEvent(*this, msg);
}

void GameOutsideGuideHandler::OnNotify(Kettlemoor::GuidePropEvent&) {
    // Ends the step whatever its condition; only a running guide is required.
    if (mIsRunning) Finish();
}

void GameOutsideGuideHandler::OnNotify(Kettlemoor::GuideOpenedUpgradePanelEvent& msg) {
    // A value of "3" matches stage 3; unreadable text reads 0.
    if (Waiting() == GuideFinishConditionEnum::OpenedUpgrade &&
        ReadInt(mCurGuideStepRunner->mGuideStepData->StepFinishValue, 0) == msg.StageId)
        Finish();
}

void GameOutsideGuideHandler::OnNotify(Kettlemoor::GuideSelectedUpgradeItemEvent& msg) {
    // "101_2" matches item 101 at level 2; both halves must agree.
    if (Waiting() == GuideFinishConditionEnum::SelectedUpgradeItem &&
        ReadPair(mCurGuideStepRunner->mGuideStepData->StepFinishValue) == std::pair{msg.ItemId, msg.ItemLevel})
        Finish();
}

void GameOutsideGuideHandler::OnNotify(Kettlemoor::GuideUpgradedEvent& msg) {
    // Compared with the level reached by the upgrade, not the one before it.
    if (Waiting() == GuideFinishConditionEnum::Upgraded &&
        ReadPair(mCurGuideStepRunner->mGuideStepData->StepFinishValue) == std::pair{msg.ItemId, msg.NewLevel})
        Finish();
}

void GameOutsideGuideHandler::OnNotify(Kettlemoor::GuidePanelOpenedEvent& msg) {
    // The panel name must match the step's value exactly, including case.
    if (Waiting() == GuideFinishConditionEnum::PanelOpened &&
        mCurGuideStepRunner->mGuideStepData->StepFinishValue == msg.PanelName)
        Finish();
}

void GameOutsideGuideHandler::OnNotify(Kettlemoor::GuideClickGoNextWorldEvent&) {
    if (mIsRunning) Finish();
}

void GameOutsideGuideHandler::OnNotify(Kettlemoor::GuideClickLevelPointEvent& msg) {
    if (Waiting() == GuideFinishConditionEnum::ClickLevelPoint &&
        ReadInt(mCurGuideStepRunner->mGuideStepData->StepFinishValue, 0) == msg.Level)
        Finish();
}
