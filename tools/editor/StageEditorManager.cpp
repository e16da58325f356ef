/*
 * Builds the editor's grid of labelled tiles from StageInfo, converts between scene positions and
 * grid space, and reads the scene back into StageInfo. ReloadContents drives a rebuild: tiles and
 * labels first, then the area list and the dining seats. ToScenePos and GetOriginalWorldPos are
 * exact opposites built on one shift, so placing a marker and capturing it use the same grid.
 * SaveStageInfo takes positions from the scene, so the markers must already stand where the layout
 * should have them when it is called.
 */
#include "tools/editor/StageEditorManager.h"

#include <cmath>

#include "app/view/UIGamePanel.h"
#include "data/registry/StageFormManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/twod/Collider2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/base/TransformExtension.h"
#include "level/customer/DineAreaManager.h"
#include "level/stage/StageContext.h"
#include "level/stage/TileColor.h"
#include "level/station/AreaBase.h"
#include "level/station/Content.h"
#include "tools/editor/LevelEditorManager.h"
#include "tools/editor/MouseDragger.h"
#include "tools/editor/UIEditor.h"

KM_REGISTER_COMPONENT(StageEditorManager, StageManager, TileCanvas, TileTextPrefab, TileSprite, TileRoot,
                      TransInOutRoot, TransDineAreaRoot)

void StageEditorManager::Start() { engine::Log::Info("TODO：注册屏幕更改事件"); }

void StageEditorManager::Init() {
    if (mIsInited) return;
    StageManager::Init();
    ReloadContents();
}

// ---------------------------------------------------------------- grid space

namespace {
// Distance between the scene's origin and the grid's, in scene units. With 10 tiles of width 100
// and an x offset of 0.5 it is (5 - 0.5) * 100 = 450, so tile 0 is centred at scene x -450 and
// tile 9 at 900 - 450 = 450, and the grid lies evenly around x 0. The half is taken in float, so a
// stage width of 5 gives 2.5 and not 2.
engine::Vector3 GridShift(const StageInfoData& s, engine::Vector2 offset) {
    return {(static_cast<float>(s.StageWidth) * 0.5f - offset.x) * static_cast<float>(s.TileWidth),
            (static_cast<float>(s.StageHeight) * 0.5f - offset.y) * static_cast<float>(s.TileHeight), 0};
}
}  // namespace

engine::Vector3 StageEditorManager::GetOriginalWorldPos(const engine::Vector3& p) const {
    return StageInfo ? p + GridShift(*StageInfo, mOffset) : p;
}

engine::Vector3 StageEditorManager::ToScenePos(const engine::Vector3& gridPos) const {
    return StageInfo ? gridPos - GridShift(*StageInfo, mOffset) : gridPos;
}

engine::Vector3 StageEditorManager::TileScenePos(const Tile2& tile) const { return ToScenePos(GetPosByTile(tile)); }

std::optional<Tile2> StageEditorManager::TileAt(const engine::Vector3& scenePos) const {
    // Tile sizes of zero or less are turned away here because the divisions below need a positive
    // size.
    if (!StageInfo || StageInfo->TileWidth <= 0 || StageInfo->TileHeight <= 0) return std::nullopt;
    const engine::Vector3 p = GetOriginalWorldPos(scenePos);
    // Tile centres lie on whole multiples of the tile size, so rounding to the nearest, not down,
    // finds the tile. With width 100, grid x 149 gives 1.49 and tile 1, while 160 gives tile 2;
    // -40 still rounds to tile 0, as that tile reaches from -50 to 50.
    const int x = static_cast<int>(std::nearbyint(p.x / static_cast<float>(StageInfo->TileWidth)));
    const int y = static_cast<int>(std::nearbyint(p.y / static_cast<float>(StageInfo->TileHeight)));
    if (x < 0 || y < 0 || x >= StageInfo->StageWidth || y >= StageInfo->StageHeight) return std::nullopt;
    return Tile2{x, y};
}

void StageEditorManager::SetAreaPos(engine::Transform* t, const engine::Vector3& gridPos) const {
    if (t) t->SetPosition(ToScenePos(gridPos));
}

// Null both outside the grid and for a slot whose tile was not made, so callers test the result.
// The signs are checked before the casts, since a negative value would turn into a huge size_t.
StageEditorTile* StageEditorManager::GetTile(const Tile2& tile) const {
    if (tile.x < 0 || tile.x >= static_cast<int>(mEditorTiles.size())) return nullptr;
    const auto& column = mEditorTiles[static_cast<size_t>(tile.x)];
    if (tile.y < 0 || tile.y >= static_cast<int>(column.size())) return nullptr;
    return column[static_cast<size_t>(tile.y)].Get();
}

int StageEditorManager::TileCount() const {
    int n = 0;
    for (const auto& column : mEditorTiles)
        for (const auto& tile : column)
            if (tile) ++n;
    return n;
}

void StageEditorManager::SetTileSortingOrder(int order) {
    for (const auto& column : mEditorTiles)
        for (const auto& tile : column)
            if (StageEditorTile* t = tile.Get()) t->SetSortingOrder(order);
}

// ---------------------------------------------------------------- contents

void StageEditorManager::ClearTiles() {
    // The holders go at once, not at the end of the frame, because BuildTiles creates their
    // replacements in the same call. mEditorTiles is emptied with them so that GetTile finds
    // nothing from the old grid.
    if (engine::GameObject* labels = mLabelHolder.Get()) engine::DestroyImmediate(labels);
    if (engine::GameObject* tiles = mTileHolder.Get()) engine::DestroyImmediate(tiles);
    mEditorTiles.clear();
}

engine::Routine StageEditorManager::PlaceLabel(engine::Ref<engine::Transform> tile,
                                               engine::Ref<engine::Transform> label) {
    // The wait lets BuildTiles finish: it starts this routine before it moves the tile root, so
    // the tile's final position can be read only afterwards. The references are resolved after the
    // wait because a rebuild may have destroyed the tile or the label meanwhile.
    co_await engine::WaitForSeconds(LabelDelay);
    engine::Transform* t = tile.Get();
    auto* rect = dynamic_cast<engine::RectTransform*>(label.Get());
    engine::Canvas* ui = UICanvas.Get();
    engine::Camera* camera = GameCamera.Get();
    if (!t || !rect || !ui || !camera) co_return;
    auto* uiRect = dynamic_cast<engine::RectTransform*>(ui->transform());
    const engine::Vector3 screen = camera->WorldToScreenPoint(t->position());
    engine::Vector2 local;
    if (uiRect &&
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(uiRect, {screen.x, screen.y}, nullptr, local))
        rect->SetLocalPosition({local.x, local.y, 0});
}

void StageEditorManager::BuildTiles() {
    ClearTiles();
    if (!StageInfo) return;
    engine::Transform* tileRoot = TileRoot ? TileRoot.Get() : transform();
    engine::GameObject* holder = engine::GameObject::Create("Tiles", tileRoot);
    mTileHolder = holder;
    engine::Transform* root = holder->transform();
    engine::Transform* labelRoot = nullptr;
    if (TileCanvas) {
        auto rect = std::make_unique<engine::RectTransform>();
        engine::GameObject* labels =
            engine::GameObject::CreateWithTransform("Labels", std::move(rect), TileCanvas->transform());
        auto* labelRect = static_cast<engine::RectTransform*>(labels->transform());
        labelRect->SetAnchorMin({0, 0});
        labelRect->SetAnchorMax({1, 1});
        labelRect->SetSizeDelta({0, 0});
        TransformExtension::Reset(labelRect);
        mLabelHolder = labels;
        labelRoot = labelRect;
    }
    // One label from the template, the rest copied from it: a copy of a live object skips reading the
    // template's fields again, which made up most of a large grid's build.
    engine::Ref<engine::GameObject> labelSource;
    // A negative width or height is taken as 0, since cast to size_t it would ask for an enormous
    // vector.
    mEditorTiles.assign(static_cast<size_t>(std::max(StageInfo->StageWidth, 0)), {});
    for (int x = 0; x < StageInfo->StageWidth; ++x) {
        mEditorTiles[static_cast<size_t>(x)].resize(static_cast<size_t>(std::max(StageInfo->StageHeight, 0)));
        for (int y = 0; y < StageInfo->StageHeight; ++y) {
            const TileInfo* info = StageInfo->GetTile(x, y);
            // The slot stays null and the other tiles are still built, so one missing record costs
            // one tile.
            if (!info) {
                engine::Log::Error("没有获取到区块信息，X：" + std::to_string(x) + " Y：" + std::to_string(y));
                continue;
            }
            engine::GameObject* go =
                engine::GameObject::Create("tile_" + std::to_string(x) + "_" + std::to_string(y), root);
            auto* tile = go->AddComponent<StageEditorTile>();
            engine::Text* label = nullptr;
            if (TileTextPrefab && labelRoot) {
                engine::GameObject* text = labelSource ? engine::Instantiate(labelSource.Get(), labelRoot)
                                                       : engine::Instantiate(TileTextPrefab, labelRoot);
                if (text) {
                    if (!labelSource) labelSource = text;
                    TransformExtension::Reset(text->transform());
                    label = text->GetComponentInChildren<engine::Text>();
                    // On an inactive component no placement is started, and the label stays where
                    // Reset put it.
                    if (isActiveAndEnabled()) StartCoroutine(PlaceLabel(go->transform(), text->transform()));
                }
            }
            tile->Init(*info, TileSprite, label);
            if (const LevelEditorManager* editor = LevelEditorManager::Instance())
                tile->SetSortingOrder(editor->TileSortingOrder());
            mEditorTiles[static_cast<size_t>(x)][static_cast<size_t>(y)] = tile;
        }
    }
    const float z = GameCamera ? GameCamera->transform()->position().z : 0;
    // The grid's origin in the scene, which is the centre of tile (0, 0). Moving the root last
    // carries the tiles under it along in one step.
    const engine::Vector3 rootPos = ToScenePos({0, 0, 0});
    tileRoot->SetPosition({rootPos.x, rootPos.y, z});
}

void StageEditorManager::ReloadContents() {
    BuildTiles();
    for (const auto& area : mStageAreaList)
        if (Content* station = area ? area->CookContent() : nullptr) engine::Destroy(station->gameObject());
    mStageAreaList.clear();
    if (!StageInfo) return;
    const Kettlemoor::StageFormManager* tables = StageContext::Tables();
    for (const AreaData& record : StageInfo->AreaDataList) {
        mStageAreaList.push_back(std::make_shared<AreaBase>(record));
        if (record.ContentId >= 0 && tables && tables->GetContentData(record.ContentId))
            engine::Log::Info("TODO：Editor 加载容器对象实例");
    }
    SortAreas();
    DineAreaManager::Instance()->Init(StageInfo->DineAreaDataList);
}

// ---------------------------------------------------------------- markers

PrototypeArea* StageEditorManager::LoadPrototype(int index) {
    // The new marker is not yet placed, labelled or shown as selected; EditorAreaState::Refresh
    // does that, and RemoveItemAt releases the marker. Null without a layout.
    if (!StageInfo) return nullptr;
    if (!mMarkerRoot) {
        engine::GameObject* root = engine::GameObject::Create("AreaMarkers", transform());
        mMarkerRoot = root->transform();
    }
    const float w = static_cast<float>(StageInfo->TileWidth);
    const float h = static_cast<float>(StageInfo->TileHeight);
    engine::GameObject* go = engine::GameObject::Create("area_" + std::to_string(index), mMarkerRoot.Get());
    // The selection frame is the first child, as the marker expects.
    engine::GameObject* frame = engine::GameObject::Create("selected", go->transform());
    auto* sel = frame->AddComponent<engine::SpriteRenderer>();
    sel->sprite = TileSprite;
    sel->drawMode = engine::SpriteDrawMode::Sliced;
    // The frame is larger than the tile and the marker smaller, so a border shows around the
    // marker. With a tile 100 wide the frame is 108 and the marker 96, which leaves 6 units on
    // each side; this needs the frame drawn below the marker, which Refresh sets.
    sel->size = {w + 8, h + 8};
    sel->color = {1, 1, 0, 1};
    frame->SetActive(false);
    auto* render = go->AddComponent<engine::SpriteRenderer>();
    render->sprite = TileSprite;
    render->drawMode = engine::SpriteDrawMode::Sliced;
    render->size = {w - 4, h - 4};
    render->color = {0.2f, 0.4f, 1, 0.8f};
    render->sortingOrder = 1000;
    go->AddComponent<engine::BoxCollider2D>()->size = {w, h};
    auto* text = go->AddComponent<PrototypeText>();
    text->Target = go->transform();
    if (TileTextPrefab && TileCanvas)
        if (engine::GameObject* label = engine::Instantiate(TileTextPrefab, TileCanvas->transform()))
            text->Label = label->GetComponentInChildren<engine::Text>();
    auto* marker = go->AddComponent<PrototypeArea>();
    marker->Index = index;
    marker->Text = text;
    marker->Render = render;
    return marker;
}

void StageEditorManager::PlaceInOutMarkers(int pairIndex) {
    engine::Transform* markers = TransInOutRoot.Get();
    // Exactly two children are needed, the in marker first and the out marker second;
    // SaveStageInfo reads them back in the same order.
    if (!StageInfo || !markers || markers->childCount() != 2) return;
    if (pairIndex < 0 || pairIndex >= static_cast<int>(StageInfo->InOutDataList.size())) return;
    const InOutData& pair = StageInfo->InOutDataList[static_cast<size_t>(pairIndex)];
    for (int i = 0; i < 2; ++i) {
        engine::Transform* marker = markers->GetChild(i);
        engine::Vector3 p = TileScenePos(i == 0 ? pair.InPos : pair.OutPos);
        p.z = marker->position().z;
        marker->SetPosition(p);
    }
}

// ---------------------------------------------------------------- capture

bool StageEditorManager::SaveStageInfo() {
    engine::Log::Info("TODO: 初始化区域数据列表");
    if (!StageInfo) {
        engine::Log::Error("场地信息为 Null");
        return false;
    }
    // Areas: only from stations placed under the cook root; without any, the rows stay as the markers left them.
    std::vector<AreaData> areas;
    if (engine::Transform* cook = TransCookRoot.Get()) {
        for (int i = 0; i < cook->childCount(); ++i) {
            engine::Transform* child = cook->GetChild(i);
            const Content* station = child->gameObject()->GetComponent<Content>();
            if (!station) continue;
            AreaData row;
            // The id is the child's index, so children without a Content leave gaps: a station, a
            // plain object and a station give ids 0 and 2.
            row.Id = i;
            const engine::Vector3 p = GetOriginalWorldPos(child->position());
            row.TilePos = GetTilePos(p);
            // -1 stands for a station without content data; ReloadContents looks up only ids of 0
            // and above.
            row.ContentId = station->ContentData ? station->ContentData->Id : -1;
            // What the tile cannot express is kept as the offset. At tile width 100, grid x 230 on
            // tile 2 gives 230 - 200 = 30.
            const engine::Vector3 offset = p - GetPosByTile(row.TilePos);
            row.OffsetX = offset.x;
            row.OffsetY = offset.y;
            areas.push_back(row);
        }
    }
    if (!areas.empty()) StageInfo->AreaDataList = std::move(areas);

    if (engine::Transform* inOut = TransInOutRoot.Get()) {
        std::vector<Tile2> tiles;
        for (int i = 0; i < inOut->childCount(); ++i) {
            const engine::Vector3 p = inOut->GetChild(i)->position();
            engine::Log::Info("In/out marker at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
            tiles.push_back(GetTilePos(GetOriginalWorldPos(p)));
        }
        if (tiles.size() != 2) {
            // The pairs loaded stay: a layout without its ways in and out would strand every customer.
            engine::Log::Error("Tile 位置数量不对：" + std::to_string(tiles.size()));
        } else {
            // One pair of markers yields both directions: tiles A and B become A to B and B to A,
            // and these two replace all the pairs held before.
            StageInfo->InOutDataList = {InOutData{tiles[0], tiles[1]}, InOutData{tiles[1], tiles[0]}};
        }
    }

    if (engine::Transform* dine = TransDineAreaRoot.Get()) {
        std::vector<DineAreaData> seats;
        for (int i = 0; i < dine->childCount(); ++i) {
            const engine::Vector3 p = GetOriginalWorldPos(dine->GetChild(i)->position());
            DineAreaData seat;
            seat.TilePos = GetTilePos(p);
            seat.OffsetX = p.x - GetPosByTile(seat.TilePos).x;
            seats.push_back(seat);
        }
        // Unlike the areas, this list is replaced even by an empty one, so a seat root without
        // children removes all seats.
        StageInfo->DineAreaDataList = std::move(seats);
    }

    UIEditor* ui = engine::FindObjectOfType<UIEditor>();
    UIGamePanel* view = ui ? ui->gameObject()->GetComponentInChildren<UIGamePanel>() : nullptr;
    engine::Camera* camera = GameCamera.Get();
    // Without the banner, its view or the camera, the distance already stored is left as it is.
    if (view && view->BannerTopAnchor && camera) {
        // The same way to the screen as the level's camera fit takes: through the canvas's own camera
        // (none for an overlay canvas, whose positions are screen points already).
        engine::RectTransform* anchor = view->BannerTopAnchor.Get();
        const engine::Canvas* canvas = anchor->gameObject()->GetComponentInParent<engine::Canvas>(true);
        const engine::Camera* uiCamera = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->worldCamera() : nullptr;
        const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(uiCamera, anchor->position());
        const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        // Camera height minus banner height, so a banner above the camera gives a negative value:
        // camera y 0 and banner y 800 give -800.
        StageInfo->CameraToBannerTopDis = camera->transform()->position().y - world.y;
    }
    return true;
}
