/*
 * Declares a station that stands in for a row of child stations while keeping the same interface
 * as a single one. Callers use it like any other station: Init fills the open list, a touch
 * selects a child, and the overrides either pass the call to that child or go through the open
 * ones.
 */
#pragma once

#include <vector>

#include "level/station/Content.h"
#include "level/station/ContentGroupBG.h"

class ContentGroupBG;

/// A station made of child stations (a row of plates) of which an upgradeable number is open.
class ContentGroup : public Content {
    KM_COMPONENT(ContentGroup)

    std::vector<engine::Ref<engine::GameObject>> ObjContentList;
    // Backgrounds indexed by level - 1, of which one at most is shown, and only when the group is
    // not locked.
    std::vector<engine::Ref<engine::GameObject>> ObjBgLevelList;
    engine::Ref<engine::GameObject> ObjBgLock;
    std::vector<engine::Ref<ContentGroupBG>> BgAnimeList;

    void SetInitReduceCookTime(int value) override;
    void SetIsSuperState(bool value) override;

    void OnUpdate(float deltaTime) override;
    void Init(StageLocalData* stageLocalData, const CookingContentData* contentData, bool isGroupItem) override;
    void ResetAllState(StageLocalData* stageLocalData) override;
    // True without looking at the children: the group holds no methods of its own, and the
    // inherited test would read its own list.
    bool HaveMethods() const override { return true; }
    bool IsCookMethod() const override;
    bool IsTouched(const engine::Vector3& position) override;
    void OnTouchBegan() override;
    void OnTouchEnded() override;
    void OnTook() override;
    void ShowClickCheck(Content* content) override;
    void HideClickCheck() override;
    void HideClickCheckImmediately() override;
    bool CanThrowRubbish() override;
    bool StartThrowRubbishTask(LevelTaskManagement* queue) override;
    bool StartCookTask(LevelTaskManagement* queue) override;
    bool StartMethod(int nextMethodId, int inputFoodId, int inputFoodCount,
                     std::vector<engine::Ref<Content>>& nextContentList, int& useCount) override;
    bool CanDishFood(const Food* food) override;
    Content* GetUnlockedContent() override;
    std::vector<Content*> GetUnlockedContents() override;
    // Null until a touch or SetTouchedContent picks a child, and again after a cook or rubbish
    // task.
    Content* GetTouchedContent() override { return mTouchedContent.Get(); }

    /// The child a queued tap was meant for.
    void SetTouchedContent(Content* child) { mTouchedContent = child; }
    const std::vector<engine::Ref<Content>>& OpenContents() const { return mOpenContents; }
    ContentGroupBG* CurrentBg() const { return mCurBg.Get(); }
    /// A child started working (the background animates).
    void OnChildStartWork();

private:
    engine::Ref<ContentGroupBG> mCurBg;
    engine::Ref<Content> mTouchedContent;
    // Subset of ObjContentList that Init opened, in the same order; Init empties and refills it.
    std::vector<engine::Ref<Content>> mOpenContents;
};
