/*
 * Turns presses on a station into tasks for the level's queue. OnTouchBegan notes the pressed
 * station and the time in the level manager, which all areas share, and passes a quick second
 * press to OnDoubleTap; OnTouchEnded releases the noted station. Tasks receive a shared pointer to
 * the area, so a shared_ptr must already own it when it is touched.
 */
#include "level/station/AreaBase.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "level/LevelManager.h"
#include "level/cooking/CookTask.h"
#include "level/cooking/LevelTaskManagement.h"
#include "level/cooking/ThrowRubbishTask.h"
#include "level/stage/StageManager.h"
#include "level/station/Content.h"

bool AreaBase::OnTouchBegan(const engine::Vector3& position) {
    Content* station = CookContent();
    if (!station || station->IsLocked || !station->HaveMethods() || !station->IsTouched(position)) return false;
    LevelManager* lm = LevelManager::Instance();
    if (!lm) return false;
    lm->CurTouchedContent = station->GetTouchedContent();
    const float now = engine::Time::time();
    // Both presses must hit the same station: with an interval of 0.3, presses at 2.0 and 2.25
    // pair up, while 2.0 and 2.5 count as two single taps.
    if (lm->LastTouchedContent && lm->LastTouchedContent == lm->CurTouchedContent &&
        now - lm->LastTapTime <= lm->DoubleClickInterval) {
        // Forgetting the station makes a third quick press begin a new pair.
        lm->LastTouchedContent = nullptr;
        return OnDoubleTap(position);
    }
    lm->LastTapTime = now;
    lm->LastTouchedContent = lm->CurTouchedContent;
    if (lm->TaskManagement) {
        lm->TaskManagement->AddTask(std::make_unique<CookTask>(lm->TaskManagement.get(), shared_from_this()));
        station->ShowClickCheck(station);
        station->OnTouchBegan();
    } else {
        engine::Log::Error("没有获取到任务管理器！");
    }
    return true;
}

bool AreaBase::OnDoubleTap(const engine::Vector3&) {
    LevelManager* lm = LevelManager::Instance();
    Content* station = CookContent();
    if (!lm || !lm->TaskManagement) {
        engine::Log::Error("没有获取到任务管理器！");
        return true;
    }
    if (!station) return true;
    LevelTaskManagement* queue = lm->TaskManagement.get();
    // With nothing to throw away, the second tap cooks just like a single one.
    if (station->CanThrowRubbish())
        queue->AddTask(std::make_unique<ThrowRubbishTask>(queue, shared_from_this()));
    else
        queue->AddTask(std::make_unique<CookTask>(queue, shared_from_this()));
    station->ShowClickCheck(station);
    station->OnTouchBegan();
    return true;
}

bool AreaBase::OnTouchEnded(const engine::Vector3&) {
    LevelManager* lm = LevelManager::Instance();
    if (lm && lm->CurTouchedContent) {
        lm->CurTouchedContent->OnTouchEnded();
        lm->CurTouchedContent = nullptr;
    }
    return false;
}

void AreaBase::RefreshSortedOrder() {
    Content* station = CookContent();
    StageManager* stage = StageManager::Current();
    if (!station || !stage || !Data) return;
    station->SetSortingOrder(stage->GetOrderByTile(Data->TilePos));
}
