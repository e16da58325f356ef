#include "level/LevelManager.h"

#include <algorithm>
#include <cmath>

#include "app/event/GuideEvent.h"
#include "app/event/GuideThrowRubbishEvent.h"
#include "app/event/RefreshReslutValueEvent.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/tables/StageData.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/Engine.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "framework/event/EventManager.h"
#include "level/cooking/CookingMethodBase.h"
#include "level/cooking/LevelTaskManagement.h"
#include "level/food/Food.h"
#include "level/food/FoodPool.h"
#include "level/stage/StageManager.h"
#include "level/station/AreaBase.h"
#include "level/station/Content.h"
#include "level/station/DishManager.h"

KM_REGISTER_COMPONENT(LevelManager, engine::MonoBehaviour, DoubleClickInterval)

LevelManager::LevelManager()
    : TaskManagement(std::make_unique<LevelTaskManagement>()),
      FoodPoolAgent(std::make_unique<FoodPool>(this)),
      mDishManager(std::make_unique<DishManager>()) {}

LevelManager::~LevelManager() = default;

void LevelManager::Awake() { MonoSingleton::Awake(); }

void LevelManager::Start() {
    IS_EDITOR = false;
    if (DataManager* data = DataManager::Current())
        if (GlobalData* global = data->GlobalDataAgent()) {
            LevelId = global->LevelId;
            StageId = global->StageId;
        }
    CurrentWoldStageData = WorldDataManager::Instance()->GetWorldStageDataInfo(StageId);
    if (!CurrentWoldStageData) {
        engine::Log::Error("没有获取到场景数据信息，StageId：" + std::to_string(StageId));
        return;
    }
    if (StageId != -1) TryLoad();
    auto* events = EventManager::Instance();
    events->AddListening<Kettlemoor::OnTapEvent>(this);
    events->AddListening<Kettlemoor::OnDragEvent>(this);
    events->AddListening<Kettlemoor::OnFingerDownEvent>(this);
    events->AddListening<Kettlemoor::OnFingerUpEvent>(this);
    events->AddListening<Kettlemoor::OnFingerMoveEvent>(this);
    mIsListening = true;
}

void LevelManager::StopListening() {
    if (!mIsListening) return;
    mIsListening = false;
    auto* events = EventManager::Instance();
    events->RemoveListening<Kettlemoor::OnTapEvent>(this);
    events->RemoveListening<Kettlemoor::OnDragEvent>(this);
    events->RemoveListening<Kettlemoor::OnFingerDownEvent>(this);
    events->RemoveListening<Kettlemoor::OnFingerUpEvent>(this);
    events->RemoveListening<Kettlemoor::OnFingerMoveEvent>(this);
}

void LevelManager::OnDestroy() {
    StopListening();
    if (FoodPoolAgent) FoodPoolAgent->Clear();
    StageManagerAgent = nullptr;
    MonoSingleton::OnDestroy();
}

void LevelManager::Update() {
    if (mIsGamePause || mIsGameExit) return;
    if (TaskManagement) TaskManagement->Update();
}

// ------------------------------------------------------------------ level control

void LevelManager::PauseGame() {
    mIsGamePause = true;
    if (TaskManagement) TaskManagement->Pause();
}

void LevelManager::ResumeGame() {
    mIsGamePause = false;
    if (TaskManagement) TaskManagement->Resume();
}

void LevelManager::RestartGame() {
    // Taps of the old run must not reach the fresh stations.
    if (TaskManagement) TaskManagement->DropAllTasks();
    CurTouchedContent = nullptr;
    LastTouchedContent = nullptr;
    LastTapTime = -1;
    if (StageManagerAgent) StageManagerAgent->ResetAllContent();
    ResumeGame();
}

void LevelManager::ContentsUpdate(float dt) {
    if (!StageManagerAgent) return;
    const auto areas = StageManagerAgent->GetAreas();
    for (const auto& area : areas)
        if (Content* station = area->CookContent()) station->OnUpdate(dt);
}

// ------------------------------------------------------------------ stage

void LevelManager::TryLoad() {
    engine::Log::Info("加载地图，地图 ID：" + std::to_string(StageId));
    if (!StageManagerAgent) {
        engine::GameObject* root = engine::GameObject::Find("StageRoot");
        StageManagerAgent = root ? root->GetComponent<StageManager>() : nullptr;
        if (!StageManagerAgent) {
            engine::Log::Error("场地中没有 StageRoot 对象!!!");
            return;
        }
    }
    const StageData* row = CurrentWoldStageData ? CurrentWoldStageData->StageDataAgent() : nullptr;
    if (!row) row = Kettlemoor::CommonFormManager::GetStageData(StageId);
    std::optional<std::string> text = row ? engine::Resources::LoadText(row->StageInfoDataPath) : std::nullopt;
    if (!text) {
        engine::Log::Error("没有获取到场地布局：" + (row ? row->StageInfoDataPath : std::to_string(StageId)));
        return;
    }
    Load(*text);
}

void LevelManager::Load(const std::string& json) {
    if (!StageManagerAgent) return;
    if (StageManagerAgent->StageInfo) {
        StageManagerAgent->StageInfo->Load(json);
    } else if (auto created = StageInfoData::Create(json)) {
        StageManagerAgent->StageInfo = std::move(created);
    } else {
        StageManagerAgent->StageInfo = std::make_unique<StageInfoData>();
    }
    StageManagerAgent->Init();
    Reload();
}

void LevelManager::Reload() {
    if (!StageManagerAgent) return;
    StageManagerAgent->FixCamera();
    StageManagerAgent->ReloadContents();
}

Tile2 LevelManager::GetTilePos(const engine::Vector3& worldPos) const {
    return StageManagerAgent ? StageManagerAgent->GetTilePos(worldPos) : Tile2();
}

engine::Vector3 LevelManager::GetPosByTile(const Tile2& tile) const {
    return StageManagerAgent ? StageManagerAgent->GetPosByTile(tile) : engine::Vector3();
}

engine::Vector2 LevelManager::GetTileSize() const {
    if (!StageManagerAgent || !StageManagerAgent->StageInfo) return {};
    return {static_cast<float>(StageManagerAgent->StageInfo->TileWidth),
            static_cast<float>(StageManagerAgent->StageInfo->TileHeight)};
}

// ------------------------------------------------------------------ customers and garbage

bool LevelManager::CanServed(const Food*) const { return false; }

Customer* LevelManager::GetCustomerServed(const Food*) const { return nullptr; }

void LevelManager::SendGarbage(const Food* food, Content* station) {
    if (!food || !station) return;
    const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
    const float ratio = config ? config->GarbagePunishRatio : 0.0f;
    const float product = ratio * static_cast<float>(food->GetPrice());
    const int penalty = static_cast<int>(std::nearbyint(product));
    if (mGameController)
        if (LevelResult* result = mGameController->GetLevelResult()) {
            result->GabageFoodContent = station;
            ++result->GabageFoodCount;
            result->CoinCount = std::max(0, result->CoinCount - penalty);
        }
    auto* events = EventManager::Instance();
    events->TriggerEvent<Kettlemoor::RefreshReslutValueEvent>()->Trigger();
    events->TriggerEvent<Kettlemoor::GuideThrowRubbishEvent>()->Data(station->Id, food->Id()).Trigger();
    if (station->CurrentMethod) station->CurrentMethod->ResetState(true);
}

// ------------------------------------------------------------------ plates

void LevelManager::RegisterDishContent(Content* content) {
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

// ------------------------------------------------------------------ touch

engine::Vector3 LevelManager::ScreenToStage(const engine::Gesture& gesture) const {
    const engine::Camera* camera = StageManagerAgent ? StageManagerAgent->GameCamera.Get() : nullptr;
    if (!camera) return {gesture.position.x, gesture.position.y, 0};
    return camera->ScreenToWorldPoint({gesture.position.x, gesture.position.y, 0});
}

void LevelManager::OnFingerDown(const engine::Gesture& gesture) {
    mIsTouchOverUI = IsPointerOverUIObject(gesture.position);
    if (IsInGuideHook && IsInGuideHook())
        EventManager::Instance()
            ->TriggerEvent<Kettlemoor::GuideEvent>()
            ->Data(GuideFinishConditionEnum::TouchAny)
            .Trigger();
    if (!IsFingerGestureEnable || mIsTouchOverUI || !StageManagerAgent) return;
    const engine::Vector3 world = ScreenToStage(gesture);
    const auto areas = StageManagerAgent->GetAreas();
    for (const auto& area : areas)
        if (area->OnTouchBegan(world)) return;
    if (mGameController) mGameController->OnTouchBegan(world);
}

void LevelManager::OnFingerUp(const engine::Gesture& gesture) {
    mIsTouchOverUI = IsPointerOverUIObject(gesture.position);
    if (!IsFingerGestureEnable || mIsTouchOverUI || !StageManagerAgent) return;
    const engine::Vector3 world = ScreenToStage(gesture);
    const auto areas = StageManagerAgent->GetAreas();
    for (const auto& area : areas)
        if (area->OnTouchEnded(world)) break;
    if (mGameController) mGameController->OnTouchEnded(world);
}

bool LevelManager::IsPointerOverUIObject() const {
    if (engine::Input::touchCount() > 0) return IsPointerOverUIObject(engine::Input::GetTouch(0).position);
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return IsPointerOverUIObject({mouse.x, mouse.y});
}

bool LevelManager::IsPointerOverUIObject(engine::Vector2 screenPos) {
    engine::EventSystem* system = engine::EventSystem::current();
    if (!system) return false;
    engine::PointerEventData data;
    data.position = screenPos;
    std::vector<engine::RaycastResult> results;
    system->RaycastAll(data, results);
    for (const auto& hit : results)
        if (hit.gameObject && hit.gameObject->layer() == engine::LayerMask::UI) return true;
    return false;
}

bool LevelManager::IsTouchedOnGUI() const {
    if (engine::Input::touchCount() == 0) return false;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began && touch.phase != engine::TouchPhase::Ended) return false;
    engine::EventSystem* system = engine::EventSystem::current();
    return system && system->IsPointerOverGameObject(touch.fingerId);
}
