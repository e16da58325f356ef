#pragma once
// The map of one world: binds the world's stages, nodes and unlock regions to the points of the map's
// template in the order they stand, places the map and the player marker, shows the world buttons, and
// runs the sequence that turns the level just played into visible progress.

#include <functional>
#include <vector>

#include "engine/Routine.h"
#include "engine/ui/Canvas.h"
#include "framework/base/MonoBase.h"
#include "meta/map/NextAndPrevWorldRoot.h"
#include "meta/map/WorldScrollController.h"
#include "meta/map/point/KeyPoint.h"
#include "meta/map/point/LevelPoint.h"
#include "meta/map/point/PlayerItem.h"
#include "meta/map/point/UpgradePoint.h"

class LevelResult;
class UnlockLevelsData;
class WorldLevelDataInfo;

class WorldMapController : public MonoBase {
    KM_COMPONENT(WorldMapController)
    static constexpr const char* TypeFullName = "WorldMapController";
    using Action = std::function<void()>;
    /// The pause between the nodes a new region opens.
    static constexpr float UnlockStepDelay = 0.09f;

    engine::Ref<PlayerItem> PlayerItemAgent;
    engine::Ref<NextAndPrevWorldRoot> GoPrevWorld;
    engine::Ref<NextAndPrevWorldRoot> GoNextWorld;
    engine::Ref<engine::Transform> EffectRoot;

    engine::Transform* TransRoot() const { return mTransRoot.Get(); }
    int WorldId() const { return mWorldId; }
    WorldScrollController* ScrollController() const { return mScrollController.Get(); }
    const std::vector<engine::Ref<LevelPoint>>& LevelPointList() const { return mLevelPointList; }
    const std::vector<engine::Ref<UpgradePoint>>& UpgradePointList() const { return mUpgradePointList; }
    const std::vector<engine::Ref<KeyPoint>>& KeyPointList() const { return mKeyPointList; }

    void Init();
    void InitLocate();
    void RefreshNextAndBackWorldIcon();
    LevelPoint* FindLevelPoint(int level) const;
    KeyPoint* FindKeyPoint(int levelId) const;
    KeyPoint* FindKeyPointByData(const UnlockLevelsData* data) const;
    void SeekGuideUpgradePointItem(const std::function<bool(UpgradePoint*)>& callback) const;
    void PlayerIconLocate(const WorldLevelDataInfo* passedLevelDataInfo);
    void PlayerIconLocate(LevelPoint* levelPoint, const WorldLevelDataInfo* levelDataInfo);
    void MapLocate(PointBase* pointBase);

    // The after-level sequence.
    void CheckMapLogic();
    Action CheckMapGuide(const LevelResult* levelResult);
    Action CheckLevelPassed(Action callback, const LevelResult* justPlayLevelResult);
    void StartGuide(Action callback);
    /// The step after a stage's last node opened: marks the region done and opens what comes next.
    void RunRegionStep(int stageId, Action callback);
    engine::Routine UnlockNextLevelsAsync(const UnlockLevelsData* prevUnlockLevelsData,
                                          const UnlockLevelsData* nextUnlockLevelsData, Action unlockCallback);
    void HideKeyPoint(const UnlockLevelsData* prevUnlockLevelsData);
    void ShowNextWorldIconByUnlock(int nextWorldId);

protected:
    void Awake() override;

private:
    void SetCanDrag(bool value);

    engine::Ref<engine::Transform> mTransRoot;
    engine::Ref<engine::Canvas> mMapCanvas;
    int mWorldId = 0;
    engine::Ref<WorldScrollController> mScrollController;
    std::vector<engine::Ref<LevelPoint>> mLevelPointList;
    std::vector<engine::Ref<UpgradePoint>> mUpgradePointList;
    std::vector<engine::Ref<KeyPoint>> mKeyPointList;
};
