#pragma once
// Vertical scrolling of the map: the level layer and its background layers (moving in proportion to
// their heights) kept inside bounds, a coast after a fling with per-frame friction, centring on a point,
// and after every move the on-screen band handed to the level groups. Distances are map-canvas units.

#include <string>
#include <vector>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "framework/base/MonoBase.h"
#include "meta/map/LevelGroupController.h"

class WorldScrollController : public MonoBase,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
    KM_COMPONENT(WorldScrollController)
    static constexpr const char* TypeFullName = "WorldScrollController";

    struct LayerParam {
        float MoveRatio = 0;
        float MaxPosY = 0;
        float MinPosY = 0;
        float MaxElasticityY = 0;
        float MinElasticityY = 0;
    };
    static constexpr int SCREEN_PADDING = 2;

    engine::Ref<engine::RectTransform> TransLevelLayer;
    std::vector<engine::Ref<engine::RectTransform>> BgTransLayerList;
    std::vector<engine::Ref<LevelGroupController>> LevelGroupList;
    engine::RectOffset ElasicityPadding;
    float Friction = 1;
    float ScrollingSpeedLimit = 20;
    float Elasticity = 10;

    bool CanDrag() const { return mCanDrag; }
    void SetCanDrag(bool value) { mCanDrag = value; }
    bool IsCoasting() const { return mCanScrolling; }
    float ScrollingSpeed() const { return mScrollingSpeed; }
    const LayerParam& LevelLayerParam() const { return mLevelLayerParam; }
    const std::vector<LayerParam>& BgLayerParamList() const { return mBgLayerParamList; }
    /// The bounds could be made (a layer taller than the canvas).
    bool HasBounds() const { return mHasBounds; }

    /// Places the layers for a level-layer position, within the narrower bounds.
    void Locate(float offsetY);
    void Move(float delta, bool dragging);
    /// Rounds the layer's y to a whole number (halves to even) and clamps it into [min, max].
    static void FixLimitY(engine::Transform* trans, float min, float max);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    /// Computes the bounds from the canvas and layer heights (once, at creation).
    void Init();

protected:
    void Awake() override;
    void Update() override;

private:
    /// The pointer's y in the scroll root's own space (map units).
    float PointerY(const engine::PointerEventData& eventData);
    void UpdateBand();

    float mScrollingSpeed = 0;
    bool mCanScrolling = false;
    float mScreenHeight = 0;
    float mLastYPos = 0;
    LayerParam mLevelLayerParam;
    std::vector<LayerParam> mBgLayerParamList;
    bool mCanDrag = false;
    bool mHasBounds = false;
};
