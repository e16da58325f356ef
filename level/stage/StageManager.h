#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/event/SSP_RefreshScreenSize.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/twod/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/base/MonoBase.h"
#include "framework/event/IEventHandler.h"
#include "level/stage/StageInfoData.h"

class AreaBase;
class Content;

/// The stage on "StageRoot": the layout, one station per area, the camera fit and tile arithmetic.
class StageManager : public MonoBase, public IEventHandler<Kettlemoor::SSP_RefreshScreenSize> {
    KM_COMPONENT(StageManager)
    StageManager();
    ~StageManager() override;

    static constexpr int TILE_ORDERS = 10;

    engine::Ref<engine::Camera> GameCamera;
    engine::Vector3 mGameCameraBasePos;
    engine::Ref<engine::Canvas> UICanvas;
    engine::Ref<engine::Transform> TransCookRoot;
    engine::Ref<engine::Transform> TransFoodPoolRoot;
    /// The layout; an empty one is made with the scene.
    std::unique_ptr<StageInfoData> StageInfo;
    engine::Vector2 mOffset{0.5f, 0.5f};
    std::vector<std::shared_ptr<AreaBase>> mStageAreaList;
    std::map<int, std::vector<std::shared_ptr<AreaBase>>> mDicMethodArea;
    int mContentLoadCount = 0;
    int mContentLoadedCount = 0;
    bool mIsInited = false;
    float mBaseCameraOrthographicSize = 0;
    static constexpr float mBaseScreenRatio = 0.5625f;

    void OnNotify(Kettlemoor::SSP_RefreshScreenSize& msg) override;
    virtual void Init();
    void InitStage();
    void FixCamera();
    void AdaptCameraPos();
    virtual void ReloadContents();
    void SortAreas();

    bool IsStageLoaded() const { return mContentLoadedCount >= mContentLoadCount; }
    /// Reads the layout document into the layout held (a new one when none is); false, with the layout
    /// left as it was, for a text that is not a layout.
    virtual bool LoadStageInfo(const std::string& json);
    /// The station of every area that holds one, in area order.
    std::vector<Content*> GetAreaContents() const;
    /// The same into `out` (cleared first), so a caller that keeps its buffer allocates nothing per frame.
    void GetAreaContents(std::vector<Content*>& out) const;
    /// Height of a tile in world units (0 without a layout).
    int TileHeight() const { return StageInfo ? StageInfo->TileHeight : 0; }
    const std::vector<std::shared_ptr<AreaBase>>& GetAreas() const { return mStageAreaList; }
    AreaBase* GetArea(int areaId) const;
    Content* FindContent(int contentId) const;
    engine::Vector3 GetPosByTile(int x, int y) const;
    engine::Vector3 GetPosByTile(const Tile2& tile) const { return GetPosByTile(tile.x, tile.y); }
    Tile2 GetTilePos(const engine::Vector3& worldPos) const;
    int GetOrderByTile(const Tile2& tile) const;
    int GetOrderByWorldPos(const engine::Vector3& worldPos) const { return GetOrderByTile(GetTilePos(worldPos)); }
    const InOutData* GetInOutData() const;
    float GetMaxScreenEdgeRight() const;
    float GetMaxScreenEdgeLeft() const;
    void ResetAllContent();
    Content* GetGarbageContent() const;
    std::vector<Content*> FindContentCanOpenSuperCookers() const;
    void ResetContentsPos();

    /// The running stage manager (the level manager's, else the first in the scene).
    static StageManager* Current();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine RaiseScreenResizeNextFrame();
    void PlaceContent(AreaBase& area, Content* content);
};
