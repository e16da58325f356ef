/*
 * Draws one level node and plays its part of the sequence that follows a won level. Init picks the
 * look from the saved progress and the last level's result, and may store a sequence to be played
 * later. ShowJustPlayLevelPointEffect and ShowUnlockNextLevelPointEffect each take their stored
 * sequence out and run it, or go straight to the callback when there is none. The steps are
 * chained through callbacks, so each one has to hand over even when it has nothing to show.
 */
#include "meta/map/point/LevelPointItem.h"

#include <string>

#include "app/event/GuideClickLevelPointEvent.h"
#include "app/game/GameManager.h"
#include "app/ui/UIManager.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/world/WorldDataManager.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelGuideEntry.h"
#include "level/rules/LevelResult.h"
#include "meta/map/FlyKeyItem.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"
#include "meta/map/point/LevelPoint.h"
#include "meta/map/point/PlayerItem.h"

KM_REGISTER_COMPONENT(LevelPointItem, engine::MonoBehaviour, AnimatorController, RankItemList, ObjLocked, ObjComplete,
                      TxtLevel)

namespace {

GlobalData* Global() {
    DataManager* data = DataManager::Current();
    return data ? data->GlobalDataAgent() : nullptr;
}

WorldMapController* Controller() {
    WorldMapManager* manager = WorldMapManager::Instance();
    return manager ? manager->MapController() : nullptr;
}

}  // namespace

void LevelPointItem::Awake() {
    // Registered before the button check, so a node without its button still hears the end of its
    // unlock clip.
    engine::AnimationEvents::Register(this, "OnShowNormalStateEnd", [this] { OnShowNormalStateEnd(); });
    engine::AnimationEvents::Register(this, "OnPlayUnlockSoundEffect", [this] { OnPlayUnlockSoundEffect(); });
    engine::Transform* child = TransCached()->Find("BtnSelected");
    engine::Button* button = child ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Error("关卡节点对象上没有获取到 Button 组件！");
        return;
    }
    mBtnSelected = button;
    engine::Ref<LevelPointItem> self(this);
    button->onClick().AddListener([self] {
        if (LevelPointItem* item = self.Get()) item->OnClickSelected();
    });
}

void LevelPointItem::OnDestroy() {
    // The registered handlers capture a bare this, so they must not outlive the item.
    engine::AnimationEvents::UnregisterAll(this);
    if (engine::Button* button = mBtnSelected.Get()) button->onClick().RemoveAllListeners();
}

// ---------------------------------------------------------------- looks

void LevelPointItem::HideAllRanks() {
    for (const engine::Ref<RankItem>& rank : RankItemList)
        if (RankItem* r = rank.Get()) r->Hide();
}

// True also switches off the completed object and the marks, while false touches the locked object
// alone. Init therefore sets both flags to false before it turns one on.
void LevelPointItem::SetIsLocked(bool value) {
    if (ObjLocked) ObjLocked->SetActive(value);
    if (!value) return;
    if (ObjComplete) ObjComplete->SetActive(false);
    HideAllRanks();
}

void LevelPointItem::SetIsCompleted(bool value) {
    if (ObjComplete) ObjComplete->SetActive(value);
    if (!value) return;
    if (ObjLocked) ObjLocked->SetActive(false);
    HideAllRanks();
}

void LevelPointItem::SetState(LevelPointState levelState) {
    mCurLevelState = levelState;
    // The animator receives the enum's number, so renumbering the states changes what it plays.
    if (engine::Animator* animator = AnimatorController.Get())
        animator->SetInteger(mHashId_AnimeState, static_cast<int>(levelState));
}

int LevelPointItem::SubLevelCount() const {
    return mLevelDataInfo ? static_cast<int>(mLevelDataInfo->LevelDataList.size()) : 0;
}

void LevelPointItem::Init(const WorldLevelDataInfo* levelDataInfo, bool isEventTrigger) {
    if (!levelDataInfo) return;
    mLevelDataInfo = levelDataInfo;
    const LevelData* first = levelDataInfo->FirstLevelData();
    if (TxtLevel) TxtLevel->SetText(first ? std::to_string(first->Level) : std::string());
    WorldDataManager* world = WorldDataManager::Instance();
    if (!world->IsLevelOpen(levelDataInfo)) {
        Hide();
        return;
    }
    Show();
    SetIsLocked(false);
    SetIsCompleted(false);
    // The item may be drawn again for another node, so sequences stored by an earlier Init are
    // dropped.
    mJustLevelPassedAnime = nullptr;
    mUnlockLevelPointAnime = nullptr;

    // A pooled item may have drawn a node with more sub-levels: marks past this node's stay hidden.
    const int count = SubLevelCount();
    for (size_t i = static_cast<size_t>(count); i < RankItemList.size(); ++i)
        if (RankItem* r = RankItemList[i].Get()) r->Hide();

    if (!world->IsPrevLevelPassed(levelDataInfo)) {
        // The last level's result is not looked at on this path, so a locked node stores no
        // sequence.
        SetIsLocked(true);
        SetState(isEventTrigger ? LevelPointState::ShowLock : LevelPointState::Locked);
        return;
    }

    GlobalData* global = Global();
    const LevelResult* result = global ? global->JustPlayLevelResult.get() : nullptr;
    const bool bonus = global && global->IsBonusLevel;
    LocalData* local = DataManager::CurrentLocalData();
    StageLocalData* stage =
        local ? local->StageLocalDataManagerAgent()->GetData(levelDataInfo->StageId, true) : nullptr;

    int passed = 0;
    int justPassedIndex = -1;
    for (int i = 0; i < count; ++i) {
        const LevelData* row = levelDataInfo->LevelDataList[static_cast<size_t>(i)];
        RankItem* rank =
            static_cast<size_t>(i) < RankItemList.size() ? RankItemList[static_cast<size_t>(i)].Get() : nullptr;
        // Without a save nothing counts as passed. A row beyond the available marks has no rank
        // but still counts towards passed.
        const bool isPassed = stage && row && stage->IsLevelPassed(row->Id);
        if (!isPassed) {
            if (rank && row) rank->Show(row->IsHardLevel, row->HasKey, row->Level);
            continue;
        }
        ++passed;
        // Only a won replay of this very sub-level plays its part of the sequence; a lost one leaves
        // the mark hidden like any passed sub-level.
        if (rank && result && !bonus && result->IsSuccess() && result->LevelId == row->Id) {
            rank->Show(row->IsHardLevel, row->HasKey, row->Level);
            mJustLevelPassedAnime = SetJustPlayLevelPointAnime(rank, row, i);
            justPassedIndex = i;
        } else if (rank) {
            rank->Hide();
        }
    }

    if (count > 0 && passed == count) {
        // A stored sequence holds the state at Normal_Static for now; with 3 sub-levels it sets
        // Complete when the one just won is index 2.
        SetState(mJustLevelPassedAnime ? LevelPointState::Normal_Static : LevelPointState::Complete);
        SetIsCompleted(true);
        return;
    }
    if (passed == 0) {
        // LevelId is split by 100: a win of 1201 leaves remainder 1 and gives 12 + 1 = 13, so node
        // 13 stays in Locked until its stored sequence runs.
        if (result && result->IsSuccess() && result->LevelId % 100 == 1 &&
            result->LevelId / 100 + 1 == levelDataInfo->Level) {
            SetState(LevelPointState::Locked);
            mUnlockLevelPointAnime = SetUnlockLevelPointAnime();
            return;
        }
        SetState(isEventTrigger ? LevelPointState::ShowNormal_Dynamic : LevelPointState::Normal_Dynamic);
        return;
    }
    // Some but not all sub-levels are passed: a win just now at index 0 gives Normal_Dynamic, any
    // other case Normal_Static.
    SetState(justPassedIndex == 0 ? LevelPointState::Normal_Dynamic : LevelPointState::Normal_Static);
}

void LevelPointItem::Reset() {
    mCurLevelState = LevelPointState::Default;
    mJustLevelPassedAnime = nullptr;
    mUnlockLevelPointAnime = nullptr;
    // A timeout still waiting from an earlier unlock no longer matches the serial and ends without
    // effect.
    ++mUnlockSerial;
    // Releases a sequence still waiting on this item. The callback is moved out and the member
    // cleared before the call, so it runs once and may store a new one without having it wiped.
    if (Action callback = std::move(mUnlockLevelPointEndCallback)) {
        mUnlockLevelPointEndCallback = nullptr;
        callback();
    }
}

void LevelPointItem::OnClickSelected() {
    if (IsCompleted()) return;
    if (IsLocked()) {
        if (GameManager* game = GameManager::Instance()) game->ShowTip("key_tips2", "");
        return;
    }
    // Raised before the player icon is looked up, so the event goes out even when there is no
    // icon.
    if (LevelGuideEntry::Current().IsInGuide() && mLevelDataInfo)
        EventManager::Instance()
            ->TriggerEvent<Kettlemoor::GuideClickLevelPointEvent>()
            ->Data(mLevelDataInfo->Level)
            .Trigger();
    WorldMapController* controller = Controller();
    PlayerItem* player = controller ? controller->PlayerItemAgent.Get() : nullptr;
    if (!player) return;
    // Copied because the pooled item may be drawing another node when the icon's callback runs.
    // That callback sets the selection before it opens the panel.
    const WorldLevelDataInfo* node = mLevelDataInfo;
    player->SetIconPos(this, node, [node] {
        if (WorldMapManager* manager = WorldMapManager::Instance()) manager->CurSelectedLevelDataInfo = node;
        if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel);
    });
}

// ---------------------------------------------------------------- the after-level sequence

void LevelPointItem::ShowJustPlayLevelPointEffect(Action callback) {
    // Taken out of the member first, so a stored sequence plays once; a second call goes straight
    // to the callback.
    Anime anime = std::move(mJustLevelPassedAnime);
    mJustLevelPassedAnime = nullptr;
    if (anime)
        anime(std::move(callback));
    else if (callback)
        callback();
}

void LevelPointItem::ShowUnlockNextLevelPointEffect(Action callback) {
    Anime anime = std::move(mUnlockLevelPointAnime);
    mUnlockLevelPointAnime = nullptr;
    if (anime)
        anime(std::move(callback));
    else if (callback)
        callback();
}

// Returns the steps that follow a win, to be run later: hide the mark, fly its key, open the next
// node, then call next. The items are resolved when it runs, not when Init stores it, so the next
// node's item need only exist by then.
LevelPointItem::Anime LevelPointItem::SetJustPlayLevelPointAnime(RankItem* justPlayRank,
                                                                 const LevelData* justPlayLevelData, int index) {
    engine::Ref<LevelPointItem> self(this);
    engine::Ref<RankItem> rank(justPlayRank);
    return [self, rank, justPlayLevelData, index](Action next) {
        LevelPointItem* item = self.Get();
        if (!item) {
            if (next) next();
            return;
        }
        // Built from the back, each action wrapping the one after it. Both checks run before this
        // sequence starts hiding the mark.
        Action unlockNext = item->CheckUnlockNextLevelPoint(std::move(next), index);
        Action collectKey = item->CheckCollectKey(std::move(unlockNext), rank.Get(), justPlayLevelData);
        auto afterHide = [self, index, collectKey] {
            if (LevelPointItem* it = self.Get()) {
                if (index == it->SubLevelCount() - 1) {
                    it->SetState(LevelPointState::Complete);
                    if (WorldMapController* controller = Controller()) controller->PlayerIconLocate(it->mLevelDataInfo);
                } else {
                    it->SetState(LevelPointState::Normal_Static);
                }
            }
            // Runs even when the item has gone, so the rest of the sequence is not lost.
            if (collectKey) collectKey();
        };
        if (RankItem* r = rank.Get())
            r->Hide(afterHide);
        else
            afterHide();
    };
}

LevelPointItem::Anime LevelPointItem::SetUnlockLevelPointAnime() {
    engine::Ref<LevelPointItem> self(this);
    return [self](Action next) {
        LevelPointItem* item = self.Get();
        if (!item) {
            if (next) next();
            return;
        }
        item->SetState(LevelPointState::Normal_Dynamic);
        // Callback and serial are set before the timeout starts, since the routine compares them
        // after its wait. An inactive item starts no timeout; its callback waits for the clip's
        // event or Reset.
        item->mUnlockLevelPointEndCallback = std::move(next);
        const int serial = ++item->mUnlockSerial;
        if (item->gameObject()->activeInHierarchy()) item->StartCoroutine(item->UnlockClipTimeoutRoutine(serial));
    };
}

engine::Routine LevelPointItem::UnlockClipTimeoutRoutine(int serial) {
    co_await engine::WaitForSecondsRealtime(UnlockClipTimeout);
    // If this routine holds serial 4 and Reset or a newer unlock has made it 5, the stored
    // callback is not this routine's to run. An empty callback means there is nothing left to
    // release.
    if (serial != mUnlockSerial || !mUnlockLevelPointEndCallback) co_return;
    engine::Log::Warning("The level node's unlock clip did not end in time; the map goes on without it");
    OnShowNormalStateEnd();
}

// Reached from the clip's event or from the timeout; whichever comes second finds no callback.
void LevelPointItem::OnShowNormalStateEnd() {
    if (Action callback = std::move(mUnlockLevelPointEndCallback)) {
        mUnlockLevelPointEndCallback = nullptr;
        callback();
    }
}

void LevelPointItem::OnPlayUnlockSoundEffect() { engine::Log::Info("TODO: 播放解锁音效"); }

// Wraps callback with the opening of the next node. That belongs to the win at index 0; for later
// sub-levels callback comes back unchanged.
LevelPointItem::Action LevelPointItem::CheckUnlockNextLevelPoint(Action callback, int index) {
    if (index != 0 || !mLevelDataInfo) return callback;
    WorldStageDataInfo* stage = WorldDataManager::Instance()->GetWorldStageDataInfo(mLevelDataInfo->StageId);
    if (!stage) return callback;
    WorldLevelDataInfo* next = stage->GetNextLevel(mLevelDataInfo->Level);
    if (!next) {
        // After the stage's last node the region step takes over; stageId is copied so the action
        // does not depend on this item.
        const int stageId = mLevelDataInfo->StageId;
        return [stageId, callback] {
            if (WorldMapController* c = Controller())
                c->RunRegionStep(stageId, callback);
            else if (callback)
                callback();
        };
    }
    // The next node of the stage opens by itself; without its item on screen there is nothing to show.
    WorldMapController* controller = Controller();
    LevelPoint* point = controller ? controller->FindLevelPoint(next->Level) : nullptr;
    LevelPointItem* nextItem = point ? point->PointItem.Get() : nullptr;
    if (!nextItem) return callback;
    engine::Ref<LevelPointItem> self(this);
    engine::Ref<LevelPointItem> nextRef(nextItem);
    return [self, nextRef, callback] {
        LevelPointItem* nextIt = nextRef.Get();
        if (!nextIt) {
            if (callback) callback();
            return;
        }
        // The icon moves once the next node's unlock has ended, and callback goes along with the
        // move.
        nextIt->ShowUnlockNextLevelPointEffect([self, nextRef, callback] {
            WorldMapController* c = Controller();
            PlayerItem* player = c ? c->PlayerItemAgent.Get() : nullptr;
            if (player)
                player->Move(self.Get(), nextRef.Get(), callback);
            else if (callback)
                callback();
        });
    };
}

// Puts a key flight before callback when the mark has a key and the map has a key point for the
// sub-level's id; otherwise callback comes back unchanged.
LevelPointItem::Action LevelPointItem::CheckCollectKey(Action callback, RankItem* justPlayRank,
                                                       const LevelData* justPlayLevelData) {
    WorldMapController* controller = Controller();
    if (!controller || !justPlayRank || !justPlayRank->HasKey() || !justPlayLevelData) return callback;
    if (!controller->FindKeyPoint(justPlayLevelData->Id)) return callback;
    // Read now, because the mark is hidden before the returned action runs.
    const engine::Vector3 keyPos = justPlayRank->KeyPos();
    engine::Ref<LevelPointItem> self(this);
    return [self, keyPos, callback] {
        WorldMapController* c = Controller();
        WorldMapManager* manager = WorldMapManager::Instance();
        FlyKeyItem* key = manager ? manager->CreateFlyKeyItem() : nullptr;
        if (!key || !c) {
            // Without a key to fly the sequence goes on at once.
            if (callback) callback();
            return;
        }
        engine::Transform* parent = c->EffectRoot.Get();
        // Without an effect root the key is placed beside this item.
        if (!parent && self.Get()) parent = self->TransCached()->parent();
        engine::Transform* t = key->TransCached();
        t->SetParent(parent, false);
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalRotation(engine::Quaternion::identity());
        t->SetLocalScale({1, 1, 1});
        // The world position comes last; the local reset above would otherwise leave the key at
        // its parent's origin.
        t->SetPosition(keyPos);
        key->Fly(callback);
    };
}
