/*
 * Scrolls a tall level layer and its backgrounds together. Init turns the canvas and layer heights
 * into a move ratio and two sets of limits per layer; until it succeeds, Move and Locate do
 * nothing. Drag events feed pointer deltas to Move and keep the last one as a speed, which Update
 * spends frame by frame after release. Move and Locate both end by telling the level groups which
 * part of the layer is on screen.
 */
#include "meta/map/WorldScrollController.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/twod/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

KM_REGISTER_COMPONENT(WorldScrollController, engine::MonoBehaviour, TransLevelLayer, BgTransLayerList, LevelGroupList,
                      ElasicityPadding, Friction, ScrollingSpeedLimit, Elasticity)

void WorldScrollController::Awake() { Init(); }

// mHasBounds is cleared first and set on the last line, so both early returns leave the map fixed.
void WorldScrollController::Init() {
    mHasBounds = false;
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
    if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
    // The canvas height is read right after this, so pending layout has to be applied first.
    engine::Canvas::ForceUpdateCanvases();
    engine::RectTransform* canvasRect = canvas ? canvas->rectTransform() : nullptr;
    mScreenHeight = canvasRect ? canvasRect->rect().height : 0;
    engine::RectTransform* level = TransLevelLayer.Get();
    if (!level) return;
    const float H = mScreenHeight;
    const float L = level->sizeDelta().y;
    const float D = L - H;
    if (D <= 0) {
        // The bounds would be meaningless and the backgrounds' ratio a division by zero: the map stays put.
        engine::Log::Error("The world map's level layer is no taller than the screen; the map does not scroll: " +
                           gameObject()->transform()->root()->gameObject()->name());
        return;
    }
    constexpr float P = SCREEN_PADDING;
    const float top = static_cast<float>(ElasicityPadding.top);
    const float bottom = static_cast<float>(ElasicityPadding.bottom);
    mLevelLayerParam.MoveRatio = 1;
    // With H = 1000 and L = 3000, D is 2000 and a drag may take y from -2499 to -501. With zero
    // padding the limits for coasting and Locate are -2498 and -502; positive padding narrows
    // them.
    mLevelLayerParam.MaxPosY = -P / 2 - H / 2;
    mLevelLayerParam.MinPosY = -D + P / 2 - H / 2;
    mLevelLayerParam.MaxElasticityY = -P - bottom - H / 2;
    mLevelLayerParam.MinElasticityY = -D + P + top - H / 2;
    if (!BgTransLayerList.empty()) {
        mBgLayerParamList.clear();
        for (const engine::Ref<engine::RectTransform>& bg : BgTransLayerList) {
            // An unset background still gets an entry, which keeps the two lists index for index.
            // B = 2000 in the same example gives g = 0.5, half the level layer's movement.
            const float B = bg ? bg->sizeDelta().y : 0;
            const float g = (B - H) / D;
            LayerParam p;
            p.MoveRatio = g;
            p.MaxPosY = -g * P / 2 - H / 2;
            p.MinPosY = -g * (D + P / 2) - H / 2;
            p.MaxElasticityY = g * mLevelLayerParam.MaxElasticityY;
            p.MinElasticityY = g * mLevelLayerParam.MinElasticityY;
            mBgLayerParamList.push_back(p);
        }
    }
    mHasBounds = true;
}

void WorldScrollController::FixLimitY(engine::Transform* trans, float min, float max) {
    if (!trans) return;
    engine::Vector3 p = trans->localPosition();
    // Rounding comes before clamping, so a fractional limit still holds. min is applied last and
    // wins if the limits cross, as the drag limits do when the level layer is less than 2 units
    // taller than the screen.
    float y = std::nearbyint(p.y);
    y = std::min(max, y);
    y = std::max(min, y);
    p.y = y;
    trans->SetLocalPosition(p);
}

void WorldScrollController::Move(float delta, bool dragging) {
    if (!mHasBounds) return;
    auto step = [delta, dragging](engine::Transform* layer, const LayerParam& param) {
        if (!layer) return;
        engine::Vector3 p = layer->localPosition();
        p.y += param.MoveRatio * delta;
        layer->SetLocalPosition(p);
        if (dragging)
            FixLimitY(layer, param.MinPosY, param.MaxPosY);
        else
            FixLimitY(layer, param.MinElasticityY, param.MaxElasticityY);
    };
    step(TransLevelLayer.Get(), mLevelLayerParam);
    for (size_t i = 0; i < BgTransLayerList.size() && i < mBgLayerParamList.size(); ++i)
        step(BgTransLayerList[i].Get(), mBgLayerParamList[i]);
    UpdateBand();
}

void WorldScrollController::Locate(float offsetY) {
    if (!mHasBounds) return;
    auto place = [offsetY](engine::Transform* layer, const LayerParam& param) {
        if (!layer) return;
        engine::Vector3 p = layer->localPosition();
        // offsetY is an absolute level-layer y: -1500 puts a background of ratio 0.5 at -750,
        // limits permitting.
        p.y = std::max(param.MinElasticityY, std::min(param.MaxElasticityY, param.MoveRatio * offsetY));
        layer->SetLocalPosition(p);
    };
    place(TransLevelLayer.Get(), mLevelLayerParam);
    for (size_t i = 0; i < BgTransLayerList.size() && i < mBgLayerParamList.size(); ++i)
        place(BgTransLayerList[i].Get(), mBgLayerParamList[i]);
    UpdateBand();
}

void WorldScrollController::UpdateBand() {
    engine::Transform* level = TransLevelLayer.Get();
    if (!level) return;
    const float a = level->localPosition().y;
    // The screen's edges measured from the level layer: at height 1000 and y = -501 the band is 1
    // to 1001.
    const float bottom = -mScreenHeight / 2 - a;
    const float top = mScreenHeight / 2 - a;
    for (const engine::Ref<LevelGroupController>& group : LevelGroupList)
        if (LevelGroupController* g = group.Get()) g->OnEdgeChanged(bottom, top);
}

float WorldScrollController::PointerY(const engine::PointerEventData& eventData) {
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 screen{eventData.position.x, eventData.position.y, 0};
    const engine::Vector3 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
    // The scroll root's own space is the map canvas's: a world delta becomes map units.
    return TransCached()->InverseTransformPoint(world).y;
}

void WorldScrollController::OnBeginDrag(engine::PointerEventData& eventData) {
    // mCanDrag starts false, so drags are ignored until SetCanDrag(true).
    if (!mCanDrag) return;
    mLastYPos = PointerY(eventData);
}

void WorldScrollController::OnDrag(engine::PointerEventData& eventData) {
    if (!mCanDrag) return;
    const float y = PointerY(eventData);
    Move(y - mLastYPos, true);
    // Needs the previous mLastYPos, so that is updated afterwards.
    mScrollingSpeed = y - mLastYPos;
    mLastYPos = y;
}

void WorldScrollController::OnEndDrag(engine::PointerEventData&) {
    if (!mCanDrag) return;
    mCanScrolling = true;
    mScrollingSpeed = std::clamp(mScrollingSpeed, -ScrollingSpeedLimit, ScrollingSpeedLimit);
}

void WorldScrollController::Update() {
    if (!mCanScrolling) return;
    // Speed 20 with friction 1 moves 20, 19 and so on down to 1, 210 units unless a limit
    // intervenes. A release at speed 0 still gets one Move, which applies the coasting limits.
    // Friction must be above 0 for a coast to end.
    Move(mScrollingSpeed, false);
    if (mScrollingSpeed > 0) {
        mScrollingSpeed -= Friction;
        if (mScrollingSpeed <= 0) {
            mScrollingSpeed = 0;
            mCanScrolling = false;
        }
    } else {
        mScrollingSpeed += Friction;
        if (mScrollingSpeed >= 0) {
            mScrollingSpeed = 0;
            mCanScrolling = false;
        }
    }
}
