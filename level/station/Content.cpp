/*
 * Runs one station: its look for the current level, its cooking methods, its progress item, sounds
 * and click feedback. Init stores the table row, chooses the look and then builds the methods.
 * Cooking, throwing away and incoming food all go through SearchMethod, which asks the current
 * method first and makes the one that accepts current. CurrentMethod is a bare pointer to an entry
 * of CookingMethodList, so it must be cleared whenever that list is rebuilt. The cooking stages
 * are passed on to the level's look and to the sounds.
 */
#include "level/station/Content.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "app/resources/ResourcesManager.h"
#include "data/registry/StageFormManager.h"
#include "data/save/StageLocalData.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/twod/Renderer.h"
#include "framework/base/TransformExtension.h"
#include "level/LevelManager.h"
#include "level/cooking/CookingMethodDish.h"
#include "level/food/FoodMount.h"
#include "level/overlay/UIContentProgressItem.h"
#include "level/stage/StageContext.h"
#include "level/station/AreaBase.h"
#include "level/station/ContentCheck.h"
#include "level/station/ContentGroup.h"
#include "level/station/ContentLevel.h"

KM_REGISTER_COMPONENT(Content, MonoBase, Id, MethodIdList, ObjContentLevelList, ObjLockedLevelList, ContentGroupAgent,
                      ContentCollider, ContentClickCheck)

namespace {

void PlayEffect(const std::string& key, bool loop = false) {
    if (key.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffectMusic(key, loop);
}

void StopEffect(const std::string& key) {
    if (key.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic(false, key);
}

}  // namespace

Content::Content() = default;

Content::~Content() {
    // Plates of this station leave the plate queue with it.
    if (LevelManager* lm = LevelManager::Instance())
        for (const auto& method : CookingMethodList)
            if (auto* dish = dynamic_cast<CookingMethodDish*>(method.get())) lm->RemoveDishMethod(dish);
}

// A collider that is already assigned is kept here; RefreshContentLevel may still swap it for that
// of the chosen look.
void Content::Awake() {
    if (!ContentCollider) ContentCollider = GetComponentInChildren<engine::Collider2D>(true);
}

// Adds just the change since the last value, so the group keeps an offset of its own. A group at 5
// whose last value is 0 goes to 125 for a value of 120, then to 95 for 90.
void Content::SetSortingOrder(int value) {
    auto* group = GetComponent<engine::SortingGroup>();
    if (!group) group = gameObject()->AddComponent<engine::SortingGroup>();
    group->sortingOrder += value - mSortingOrder;
    mSortingOrder = value;
    SortingOrderReal = group->sortingOrder;
}

void Content::OnUpdate(float deltaTime) {
    // By index: a method's update may ask this station for things, never to rebuild its list.
    for (size_t i = 0; i < CookingMethodList.size(); ++i)
        if (CookingMethodList[i]) CookingMethodList[i]->Update(deltaTime);
}

// A null row is logged and leaves the station as it was. The caller sets Area beforehand; without
// it neither the sorting order nor a progress item is set up.
void Content::Init(StageLocalData* stageLocalData, const CookingContentData* contentData, bool isGroupItem) {
    if (!contentData) {
        engine::Log::Error("CookingContentData is null, Id: " + std::to_string(Id));
        return;
    }
    ContentData = contentData;
    // The look and the sorting order must be settled before the progress item is made: the item is
    // anchored to the look and its canvas is chosen by the order.
    RefreshContentLevel(stageLocalData);
    if (!isGroupItem && Area) Area->RefreshSortedOrder();
    if (Area && ContentData->ShowProgress && !mProgressItem) MakeProgressItem();
    if (!LevelManager::IS_EDITOR) BuildMethods();
    if (LevelManager* lm = LevelManager::Instance())
        for (const auto& method : CookingMethodList)
            if (method && method->MethodType == CookingMethodType::Dish) lm->RegisterDishContent(this);
    HideClickCheckImmediately();
}

void Content::MakeProgressItem() {
    ResourcesManager* resources = ResourcesManager::Instance();
    engine::GameObject* obj = resources ? resources->GetUIItem(UIContentProgressItem::ItemName) : nullptr;
    auto* item = obj ? obj->GetComponent<UIContentProgressItem>() : nullptr;
    if (!item) {
        // An object without the expected component goes back to the pool, so it is not left behind
        // without an owner.
        if (obj) resources->RecycleUIItem(UIContentProgressItem::ItemName, obj);
        return;
    }
    LevelManager* level = LevelManager::Instance();
    // One order above the station, so the item draws in front of it.
    engine::GameObject* canvas = level ? level->GetGameCanvas(SortingOrder() + GroupOrder + 1) : nullptr;
    if (canvas) obj->transform()->SetParent(canvas->transform(), false);
    TransformExtension::Reset(obj->transform());
    mProgressItem = item;
    ContentLevel* visual = mContentLevel.Get();
    engine::Transform* anchor = visual && visual->ObjProgressPos ? visual->ObjProgressPos.Get() : transform();
    item->FixPos(anchor, {});
    // Stays hidden until SetProgressActive shows it.
    obj->SetActive(false);
}

UIContentProgressItem* Content::ProgressItem() const { return mProgressItem.Get(); }

// Like the two setters below, this stores the value even when no item exists to show it.
void Content::SetIsProgressRed(bool red) {
    mProgressRed = red;
    if (UIContentProgressItem* item = mProgressItem.Get()) item->SetIsRed(red);
}

void Content::SetProgressValue(float value) {
    mProgressValue = value;
    if (UIContentProgressItem* item = mProgressItem.Get()) item->SetProgress(value);
}

void Content::SetProgressActive(bool active) {
    mProgressActive = active;
    if (UIContentProgressItem* item = mProgressItem.Get()) item->gameObject()->SetActive(active);
}

// Needs ContentData, which Init has set. A non-empty id list in the row replaces the station's
// own; otherwise the own list stays.
void Content::BuildMethods() {
    if (ContentData->MethodIdList && !ContentData->MethodIdList->empty()) MethodIdList = *ContentData->MethodIdList;
    LevelManager* lm = LevelManager::Instance();
    // The level manager must let go of the plate methods before the list is cleared, since
    // clearing destroys them.
    for (const auto& method : CookingMethodList)
        if (auto* dish = dynamic_cast<CookingMethodDish*>(method.get()); dish && lm) lm->RemoveDishMethod(dish);
    CurrentMethod = nullptr;
    CookingMethodList.clear();
    InputFoodIdList.clear();
    const Kettlemoor::StageFormManager* tables = StageContext::Tables();
    if (!tables) return;
    for (int methodId : MethodIdList) {
        const CookingMethodData* row = tables->GetMethodDataByID(methodId);
        // A method with an OpenLevelId of 5 is not built on level 4, although its id stays in
        // MethodIdList.
        if (!row || LevelManager::LevelId < row->OpenLevelId) continue;
        if (auto method = CookingMethodBase::CreateCookingMethod(row, this))
            CookingMethodList.push_back(std::move(method));
    }
}

// Decides whether the station is locked and which look is visible. Levels count from 1 and the
// lists from 0, so level 2 shows index 1. A locked station shows its locked look and has no
// ContentLevel, so the later calls that go through mContentLevel do nothing.
void Content::RefreshContentLevel(StageLocalData* stageLocalData) {
    if (LevelManager::IS_EDITOR) return;
    const int openLevel = ContentData ? ContentData->OpenLevelId : 0;
    if (LevelManager::LevelId < openLevel) {
        IsLocked = true;
        Level = stageLocalData ? stageLocalData->GetContentLevel(Id) : 1;
        for (size_t i = 0; i < ObjLockedLevelList.size(); ++i)
            if (ObjLockedLevelList[i]) ObjLockedLevelList[i]->SetActive(Level == static_cast<int>(i) + 1);
        for (const auto& visual : ObjContentLevelList) {
            if (!visual) {
                engine::Log::Error("Error：Content is null " + std::to_string(Id));
                continue;
            }
            visual->SetActive(false);
        }
        mContentLevel = nullptr;
        return;
    }
    IsLocked = false;
    for (const auto& look : ObjLockedLevelList)
        if (look) look->SetActive(false);
    if (stageLocalData) {
        Level = stageLocalData->GetContentLevel(Id);
        // A saved level above the number of looks is capped: level 4 with three looks shows the
        // third.
        Level = std::min(Level, static_cast<int>(ObjContentLevelList.size()));
    }
    // Cleared first, so that no earlier look remains in use when none matches the level.
    mContentLevel = nullptr;
    for (size_t i = 0; i < ObjContentLevelList.size(); ++i) {
        engine::GameObject* visual = ObjContentLevelList[i].Get();
        if (!visual) continue;
        if (static_cast<int>(i) != Level - 1) {
            visual->SetActive(false);
            continue;
        }
        auto* level = visual->GetComponent<ContentLevel>();
        if (!level) engine::Log::Error("ContentLevel 不存在！！！");
        mContentLevel = level;
        if (level) level->ContentAgent = this;
        visual->SetActive(true);
        if (ContentClickCheck) ContentClickCheck->Init(visual->transform());
        // The look's own collider comes first. Failing that, a collider on a child object may
        // belong to a look that is now hidden, so the search is repeated; one on the station
        // itself is kept.
        if (auto* own = visual->GetComponent<engine::Collider2D>()) {
            ContentCollider = own;
        } else if (ContentCollider && ContentCollider->gameObject() != gameObject()) {
            ContentCollider = GetComponentInChildren<engine::Collider2D>();
        } else if (!ContentCollider) {
            engine::Log::Info("Collider Not Found: " + gameObject()->name() + " Level: " + std::to_string(Level));
        }
    }
}

// Reloads the methods in place without rebuilding the list. The current method is reset and then
// dropped, unless it is an automatic or default one.
void Content::ResetAllState(StageLocalData* stageLocalData) {
    for (const auto& method : CookingMethodList)
        if (method) method->ReloadData(stageLocalData);
    if (CurrentMethod) {
        CurrentMethod->Reset();
        if (!CurrentMethod->IsAutoMethod() && !CurrentMethod->IsDefaultMethod()) CurrentMethod = nullptr;
    }
    RefreshContentLevel(stageLocalData);
    HideClickCheckImmediately();
}

bool Content::IsCookMethod() const { return CurrentMethod && CurrentMethod->MethodType == CookingMethodType::Cook; }
bool Content::IsDishMethod() const { return CurrentMethod && CurrentMethod->MethodType == CookingMethodType::Dish; }

bool Content::IsTouched(const engine::Vector3& position) {
    return ContentCollider && ContentCollider->OverlapPoint({position.x, position.y});
}

// A station without a current method counts as free.
bool Content::CanStartMethod() const {
    if (!CurrentMethod) return true;
    const CookingMethodStateType state = CurrentMethod->GetCurrentStateType();
    return state != CookingMethodStateType::Lock && state != CookingMethodStateType::Cooking;
}

void Content::OnTouchBegan() {
    if (ContentClickCheck && LevelManager::Instance()) ContentClickCheck->OnPressDown();
}

void Content::OnTouchEnded() {
    if (ContentClickCheck && LevelManager::Instance()) ContentClickCheck->OnPressUp();
}

void Content::OnTook() {
    if (mContentLevel) mContentLevel->OnTook();
}

// Stops at the first method that accepts, in list order after the current one. The request may
// change the method it is given, so this is more than a query.
bool Content::SearchMethod(const std::function<bool(CookingMethodBase&)>& request) {
    if (CurrentMethod && request(*CurrentMethod)) return true;
    CookingMethodBase* previous = CurrentMethod;
    for (size_t i = 0; i < CookingMethodList.size(); ++i) {
        CookingMethodBase* method = CookingMethodList[i].get();
        if (!method || method == previous) continue;
        // The candidate becomes current before it is asked, so whatever the request reaches
        // through the station already sees it as the current method.
        CurrentMethod = method;
        if (request(*method)) return true;
    }
    // No method took it: the current method stays, so burnt food can still be thrown away.
    CurrentMethod = previous;
    return false;
}

bool Content::CanThrowRubbish() { return CurrentMethod && CurrentMethod->CanThrowRubbish(); }

bool Content::StartThrowRubbishTask(LevelTaskManagement*) {
    if (IsLocked) return false;
    if (!SearchMethod([](CookingMethodBase& m) { return m.ThrowRubbish(); })) return false;
    IsGuide = false;
    return true;
}

bool Content::StartCookTask(LevelTaskManagement*) {
    if (IsLocked) return false;
    return SearchMethod([](CookingMethodBase& m) { return m.BeginCook(); });
}

// Offers food to the station. nextMethodId only settles whether the station is concerned;
// SearchMethod decides which method takes the food. On success the station is added to
// nextContentList.
bool Content::StartMethod(int nextMethodId, int inputFoodId, int inputFoodCount,
                          std::vector<engine::Ref<Content>>& nextContentList, int& useCount) {
    useCount = 0;
    // A locked station never takes food: it would cook (and burn) where nobody can reach it.
    if (IsLocked) return false;
    if (std::find(MethodIdList.begin(), MethodIdList.end(), nextMethodId) == MethodIdList.end()) return false;
    int taken = 0;
    auto offer = [&](CookingMethodBase& m) { return m.StartMethod(inputFoodId, inputFoodCount, taken); };
    if (!SearchMethod(offer)) {
        // The amount written by the methods is reported on a refusal too.
        useCount = taken;
        return false;
    }
    useCount = taken;
    nextContentList.push_back(this);
    // SearchMethod has just set CurrentMethod to the accepting method, so it cannot be null here.
    if (CurrentMethod->CheckInputComplete()) CurrentMethod->ChangeToNextState();
    return true;
}

// Has a side effect: the first method that can dish the food becomes current, and later calls act
// on that one. On false the current method is unchanged.
bool Content::CanDishFood(const Food* food) {
    if (CookingMethodList.empty()) return false;
    for (size_t i = 0; i < CookingMethodList.size(); ++i) {
        CookingMethodBase* method = CookingMethodList[i].get();
        if (method && method->CanDishFood(food)) {
            CurrentMethod = method;
            return true;
        }
    }
    return false;
}

Content* Content::GetUnlockedContent() { return IsLocked ? nullptr : this; }

std::vector<Content*> Content::GetUnlockedContents() {
    std::vector<Content*> out;
    if (!IsLocked) out.push_back(this);
    return out;
}

// Hides the progress item and resets the look; the cooking methods are left to ResetAllState.
void Content::Reset() {
    SetProgressActive(false);
    if (mContentLevel) mContentLevel->Reset();
}

void Content::RemoveAllFood() {
    if (mContentLevel) mContentLevel->RemoveAllFood();
}

void Content::StartCooking() {
    if (mContentLevel) mContentLevel->StartCooking();
    if (ContentData) {
        PlayEffect(ContentData->SoundBegan);
        // This sound loops until StartCookDone stops it by the same key, so the two calls belong
        // together.
        PlayEffect(ContentData->SoundWorking, true);
    }
    if (ContentGroupAgent) ContentGroupAgent->OnChildStartWork();
}

void Content::StartCookDone() {
    if (mContentLevel) mContentLevel->StartCookDone();
    if (ContentData) {
        StopEffect(ContentData->SoundWorking);
        PlayEffect(ContentData->SoundEnded);
    }
}

void Content::StartCookBurn() {
    if (mContentLevel) mContentLevel->StartCookBurn();
    if (ContentData) PlayEffect(ContentData->SoundBurnt);
}

void Content::CookDoneAnimationEnd() {
    if (!CurrentMethod) return;
    // The next station is started before the reset, while the method still has its finished state.
    CurrentMethod->OnNextContentStart();
    CurrentMethod->Reset();
}

// Returns null with an error when the station has no look, as while it is locked. A look without
// mounts gets one, which is kept for later calls.
FoodMount* Content::GetFoodMount(int index) {
    if (!mContentLevel) {
        engine::Log::Error("Not found food mount：" + gameObject()->name());
        return nullptr;
    }
    auto& mounts = mContentLevel->FoodMounts;
    if (mounts.empty()) {
        engine::Log::Error("Not found food mount, Content Name：" + (ContentData ? ContentData->Msg : std::string()));
        engine::GameObject* go = engine::GameObject::Create("food_mount", mContentLevel->transform());
        mounts.push_back(go->AddComponent<FoodMount>());
    }
    // The list is not empty by now, so the upper bound is at least 0. With three mounts, index 5
    // gives the last and -1 the first, so several foods can share a mount.
    index = std::clamp(index, 0, static_cast<int>(mounts.size()) - 1);
    return mounts[static_cast<size_t>(index)].Get();
}

bool Content::IsCookingDone() const { return CurrentMethod && CurrentMethod->IsCookingDone(); }
bool Content::IsBurned() const { return CurrentMethod && CurrentMethod->IsBurned(); }
