#pragma once
// The main scene's map singleton: creates the map of the world being shown and hands out the map's
// pooled items (node, key and upgrade markers, flying keys). None until the main scene's manager exists.

#include <functional>
#include <memory>

#include "engine/render/SpriteAtlas.h"
#include "framework/singleton/MonoSingleton.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/point/UpgradePointItem.h"

class FlyKeyItem;
class KeyPointItem;
class LevelPointItem;
class WorldLevelDataInfo;

class WorldMapManager : public MonoSingleton<WorldMapManager> {
    KM_COMPONENT(WorldMapManager)
    static constexpr const char* TypeFullName = "WorldMapManager";
    using Action = std::function<void()>;

    /// Where recycled items and flying keys are parked (the manager's own object when not set).
    engine::Ref<engine::Transform> TransPool;
    /// The node the player picked; empty until something picks one.
    const WorldLevelDataInfo* CurSelectedLevelDataInfo = nullptr;
    std::shared_ptr<engine::SpriteAtlas> WorldMapAtlas;

    WorldMapController* MapController() const { return _mapContorller.Get(); }

    void Init();
    void CreateWorldMap();
    /// Decodes the pictures of the upgrade markers the map uses (drawing through SDL only).
    void WarmUpUpgradeItems(engine::GameObject* map);
    /// An action that runs the after-level sequence of the map kept when it runs.
    Action CheckMapLogic();
    void ChangeWorld(int worldId);
    void PreLoadGuide(Action callback);

    void CreateLevelPointItem(const std::function<void(LevelPointItem*)>& createCallback);
    void CreateKeyPointItem(const std::function<void(KeyPointItem*)>& createCallback);
    void CreateUpgradePointItem(UpgradePointItemEnum upgradePointType,
                                const std::function<void(UpgradePointItem*)>& createCallback);
    void RecycleLevelPointItem(LevelPointItem* pointItem);
    void RecycleKeyPointItem(KeyPointItem* pointItem);
    void RecycleUpgradePointItem(UpgradePointItemEnum upgradePointType, UpgradePointItem* pointItem);
    /// A flying key from the pool; null (logged) when none can be had.
    FlyKeyItem* CreateFlyKeyItem();
    void RecycleFlyKeyItem(FlyKeyItem* item);
    UpgradePointItem* GetUpgradePointItem(int stageId) const;

protected:
    void Awake() override;

private:
    engine::Transform* PoolParent();
    void Recycle(const std::string& name, engine::GameObject* obj);

    engine::Ref<WorldMapController> _mapContorller;
};
