#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/tables/CookingContentData.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/twod/Collider2D.h"
#include "framework/base/MonoBase.h"
#include "level/cooking/CookingMethodBase.h"
#include "level/station/ContentLevel.h"

class AreaBase;
class ContentGroup;
class ContentLevel;
class ContentCheck;
class FoodMount;
class LevelTaskManagement;
class StageLocalData;
class UIContentProgressItem;

/// A cooking station of the running level, on the station's template object.
class Content : public MonoBase {
    KM_COMPONENT(Content)
    Content();
    ~Content() override;

    // --- template
    int Id = 0;
    std::vector<int> MethodIdList;
    std::vector<engine::Ref<engine::GameObject>> ObjContentLevelList;
    std::vector<engine::Ref<engine::GameObject>> ObjLockedLevelList;
    engine::Ref<ContentGroup> ContentGroupAgent;
    engine::Ref<engine::Collider2D> ContentCollider;
    engine::Ref<ContentCheck> ContentClickCheck;

    // --- run state
    /// Food ids handed to the station so far, shared by its methods.
    std::vector<int> InputFoodIdList;
    std::vector<std::unique_ptr<CookingMethodBase>> CookingMethodList;
    const CookingContentData* ContentData = nullptr;
    CookingMethodBase* CurrentMethod = nullptr;
    AreaBase* Area = nullptr;
    int Level = 1;
    bool IsLocked = false;
    bool IsGuide = false;
    int GuideFoodId = -1;
    int SortingOrderReal = 0;
    int GroupOrder = 0;

    virtual int InitReduceCookTime() const { return mInitReduceCookTime; }
    virtual void SetInitReduceCookTime(int value) { mInitReduceCookTime = value; }
    virtual bool IsSuperState() const { return mIsSuperState; }
    virtual void SetIsSuperState(bool value) { mIsSuperState = value; }
    virtual int SortingOrder() const { return mSortingOrder; }
    virtual void SetSortingOrder(int value);

    virtual void OnUpdate(float deltaTime);
    virtual void Init(StageLocalData* stageLocalData, const CookingContentData* contentData, bool isGroupItem);
    virtual void ResetAllState(StageLocalData* stageLocalData);
    virtual bool HaveMethods() const { return !CookingMethodList.empty(); }
    virtual bool IsCookMethod() const;
    virtual bool IsDishMethod() const;
    virtual bool IsTouched(const engine::Vector3& position);
    virtual bool CanStartMethod() const;
    virtual void OnTouchBegan();
    virtual void OnTouchEnded();
    virtual void OnTook();
    virtual void ShowClickCheck(Content*) {}
    virtual void HideClickCheck() {}
    virtual void HideClickCheckImmediately() {}
    virtual bool CanThrowRubbish();
    virtual bool StartThrowRubbishTask(LevelTaskManagement* queue);
    virtual bool StartCookTask(LevelTaskManagement* queue);
    /// A food pushed by another station's method `nextMethodId`; useCount is how many it took.
    virtual bool StartMethod(int nextMethodId, int inputFoodId, int inputFoodCount,
                             std::vector<engine::Ref<Content>>& nextContentList, int& useCount);
    virtual bool CanDishFood(const Food* food);
    virtual Content* GetUnlockedContent();
    virtual std::vector<Content*> GetUnlockedContents();
    virtual Content* GetTouchedContent() { return this; }

    // --- progress bar
    // Each goes to the station's progress item when it has one.
    void SetIsProgressRed(bool red);
    void SetProgressValue(float value);
    void SetProgressActive(bool active);
    /// The bar over the station (made at Init when its row shows progress); null otherwise.
    UIContentProgressItem* ProgressItem() const;
    bool IsProgressRed() const { return mProgressRed; }
    float ProgressValue() const { return mProgressValue; }
    bool ProgressActive() const { return mProgressActive; }

    // --- what the methods call
    void Reset();
    void RemoveAllFood();
    void RefreshContentLevel(StageLocalData* stageLocalData);
    void StartCooking();
    void StartCookDone();
    void StartCookBurn();
    void CookDoneAnimationEnd();
    FoodMount* GetFoodMount(int index);
    bool IsCookingDone() const;
    bool IsBurned() const;
    void ShowFoodsNumber(int, int) {}
    void HideFoodsNumber() {}
    ContentLevel* ActiveContentLevel() const { return mContentLevel.Get(); }
    /// The group's working count (children cooking now).
    int WorkingCount() const { return mWorkingCount; }

protected:
    void Awake() override;
    /// The request handed to the current method, then to the others in list order; the first that
    /// accepts becomes current. When none does, the current method stays what it was.
    bool SearchMethod(const std::function<bool(CookingMethodBase&)>& request);
    void BuildMethods();
    /// Takes the progress bar from the pool, onto the game canvas above the station, pinned over the
    /// active visual's progress anchor, hidden.
    void MakeProgressItem();

    engine::Ref<ContentLevel> mContentLevel;
    int mInitReduceCookTime = 0;
    bool mIsSuperState = false;
    int mSortingOrder = 0;
    bool mProgressRed = false;
    float mProgressValue = 0;
    bool mProgressActive = false;
    int mWorkingCount = 0;
    engine::Ref<UIContentProgressItem> mProgressItem;

    friend class ContentGroup;
};
