/*
 * Binds one world's data to the points placed in its map, then plays out the progress of the level
 * just finished. Init gathers the groups' points into three flat lists, which the Find methods
 * search, so those find nothing before it has run. CheckMapLogic builds the after-level sequence
 * from back to front: the guide step becomes the callback of the level effect, and only then is
 * the whole started. RunRegionStep is an entry of its own that closes one unlock region and opens
 * what follows. The steps share the UI mask and the drag flag, which they must release again.
 */
#include "meta/map/WorldMapController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/economy/PropUtils.h"
#include "app/game/GameManager.h"
#include "app/ui/UIManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/tables/ConfigEnums.h"
#include "data/world/WorldDataManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/twod/Camera.h"
#include "framework/event/EventManager.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelGuideEntry.h"
#include "level/rules/LevelResult.h"
#include "meta/map/WorldMapManager.h"

KM_REGISTER_COMPONENT(WorldMapController, engine::MonoBehaviour, PlayerItemAgent, GoPrevWorld, GoNextWorld, EffectRoot)

namespace {

constexpr const char* kNoLatestNode = "没有获取到已通关/未通关的最新关卡数据信息";
/// How long a region step waits for a key marker before it goes on without it.
constexpr float kWaitLimit = 2.0f;

GlobalData* Global() {
    // Null stands for a missing manager as well as missing global data, so callers have one
    // pointer to check.
    DataManager* data = DataManager::Current();
    return data ? data->GlobalDataAgent() : nullptr;
}

void ShowMask() {
    if (GameManager* game = GameManager::Instance()) game->ShowUIMask();
}
void HideMask() {
    if (GameManager* game = GameManager::Instance()) game->HideUIMask();
}

/// Waits (in 0.1 s steps) until *done, at most kWaitLimit seconds of unscaled time; a warning names what
/// did not answer.
engine::Routine WaitFor(std::shared_ptr<bool> done, std::string what) {
    const float start = engine::Time::unscaledTime();
    while (!*done) {
        // The flag is tested before each pause: one that is already set costs no wait, and one
        // that never comes ends the wait at the first check at or past the limit.
        if (engine::Time::unscaledTime() - start >= kWaitLimit) {
            engine::Log::Warning(what + " did not call back in time; the map goes on without it");
            co_return;
        }
        co_await engine::WaitForSeconds(0.1f);
    }
}

}  // namespace

void WorldMapController::Awake() {
    // Init reads mTransRoot to find the scroller, so Awake has to come first; without this child
    // Init logs an error and stops.
    engine::Transform* root = TransCached()->Find("ScrollRoot");
    mTransRoot = root;
}

// ---------------------------------------------------------------- building

void WorldMapController::Init() {
    mMapCanvas = GetComponent<engine::Canvas>();
    if (engine::Canvas* canvas = mMapCanvas.Get()) {
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(engine::Camera::main());
    }
    GlobalData* global = Global();
    mWorldId = global ? global->WorldId : 0;
    engine::Transform* root = mTransRoot.Get();
    WorldScrollController* scroller = root ? root->gameObject()->GetComponent<WorldScrollController>() : nullptr;
    mScrollController = scroller;
    // Without a scroller there are no groups to read, so the icons, the point lists and the player
    // marker are not touched.
    if (!scroller) {
        engine::Log::Error("没有获取到滑动组件！");
        return;
    }
    RefreshNextAndBackWorldIcon();

    // Emptied first, or a second Init would append the same points again behind the old ones.
    mLevelPointList.clear();
    mUpgradePointList.clear();
    mKeyPointList.clear();
    // Data is matched to points purely by position, so the order of the groups, and of the points
    // inside each, decides which node appears where. Reordering them in the template moves the
    // nodes.
    for (const engine::Ref<LevelGroupController>& g : scroller->LevelGroupList) {
        LevelGroupController* group = g.Get();
        if (!group) continue;
        mLevelPointList.insert(mLevelPointList.end(), group->LevelPointList.begin(), group->LevelPointList.end());
        mUpgradePointList.insert(mUpgradePointList.end(), group->UpgradePointList.begin(),
                                 group->UpgradePointList.end());
        mKeyPointList.insert(mKeyPointList.end(), group->KeyPointList.begin(), group->KeyPointList.end());
    }

    WorldDataManager* world = WorldDataManager::Instance();
    if (WorldDataInfo* worldInfo = world->GetWorldDataInfo(mWorldId)) {
        size_t levelIndex = 0;
        size_t upgradeIndex = 0;
        // levelIndex runs on across the stages while upgradeIndex moves once per stage. With
        // stages of 3 and 2 nodes, the second stage gets upgrade point 1 and its nodes get level
        // points 3 and 4.
        worldInfo->SeekStageDataInfo(
            [&](WorldStageDataInfo* stage) {
                if (levelIndex >= mLevelPointList.size() || !stage) return true;
                if (upgradeIndex < mUpgradePointList.size()) {
                    if (UpgradePoint* p = mUpgradePointList[upgradeIndex].Get()) p->Init(stage->StageId());
                    ++upgradeIndex;
                }
                stage->SeekLevelDataInfo([&](WorldLevelDataInfo* node) {
                    if (levelIndex >= mLevelPointList.size()) return true;
                    // An empty slot still uses up its node, because the index moves on either way;
                    // the nodes after it keep their places.
                    if (LevelPoint* p = mLevelPointList[levelIndex].Get()) p->Init(node);
                    ++levelIndex;
                    return false;
                });
                return false;
            },
            true);
    }
    if (const std::vector<UnlockLevelsData>* regions = Kettlemoor::CommonFormManager::GetUnlockLevelsDataList()) {
        size_t keyIndex = 0;
        for (const UnlockLevelsData& row : *regions) {
            if (keyIndex >= mKeyPointList.size()) break;
            // Rows of other worlds are passed over without using up a key point, so this world's
            // first row meets the first point, its second row the second.
            if (row.WorldId != mWorldId) continue;
            if (KeyPoint* p = mKeyPointList[keyIndex].Get()) p->Init(&row);
            ++keyIndex;
        }
    }
    // Comes last because it looks for a point in the list filled above, by the data that point
    // holds.
    InitLocate();
}

void WorldMapController::InitLocate() {
    WorldDataManager* world = WorldDataManager::Instance();
    GlobalData* global = Global();
    const WorldLevelDataInfo* node = nullptr;
    // The level just played comes first, and the latest node of the world is only the fallback.
    // CheckLevelPassed clears JustPlayLevelResult, so this has to run before CheckMapLogic to land
    // on the played level.
    if (global && global->JustPlayLevelResult) node = world->GetLevelDataInfo(global->JustPlayLevelResult->LevelId);
    if (!node) node = world->GetWorldLatestLevelDataInfo(mWorldId, false);
    if (!node) node = world->GetWorldLatestLevelDataInfo(mWorldId, true);
    if (!node) {
        engine::Log::Error(kNoLatestNode);
        if (PlayerItem* player = PlayerItemAgent.Get()) player->Hide();
        return;
    }
    // If no point matches, the map is not scrolled, and the null passed on below makes
    // PlayerIconLocate hide the marker.
    LevelPoint* point = FindLevelPoint(node->Level);
    if (!point)
        engine::Log::Error("没有找到当前关卡信息的 LevelPoint 对象！Level：" + std::to_string(node->Level));
    else
        MapLocate(point);
    PlayerIconLocate(point, node);
}

void WorldMapController::PlayerIconLocate(LevelPoint* levelPoint, const WorldLevelDataInfo* levelDataInfo) {
    PlayerItem* player = PlayerItemAgent.Get();
    if (!player) return;
    if (!levelPoint || !levelDataInfo) {
        player->Hide();
        return;
    }
    player->SetIconPos(levelPoint->PointItem.Get(), levelDataInfo, nullptr);
}

void WorldMapController::PlayerIconLocate(const WorldLevelDataInfo*) {
    WorldDataManager* world = WorldDataManager::Instance();
    // Unlike InitLocate, this does not look at JustPlayLevelResult: the marker goes to the world's
    // latest node even when an older level was just replayed.
    const WorldLevelDataInfo* node = world->GetWorldLatestLevelDataInfo(mWorldId, false);
    if (!node) node = world->GetWorldLatestLevelDataInfo(mWorldId, true);
    if (!node) {
        engine::Log::Error(kNoLatestNode);
        if (PlayerItem* player = PlayerItemAgent.Get()) player->Hide();
        return;
    }
    PlayerIconLocate(FindLevelPoint(node->Level), node);
}

void WorldMapController::MapLocate(PointBase* pointBase) {
    // The content has to move against the point's offset, hence the sign: a point at 500 asks the
    // scroller for -500.
    if (WorldScrollController* scroller = mScrollController.Get(); scroller && pointBase)
        scroller->Locate(-pointBase->LocalOffsetY());
}

void WorldMapController::RefreshNextAndBackWorldIcon() {
    if (NextAndPrevWorldRoot* prev = GoPrevWorld.Get()) {
        if (Kettlemoor::CommonFormManager::GetPrevWorldData(mWorldId)) {
            // Show comes before the effect because ShowUnlockedEffect does nothing while the icon
            // is inactive.
            prev->Show();
            prev->ShowUnlockedEffect();
        } else {
            prev->Hide();
        }
    }
    if (NextAndPrevWorldRoot* next = GoNextWorld.Get()) {
        const WorldData* row = Kettlemoor::CommonFormManager::GetNextWorldData(mWorldId);
        if (!row) {
            next->Hide();
        } else if (Utils::IsOpenNextWorld(row->Id)) {
            next->Show();
            next->ShowUnlockedEffect();
        }
    }
}

// ---------------------------------------------------------------- queries

LevelPoint* WorldMapController::FindLevelPoint(int level) const {
    // Compares the Level number, not the LevelId. Points without data are skipped, and the first
    // match wins.
    for (const engine::Ref<LevelPoint>& p : mLevelPointList)
        if (LevelPoint* point = p.Get(); point && point->LevelDataInfo() && point->LevelDataInfo()->Level == level)
            return point;
    return nullptr;
}

KeyPoint* WorldMapController::FindKeyPoint(int levelId) const {
    for (const engine::Ref<KeyPoint>& p : mKeyPointList) {
        KeyPoint* point = p.Get();
        const UnlockLevelsData* row = point ? point->UnlockData() : nullptr;
        // Both ends belong to the region: a row from 101 to 110 matches 101 and 110 but not 111.
        if (row && row->UnlockLevelId_Min <= levelId && levelId <= row->UnlockLevelId_Max) return point;
    }
    return nullptr;
}

// Compares Ids rather than addresses, so a row obtained through another lookup still finds its
// point.
KeyPoint* WorldMapController::FindKeyPointByData(const UnlockLevelsData* data) const {
    if (!data) return nullptr;
    for (const engine::Ref<KeyPoint>& p : mKeyPointList)
        if (KeyPoint* point = p.Get(); point && point->UnlockData() && point->UnlockData()->Id == data->Id)
            return point;
    return nullptr;
}

void WorldMapController::SeekGuideUpgradePointItem(const std::function<bool(UpgradePoint*)>& callback) const {
    WorldScrollController* scroller = mScrollController.Get();
    if (!scroller || scroller->LevelGroupList.empty() || !callback) return;
    for (const engine::Ref<LevelGroupController>& g : scroller->LevelGroupList) {
        if (!g) continue;
        // A callback that returns true ends the search in this group and in those after it; false
        // moves on to the next point.
        for (const engine::Ref<UpgradePoint>& p : g->UpgradePointList)
            if (UpgradePoint* point = p.Get(); point && callback(point)) return;
    }
}

// ---------------------------------------------------------------- the after-level sequence

void WorldMapController::SetCanDrag(bool value) {
    if (WorldScrollController* scroller = mScrollController.Get()) scroller->SetCanDrag(value);
}

void WorldMapController::CheckMapLogic() {
    // Dragging is locked and the mask raised before any step is built. The action from
    // CheckMapGuide lowers the mask, and the callback it gives to StartGuide unlocks dragging, so
    // a step placed in between must pass its callback on or the map stays covered.
    SetCanDrag(false);
    ShowMask();
    GlobalData* global = Global();
    // Kept alive here: CheckLevelPassed clears the global.
    std::shared_ptr<LevelResult> result = global ? global->JustPlayLevelResult : nullptr;
    // This only builds the closing action; nothing has run until run() below.
    Action finalStep = CheckMapGuide(result.get());
    Action run = CheckLevelPassed(std::move(finalStep), result.get());
    if (run) run();
}

WorldMapController::Action WorldMapController::CheckMapGuide(const LevelResult*) {
    // The action may fire long after this call, once the level effect has ended, so it holds a Ref
    // instead of a bare pointer. If the map is gone by then, the mask still comes down but no
    // guide starts.
    engine::Ref<WorldMapController> self(this);
    return [self] {
        HideMask();
        if (WorldMapController* c = self.Get())
            c->StartGuide([self] {
                if (WorldMapController* again = self.Get()) again->SetCanDrag(true);
            });
    };
}

WorldMapController::Action WorldMapController::CheckLevelPassed(Action callback, const LevelResult* result) {
    GlobalData* global = Global();
    // The global is cleared so that a result is played once: a later CheckMapLogic finds null and
    // goes straight to the guide. The returned action captures keep, so the result lives as long
    // as that action does.
    std::shared_ptr<LevelResult> keep = global ? global->JustPlayLevelResult : nullptr;
    if (global) global->JustPlayLevelResult = nullptr;
    // Whenever there is nothing to show, the callback itself is returned, so the guide step still
    // follows. That covers a missing result, a bonus level, a failed level, an unknown stage and a
    // node without an item.
    if (!result || (global && global->IsBonusLevel) || !result->IsSuccess()) return callback;
    if (!WorldDataManager::Instance()->GetWorldStageDataInfo(result->StageId)) return callback;
    // The result carries a LevelId, while the points are searched by Level, hence the parsing.
    LevelPoint* point = FindLevelPoint(LevelInfo::Parse(result->LevelId).Level());
    LevelPointItem* item = point ? point->PointItem.Get() : nullptr;
    if (!item) return callback;
    engine::Ref<LevelPointItem> itemRef(item);
    return [itemRef, callback, keep] {
        // If the item has gone in the meantime, the callback is called directly; otherwise the
        // mask would never be lowered.
        if (LevelPointItem* it = itemRef.Get())
            it->ShowJustPlayLevelPointEffect(callback);
        else if (callback)
            callback();
    };
}

void WorldMapController::StartGuide(Action callback) {
    LevelGuideEntry& guides = LevelGuideEntry::Current();
    // The guides are tested in a fixed order and the first one due decides, so a call starts at
    // most one. Moving a test changes which guide wins when several are due.
    auto due = [&guides](UIGuideEnum id) { return guides.IsTriggerGameOutsideGuide(static_cast<int>(id), nullptr); };
    if (due(UIGuideEnum::UpgradeFirstShop)) {
        guides.StartGameOutsideGuide(static_cast<int>(UIGuideEnum::UpgradeFirstShop), nullptr);
        return;
    }
    // The Task guide is not started here. Being due, it only holds back the guides below, and the
    // callback runs at once.
    if (due(UIGuideEnum::Task)) {
        if (callback) callback();
        return;
    }
    if (due(UIGuideEnum::ClickNextWorld)) {
        // The map's drag comes back when it is over, as after the node guide.
        guides.StartOwnedGameOutsideGuide(static_cast<int>(UIGuideEnum::ClickNextWorld), std::move(callback), this);
        return;
    }
    if (due(UIGuideEnum::ClickLevelPoint)) {
        // Tied to this map: once it has gone the callback must not run.
        guides.StartOwnedGameOutsideGuide(static_cast<int>(UIGuideEnum::ClickLevelPoint), std::move(callback), this);
        return;
    }
    if (callback) callback();
}

void WorldMapController::RunRegionStep(int stageId, Action callback) {
    // The row after this stage's region decides the outcome. In the same world, a coroutine opens
    // it and calls the callback at its end. In another world, that world is recorded as opened and
    // its button refreshed; with no row left, a window opens instead. These last two hide the old
    // key marker and call the callback immediately.
    const UnlockLevelsData* prev = Kettlemoor::CommonFormManager::GetUnlockLevelsDataByStageId(stageId);
    if (!prev) {
        engine::Log::Error("No unlock region for stage " + std::to_string(stageId) + "; no region opens after it");
        if (callback) callback();
        return;
    }
    const UnlockLevelsData* next = Kettlemoor::CommonFormManager::GetNextUnlockLevelsData(prev->Id);
    if (LocalData* local = DataManager::CurrentLocalData()) {
        // Never lower a region already marked done further on.
        if (StageLocalData* record = local->StageLocalDataManagerAgent()->GetData(stageId, true))
            record->SetUnlockDataId_TaskCompleted(std::max(record->UnlockDataId_TaskCompleted(), prev->Id));
    }
    if (next && next->WorldId == prev->WorldId) {
        // The callback is moved into the coroutine, so this branch has to return before the direct
        // call at the end.
        StartCoroutine(UnlockNextLevelsAsync(prev, next, std::move(callback)));
        return;
    }
    if (next) {
        if (LocalData* local = DataManager::CurrentLocalData()) local->AddNewOpenedWorldId(next->WorldId);
        ShowNextWorldIconByUnlock(next->WorldId);
    } else if (UIManager* ui = UIManager::Instance()) {
        ui->OpenWindow(UIRootType::TopWindow, ConStrUI::ComingSoonPanel);
    }
    HideKeyPoint(prev);
    if (callback) callback();
}

engine::Routine WorldMapController::UnlockNextLevelsAsync(const UnlockLevelsData* prev, const UnlockLevelsData* next,
                                                          Action unlockCallback) {
    // The mask stays up across all the pauses below and is lowered once, either when the player
    // marker reports back or near the end of this coroutine.
    ShowMask();
    co_await engine::WaitForSeconds(UnlockStepDelay);
    if (KeyPoint* key = FindKeyPointByData(prev)) {
        // The flag is shared because the marker may answer after the wait has timed out; the late
        // write then still hits a living bool.
        auto done = std::make_shared<bool>(false);
        key->ShowUnlock([done] { *done = true; });
        co_await WaitFor(done, "The finished region's key marker");
    }
    std::vector<WorldLevelDataInfo*> nodes;
    if (WorldStageDataInfo* stage = WorldDataManager::Instance()->GetWorldStageDataInfo(next->StageId)) {
        nodes = stage->GetUnlockedLevelDataList(next);
        for (WorldLevelDataInfo* node : nodes) {
            // A node event carries a Level with -1 for the stage, and the closing event further
            // down carries the stage with -1 for the level. At 0.09 s each, five nodes open in
            // about 0.45 s.
            EventManager::Instance()->TriggerEvent<Kettlemoor::UnlockLevelsEvent>()->Data(node->Level, -1).Trigger();
            co_await engine::WaitForSeconds(UnlockStepDelay);
        }
    }
    if (KeyPoint* key = FindKeyPointByData(next)) {
        auto done = std::make_shared<bool>(false);
        key->LoadOrShowKeyPointItem(KeyPoint::KeyTaskState::TaskDoing, [done] { *done = true; });
        co_await WaitFor(done, "The new region's key marker");
    }
    EventManager::Instance()->TriggerEvent<Kettlemoor::UnlockLevelsEvent>()->Data(-1, next->StageId).Trigger();
    // Records who lowers the mask: true leaves it to the marker's callback, false to the check
    // after this block.
    bool windowOpened = false;
    if (!nodes.empty()) {
        WorldLevelDataInfo* first = nodes.front();
        // Selected before the marker moves, so the choice is already in place when the level
        // window opens.
        if (WorldMapManager* manager = WorldMapManager::Instance()) manager->CurSelectedLevelDataInfo = first;
        LevelPoint* point = FindLevelPoint(first->Level);
        LevelPointItem* item = point ? point->PointItem.Get() : nullptr;
        PlayerItem* player = PlayerItemAgent.Get();
        // Without the node's item on screen there is nowhere to put the marker: no window then.
        if (item && player) {
            windowOpened = true;
            player->SetIconPos(item, first, [] {
                if (UIManager* ui = UIManager::Instance())
                    ui->OpenWindow(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel);
                HideMask();
            });
        }
    }
    if (!windowOpened) HideMask();
    // Runs without waiting for the player marker to arrive or for the window its callback opens.
    if (unlockCallback) unlockCallback();
}

void WorldMapController::HideKeyPoint(const UnlockLevelsData* prev) {
    if (!prev) {
        engine::Log::Error("没有获取到解锁区域的相关数据!!!");
        return;
    }
    // The marker is recycled at once, without the ShowUnlock step that the coroutine plays. A
    // missing one is logged and the caller carries on.
    if (KeyPoint* key = FindKeyPointByData(prev))
        key->Recycle();
    else
        engine::Log::Error("没有找到 Key Point, UnlockLevelsData Id: " + std::to_string(prev->Id));
}

void WorldMapController::ShowNextWorldIconByUnlock(int nextWorldId) {
    NextAndPrevWorldRoot* next = GoNextWorld.Get();
    if (!next) return;
    // The button is tested against the world of the newly reached unlock row, and hidden if that
    // world does not count as open yet.
    if (Utils::IsOpenNextWorld(nextWorldId)) {
        next->Show();
        next->ShowUnlockedEffect();
    } else {
        next->Hide();
    }
}
