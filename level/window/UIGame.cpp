/*
 * Fills the HUD's items from the running level's score sheet and then lets the level's events
 * drive them until the window is disabled. The sheet is the shared state: when a combo ends, its
 * pending coins move from DelayComboCoin to ComboCoinCount, and RefreshProgress brings the goal
 * bar up to the sheet's value. RefreshComboEvent sets the bar value and the combo row, against
 * which the later time events are measured. Crediting is immediate, while the coin label and the
 * flight only show it, so a lost animation costs no coins.
 */
#include "level/window/UIGame.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/event/SSP_RefreshScreenSize.h"
#include "app/localization/LocalizeStringHandler.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "app/view/UIGamePanel.h"
#include "data/tables/ComboData.h"
#include "data/tables/LevelData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/twod/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/event/EventManager.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/hud/BillEffectItem.h"
#include "level/hud/UICakeItem.h"
#include "level/hud/UIComboItem.h"
#include "level/hud/UIFailureConditionItem.h"
#include "level/hud/UIGameModeItem.h"
#include "level/hud/UIGoalModeItem.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"

namespace {

// Both parameters are taken by value so that the suspended routine owns them; a reference to the
// caller's lambda would dangle by the time the wait ends.
engine::Routine WaitThen(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    action();
}

/// The game window while it is shown; null otherwise.
UIGame* ShownGameWindow() {
    UIManager* ui = UIManager::Current();
    auto* game = ui ? dynamic_cast<UIGame*>(ui->FindWindow(UIRootType::Window, ConStrUI::GamePanel)) : nullptr;
    return game && game->IsActive ? game : nullptr;
}

engine::Vector3 PositionOf(const engine::Component* component) {
    return component ? component->transform()->position() : engine::Vector3{};
}

engine::Vector3 PositionOf(const engine::GameObject* go) {
    return go ? go->transform()->position() : engine::Vector3{};
}

}  // namespace

UIGame::~UIGame() {
    StopListening();
    // OnShow handed this window to the cake item, which must not keep the pointer once the window
    // is destroyed.
    if (UIGamePanel* panel = mMainPanel.Get())
        if (UICakeItem* cake = panel->CakeItem.Get()) cake->ForgetWindow(this);
}

void UIGame::Awake(const WindowParams& paramList) {
    Window::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIGamePanel>();
    UIGamePanel* panel = mMainPanel.Get();
    if (panel) AddButtonClickListener(panel->BtnConfig.Get(), [this] { OnClickConfig(); });
    EventManager::Instance()->TriggerEvent<Kettlemoor::SSP_RefreshScreenSize>()->Data().Trigger();
}

void UIGame::OnShow(const WindowParams& paramList) {
    Window::OnShow(paramList);
    UIGamePanel* panel = mMainPanel.Get();
    // A coin label still waiting from the run before (a restart) must not show on this one.
    if (panel && mComboCoinRoutine) panel->StopCoroutine(mComboCoinRoutine);
    // Cleared even without a panel, since the handle is later tested to decide whether a wait has
    // to be stopped.
    mComboCoinRoutine = {};
    if (panel)
        if (LocalizeStringHandler* close = panel->StrClose.Get()) close->Init(0)->SetText("key_playing9");

    GameBehaviourController* controller = LevelManager::mGameController.get();
    std::shared_ptr<LevelResult> result = controller ? controller->GetLevelResultShared() : nullptr;
    // Both early exits come before any member is replaced and before the listeners are added, so a
    // failed show keeps the earlier sheet and registers nothing new.
    if (!result) {
        engine::Log::Error("LevelResult is null");
        return;
    }
    const LevelData* levelData = controller->GetLevelData();
    if (!levelData) {
        engine::Log::Error("LevelData is null");
        return;
    }
    mLevelResult = std::move(result);
    mLevelData = levelData;
    mGoal = levelData->Goal;
    // The baseline for RefreshProgress. The goal item is initialised with this same value below,
    // so a refresh at an unchanged value sends it nothing.
    mLastResultValue = mLevelResult->ResultValue();
    if (panel)
        if (engine::GameObject* close = panel->ObjClose.Get()) close->SetActive(false);
    mIsShowClosed = false;
    // No row together with an empty bar is the idle state: ComboTimeStep then counts the combo as
    // run out but returns before it credits anything.
    mComboData = nullptr;
    mComboBarValue = 0.0f;

    if (panel) {
        LevelResult& sheet = *mLevelResult;
        if (UIGameModeItem* mode = panel->GameModeItem.Get()) mode->Init(sheet.Mode);
        if (UIGoalModeItem* goal = panel->GoalModeItem.Get())
            goal->Init(sheet.Goal, sheet.ResultValue(), sheet.GoalValue);
        if (UIComboItem* combo = panel->ComboItem.Get()) combo->Init();
        // A level without a condition row shows no condition rather than stopping the HUD.
        if (UIFailureConditionItem* failure = panel->FailureConditionItem.Get())
            failure->Init(sheet.FailureTargetType());
        if (UICakeItem* cake = panel->CakeItem.Get()) cake->Init(this);
    }

    // A restart can show the window again without disabling it first. The flag keeps a second show
    // from registering the same handlers twice, which could credit or refresh twice for one event.
    if (mIsListening) return;
    mIsListening = true;
    EventManager* events = EventManager::Instance();
    events->AddListening<Kettlemoor::AddDelayComboCoinEvent>(this);
    events->AddListening<Kettlemoor::RefreshCustomerCountEvent>(this);
    events->AddListening<Kettlemoor::RefreshGameTimeEvent>(this);
    events->AddListening<Kettlemoor::RefreshReslutValueEvent>(this);
    events->AddListening<Kettlemoor::RefreshComboEvent>(this);
    events->AddListening<Kettlemoor::RefreshComboTimeEvent>(this);
    events->AddListening<Kettlemoor::HideCloseEvent>(this);
}

void UIGame::OnDisable() {
    Window::OnDisable();
    StopListening();
}

// Reached from both OnDisable and the destructor; the flag turns the second call into nothing. An
// event added to the list in OnShow needs its removal here, or the event manager keeps a pointer
// to a destroyed window.
void UIGame::StopListening() {
    if (!mIsListening) return;
    mIsListening = false;
    EventManager* events = EventManager::Instance();
    events->RemoveListening<Kettlemoor::AddDelayComboCoinEvent>(this);
    events->RemoveListening<Kettlemoor::RefreshCustomerCountEvent>(this);
    events->RemoveListening<Kettlemoor::RefreshGameTimeEvent>(this);
    events->RemoveListening<Kettlemoor::RefreshReslutValueEvent>(this);
    events->RemoveListening<Kettlemoor::RefreshComboEvent>(this);
    events->RemoveListening<Kettlemoor::RefreshComboTimeEvent>(this);
    events->RemoveListening<Kettlemoor::HideCloseEvent>(this);
}

bool UIGame::IsLevelPlaying() {
    LevelManager* level = LevelManager::Instance();
    if (!level) return false;
    const int state = level->CurLevelState();
    return state == static_cast<int>(LevelFsmState::Running) || state == static_cast<int>(LevelFsmState::Extra) ||
           state == static_cast<int>(LevelFsmState::Revive);
}

void UIGame::OnClickConfig() {
    // A pause window over a level that is ending or waiting would resume it behind its own window.
    if (!IsLevelPlaying()) return;
    if (UIManager* ui = UIManager::Current()) ui->OpenWindow(UIRootType::Window, ConStrUI::ConfigPanel, true, {});
}

// ---------------------------------------------------------------- customers, time, "closed"

void UIGame::OnNotify(Kettlemoor::RefreshCustomerCountEvent& msg) {
    UIGamePanel* panel = mMainPanel.Get();
    if (UIGameModeItem* mode = panel ? panel->GameModeItem.Get() : nullptr)
        mode->RefreshCustomerCount(msg.RemainCustomerCount);
    if (msg.RemainCustomerCount <= 0) ShowClose();
}

void UIGame::OnNotify(Kettlemoor::RefreshGameTimeEvent& msg) {
    // Rounded up so that the display reaches 0 only when the time is really gone: 0.2 s left still
    // shows 1, and the closed sign waits until RemainTime is 0 or less.
    const int seconds = static_cast<int>(std::ceil(msg.RemainTime));
    UIGamePanel* panel = mMainPanel.Get();
    if (UIGameModeItem* mode = panel ? panel->GameModeItem.Get() : nullptr) mode->RefreshTime(seconds);
    if (seconds <= 0) ShowClose();
}

void UIGame::ShowClose() {
    // Count and time events may keep arriving at zero; the sign is raised on the first and stays
    // until HideCloseEvent clears the flag.
    if (mIsShowClosed) return;
    mIsShowClosed = true;
    UIGamePanel* panel = mMainPanel.Get();
    if (engine::GameObject* close = panel ? panel->ObjClose.Get() : nullptr) close->SetActive(true);
}

void UIGame::OnNotify(Kettlemoor::HideCloseEvent&) {
    // Clearing the flag as well as the sign lets a later zero raise it again, for instance after
    // extra time has run out.
    mIsShowClosed = false;
    UIGamePanel* panel = mMainPanel.Get();
    if (engine::GameObject* close = panel ? panel->ObjClose.Get() : nullptr) close->SetActive(false);
}

// ---------------------------------------------------------------- progress

void UIGame::OnNotify(Kettlemoor::RefreshReslutValueEvent&) { RefreshProgress(); }

void UIGame::RefreshProgress() {
    LevelResult* sheet = mLevelResult.get();
    if (!sheet) return;
    // The value is read from the sheet and not from an event, so any caller can ask for a refresh.
    // With 120 shown last, a sheet at 120 leaves the bar alone and one at 150 moves it.
    const int value = sheet->ResultValue();
    UIGamePanel* panel = mMainPanel.Get();
    UIGoalModeItem* goal = panel ? panel->GoalModeItem.Get() : nullptr;
    if (goal && value != mLastResultValue) goal->OnProgressChanged(value, static_cast<float>(sheet->GoalValue));
    mLastResultValue = value;
}

// ---------------------------------------------------------------- combo

void UIGame::OnNotify(Kettlemoor::RefreshComboEvent& msg) {
    // The share of the bar to fill: level 3 of 5 gives 0.6, and a negative level counts as 0.
    // mComboMax is the divisor and must stay above zero.
    mComboBarValue = static_cast<float>(std::max(msg.ComboLevel, 0)) / static_cast<float>(mComboMax);
    UIGamePanel* panel = mMainPanel.Get();
    if (UIComboItem* combo = panel ? panel->ComboItem.Get() : nullptr)
        combo->SetComboBar(mComboBarValue, mComboDuration);
    // The row and the bar value must both be in place before ComboTimeStep, which reads them to
    // decide whether the combo has run out.
    mComboData = msg.ComboDataAgent;
    ComboTimeStep(msg.ComboTime);
    // Comes after the time step on purpose: if that step has already credited the coins,
    // DelayComboCoin is 0 and they are not paid twice.
    if (msg.AddComboCoinImmediately && mLevelResult && mLevelResult->DelayComboCoin > 0) AddComboCoinImmediately();
    // A full combo gives up its row. The next time event then finds no row while the bar is still
    // filled, which counts as run out: the bar empties and coins still pending are credited.
    if (mComboData && mComboData->ComboCount == mComboMax) mComboData = nullptr;
}

void UIGame::OnNotify(Kettlemoor::RefreshComboTimeEvent& msg) { ComboTimeStep(msg.ComboTime); }

// Sets the countdown ring and ends the combo when its time is over. No row means run out, and a
// negative limit means the combo never times out, with the ring at 0. With a limit of 4 s, 1 s
// elapsed gives a ring of 0.75, exactly 4 s gives 0 with the combo still alive, and anything later
// ends it.
void UIGame::ComboTimeStep(float comboTime) {
    bool runOut = false;
    float ratio = 0.0f;
    if (!mComboData) {
        runOut = true;
    } else {
        const float limit = mComboData->Time;
        if (limit < 0) {
            runOut = false;
        } else if (comboTime <= limit) {
            // A row of no time leaves the ring empty rather than dividing by zero.
            ratio = limit > 0 ? (limit - comboTime) / limit : 0.0f;
        } else {
            runOut = true;
        }
    }
    UIGamePanel* panel = mMainPanel.Get();
    UIComboItem* combo = panel ? panel->ComboItem.Get() : nullptr;
    if (combo) combo->RefreshComboTimeCountDown(ratio);
    // The bar value also serves as a latch. The first step after the run-out sets it to 0, so the
    // time events that follow stop here and neither restart the tween nor credit again.
    if (!runOut || mComboBarValue <= 0) return;
    mComboBarValue = 0.0f;
    if (combo) combo->SetComboBar(0.0f, mComboResetDuration);
    LevelResult* sheet = mLevelResult.get();
    // Copied before the sheet's field is zeroed, because the delayed label still needs the amount.
    const int pending = sheet ? sheet->DelayComboCoin : 0;
    if (pending <= 0) return;
    sheet->ComboCoinCount += pending;
    sheet->DelayComboCoin = 0;
    // The coins are already on the sheet; a hidden view just skips the label and the flight.
    if (!panel || !panel->gameObject()->activeInHierarchy()) return;
    // One wait at a time: a newer one replaces the older, whose coins were credited before its
    // wait began.
    if (mComboCoinRoutine) panel->StopCoroutine(mComboCoinRoutine);
    mComboCoinRoutine = panel->StartCoroutine(WaitThen(mComboResetDuration, [this, pending] {
        // The handle is dropped first because this wait is over, and the view is fetched again
        // because it may have gone during the wait.
        mComboCoinRoutine = {};
        UIGamePanel* view = mMainPanel.Get();
        if (UIComboItem* item = view ? view->ComboItem.Get() : nullptr) item->ShowCoin(pending);
        ComboCoinFly();
    }));
}

void UIGame::OnNotify(Kettlemoor::AddDelayComboCoinEvent&) {
    // The running level's sheet: a restart leaves the running state after dropping its controller, and
    // the old run's coins must not fly into the new one.
    GameBehaviourController* controller = LevelManager::mGameController.get();
    if (!controller) return;  // a restart has dropped the run; its coins go with it
    LevelResult* sheet = controller->GetLevelResult();
    if (!sheet) {
        engine::Log::Error("没有获取到 LevelResult");
        return;
    }
    // A different sheet belongs to a run this window has not been shown for yet.
    // AddComboCoinImmediately works on mLevelResult, so going on would credit the old sheet for
    // the new run's event.
    if (sheet != mLevelResult.get()) return;
    if (sheet->DelayComboCoin > 0) AddComboCoinImmediately();
}

// Credits and shows the coins without the wait that ComboTimeStep inserts. Both callers check that
// DelayComboCoin is above zero; it is not checked again here, and a call without that check would
// show a label of 0.
void UIGame::AddComboCoinImmediately() {
    LevelResult* sheet = mLevelResult.get();
    if (!sheet) return;
    const int pending = sheet->DelayComboCoin;
    sheet->ComboCoinCount += pending;
    sheet->DelayComboCoin = 0;
    UIGamePanel* panel = mMainPanel.Get();
    if (UIComboItem* combo = panel ? panel->ComboItem.Get() : nullptr) combo->ShowCoin(pending);
    ComboCoinFly();
}

// In a coin-goal level the goal bar is left behind the sheet until the coins land. Each path that
// starts no flight from here therefore refreshes the bar itself, or it would stay at the old value
// until the next refresh.
void UIGame::ComboCoinFly() {
    LevelManager* level = LevelManager::Instance();
    if (mGoal != GoalMode::Coin || !level) {
        RefreshProgress();
        return;
    }
    UIGamePanel* panel = mMainPanel.Get();
    UIComboItem* combo = panel ? panel->ComboItem.Get() : nullptr;
    // Start and target are taken now and copied into the callback, so the flight does not depend
    // on the HUD items still being there when the effect object arrives.
    const engine::Vector3 from =
        combo && combo->ImgComboTimeCountDown ? PositionOf(combo->ImgComboTimeCountDown.Get()) : engine::Vector3{};
    const engine::Vector3 to = GetBillToPos();
    level->CreateBillEffect(ConStrUI::BillEffectCoin, [this, from, to](engine::GameObject* obj) {
        auto* effect = obj ? obj->GetComponent<BillEffectItem>() : nullptr;
        if (!effect) {
            // An object without the effect component is handed back under the key it was created
            // with, since no flight will take care of it.
            if (obj)
                if (ResourcesManager* resources = ResourcesManager::Instance())
                    resources->RecycleUIItem(ConStrUI::BillEffectCoin, obj);
            RefreshProgress();
            return;
        }
        obj->transform()->SetPosition(from);
        // The window is looked up on landing: it may have gone while the coins flew.
        effect->RegisterCallback([] {
            if (UIGame* game = ShownGameWindow()) game->RefreshProgress();
        });
        // Started last: the object already stands at its start position, and the landing callback
        // is registered before the flight can end.
        effect->FlyWithPos(ConStrUI::BillEffectCoin, to, kComboCoinFlyDuration);
    });
}

// ---------------------------------------------------------------- positions

engine::Vector3 UIGame::GetBillToPos() const {
    UIGamePanel* panel = mMainPanel.Get();
    UIGoalModeItem* goal = panel ? panel->GoalModeItem.Get() : nullptr;
    return goal ? goal->GetBillToPos(mGoal) : engine::Vector3{};
}

engine::Vector3 UIGame::GetCakePropPos() const {
    UIGamePanel* panel = mMainPanel.Get();
    UICakeItem* cake = panel ? panel->CakeItem.Get() : nullptr;
    return cake ? PositionOf(cake->ObjNormalIcon.Get()) : engine::Vector3{};
}

engine::Vector3 UIGame::GetTimeModePos() const {
    UIGamePanel* panel = mMainPanel.Get();
    UIGameModeItem* mode = panel ? panel->GameModeItem.Get() : nullptr;
    return mode ? PositionOf(mode->ObjTimeLimit.Get()) : engine::Vector3{};
}

engine::Vector3 UIGame::GetCustomerModePos() const {
    UIGamePanel* panel = mMainPanel.Get();
    UIGameModeItem* mode = panel ? panel->GameModeItem.Get() : nullptr;
    return mode ? PositionOf(mode->ObjCustomerLimit.Get()) : engine::Vector3{};
}

// The mode item as a whole, where the two getters above go to its time or customer element.
engine::Vector3 UIGame::GetGameModePos() const {
    UIGamePanel* panel = mMainPanel.Get();
    return panel ? PositionOf(panel->GameModeItem.component()) : engine::Vector3{};
}

engine::Vector3 UIGame::GetComboItemPos() const {
    UIGamePanel* panel = mMainPanel.Get();
    return panel ? PositionOf(panel->ComboItem.component()) : engine::Vector3{};
}

engine::Vector3 UIGame::GetBannerTopWorldPos(const engine::Camera* camera) const {
    UIGamePanel* panel = mMainPanel.Get();
    if (!panel || !camera || !panel->BannerTopAnchor) return {};
    engine::RectTransform* anchor = panel->BannerTopAnchor.Get();
    // The anchor lives on a camera-space canvas: through its camera to the screen, then into the stage.
    const engine::Canvas* canvas = anchor->gameObject()->GetComponentInParent<engine::Canvas>(true);
    // The camera is read from the root canvas, since the canvas nearest to the anchor may be a
    // nested one.
    const engine::Camera* uiCamera = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->worldCamera() : nullptr;
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(uiCamera, anchor->position());
    // The anchor supplies x and y; the depth handed over is fixed at 0.
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}
