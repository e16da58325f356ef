/*
 * Runs one cooking method at a station: it works out times and output count, matches ingredients,
 * passes output to other stations and drives a state machine. InitCookingMethodState has to run
 * before Update has a state to enter, as it builds the ordered state list and sets the first
 * target. Changes of state are requested first and performed by Update. Running past the last
 * state or serving the last output leads to Reset, which also clears the ingredients held on the
 * station.
 */
#include "level/cooking/CookingMethod.h"

#include <algorithm>

#include "data/save/StageLocalData.h"
#include "data/upgrade/LevelUpgradeInfo.h"
#include "engine/Log.h"
#include "level/LevelManager.h"
#include "level/cooking/CookingMethodStateBurn.h"
#include "level/cooking/CookingMethodStateCooking.h"
#include "level/cooking/CookingMethodStateDone.h"
#include "level/cooking/CookingMethodStateIdle.h"
#include "level/cooking/CookingMethodStatePrepare.h"
#include "level/cooking/ServeFlight.h"
#include "level/food/FoodMount.h"
#include "level/stage/StageContext.h"
#include "level/stage/StageManager.h"
#include "level/station/AreaBase.h"
#include "level/station/Content.h"

CookingMethod::CookingMethod(const CookingMethodData* row, Content* station) : CookingMethodBase(row, station) {
    mCurMethodId = row->Id;
    ApplyUpgrade(station ? station->Level : 1);
    // A list that starts with -1 means no ingredients: mInputFoodIdList stays unset, so
    // CheckInputComplete passes at once and CanAddInputFoodId refuses every food.
    if (row->InputFoodIdList && !row->InputFoodIdList->empty() && row->InputFoodIdList->front() != -1)
        mInputFoodIdList = *row->InputFoodIdList;
    mOutputFoodId = row->OutputFoodId;
    mNextMethodId = row->NextMethodId;
}

void CookingMethod::ApplyUpgrade(int level) {
    const UpgradeData* u = nullptr;
    if (LevelUpgradeInfo* upgrades = StageContext::Upgrades(); upgrades && ContentAgent)
        u = upgrades->GetLevelUpgradeData(ContentAgent->Id, level, UpgradeEnum::Content);
    // A 0 in the upgrade row keeps the method row's value.
    CookTime = u && u->CookTime != 0 ? u->CookTime : mRow->CookTime;
    BurnTime = u && u->BurnTime != 0 ? u->BurnTime : mRow->BurnTime;
    mCanOutputCount = u && u->OutputCount != 0 ? u->OutputCount : mRow->OutputCount;
}

// Only the times and the output count change here. The registered states stay, so a BurnTime that
// crosses 1 adds or removes no Burn state until InitCookingMethodState runs again.
void CookingMethod::ReloadData(const StageLocalData* stageLocalData) {
    const int level = stageLocalData && ContentAgent ? stageLocalData->GetContentLevel(ContentAgent->Id) : 1;
    ApplyUpgrade(level);
}

void CookingMethod::ShowCookFood() {
    if (!ContentAgent || !mRow || !mRow->InputFoodIdList || mRow->InputFoodIdList->empty()) return;
    // Three inputs select mount 2. The row's own list is counted, so a lone -1 selects mount 0.
    if (FoodMount* mount = ContentAgent->GetFoodMount(static_cast<int>(mRow->InputFoodIdList->size()) - 1))
        mount->AddFood(mOutputFoodId);
}

void CookingMethod::ShowAutoCookFood() {
    if (!ContentAgent) return;
    if (FoodMount* mount = ContentAgent->GetFoodMount(std::max(0, mOutputCount - 1))) mount->AddFood(mOutputFoodId);
}

void CookingMethod::TakeOutput(const FoodPtr& food) {
    if (!food) {
        engine::Log::Error("Food is Null");
        return;
    }
    if (!ContentAgent) return;
    ContentAgent->IsGuide = false;
    ContentAgent->GuideFoodId = -1;
    ContentAgent->OnTook();
}

// Each held food cancels one equal entry, so duplicates count: recipe 3, 3, 5 with 3, 5 held
// leaves a 3 and is incomplete. Held foods outside the recipe are ignored.
bool CookingMethod::CheckInputComplete() const {
    if (!mInputFoodIdList) return true;
    if (!ContentAgent || ContentAgent->InputFoodIdList.empty()) return false;
    std::vector<int> needed = *mInputFoodIdList;
    for (int held : ContentAgent->InputFoodIdList) {
        auto it = std::find(needed.begin(), needed.end(), held);
        if (it != needed.end()) needed.erase(it);
    }
    return needed.empty();
}

// The new food must be among the entries the held ones leave over: for recipe 3, 3, 5 a second 3
// fits, a third does not. One held food outside the recipe makes this refuse any addition.
bool CookingMethod::CanAddInputFoodId(int inputFoodId, bool addInputFoodId) {
    if (!mInputFoodIdList || !ContentAgent) return false;
    std::vector<int> needed = *mInputFoodIdList;
    for (int held : ContentAgent->InputFoodIdList) {
        auto it = std::find(needed.begin(), needed.end(), held);
        if (it == needed.end()) {
            engine::Log::Error("Error content InputFoodIdList：" + std::to_string(held));
            return false;
        }
        needed.erase(it);
    }
    if (std::find(needed.begin(), needed.end(), inputFoodId) == needed.end()) return false;
    if (addInputFoodId) AddInputFoodId(inputFoodId);
    return true;
}

// Offers the output to the stations in area order until mCanOutputCount is reached. True is also
// the answer without a next method; then nothing is handed over and the output count is unchanged.
bool CookingMethod::CheckAndStartNextMethod() {
    if (!HasNextMethod()) return true;
    mNextContentList.clear();
    int handed = 0;
    bool accepted = false;
    if (StageManager* stage = StageManager::Current()) {
        // The area list may not change while stations take the food, but hold it anyway.
        const auto areas = stage->GetAreas();
        for (const auto& area : areas) {
            if (handed >= mCanOutputCount) break;
            Content* station = area->CookContent();
            if (!station) continue;
            int taken = 0;
            station->StartMethod(mNextMethodId, mOutputFoodId, mCanOutputCount, mNextContentList, taken);
            // This loop does not clear the list between stations, so the test covers the whole
            // pass so far; taken restarts at 0 so that no station's share is added twice.
            if (!mNextContentList.empty()) {
                accepted = true;
                handed += taken;
            }
        }
    }
    if (!accepted) return false;  // nobody took it: the output stays for the next tap
    MinusOutput(handed);
    mOutputCount = 0;
    return true;
}

// Starts the stations collected by the last CheckAndStartNextMethod; one may have gone or lost its
// method since then.
void CookingMethod::OnNextContentStart() {
    for (const auto& station : mNextContentList)
        if (station && station->CurrentMethod) station->CurrentMethod->StartFromPreCookDoneEnd();
}

// ------------------------------------------------------------------ state machine

void CookingMethod::InitCookingMethodState() {
    if (!mStateTypeList.empty()) {
        engine::Log::Error("工序流程状态列表已有值！！！");
        mStateTypeList.clear();
    }
    if (!mDicMethodState.empty()) {
        engine::Log::Error("工序流程状态集合已有值！！！");
        // Both point at states the map owns. They are nulled before it is cleared, or the Reset
        // below would call OnExit on a destroyed state.
        mCurMethodState = mNextMethodState = nullptr;
        mDicMethodState.clear();
    }
    using T = CookingMethodStateType;
    const bool burns = BurnTime >= 1;
    // Registration order is running order: ChangeToNextState follows the list by index.
    switch (MethodType) {
        case CookingMethodType::Take:
        case CookingMethodType::Garbage:
            RegisterCookingMethodState(T::Idle);
            RegisterCookingMethodState(T::Done);
            break;
        case CookingMethodType::AutoMachine:
            RegisterCookingMethodState(T::Idle);
            RegisterCookingMethodState(T::Cooking);
            RegisterCookingMethodState(T::Done);
            break;
        case CookingMethodType::ManueMachine:
            RegisterCookingMethodState(T::Idle);
            RegisterCookingMethodState(T::Cooking);
            RegisterCookingMethodState(T::Done);
            if (burns) RegisterCookingMethodState(T::Burn);
            break;
        case CookingMethodType::Cook:
            RegisterCookingMethodState(T::Idle);
            if (mRow->InputFoodIdList && mRow->InputFoodIdList->size() > 1) RegisterCookingMethodState(T::Prepare);
            RegisterCookingMethodState(T::Cooking);
            RegisterCookingMethodState(T::Done);
            if (burns) RegisterCookingMethodState(T::Burn);
            break;
        case CookingMethodType::Extra:
        case CookingMethodType::Dish:
            RegisterCookingMethodState(T::Idle);
            break;
        default:
            break;
    }
    ResetState(true);
}

void CookingMethod::RegisterCookingMethodState(CookingMethodStateType type) {
    if (mDicMethodState.count(type)) {
        engine::Log::Error("已有当前工序状态：" + CookingMethodStateTypeName(type));
        return;
    }
    std::unique_ptr<CookingMethodStateBase> state;
    switch (type) {
        case CookingMethodStateType::Idle:
            state = std::make_unique<CookingMethodStateIdle>(this);
            break;
        case CookingMethodStateType::Prepare:
            state = std::make_unique<CookingMethodStatePrepare>(this);
            break;
        case CookingMethodStateType::Cooking:
            state = std::make_unique<CookingMethodStateCooking>(this);
            break;
        case CookingMethodStateType::Done:
            state = std::make_unique<CookingMethodStateDone>(this);
            break;
        case CookingMethodStateType::Burn:
            state = std::make_unique<CookingMethodStateBurn>(this);
            break;
        default:
            return;
    }
    mStateTypeList.push_back(type);
    mDicMethodState.emplace(type, std::move(state));
}

CookingMethodStateBase* CookingMethod::GetState(CookingMethodStateType type) const {
    auto it = mDicMethodState.find(type);
    return it == mDicMethodState.end() ? nullptr : it->second.get();
}

// An unregistered type, such as Burn when BurnTime is below 1, is ignored. mStateTypeIndex does
// not move, so a later ChangeToNextState still counts from the old position.
void CookingMethod::ChangeCookingMethodState(CookingMethodStateType type) {
    if (CookingMethodStateBase* state = GetState(type)) mNextMethodState = state;
}

// A Take method holds Idle and Done: index 1 selects Done, and the next call reaches 2, the list
// size, so the method resets to Idle.
void CookingMethod::ChangeToNextState() {
    ++mStateTypeIndex;
    if (mStateTypeIndex >= 0 && mStateTypeIndex < static_cast<int>(mStateTypeList.size()))
        ChangeCookingMethodState(mStateTypeList[static_cast<size_t>(mStateTypeIndex)]);
    else
        Reset();
}

void CookingMethod::ResetState(bool immediately) {
    // The deferred form waits for the next Update, so the caller can finish with the current state
    // and output still in place.
    if (immediately)
        Reset();
    else
        mIsResetState = true;
}

void CookingMethod::Reset() {
    if (mCurMethodState) mCurMethodState->OnExit();
    mStateTypeIndex = 0;
    // With no current state, the next Update sees a difference and calls OnEnter even if the first
    // state was already running.
    mCurMethodState = nullptr;
    mNextMethodState = nullptr;
    if (ContentAgent) ContentAgent->InputFoodIdList.clear();
    mOutputFoodId = mRow->OutputFoodId;
    mOutputCount = 0;
    if (ContentAgent) ContentAgent->Reset();
    if (!mStateTypeList.empty()) ChangeCookingMethodState(mStateTypeList.front());
}

void CookingMethod::Update(float deltaTime) {
    // A pending reset goes first and replaces any change requested before it. A change requested
    // inside OnUpdate waits for the next call, as there is one switch at most per call.
    if (mIsResetState) {
        mIsResetState = false;
        Reset();
    }
    if (mNextMethodState != mCurMethodState) {
        if (mCurMethodState) mCurMethodState->OnExit();
        mCurMethodState = mNextMethodState;
        if (mCurMethodState) mCurMethodState->OnEnter();
    }
    if (mCurMethodState) mCurMethodState->OnUpdate(deltaTime);
}

CookingMethodStateType CookingMethod::GetCurrentStateType() const {
    return mCurMethodState ? mCurMethodState->GetCurrentState() : CookingMethodStateType::Invalid;
}

// After a reset this already reports Idle, while GetCurrentStateType gives Invalid until Update
// enters it.
CookingMethodStateType CookingMethod::GetNextStateType() const {
    return mNextMethodState ? mNextMethodState->GetCurrentState() : CookingMethodStateType::Invalid;
}

bool CookingMethod::ServeOutputToCustomer() {
    FoodPtr food = GetFood();
    if (!food) return false;
    if (LevelManager* lm = LevelManager::Instance(); lm && !lm->CanServed(food.get())) return false;
    TakeOutput(food);
    if (!HaveOutput()) ResetState(false);
    return true;
}

void CookingMethod::TakeServedOutput(const FoodPtr& food) {
    if (food) {
        MinusOutput(mCanOutputCount);
        StartServeFlight(food, ContentAgent);
    }
    // The qualified name picks this class's TakeOutput even if a subclass overrides it, so an
    // override can use this helper without calling itself again. Null food lowers no count, starts
    // no flight and is logged there.
    CookingMethod::TakeOutput(food);
}
