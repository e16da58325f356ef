/*
 * Turns a stage layout into live stations, fits the camera to it and answers tile and station
 * queries. Init runs once: it makes the root transforms, then fits the camera. ReloadContents
 * builds one area per layout record, requests its station and places it under the cook root, while
 * two counters let IsStageLoaded tell when all requests are answered. The station queries walk
 * mStageAreaList, which SortAreas puts in row order, so that order decides which match is
 * returned. A screen refresh repeats the camera fit and, on an active stage, raises the resize
 * event a frame later.
 */
#include "level/stage/StageManager.h"

#include <algorithm>
#include <cmath>

#include "app/event/ScreenResizeEvent.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "data/registry/StageFormManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/cooking/CookingMethodBase.h"
#include "level/customer/DineAreaManager.h"
#include "level/stage/StageContext.h"
#include "level/station/AreaBase.h"
#include "level/station/Content.h"
#include "level/window/UIGame.h"

KM_REGISTER_COMPONENT(StageManager, MonoBase, GameCamera, UICanvas, TransCookRoot, TransFoodPoolRoot, mOffset)

StageManager::StageManager() : StageInfo(std::make_unique<StageInfoData>()) {}
StageManager::~StageManager() = default;

// The scene is searched only when there is no level manager or it holds no stage yet, so the
// level's own stage wins over others in the scene.
StageManager* StageManager::Current() {
    if (LevelManager* lm = LevelManager::Instance(); lm && lm->StageManagerAgent) return lm->StageManagerAgent.Get();
    return engine::FindObjectOfType<StageManager>();
}

void StageManager::Awake() { EventManager::Instance()->AddListening<Kettlemoor::SSP_RefreshScreenSize>(this); }

void StageManager::OnDestroy() { EventManager::Instance()->RemoveListening<Kettlemoor::SSP_RefreshScreenSize>(this); }

void StageManager::Start() { Init(); }

void StageManager::OnNotify(Kettlemoor::SSP_RefreshScreenSize&) {
    FixCamera();
    if (gameObject()->activeInHierarchy()) StartCoroutine(RaiseScreenResizeNextFrame());
}

engine::Routine StageManager::RaiseScreenResizeNextFrame() {
    co_await engine::WaitForNextFrame();
    EventManager::Instance()->TriggerEvent<Kettlemoor::ScreenResizeEvent>()->Trigger();
}

// Start calls this as well, so after an earlier call from elsewhere the one from Start does
// nothing.
void StageManager::Init() {
    if (mIsInited) return;
    mIsInited = true;
    if (!GameCamera) {
        GameCamera = engine::Camera::main();
        // The size has to be read before FixCamera runs, because FixCamera overwrites it; each
        // refit scales from this stored value, so repeated screen changes do not add up.
        if (GameCamera) mBaseCameraOrthographicSize = GameCamera->orthographicSize;
    }
    InitStage();
    FixCamera();
}

void StageManager::InitStage() {
    // The root gets an identity local transform under the stage, so a position local to the root
    // equals one local to the stage.
    auto makeRoot = [this](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name, transform());
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalRotation(engine::Quaternion::identity());
        go->transform()->SetLocalScale({1, 1, 1});
        return go->transform();
    };
    // A CookRoot found in the scene replaces an assigned one; a new root is made only when neither
    // exists.
    if (engine::GameObject* found = engine::GameObject::Find("CookRoot")) TransCookRoot = found->transform();
    if (!TransCookRoot) TransCookRoot = makeRoot("CookRoot");
    if (!TransFoodPoolRoot) TransFoodPoolRoot = makeRoot("FoodRoot");
}

void StageManager::FixCamera() {
    if (LevelManager::IS_EDITOR || !GameCamera || !StageInfo) return;
    engine::Transform* cam = GameCamera->transform();
    const engine::Vector3 pos = cam->position();
    // Tiles are placed by their centres, starting at 0, hence the half-tile offset. With 10
    // columns of 100 units and an offset of 0.5, x is (5 - 0.5) * 100 = 450, midway between the
    // first centre at 0 and the last at 900.
    mGameCameraBasePos = {
        (static_cast<float>(StageInfo->StageWidth) * 0.5f - mOffset.x) * static_cast<float>(StageInfo->TileWidth),
        (static_cast<float>(StageInfo->StageHeight) * 0.5f - mOffset.y) * static_cast<float>(StageInfo->TileHeight),
        pos.z};
    cam->SetPosition(mGameCameraBasePos);
    const float screenRatio =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // Keeps the visible width constant, as the size governs the height. A screen ratio of 1.125,
    // twice the base 0.5625, halves the size.
    if (screenRatio > 0) GameCamera->orthographicSize = mBaseCameraOrthographicSize * mBaseScreenRatio / screenRatio;
    AdaptCameraPos();
}

// Works from mGameCameraBasePos, so FixCamera must have run before. Without an active game window
// the camera stays where it is.
void StageManager::AdaptCameraPos() {
    UIManager* ui = engine::FindObjectOfType<UIManager>();
    Window* window = ui ? ui->FindWindow(UIRootType::Window, ConStrUI::GamePanel) : nullptr;
    auto* game = dynamic_cast<UIGame*>(window);
    if (!game || !game->IsActive || !GameCamera) {
        engine::Log::Info("没有获取到 UIGame 面板");
        return;
    }
    const engine::Vector3 b = game->GetBannerTopWorldPos(GameCamera.Get());
    const engine::Vector3 base = mGameCameraBasePos;
    // Shifts the camera by the difference between the banner's actual and wanted distance below
    // the base position. With a base y of 500, a banner top at 200 and a wanted distance of 100, y
    // becomes 500 + (500 - 200 - 100) = 700.
    GameCamera->transform()->SetPosition({b.x, base.y + (base.y - b.y - StageInfo->CameraToBannerTopDis), base.z});
}

void StageManager::ReloadContents() {
    const Kettlemoor::StageFormManager* tables = StageContext::Tables();
    ResourcesManager* resources = ResourcesManager::Instance();
    for (const auto& area : mStageAreaList) {
        Content* station = area->CookContent();
        if (!station) continue;
        // Clearing the list below may destroy the area, so a station going back to the pool must
        // drop its link first.
        station->Area = nullptr;
        // The station's own row names the prefab to recycle under; the area's ContentId is the
        // fallback for a station that has no row.
        const CookingContentData* row =
            station->ContentData ? station->ContentData
                                 : (tables && area->Data ? tables->GetContentData(area->Data->ContentId) : nullptr);
        if (resources && row) resources->RecycleObj(FactoryType::Content, row->PrefabPath, station->gameObject());
    }
    mStageAreaList.clear();
    mContentLoadCount = 0;
    mContentLoadedCount = 0;
    if (!StageInfo) return;

    StageLocalData* save = StageContext::SaveRecord();
    for (const AreaData& record : StageInfo->AreaDataList) {
        auto area = std::make_shared<AreaBase>(record);
        mStageAreaList.push_back(area);
        // A negative ContentId gives an area without a station. It is still listed, but does not
        // raise the load count.
        const CookingContentData* row =
            record.ContentId >= 0 && tables ? tables->GetContentData(record.ContentId) : nullptr;
        if (!row || !resources) continue;
        ++mContentLoadCount;
        bool arrived = false;
        // The callback must run before LoadContentAsync returns: it writes to the local arrived by
        // reference, and the check below treats a callback that has not run as a failed load.
        resources->LoadContentAsync<Content>(row->PrefabPath, [this, area, row, save, &arrived](Content* content) {
            arrived = true;
            ++mContentLoadedCount;
            if (!content) return;
            if (area->CookContent())
                engine::Log::Error("当前区域已经有容器了！！！区域 ID: " + std::to_string(area->Id()) +
                                   " 容器 ID: " + std::to_string(area->Data->ContentId));
            area->SetCookContent(content);
            // Placing comes before Init, because it sets the station's Area, which Init reads to
            // refresh the sorting order and to decide on a progress item.
            PlaceContent(*area, content);
            content->Init(save, row, false);
        });
        if (!arrived) {
            // The pool could make no station of this template (or it has no station on it): the area
            // stays empty and counts as loaded, so the level's preload does not wait for it forever.
            ++mContentLoadedCount;
            engine::Log::Error("区域的容器加载失败，区域 ID: " + std::to_string(record.Id) +
                               " 容器 ID: " + std::to_string(record.ContentId) + " 路径: " + row->PrefabPath);
        }
    }
    SortAreas();
    DineAreaManager::Instance()->Init(StageInfo->DineAreaDataList);
}

// The area must have a record. Tile (3, 2) with tiles of 100 by 80 and an offset of (5, -4) gives
// (305, 156); a tile outside the grid leaves just the offset.
void StageManager::PlaceContent(AreaBase& area, Content* content) {
    content->transform()->SetParent(TransCookRoot.Get(), false);
    const engine::Vector3 pos =
        GetPosByTile(area.Data->TilePos) + engine::Vector3(area.Data->OffsetX, area.Data->OffsetY, 0);
    // Local under the cook root, which sits at the stage's origin.
    content->transform()->SetLocalPosition(pos);
    content->Area = &area;
    content->gameObject()->SetActive(true);
}

// Orders areas by ascending row, with those lacking a record last. The stable sort keeps areas of
// the same row in their previous order.
void StageManager::SortAreas() {
    std::stable_sort(mStageAreaList.begin(), mStageAreaList.end(),
                     [](const std::shared_ptr<AreaBase>& a, const std::shared_ptr<AreaBase>& b) {
                         if (!a->Data || !b->Data) return a->Data.has_value() && !b->Data.has_value();
                         return a->Data->TilePos.y < b->Data->TilePos.y;
                     });
}

bool StageManager::LoadStageInfo(const std::string& json) {
    if (StageInfo) return StageInfo->Load(json);
    StageInfo = StageInfoData::Create(json);
    if (StageInfo) return true;
    // Create gave null, so an empty layout takes its place and StageInfo is set again even after a
    // failure.
    StageInfo = std::make_unique<StageInfoData>();
    return false;
}

std::vector<Content*> StageManager::GetAreaContents() const {
    std::vector<Content*> out;
    out.reserve(mStageAreaList.size());
    GetAreaContents(out);
    return out;
}

void StageManager::GetAreaContents(std::vector<Content*>& out) const {
    out.clear();
    for (const auto& area : mStageAreaList)
        if (Content* station = area->CookContent()) out.push_back(station);
}

AreaBase* StageManager::GetArea(int areaId) const {
    for (const auto& area : mStageAreaList)
        if (area->Id() == areaId) return area.get();
    return nullptr;
}

// The search goes on after a match, so of several unlocked stations with the same Id the last in
// area order is returned.
Content* StageManager::FindContent(int contentId) const {
    Content* found = nullptr;
    for (const auto& area : mStageAreaList) {
        Content* station = area->CookContent();
        if (!station || station->Id != contentId || station->IsLocked) continue;
        found = station->GetUnlockedContent();
    }
    return found;
}

// A tile outside the grid yields the zero vector, which callers cannot tell from the position of
// tile (0, 0).
engine::Vector3 StageManager::GetPosByTile(int x, int y) const {
    if (!StageInfo || x < 0 || y < 0 || x >= StageInfo->StageWidth || y >= StageInfo->StageHeight) return {};
    return {static_cast<float>(x * StageInfo->TileWidth), static_cast<float>(y * StageInfo->TileHeight), 0};
}

// Inverse of GetPosByTile: rounds to the nearest tile centre and clamps into the grid, so a point
// far outside still gets an edge tile. With 100-unit tiles, x = 260 gives column 3 and x = -500
// gives column 0.
Tile2 StageManager::GetTilePos(const engine::Vector3& worldPos) const {
    if (!StageInfo || StageInfo->TileWidth == 0 || StageInfo->TileHeight == 0) return {};
    const float fx = worldPos.x / static_cast<float>(StageInfo->TileWidth);
    const float fy = worldPos.y / static_cast<float>(StageInfo->TileHeight);
    int x = static_cast<int>(std::nearbyint(fx));
    int y = static_cast<int>(std::nearbyint(fy));
    x = std::max(0, std::min(x, StageInfo->StageWidth - 1));
    y = std::max(0, std::min(y, StageInfo->StageHeight - 1));
    return {x, y};
}

// Lower rows get higher orders and so draw in front. In a stage of 12 rows, row 0 gets 120 and row
// 3 gets 90.
int StageManager::GetOrderByTile(const Tile2& tile) const {
    return ((StageInfo ? StageInfo->StageHeight : 0) - tile.y) * TILE_ORDERS;
}

const InOutData* StageManager::GetInOutData() const {
    if (!StageInfo || StageInfo->InOutDataList.empty()) return nullptr;
    // The upper bound has to be exclusive, or the index could equal the size. The pointer returned
    // aims into the list and does not survive a layout load that makes the list grow.
    const int index = engine::Random::Range(0, static_cast<int>(StageInfo->InOutDataList.size()));
    return &StageInfo->InOutDataList[static_cast<size_t>(index)];
}

// Lies beyond the last column: 10 columns of 100 units have their last centre at 900, and this
// gives 1150.
float StageManager::GetMaxScreenEdgeRight() const {
    return StageInfo ? (static_cast<float>(StageInfo->StageWidth) + 1.5f) * static_cast<float>(StageInfo->TileWidth)
                     : 0.0f;
}

float StageManager::GetMaxScreenEdgeLeft() const {
    return StageInfo ? -1.5f * static_cast<float>(StageInfo->TileWidth) : 0.0f;
}

void StageManager::ResetAllContent() {
    StageLocalData* save = StageContext::SaveRecord();
    for (const auto& area : mStageAreaList)
        if (Content* station = area->CookContent()) station->ResetAllState(save);
}

Content* StageManager::GetGarbageContent() const {
    for (const auto& area : mStageAreaList) {
        Content* station = area->CookContent();
        if (!station) continue;
        for (const auto& method : station->CookingMethodList)
            if (method && method->MethodType == CookingMethodType::Garbage) return station;
    }
    return nullptr;
}

// Works on the unlocked parts of each station, not on the station itself.
std::vector<Content*> StageManager::FindContentCanOpenSuperCookers() const {
    std::vector<Content*> out;
    for (const auto& area : mStageAreaList) {
        Content* station = area->CookContent();
        if (!station) continue;
        for (Content* part : station->GetUnlockedContents()) {
            for (const auto& method : part->CookingMethodList)
                if (method && method->CanBurn()) {
                    out.push_back(part);
                    // One burnable method is enough; going on would list the same part again for a
                    // second one.
                    break;
                }
        }
    }
    return out;
}

// Reads each area's own copy of its record, so changing StageInfo's list alone moves nothing.
// Areas are sorted again because their rows may have changed.
void StageManager::ResetContentsPos() {
    for (const auto& area : mStageAreaList) {
        Content* station = area->CookContent();
        if (!station) {
            engine::Log::Info("没有获取到区域对象中的容器");
            continue;
        }
        PlaceContent(*area, station);
    }
    SortAreas();
}
