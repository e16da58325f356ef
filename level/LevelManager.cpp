/*
 * Runs one level from scene start to exit. Start loads the stage and subscribes to touch events,
 * InitGame opens a run through the state machine, and Update then drives tasks, the rule
 * controller and the state machine until a pause or an exit stops them. Touches are offered to the
 * stage's areas and to the controller, while served food feeds combos, whose coins, like garbage
 * penalties, are booked in the controller's LevelResult. Bills and flying effects sit in lists of
 * their own, and a restart clears these before InitGame begins the next run.
 */
#include "level/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_LevelEnd.h"
#include "app/audio/AudioManager.h"
#include "app/event/GuideEvent.h"
#include "app/event/GuideThrowRubbishEvent.h"
#include "app/event/RefreshComboEvent.h"
#include "app/event/RefreshReslutValueEvent.h"
#include "app/fsm/GameFsmManager.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "data/config/GlobalConfig.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/tables/ComboData.h"
#include "data/tables/LevelData.h"
#include "data/tables/StageData.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/twod/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "framework/event/EventManager.h"
#include "framework/timer/TimerSys.h"
#include "level/LevelBuffManager.h"
#include "level/LevelGuideEntry.h"
#include "level/cooking/CookingMethodBase.h"
#include "level/cooking/LevelTaskManagement.h"
#include "level/customer/Customer.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/customer/CustomerPool.h"
#include "level/customer/DineAreaManager.h"
#include "level/food/Food.h"
#include "level/food/FoodPool.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/hud/BillEffectItem.h"
#include "level/hud/UIComboEffect.h"
#include "level/rules/CustomerBill.h"
#include "level/rules/GameBehaviourCountLimit.h"
#include "level/rules/GameBehaviourTimeLimit.h"
#include "level/rules/LevelEndInfo.h"
#include "level/rules/LevelResult.h"
#include "level/stage/StageManager.h"
#include "level/station/AreaBase.h"
#include "level/station/Content.h"
#include "level/station/DishManager.h"

KM_REGISTER_COMPONENT(LevelManager, engine::MonoBehaviour, CanvasPrefab, DoubleClickInterval)

using Kettlemoor::CommonFormManager;

namespace {

// Null when there is no current DataManager. Callers test for that and fall back on the ids the
// level already holds or on plain defaults.
GlobalData* RunState() {
    DataManager* data = DataManager::Current();
    return data ? data->GlobalDataAgent() : nullptr;
}

// Works without a LevelManager instance, since mGameController is static. Fetch the result anew
// for each use: a restart drops the controller it came from.
LevelResult* RunningResult() {
    GameBehaviourController* controller = LevelManager::mGameController.get();
    return controller ? controller->GetLevelResult() : nullptr;
}

}  // namespace

// FoodPool receives this while the manager is still being built, so its constructor may store the
// pointer but must not use the level yet.
LevelManager::LevelManager()
    : TaskManagement(std::make_unique<LevelTaskManagement>()),
      CustomerPoolAgent(std::make_unique<CustomerPool>()),
      FoodPoolAgent(std::make_unique<FoodPool>(this)),
      mDishManager(std::make_unique<DishManager>()) {}

// Defined where the classes held by unique_ptr are complete, as deleting them requires; defaulted
// in the header, it would need their includes there.
LevelManager::~LevelManager() = default;

// ---------------------------------------------------------------- life cycle

void LevelManager::Awake() {
    MonoSingleton::Awake();
    // Made before Start and before any run: InitGame uses the state machine without a null test.
    LevelStateManager = std::make_unique<LevelFsmManager>(this);
}

void LevelManager::Start() {
    IS_EDITOR = false;
    if (GlobalData* run = RunState()) {
        LevelId = run->LevelId;
        StageId = run->StageId;
    }
    // Depends on StageId, so the ids must be copied from the run state first. TryLoad and
    // CreateGameController both read this pointer later.
    CurrentWoldStageData = WorldDataManager::Instance()->GetWorldStageDataInfo(StageId);
    if (!CurrentWoldStageData) {
        engine::Log::Error("没有获取到场景数据信息，StageId：" + std::to_string(StageId));
        // Leaving here also skips the subscriptions below, so a level without stage data listens
        // to no touches.
        return;
    }
    if (StageId != -1) TryLoad();
    EventManager* events = EventManager::Instance();
    events->AddListening<Kettlemoor::OnTapEvent>(this);
    events->AddListening<Kettlemoor::OnDragEvent>(this);
    events->AddListening<Kettlemoor::OnFingerDownEvent>(this);
    events->AddListening<Kettlemoor::OnFingerUpEvent>(this);
    events->AddListening<Kettlemoor::OnFingerMoveEvent>(this);
    // Tells StopTouchListening that there is something to undo. An event added to the list above
    // needs its removal there as well, or the event manager would keep a listener that is gone.
    mIsTouchListening = true;
}

void LevelManager::StopTouchListening() {
    // Makes a second call harmless, so OnDestroy can call this whether or not listening was
    // stopped earlier or had begun at all.
    if (!mIsTouchListening) return;
    mIsTouchListening = false;
    EventManager* events = EventManager::Instance();
    events->RemoveListening<Kettlemoor::OnTapEvent>(this);
    events->RemoveListening<Kettlemoor::OnDragEvent>(this);
    events->RemoveListening<Kettlemoor::OnFingerDownEvent>(this);
    events->RemoveListening<Kettlemoor::OnFingerUpEvent>(this);
    events->RemoveListening<Kettlemoor::OnFingerMoveEvent>(this);
}

// Input is cut off first, so no gesture reaches a level whose stage and controller are being
// dropped. The base class's part runs last, the reverse of Awake, where it runs first.
void LevelManager::OnDestroy() {
    StopTouchListening();
    // Flying effects live on the persistent effect root: none may land on a level that is gone. Their
    // pool is emptied when the game state is left, so they are only stopped here.
    for (const auto& ref : mUnRecycleBillEffectList)
        if (BillEffectItem* effect = ref.Get()) effect->Clear();
    mUnRecycleBillEffectList.clear();
    mUnRecycleComboEffectList.clear();
    if (FoodPoolAgent) FoodPoolAgent->Clear();
    // The run (its customers, their food and bubbles) goes with the level: kept, it would outlive
    // the scene's objects and be torn down by the next level, or after the engine at exit.
    if (mGameController) mGameController->OnGameFinish();
    // The controller is a static member, so destroying the manager would not free it. It is reset
    // by hand, after OnGameFinish has had its turn.
    mGameController.reset();
    DineAreaManager::Instance()->Reset();
    StageManagerAgent.Reset();
    MonoSingleton::OnDestroy();
}

void LevelManager::Update() { FrameLoop(engine::Time::deltaTime()); }

// Tasks are worked off before the rules and the state machine advance, all within one frame. A
// pause or an exit holds back all three together.
void LevelManager::FrameLoop(float dt) {
    if (mIsGamePause || mIsGameExit) return;
    if (TaskManagement) TaskManagement->Update();
    if (mGameController) mGameController->OnGameRunning(dt);
    if (LevelStateManager) LevelStateManager->OnUpdate(dt);
}

// ---------------------------------------------------------------- run

void LevelManager::InitGame() {
    // Clears the combo, touch and bill state of the previous run. No rule controller is built
    // here; that is the work of CreateGameController.
    ComboLevel = 0;
    ComboTime = 0;
    CurComboData = nullptr;
    // Read anew for each run; CalculateCombo starts over from level 1 once a streak passes this
    // number.
    mMaxCombo = CommonFormManager::GetMaxCombo();
    CurTouchedContent.Reset();
    MaxComboLevel = 0;
    LastTouchedContent.Reset();
    LastTapTime = -1;
    LevelEndInfoAgent = std::make_unique<LevelEndInfo>(StageId, LevelId);
    mCustomerBillList.clear();
    // Comes last, since entering the start story may at once run code that reads the fields reset
    // above.
    LevelStateManager->ChangeStoryState(LevelFsmStory::StoryType::LEVLE_START);
}

void LevelManager::ChangeLevelState(LevelFsmState next) {
    if (LevelStateManager) LevelStateManager->ChangeState(next);
}

// Gives an int so that -1 can report a missing state machine; callers compare it with a cast
// LevelFsmState.
int LevelManager::CurLevelState() const {
    return LevelStateManager ? static_cast<int>(LevelStateManager->CurState) : -1;
}

bool LevelManager::IsGameRunning() const { return CurLevelState() == static_cast<int>(LevelFsmState::Running); }

// The flag only holds back FrameLoop; timelines, customers and tasks are told separately. It is a
// plain bool and not a counter, so a single ResumeGame lifts it even after several pauses.
void LevelManager::PauseGame() {
    mIsGamePause = true;
    if (mGameController) {
        mGameController->TimelinePause();
        mGameController->CustomerPause(true);
    }
    if (TaskManagement) TaskManagement->Pause();
}

void LevelManager::ResumeGame() {
    mIsGamePause = false;
    if (mGameController) {
        mGameController->TimelineResume();
        mGameController->CustomerResume(true);
    }
    if (TaskManagement) TaskManagement->Resume();
}

// Takes the old run apart before InitGame starts the next one: effects and bills go first, while
// the controller still exists, then the controller, the waiting tasks and the station contents.
void LevelManager::RestartGame() {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopAllAudioEffect();
    ClearAllComboEffect();
    ClearAllBillEffect();
    AbortAllCustomerBill();
    if (mGameController) mGameController->OnGameFinish();
    mGameController.reset();
    // Taps of the old run must not reach the fresh stations.
    if (TaskManagement) TaskManagement->DropAllTasks();
    if (StageManager* stage = StageManagerAgent.Get()) stage->ResetAllContent();
    InitGame();
    // A restart may be asked for while the game is paused. Without this, FrameLoop would keep
    // returning early and the new run would stand still.
    ResumeGame();
}

void LevelManager::AbortGame() {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopAllAudioEffect();
    // Checked before OnGameFinish and ExitGame, which may move the state on. Leaving a level that
    // is not in the Running state adds no failure.
    if (CurLevelState() == static_cast<int>(LevelFsmState::Running))
        if (GlobalData* run = RunState()) run->AddLevelFailCount(LevelId);
    // The controller is finished but not reset, because ExitGame still reads its LevelResult for
    // the saved value and the level-end event.
    if (mGameController) mGameController->OnGameFinish();
    ClearAllComboEffect();
    ClearAllBillEffect();
    ExitGame();
}

void LevelManager::ExitGame() {
    // Stops FrameLoop from here on. Neither ResumeGame nor RestartGame clears this flag, so unlike
    // a pause it is not undone by them.
    mIsGameExit = true;
    LevelResult* result = RunningResult();
    // Only a result short of its goal is stored. With a GoalValue of 500, a result of 320 is saved
    // as 320; at 500 or more, or once CheckGameFalse gives true, the stored value stays as it was.
    if (result && !result->CheckGameFalse() && result->ResultValue() < result->GoalValue) {
        LocalData* local = DataManager::CurrentLocalData();
        StageLocalDataManager* stages = local ? local->StageLocalDataManagerAgent() : nullptr;
        if (StageLocalData* stage = stages ? stages->GetData(StageId, true) : nullptr) {
            stage->GetLevelLocalData(LevelId).SetResultValue(result->ResultValue());
            stage->SetDirty();
        }
    }
    ChannelEventData_LevelEnd levelEnd;
    GlobalData* run = RunState();
    // StartTime must come from the same GetMilliSeconds clock for this difference to be a
    // duration. The cast below drops the fraction, so 12000.7 is sent as 12000; without a result
    // the time is 0.
    const double elapsed = result ? TimerSys::Instance()->GetMilliSeconds() - result->StartTime : 0.0;
    levelEnd.SetLevel(run ? run->LevelId : 0)
        .SetLevelResult(LevelResultType::Fail)
        .SetTime(static_cast<int>(elapsed))
        .SetResurrectionTimes(result ? result->ReviveCount : 0);
    if (AdManager* ads = AdManager::Instance()) ads->SendEvent_LevelEnd(&levelEnd);
    ReturnToMainScene();
}

// The run's own WorldId serves as a fallback only if a table row exists for it, so an id without
// data is not carried into the main scene.
void LevelManager::ReturnToMainScene() {
    int worldId = WorldDataManager::Instance()->GetWorldIdByStageId(StageId);
    GlobalData* run = RunState();
    if (worldId == -1) {
        engine::Log::Error("没有获取到当前场景对应的世界 id，StageId：" + std::to_string(StageId));
        // Staying on a stopped level would leave the player nowhere: the map's world, else the first.
        worldId =
            run && CommonFormManager::GetWorldData(run->WorldId) ? run->WorldId : CommonFormManager::GetFirstWorldId();
    }
    // Written before the state change, so code that enters the main scene already finds the chosen
    // world in the run state.
    if (run) run->WorldId = worldId;
    GameFsmManager::Instance()->ChangeState(GameFsmState::MainScene);
}

void LevelManager::ContentsUpdate(float dt) {
    StageManager* stage = StageManagerAgent.Get();
    if (!stage) return;
    // A snapshot, as a station's update may change the areas; a nested call (a station updating the
    // stations) takes a buffer of its own.
    std::vector<Content*> contents = std::move(mContentsBuffer);
    stage->GetAreaContents(contents);
    // A station's update may destroy this manager. The Ref shows after the loop whether the object
    // still exists, and only then may its member buffer be touched.
    const engine::Ref<LevelManager> alive(this);
    for (Content* content : contents)
        if (content) content->OnUpdate(dt);
    // Clearing keeps the capacity, so handing the vector back lets the next frame reuse the same
    // allocation.
    contents.clear();
    if (alive) mContentsBuffer = std::move(contents);
}

// ---------------------------------------------------------------- stage

void LevelManager::TryLoad() {
    // Loading has two halves: find the StageManager on StageRoot, unless one is already attached,
    // then read the text named by the stage's row. If either is missing, an error is logged and
    // Load is not reached.
    engine::Log::Info("加载地图，地图 ID：" + std::to_string(StageId));
    if (!StageManagerAgent) {
        engine::GameObject* root = engine::GameObject::Find("StageRoot");
        StageManager* stage = root ? root->GetComponent<StageManager>() : nullptr;
        if (!stage) {
            engine::Log::Error("场地中没有 StageRoot 对象!!!");
            return;
        }
        StageManagerAgent = stage;
    }
    const StageData* row = CurrentWoldStageData ? CurrentWoldStageData->StageDataAgent() : nullptr;
    // A missing row gives an empty optional, so no row and an unreadable text both end in the
    // single test below.
    const std::optional<std::string> text =
        row ? engine::Resources::LoadText(row->StageInfoDataPath) : std::optional<std::string>{};
    if (!text) {
        engine::Log::Error("没有获取到场地数据：" + (row ? row->StageInfoDataPath : std::string()));
        return;
    }
    Load(*text);
}

// Reads the stage info, initialises the stage, then reloads, in that order. Reload can also run
// alone, to fix the camera and reload the contents without reading the json again.
void LevelManager::Load(const std::string& json) {
    StageManager* stage = StageManagerAgent.Get();
    if (!stage) return;
    stage->LoadStageInfo(json);
    stage->Init();
    Reload();
}

// With no stage attached this gives a default Tile2, and GetPosByTile a default vector. A caller
// to whom the difference matters has to test StageManagerAgent itself.
Tile2 LevelManager::GetTilePos(const engine::Vector3& worldPos) const {
    return StageManagerAgent ? StageManagerAgent->GetTilePos(worldPos) : Tile2();
}

engine::Vector3 LevelManager::GetPosByTile(const Tile2& tile) const {
    return StageManagerAgent ? StageManagerAgent->GetPosByTile(tile) : engine::Vector3();
}

engine::Vector2 LevelManager::GetTileSize() const {
    const StageManager* stage = StageManagerAgent.Get();
    if (!stage || !stage->StageInfo) return {};
    return {static_cast<float>(stage->StageInfo->TileWidth), static_cast<float>(stage->StageInfo->TileHeight)};
}

void LevelManager::Reload() {
    StageManager* stage = StageManagerAgent.Get();
    if (!stage) return;
    stage->FixCamera();
    stage->ReloadContents();
}

void LevelManager::AddCharacter(engine::Transform* role) {
    StageManager* stage = StageManagerAgent.Get();
    if (!role || !stage) return;
    // If the stage has no CookRoot child, the role stays under its present parent.
    if (engine::Transform* cookRoot = stage->transform()->Find("CookRoot")) role->SetParent(cookRoot, false);
}

// ---------------------------------------------------------------- rules

GameBehaviourController* LevelManager::CreateGameController() {
    // Picks the rule set by the Mode in the level's row. Every failure returns null and leaves
    // mGameController as it was. Success destroys any earlier controller by assignment, without
    // calling its OnGameFinish, so a run under way has to be finished first. The static member
    // keeps ownership of the returned pointer.
    if (!CurrentWoldStageData) {
        engine::Log::Error("没有获取到当前局内数据信息，无法生成 GameBehaviourController");
        return nullptr;
    }
    const LevelData* levelData = CurrentWoldStageData->GetLevelData(LevelId);
    if (!levelData) {
        engine::Log::Error("没有获取到 LevelData, LevelId：" + std::to_string(LevelId));
        return nullptr;
    }
    switch (levelData->Mode) {
        case GameMode::TimeLimit:
            mGameController = std::make_unique<GameBehaviourTimeLimit>();
            break;
        case GameMode::CountLimit:
            mGameController = std::make_unique<GameBehaviourCountLimit>();
            break;
        default:
            engine::Log::Error("Unknown level mode " + std::to_string(static_cast<int>(levelData->Mode)) +
                               ", LevelId: " + std::to_string(LevelId));
            return nullptr;
    }
    // Runs once the controller is stored, so code reached from OnGameInit can already find it
    // through mGameController.
    mGameController->OnGameInit(levelData, LevelId);
    return mGameController.get();
}

// Before a controller with a customer manager exists nobody can be served: this answers false and
// GetCustomerServed null.
bool LevelManager::CanServed(const Food* food) const {
    CustomerManagerBase* customers = mGameController ? mGameController->GetCustomerManager() : nullptr;
    return customers && customers->CanServed(food);
}

Customer* LevelManager::GetCustomerServed(const Food* food) const {
    CustomerManagerBase* customers = mGameController ? mGameController->GetCustomerManager() : nullptr;
    return customers ? customers->GetCustomerServed(food) : nullptr;
}

// ---------------------------------------------------------------- combo

void LevelManager::CalculateCombo(int servedFoodCount, Customer* customer) {
    IsStopCombo = false;
    // The time limit is that of the last level reached. With a Time of 5, a ComboTime of 5.2 ends
    // the streak and the next dish counts as level 1, while exactly 5 still continues it. The test
    // runs once per call, so dishes served together cannot time out among themselves.
    if (CurComboData && ComboTime > CurComboData->Time) {
        ComboTime = 0;
        ComboLevel = 0;
    }
    bool wrapped = false;
    GlobalData* run = RunState();
    const bool doubleCoins = run && run->GetLevelExternalPropsInfo()->UseDoubleCoinsProp;
    for (int i = 0; i < servedFoodCount; ++i) {
        ComboLevel += 1;
        // Levels run from 1 to mMaxCombo and then start over. With a maximum of 20, level 21
        // becomes 1, and wrapped passes this on to the listeners, who would otherwise see only a
        // drop.
        if (ComboLevel > mMaxCombo) {
            ComboLevel -= mMaxCombo;
            wrapped = true;
        }
        ComboTime = 0;
        CurComboData = CommonFormManager::GetComboData(ComboLevel);
        if (CurComboData) {
            if (LevelResult* result = RunningResult()) {
                const int coin = LevelBuffManager::Instance()->GetCoinBuffedValue(CurComboData->Coin);
                // Coins gather in DelayComboCoin and not in CoinCount. Each level reached adds its
                // own row's coins, doubled after the buff: two dishes reaching rows of 2 and 3
                // coins add 4 + 6 = 10 with the double-coins booster and 5 without.
                result->DelayComboCoin += doubleCoins ? coin * 2 : coin;
            }
            if (CurComboData->IsShowComboEffect)
                ShowComboEffect(CurComboData->ComboCount, 0, CurComboData->AudioEffect, customer);
        } else {
            engine::Log::Error("Combo Data is Null，ComboLevel = " + std::to_string(ComboLevel));
        }
    }
    MaxComboLevel = std::max(MaxComboLevel, ComboLevel);
    // Sent even if servedFoodCount is 0, so listeners also learn of a streak that ran out above.
    EventManager::Instance()
        ->TriggerEvent<Kettlemoor::RefreshComboEvent>()
        ->Data(ComboLevel, CurComboData, ComboTime, wrapped)
        .Trigger();
}

// Sound comes before the picture, so it is heard even if the item cannot be made. Outside the
// Gameing state neither happens, though CalculateCombo still books the coins.
void LevelManager::ShowComboEffect(int comboCount, int, const std::string& audioEffect, Customer* customer) {
    if (GameFsmManager::Instance()->CurState() != GameFsmState::Gameing) return;
    AudioManager* audio = AudioManager::Instance();
    if (audio && !audioEffect.empty() && audio->CanPlayAudioEffect()) audio->PlaySound(audioEffect, false);
    UIManager* ui = UIManager::Current();
    engine::GameObject* obj = ui ? ui->CreateUIItem(UIRootType::Effect, "UIComboEffect") : nullptr;
    auto* effect = obj ? obj->GetComponent<UIComboEffect>() : nullptr;
    if (!effect) {
        // A broken item shows nothing; it goes back rather than standing on screen half made.
        if (obj)
            if (ResourcesManager* resources = ResourcesManager::Instance())
                resources->RecycleUIItem("UIComboEffect", obj);
        return;
    }
    if (customer) obj->transform()->SetPosition(customer->GetOrderComboPos());
    effect->Init();
    effect->ShowCombo(comboCount);
    // Listed so that ClearAllComboEffect can return it on a restart or abort. The Ref gives null
    // once the effect is destroyed, and such entries are skipped there.
    mUnRecycleComboEffectList.emplace_back(effect);
}

void LevelManager::RecycleComboEffect(UIComboEffect* effect) {
    if (!effect) return;
    auto it = std::find_if(mUnRecycleComboEffectList.begin(), mUnRecycleComboEffectList.end(),
                           [effect](const engine::Ref<UIComboEffect>& e) { return e.Get() == effect; });
    // Taken off the list before it is recycled, so a later ClearAllComboEffect does not return the
    // same item again.
    if (it != mUnRecycleComboEffectList.end()) mUnRecycleComboEffectList.erase(it);
    if (ResourcesManager* resources = ResourcesManager::Instance())
        resources->RecycleUIItem("UIComboEffect", effect->gameObject());
}

void LevelManager::ClearAllComboEffect() {
    if (mUnRecycleComboEffectList.empty()) return;
    ResourcesManager* resources = ResourcesManager::Instance();
    for (const auto& ref : mUnRecycleComboEffectList)
        if (UIComboEffect* effect = ref.Get(); effect && resources)
            resources->RecycleUIItem("UIComboEffect", effect->gameObject());
    mUnRecycleComboEffectList.clear();
}

// ---------------------------------------------------------------- garbage

void LevelManager::SendGarbage(const Food* food, Content* station) {
    if (!food || !station) return;
    const GlobalConfig* config = CommonFormManager::GlobalConfigAgent();
    const float ratio = config ? config->GarbagePunishRatio : 0.0f;
    const float product = ratio * static_cast<float>(food->GetPrice());
    // In the default rounding mode nearbyint goes to the nearest whole number and takes halves to
    // the even one. With a ratio of 0.5, a price of 25 gives 12.5 and costs 12, while a price of
    // 27 gives 13.5 and costs 14.
    const int penalty = static_cast<int>(std::nearbyint(product));
    if (LevelResult* result = RunningResult()) {
        result->GabageFoodContent = station;
        result->GabageFoodCount += 1;
        // The penalty stops at zero: 5 coins less a penalty of 8 leave 0, not a debt.
        result->CoinCount = std::max(0, result->CoinCount - penalty);
    }
    EventManager* events = EventManager::Instance();
    events->TriggerEvent<Kettlemoor::RefreshReslutValueEvent>()->Data().Trigger();
    events->TriggerEvent<Kettlemoor::GuideThrowRubbishEvent>()->Data(station->Id, food->Id()).Trigger();
    // Kept last, because resetting the method may take the food away, and its price and id are
    // read above.
    if (CookingMethodBase* method = station->CurrentMethod) method->ResetState(true);
}

// ---------------------------------------------------------------- bills

void LevelManager::AddBill(std::shared_ptr<CustomerBill> bill) {
    // A bill settled while it was sent (no effect, no game window) has already taken itself off the list;
    // listed now, nothing would ever take it off and the checkout would wait for good.
    if (!bill || (bill->mIsClosed && bill->PendingLandings() == 0)) return;
    mCustomerBillList.push_back(std::move(bill));
}

// Erasing may release the last shared_ptr to the bill. A bill that removes itself must not touch
// its members afterwards unless someone else still holds it.
void LevelManager::RemoveBill(const CustomerBill* bill) {
    auto it = std::find_if(mCustomerBillList.begin(), mCustomerBillList.end(),
                           [bill](const std::shared_ptr<CustomerBill>& b) { return b.get() == bill; });
    if (it != mCustomerBillList.end()) mCustomerBillList.erase(it);
}

void LevelManager::CloseAllCustomerBill() {
    // Closing may settle a bill at once, which takes it off the list: walk a copy.
    const std::vector<std::shared_ptr<CustomerBill>> bills = mCustomerBillList;
    // The copied shared_ptrs also keep each bill alive until its CloseBill has returned, even if
    // RemoveBill drops it from the list meanwhile.
    for (const auto& bill : bills) bill->CloseBill();
}

void LevelManager::AbortAllCustomerBill() {
    // This walks the live list, so AbortBill must not take bills off it; the clear below removes
    // them all together.
    for (const auto& bill : mCustomerBillList) bill->AbortBill();
    mCustomerBillList.clear();
}

// AddBill appends at the back, so the front is the bill that has been listed longest. The list
// keeps ownership.
CustomerBill* LevelManager::GetFirstBill() const {
    return mCustomerBillList.empty() ? nullptr : mCustomerBillList.front().get();
}

// Counts every bill still listed, including closed ones whose effects have yet to land. Two bills
// with scores of 30 and 45 give 75.
int LevelManager::GetRemainBillScores() const {
    int total = 0;
    for (const auto& bill : mCustomerBillList) total += bill->ActualScore();
    return total;
}

void LevelManager::CreateBillEffect(const std::string& name, const std::function<void(engine::GameObject*)>& callback) {
    UIManager* ui = UIManager::Current();
    engine::GameObject* obj = ui ? ui->CreateUIItem(UIRootType::Effect, name) : nullptr;
    // Listed before the set-up runs, so a set-up that returns it at once takes it off the list again.
    if (BillEffectItem* effect = obj ? obj->GetComponent<BillEffectItem>() : nullptr) {
        // RecycleBillEffect and ClearAllBillEffect pass this name back with the object, so it must
        // match the name the item was created under.
        effect->EffectName = name;
        mUnRecycleBillEffectList.emplace_back(effect);
    }
    // The callback also runs when no item could be made, with null, so it has to test its
    // argument.
    if (callback) callback(obj);
}

void LevelManager::RecycleBillEffect(BillEffectItem* effect) {
    if (!effect) return;
    auto it = std::find_if(mUnRecycleBillEffectList.begin(), mUnRecycleBillEffectList.end(),
                           [effect](const engine::Ref<BillEffectItem>& e) { return e.Get() == effect; });
    // Remembered before the erase, which invalidates the iterator.
    const bool listed = it != mUnRecycleBillEffectList.end();
    if (listed) mUnRecycleBillEffectList.erase(it);
    // An effect already back in its pool is not queued there a second time.
    if (!listed && !effect->gameObject()->activeSelf()) return;
    if (ResourcesManager* resources = ResourcesManager::Instance())
        resources->RecycleUIItem(effect->EffectName, effect->gameObject());
}

void LevelManager::ClearAllBillEffect() {
    if (mUnRecycleBillEffectList.empty()) return;
    // Moved out first, so an effect that hands itself back during Clear cannot change the vector
    // being walked.
    std::vector<engine::Ref<BillEffectItem>> effects = std::move(mUnRecycleBillEffectList);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied outright.
    mUnRecycleBillEffectList.clear();
    ResourcesManager* resources = ResourcesManager::Instance();
    for (const auto& ref : effects) {
        BillEffectItem* effect = ref.Get();
        if (!effect) continue;
        effect->Clear();
        if (resources) resources->RecycleUIItem(effect->EffectName, effect->gameObject());
    }
}

// ---------------------------------------------------------------- plates, canvases

void LevelManager::RegisterDishContent(Content* content) {
    // The plate calls in this section pass straight to the dish manager. Without one the commands
    // do nothing and the queries answer false.
    if (mDishManager) mDishManager->RegisterDishContent(content);
}

void LevelManager::ResetDishManager() {
    if (mDishManager) mDishManager->Reset();
}

bool LevelManager::CanDishFood(const Food* food) const { return mDishManager && mDishManager->CanDishFood(food); }

bool LevelManager::HasFoodDished(int foodId) const { return mDishManager && mDishManager->HasFoodDished(foodId); }

void LevelManager::DishFood(const Food* food) {
    if (mDishManager) mDishManager->DishFood(food);
}

bool LevelManager::SetIngredientFood(const std::vector<int>& inputFoodIdList,
                                     const std::function<const FoodData*(int)>& takeOutput) {
    return mDishManager && mDishManager->SetIngredientFood(inputFoodIdList, takeOutput);
}

void LevelManager::RemoveDishMethod(CookingMethodDish* dish) {
    if (mDishManager) mDishManager->RemoveDishMethod(dish);
}

// ---------------------------------------------------------------- touch

namespace {

// Without a stage or a camera the screen coordinates come back unchanged as the world point.
engine::Vector3 ScreenToStage(const StageManager* stage, const engine::Gesture& gesture) {
    const engine::Camera* camera = stage ? stage->GameCamera.Get() : nullptr;
    if (!camera) return {gesture.position.x, gesture.position.y, 0};
    return camera->ScreenToWorldPoint({gesture.position.x, gesture.position.y, 0});
}

}  // namespace

void LevelManager::OnFingerDown(const engine::Gesture& gesture) {
    mIsTouchOverUI = IsPointerOverUIObject(gesture.position);
    // Comes before the checks below, so the guide hears of a touch even if it lands on the
    // interface, gestures are switched off or there is no stage.
    if (IsInGuide())
        EventManager::Instance()
            ->TriggerEvent<Kettlemoor::GuideEvent>()
            ->Data(GuideFinishConditionEnum::TouchAny)
            .Trigger();
    StageManager* stage = StageManagerAgent.Get();
    if (!IsFingerGestureEnable || mIsTouchOverUI || !stage) return;
    const engine::Vector3 world = ScreenToStage(stage, gesture);
    // A copy: a touch may not change the areas, but the list is the stage's.
    const auto areas = stage->GetAreas();
    // The first area to accept the press ends the search, and the controller then does not see it
    // at all. Area order therefore decides who gets a touch where areas overlap.
    for (const auto& area : areas)
        if (area->OnTouchBegan(world)) return;
    if (mGameController) mGameController->OnTouchBegan(world);
}

void LevelManager::OnFingerUp(const engine::Gesture& gesture) {
    mIsTouchOverUI = IsPointerOverUIObject(gesture.position);
    StageManager* stage = StageManagerAgent.Get();
    if (!IsFingerGestureEnable || mIsTouchOverUI || !stage) return;
    const engine::Vector3 world = ScreenToStage(stage, gesture);
    const auto areas = stage->GetAreas();
    for (const auto& area : areas)
        if (area->OnTouchEnded(world)) break;
    // Unlike a press, a release reaches the controller even after an area took it, so whatever the
    // controller began on the press can be ended when the finger comes up over an area.
    if (mGameController) mGameController->OnTouchEnded(world);
}

bool LevelManager::IsPointerOverUIObject() const {
    // The first touch takes precedence; the mouse position counts only while no finger is down.
    if (engine::Input::touchCount() > 0) return IsPointerOverUIObject(engine::Input::GetTouch(0).position);
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return IsPointerOverUIObject({mouse.x, mouse.y});
}

bool LevelManager::IsPointerOverUIObject(engine::Vector2 screenPos) {
    engine::EventSystem* system = engine::EventSystem::current();
    // Without an event system nothing can cover the stage, so touches go through to it.
    if (!system) return false;
    engine::PointerEventData data;
    data.position = screenPos;
    std::vector<engine::RaycastResult> results;
    system->RaycastAll(data, results);
    // A ray may also hit objects on other layers. These do not block the stage; one hit on the UI
    // layer is enough.
    for (const auto& hit : results)
        if (hit.gameObject && hit.gameObject->layer() == engine::LayerMask::UI) return true;
    return false;
}

bool LevelManager::IsTouchedOnGUI() {
    if (engine::Input::touchCount() == 0) return false;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // Answers only in the frames where the first touch begins or ends. A finger that moves or
    // rests gives false, even over the interface.
    if (touch.phase != engine::TouchPhase::Began && touch.phase != engine::TouchPhase::Ended) return false;
    engine::EventSystem* system = engine::EventSystem::current();
    return system && system->IsPointerOverGameObject(touch.fingerId);
}

engine::GameObject* LevelManager::GetGameCanvas(int order) {
    // One canvas is kept per sorting order and made on first request. If the kept one has been
    // destroyed, its Ref tests false and a new clone takes its place. A failed clone is not
    // stored, so the next call tries again.
    auto it = mDicGameCanvas.find(order);
    if (it != mDicGameCanvas.end() && it->second) return it->second.Get();
    engine::GameObject* canvas = CloneObjCanvas(order);
    if (canvas) mDicGameCanvas[order] = canvas;
    return canvas;
}

engine::GameObject* LevelManager::CloneObjCanvas(int order) {
    if (!CanvasPrefab) {
        engine::Log::Error("没有 Canvas 预制体，无法克隆！！！");
        return nullptr;
    }
    engine::GameObject* obj = engine::Instantiate(CanvasPrefab);
    if (!obj) return nullptr;
    obj->SetActive(true);
    if (auto* canvas = obj->GetComponent<engine::Canvas>()) {
        canvas->SetSortingOrder(order);
        // A camera-space canvas draws through the scene's camera, which the template cannot name.
        if (!canvas->worldCamera()) canvas->SetWorldCamera(engine::Camera::main());
        // Placed now, not at the next layout pass: a bubble pinned to a world point this frame must stay there.
        engine::Canvas::UpdateRootCanvases();
    }
    return obj;
}

// ---------------------------------------------------------------- guide and music

void LevelManager::PreLoadGuide(std::function<void()> callback) {
    // Ownership of the callback passes to the guide entry in use. The default entry runs it before
    // returning; a replacement may run it later.
    LevelGuideEntry::Current().PreLoadGuideHandler(std::move(callback));
}

void LevelManager::StartGuide() {
    LevelGuideEntry::Current().CheckStartGameInsideGuide(StageId, LevelId, GuideTriggerEnum::EnterLevel);
}

void LevelManager::AbortGuide() { LevelGuideEntry::Current().GuideEnd(); }

bool LevelManager::IsInGuide() const { return LevelGuideEntry::Current().IsInGuide(); }

void LevelManager::StopComboInGuide() { engine::Log::Info("StopComboInGuide"); }

void LevelManager::CheckGuide() { engine::Log::Info("CheckGuide"); }

void LevelManager::PlayBgMusic() {
    // Looked up by StageId in the tables, so this does not need CurrentWoldStageData to be set. A
    // missing row or an empty BGM leaves the present music alone.
    const StageData* row = CommonFormManager::GetStageData(StageId);
    if (!row || row->BGM.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBgMusic(row->BGM, true, true);
}
