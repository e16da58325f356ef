/*
 * Runs a station that is a row of child stations. Init decides from the upgrade row and the level
 * number which children open, and collects them in the open list that nearly all the other methods
 * walk. IsTouched picks one child and remembers it; the touch, click-check, rubbish and cook calls
 * then go to that child, so they do nothing useful until a touch has chosen one. Food pushed from
 * another station is instead spread over the open children in list order. ResetAllState clears the
 * children's methods and runs Init again with the stored data row.
 */
#include "level/station/ContentGroup.h"

#include <algorithm>

#include "data/save/StageLocalData.h"
#include "data/upgrade/LevelUpgradeInfo.h"
#include "data/world/WorldDataManager.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "level/LevelManager.h"
#include "level/stage/StageContext.h"
#include "level/station/AreaBase.h"
#include "level/station/ContentGroupBG.h"
#include "level/station/ContentLevel.h"

KM_REGISTER_COMPONENT(ContentGroup, Content, ObjContentList, ObjBgLevelList, ObjBgLock, BgAnimeList)

void ContentGroup::SetInitReduceCookTime(int value) {
    // Reaches just the children in the open list, so a call before Init changes the group's own
    // value alone.
    mInitReduceCookTime = value;
    for (const auto& child : mOpenContents)
        if (child) child->SetInitReduceCookTime(value);
}

void ContentGroup::SetIsSuperState(bool value) {
    mIsSuperState = value;
    for (const auto& child : mOpenContents)
        if (child) child->SetIsSuperState(value);
}

void ContentGroup::OnUpdate(float deltaTime) {
    // Indexed with the size read anew each pass, so a child whose update changes the open list
    // does not leave the loop on a dead iterator.
    for (size_t i = 0; i < mOpenContents.size(); ++i)
        if (Content* child = mOpenContents[i].Get()) child->OnUpdate(deltaTime);
}

// Rebuilds the open list from scratch, so it can run again on a restart. Without a data row it
// logs and returns before changing anything.
void ContentGroup::Init(StageLocalData* stageLocalData, const CookingContentData* contentData, bool) {
    if (!contentData) {
        engine::Log::Error("CookingContentData is null, Id: " + std::to_string(Id));
        return;
    }
    ContentData = contentData;
    // One child is open unless an upgrade row says otherwise. With an OpenContentCount of 2 and
    // four children, indexes 0 and 1 open and 2 and 3 stay closed, provided the level has reached
    // OpenLevelId.
    int openCount = 1;
    if (LevelManager::IS_EDITOR) openCount = static_cast<int>(ObjContentList.size());
    const int level = stageLocalData ? stageLocalData->GetContentLevel(Id) : 1;
    Level = level;
    LevelUpgradeInfo* upgrades = StageContext::Upgrades();
    // The stage's own upgrade info comes first; the world data is asked only when the stage has
    // none and a stage id is set.
    if (!upgrades && LevelManager::StageId >= 0)
        upgrades = WorldDataManager::Instance()->GetLevelUpgradeInfo(LevelManager::StageId);
    if (upgrades)
        if (const UpgradeData* row = upgrades->GetLevelUpgradeData(Id, level, UpgradeEnum::Content))
            openCount = row->OpenContentCount;

    mOpenContents.clear();
    // Comes before the loop, which copies the group's SortingOrder() into each opened child's
    // GroupOrder.
    if (Area) Area->RefreshSortedOrder();
    // The group counts as locked until the first child opens in the loop below.
    IsLocked = true;
    for (size_t i = 0; i < ObjContentList.size(); ++i) {
        engine::GameObject* childObj = ObjContentList[i].Get();
        if (!childObj) continue;
        auto* child = childObj->GetComponent<Content>();
        if (!child) continue;
        const bool open = LevelManager::IS_EDITOR ||
                          (static_cast<int>(i) < openCount && LevelManager::LevelId >= contentData->OpenLevelId);
        if (open) {
            childObj->SetActive(true);
            child->Area = Area;
            for (const auto& look : child->ObjLockedLevelList)
                if (look) look->SetActive(false);
            // Area, lock flag and group order are all set before the child's Init, so they are in
            // place while it runs.
            child->IsLocked = false;
            IsLocked = false;
            child->GroupOrder = SortingOrder();
            child->Init(stageLocalData, contentData, true);
            mOpenContents.push_back(child);
        } else if (!child->ObjLockedLevelList.empty()) {
            // A closed child with locked visuals stays active to show them. The visual at index
            // level - 1 appears only while IsLocked still holds, which means no earlier child has
            // opened; at level 2 in a fully locked group that is index 1. Once child 0 is open,
            // later closed children show none.
            childObj->SetActive(true);
            child->IsLocked = true;
            for (size_t j = 0; j < child->ObjLockedLevelList.size(); ++j)
                if (child->ObjLockedLevelList[j])
                    child->ObjLockedLevelList[j]->SetActive(static_cast<int>(j) == level - 1 && IsLocked);
            for (const auto& visual : child->ObjContentLevelList)
                if (visual) visual->SetActive(false);
        } else {
            childObj->SetActive(false);
        }
    }
    if (ObjBgLock) ObjBgLock->SetActive(IsLocked);
    for (size_t j = 0; j < ObjBgLevelList.size(); ++j)
        if (ObjBgLevelList[j]) ObjBgLevelList[j]->SetActive(static_cast<int>(j) == level - 1 && !IsLocked);
    // The range check covers groups with fewer background animations than levels; the current
    // background then stays as it was.
    if (!IsLocked && level - 1 >= 0 && level - 1 < static_cast<int>(BgAnimeList.size()))
        mCurBg = BgAnimeList[static_cast<size_t>(level - 1)];
    HideClickCheckImmediately();
}

// Resets the running method of each open child before Init clears the list, since afterwards the
// old entries could no longer be reached from here.
void ContentGroup::ResetAllState(StageLocalData* stageLocalData) {
    for (const auto& child : mOpenContents) {
        if (!child || child->IsLocked) continue;
        if (child->CurrentMethod) {
            child->CurrentMethod->Reset();
            // An automatic method stays current after its reset; any other is dropped, and the
            // child waits for a new start.
            if (!child->CurrentMethod->IsAutoMethod()) child->CurrentMethod = nullptr;
        }
        child->HideClickCheckImmediately();
    }
    mTouchedContent = nullptr;
    mCurBg = nullptr;
    // Uses the data row kept by the last Init, so a changed content level or open count takes
    // effect on restart.
    Init(stageLocalData, ContentData, false);
}

bool ContentGroup::IsCookMethod() const {
    for (const auto& child : mOpenContents)
        if (child && child->IsCookMethod()) return true;
    return false;
}

// Settles which child a touch means and stores it for the calls that follow. A direct hit on a
// child wins; a hit on just the group's collider falls back to the child that most needs
// attention. In the editor only the group's collider is tested and no child is chosen.
bool ContentGroup::IsTouched(const engine::Vector3& position) {
    auto groupHit = [&] { return ContentCollider && ContentCollider->OverlapPoint({position.x, position.y}); };
    if (LevelManager::IS_EDITOR) return groupHit();
    for (const auto& child : mOpenContents)
        if (child && child->IsTouched(position)) {
            mTouchedContent = child;
            return true;
        }
    if (!groupHit()) return false;
    // Returns the first open child that passes the test, in list order, passing over the one
    // already remembered as touched.
    auto pick = [&](const std::function<bool(Content&)>& test) -> Content* {
        for (const auto& child : mOpenContents)
            if (child && child != mTouchedContent && test(*child)) return child.Get();
        return nullptr;
    };
    // Finished food goes first, then burned food, then a child able to start. With child 0 able to
    // start, child 1 burned and child 2 done, child 2 is chosen.
    Content* chosen = pick([](Content& c) { return c.CurrentMethod && c.CurrentMethod->IsCookingDone(); });
    if (!chosen) chosen = pick([](Content& c) { return c.CurrentMethod && c.CurrentMethod->IsBurned(); });
    if (!chosen) chosen = pick([](Content& c) { return c.CanStartMethod(); });
    if (!chosen) return false;
    mTouchedContent = chosen;
    return true;
}

void ContentGroup::OnTouchBegan() {
    if (mTouchedContent) mTouchedContent->OnTouchBegan();
}
void ContentGroup::OnTouchEnded() {
    if (mTouchedContent) mTouchedContent->OnTouchEnded();
}
void ContentGroup::OnTook() {
    if (mTouchedContent) mTouchedContent->OnTook();
}
void ContentGroup::ShowClickCheck(Content* content) {
    if (mTouchedContent) mTouchedContent->ShowClickCheck(content);
}
void ContentGroup::HideClickCheck() {
    if (mTouchedContent) mTouchedContent->HideClickCheck();
}
void ContentGroup::HideClickCheckImmediately() {
    if (mTouchedContent) mTouchedContent->HideClickCheckImmediately();
}

bool ContentGroup::CanThrowRubbish() { return mTouchedContent && mTouchedContent->CanThrowRubbish(); }

bool ContentGroup::StartThrowRubbishTask(LevelTaskManagement* queue) {
    Content* child = mTouchedContent.Get();
    if (!child) return false;
    const bool ok = child->StartThrowRubbishTask(queue);
    // The choice is used up by the task, whether or not it was accepted, so a later call needs a
    // new touch or SetTouchedContent.
    mTouchedContent = nullptr;
    return ok;
}

bool ContentGroup::StartCookTask(LevelTaskManagement* queue) {
    Content* child = mTouchedContent.Get();
    if (!child) return false;
    const bool ok = child->StartCookTask(queue);
    mTouchedContent = nullptr;
    return ok;
}

// Fills the children in order, each being offered what the earlier ones left. With 5 pieces and
// two children that take 2 each, the second is offered 3, useCount ends at 4 and one piece stays
// with the caller.
bool ContentGroup::StartMethod(int nextMethodId, int inputFoodId, int inputFoodCount,
                               std::vector<engine::Ref<Content>>& nextContentList, int& useCount) {
    useCount = 0;
    int remaining = inputFoodCount;
    for (const auto& child : mOpenContents) {
        if (!child || remaining <= 0) break;
        int taken = 0;
        // The child's return value is ignored; the amount it reports in taken is what counts,
        // which is why that starts at 0 for each child.
        child->StartMethod(nextMethodId, inputFoodId, remaining, nextContentList, taken);
        remaining -= taken;
        useCount += taken;
    }
    // Taking part of the food already counts as success, so the caller has to read useCount for
    // the amount.
    return useCount > 0;
}

bool ContentGroup::CanDishFood(const Food* food) {
    for (const auto& child : mOpenContents)
        if (child && child->CanDishFood(food)) return true;
    return false;
}

// First open child in list order, or null when the whole group is locked.
Content* ContentGroup::GetUnlockedContent() {
    for (const auto& child : mOpenContents)
        if (child && !child->IsLocked) return child.Get();
    return nullptr;
}

std::vector<Content*> ContentGroup::GetUnlockedContents() {
    std::vector<Content*> out;
    for (const auto& child : mOpenContents)
        if (child && !child->IsLocked) out.push_back(child.Get());
    return out;
}

void ContentGroup::OnChildStartWork() {
    // Capped at the number of children, so repeated starts cannot push the count past the row's
    // size.
    mWorkingCount = std::min(mWorkingCount + 1, static_cast<int>(ObjContentList.size()));
    if (mCurBg) mCurBg->StartWork();
}
