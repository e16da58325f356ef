/*
 * Creates the map of the current world and hands out the pooled items its points display. Init
 * loads the atlas and builds the map for the world id held in the global data; ChangeWorld writes
 * a new id there and requests the main scene state instead of swapping the map itself. The Create
 * methods fetch an object from the resource pool by name, and the Recycle methods have to return
 * it under that same name.
 */
#include "meta/map/WorldMapManager.h"

#include <set>
#include <string>
#include <string_view>

#include "app/fsm/GameFsmManager.h"
#include "app/resources/ResourcesManager.h"
#include "data/config/ConStr.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SortingLayers.h"
#include "level/LevelGuideEntry.h"
#include "meta/map/FlyKeyItem.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/point/KeyPointItem.h"
#include "meta/map/point/LevelPointItem.h"
#include "meta/map/point/UpgradePoint.h"

KM_REGISTER_COMPONENT(WorldMapManager, engine::MonoBehaviour, TransPool)

void WorldMapManager::Awake() {
    MonoSingleton::Awake();
    // Flying keys draw above every window.
    if (!engine::SortingLayers::Exists(FlyKeyItem::SortingLayer)) engine::SortingLayers::Add(FlyKeyItem::SortingLayer);
}

void WorldMapManager::Init() {
    // Loaded before the map is created, so that it is in place while the controller's Init binds
    // the points.
    WorldMapAtlas = engine::SpriteAtlas::Load("Atlas/WorldMapAtlas");
    CreateWorldMap();
}

void WorldMapManager::CreateWorldMap() {
    DataManager* data = DataManager::Current();
    const int worldId = data && data->GlobalDataAgent() ? data->GlobalDataAgent()->WorldId : 0;
    const WorldData* row = Kettlemoor::CommonFormManager::GetWorldData(worldId);
    ResourcesManager* resources = ResourcesManager::Instance();
    if (!row || !resources) {
        engine::Log::Error("No world row or resources for the world map of world " + std::to_string(worldId));
        return;
    }
    // The name is joined from the id and BgName: world 2 with a BgName of "Map" asks for
    // "World2/Map", placed under this transform.
    engine::GameObject* obj =
        resources->GetObj(FactoryType::Map, "World" + std::to_string(worldId) + "/" + row->BgName, transform());
    // A controller still held from before is only reported; the new one takes its place.
    if (_mapContorller) engine::Log::Error("Error: 地图控制器不为空！！！");
    WorldMapController* controller = obj ? obj->GetComponent<WorldMapController>() : nullptr;
    // Stored before Init is called, so code that Init reaches already sees the new controller. It
    // becomes null if the object or its script is missing.
    _mapContorller = controller;
    if (controller) controller->Init();
    WarmUpUpgradeItems(obj);
}

void WorldMapManager::WarmUpUpgradeItems(engine::GameObject* map) {
    // A new stage's marker first shows mid-sequence: its pictures are decoded now, not in that frame.
    engine::RenderBackend* drawing = engine::RenderBackend::Current();
    // Any backend other than "sdl" skips the warm-up, as does a map that could not be created.
    if (!map || !drawing || std::string_view(drawing->backendName()) != "sdl") return;
    // A set, so that ten points sharing a type cost one warm-up.
    std::set<UpgradePointItemEnum> types;
    for (UpgradePoint* point : map->GetComponentsInChildren<UpgradePoint>(true)) types.insert(point->UpgradePointType);
    for (UpgradePointItemEnum type : types) {
        const std::string name = UpgradePointItemPoolName(type);
        ResourcesManager* resources = ResourcesManager::Instance();
        engine::GameObject* item = resources && !name.empty() ? resources->GetObj(FactoryType::Map, name) : nullptr;
        if (!item) continue;
        drawing->WarmUp(item);
        // The item was only borrowed: it is reset and goes back under the name it was fetched
        // with, ready for a later CreateUpgradePointItem.
        if (UpgradePointItem* script = item->GetComponent<UpgradePointItem>()) script->Reset();
        Recycle(name, item);
    }
}

WorldMapManager::Action WorldMapManager::CheckMapLogic() {
    // Nothing runs yet. The controller is looked up when the action is called, so a map built in
    // between is the one that gets checked; if the manager has gone, the action does nothing.
    engine::Ref<WorldMapManager> self(this);
    return [self] {
        if (!self) return;
        if (WorldMapController* controller = self->MapController()) controller->CheckMapLogic();
    };
}

void WorldMapManager::ChangeWorld(int worldId) {
    // The id has to be written before the state change, because CreateWorldMap takes the world
    // from the global data and not from a parameter.
    if (DataManager* data = DataManager::Current(); data && data->GlobalDataAgent())
        data->GlobalDataAgent()->WorldId = worldId;
    GameFsmManager::Instance()->ChangeState(GameFsmState::MainScene);
}

void WorldMapManager::PreLoadGuide(Action callback) {
    LevelGuideEntry::Current().PreLoadOutsideGuideHandler(std::move(callback));
}

// ---------------------------------------------------------------- pooled items

engine::Transform* WorldMapManager::PoolParent() { return TransPool ? TransPool.Get() : transform(); }

void WorldMapManager::Recycle(const std::string& name, engine::GameObject* obj) {
    if (ResourcesManager* resources = ResourcesManager::Instance())
        resources->RecycleObj(FactoryType::Map, name, obj, true, PoolParent());
}

// The callback runs before this method returns, and only on success. A failure is logged without
// calling it, so a caller must not rely on it to continue a sequence.
void WorldMapManager::CreateLevelPointItem(const std::function<void(LevelPointItem*)>& createCallback) {
    ResourcesManager* resources = ResourcesManager::Instance();
    engine::GameObject* obj = resources ? resources->GetObj(FactoryType::Map, ConStr::LevelPointItem) : nullptr;
    if (!obj) {
        engine::Log::Error("没有获取到关卡节点实例！");
        return;
    }
    LevelPointItem* item = obj->GetComponent<LevelPointItem>();
    if (!item) {
        engine::Log::Error("没有获取到关卡节点脚本！");
        return;
    }
    if (createCallback) createCallback(item);
}

// Follows the same rule as CreateLevelPointItem: no item, no callback.
void WorldMapManager::CreateKeyPointItem(const std::function<void(KeyPointItem*)>& createCallback) {
    ResourcesManager* resources = ResourcesManager::Instance();
    engine::GameObject* obj = resources ? resources->GetObj(FactoryType::Map, ConStr::KeyPointItem) : nullptr;
    if (!obj) {
        engine::Log::Error("没有获取到钥匙节点对象的实例：" + ConStr::KeyPointItem);
        return;
    }
    KeyPointItem* item = obj->GetComponent<KeyPointItem>();
    if (!item) {
        engine::Log::Error("没有获取到钥匙节点脚本");
        return;
    }
    if (createCallback) createCallback(item);
}

void WorldMapManager::CreateUpgradePointItem(UpgradePointItemEnum upgradePointType,
                                             const std::function<void(UpgradePointItem*)>& createCallback) {
    // The type selects the pool name. An empty name skips the fetch and ends in the error below.
    const std::string name = UpgradePointItemPoolName(upgradePointType);
    ResourcesManager* resources = ResourcesManager::Instance();
    engine::GameObject* obj = resources && !name.empty() ? resources->GetObj(FactoryType::Map, name) : nullptr;
    if (!obj) {
        engine::Log::Error("没有获取到升级节点对象的实例：" + name);
        return;
    }
    UpgradePointItem* item = obj->GetComponent<UpgradePointItem>();
    if (!item) {
        engine::Log::Error("没有获取到升级节点脚本");
        return;
    }
    if (createCallback) createCallback(item);
}

void WorldMapManager::RecycleLevelPointItem(LevelPointItem* pointItem) {
    if (pointItem) Recycle(ConStr::LevelPointItem, pointItem->gameObject());
}

void WorldMapManager::RecycleKeyPointItem(KeyPointItem* pointItem) {
    if (pointItem) Recycle(ConStr::KeyPointItem, pointItem->gameObject());
}

void WorldMapManager::RecycleUpgradePointItem(UpgradePointItemEnum upgradePointType, UpgradePointItem* pointItem) {
    // The type must be the one the item was created with, since it alone decides which pool name
    // the object returns under.
    if (pointItem) Recycle(UpgradePointItemPoolName(upgradePointType), pointItem->gameObject());
}

// Returns the item directly instead of through a callback, so the caller has to check for null.
FlyKeyItem* WorldMapManager::CreateFlyKeyItem() {
    ResourcesManager* resources = ResourcesManager::Instance();
    engine::GameObject* obj = resources ? resources->GetObj(FactoryType::Map, ConStr::FlyKeyItem) : nullptr;
    FlyKeyItem* item = obj ? obj->GetComponent<FlyKeyItem>() : nullptr;
    if (!item) engine::Log::Error("No flying key from the map pool: " + ConStr::FlyKeyItem);
    return item;
}

void WorldMapManager::RecycleFlyKeyItem(FlyKeyItem* item) {
    if (item) Recycle(ConStr::FlyKeyItem, item->gameObject());
}

UpgradePointItem* WorldMapManager::GetUpgradePointItem(int stageId) const {
    WorldMapController* controller = MapController();
    if (!controller) return nullptr;
    UpgradePointItem* found = nullptr;
    // Returning true at the first match stops the search over the groups. The result stays null
    // when no point currently holds an item for the stage.
    controller->SeekGuideUpgradePointItem([&found, stageId](UpgradePoint* point) {
        UpgradePointItem* item = point->PointItem.Get();
        if (item && item->StageId() == stageId) found = item;
        return found != nullptr;
    });
    return found;
}
