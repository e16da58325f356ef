/*
 * Binds a food id to its table row, borrows a picture for it from the pool and works out its price
 * from its raw ingredients. The picture is taken lazily: the first request for an object gets a
 * FoodGroup and has it assembled, and the callback OnPictureReady then applies the look held in
 * mState and IsScorched. Later requests return the same group until Reset gives it back. Tables,
 * pool, save and upgrades come from StageContext and may be null, which the methods check for.
 */
#include "level/food/Food.h"

#include "data/registry/StageFormManager.h"
#include "data/save/StageLocalData.h"
#include "data/tables/FoodData.h"
#include "data/upgrade/LevelUpgradeInfo.h"
#include "engine/Log.h"
#include "level/food/FoodGroup.h"
#include "level/food/FoodPool.h"
#include "level/stage/StageContext.h"

namespace {
// Deeper than any real recipe: a chain this long is a cycle in the tables.
constexpr int kMaxRecipeDepth = 16;
}  // namespace

Food::Food(int foodId) { Init(foodId); }

Food::~Food() {
    // A food dropped without being given back still returns its picture.
    if (FoodGroup* group = mFoodGroup.Get())
        if (FoodPool* pool = StageContext::Pool()) pool->RecoveryFoodGroup(group);
}

int Food::Id() const { return FoodDataAgent ? FoodDataAgent->Id : -1; }

// An unknown id leaves the row null instead of failing: Id() then gives -1 and GetPrice() 0. An
// existing picture and mState are not touched.
void Food::Init(int foodId) {
    IsServed = false;
    const Kettlemoor::StageFormManager* tables = StageContext::Tables();
    FoodDataAgent = tables ? tables->GetFoodData(foodId) : nullptr;
    if (!FoodDataAgent) engine::Log::Error("没有找到食物数据，FoodID：" + std::to_string(foodId));
}

engine::GameObject* Food::GetObjFood(FoodState state) {
    // Must be set before the picture is built, because OnPictureReady reads it. If a picture
    // already exists the state is only recorded; RefreshFood or a StartFood call changes the look.
    mState = state;
    return GetObjFood();
}

engine::GameObject* Food::GetObjFood() {
    if (!mFoodGroup) {
        FoodPool* pool = StageContext::Pool();
        FoodGroup* group = pool ? pool->GetFoodGroup() : nullptr;
        if (!group) return nullptr;
        // Stored before assembly because the callback runs inside CreateFoodGroup, and the
        // StartFood calls it leads to do nothing while mFoodGroup is empty.
        mFoodGroup = group;
        FoodGroup::CreateFoodGroup(
            FoodDataAgent, group, group->gameObject(), [this] { OnPictureReady(); },
            FoodGroup::FoodIconType::SceneIcon);
    }
    return mFoodGroup ? mFoodGroup->gameObject() : nullptr;
}

engine::GameObject* Food::GetObjFood_UIOrder(int sortingOrder, FoodState state) {
    mState = state;
    if (!mFoodGroup) {
        FoodPool* pool = StageContext::Pool();
        FoodGroup* group = pool ? pool->GetFoodGroup() : nullptr;
        if (!group) return nullptr;
        mFoodGroup = group;
        // Layer and order are applied only when the group is first taken; a later call with
        // another sortingOrder leaves them as they are.
        if (group->mSortingGroup) {
            // The layer of the game canvases the bubbles and flights ride on: under every window.
            group->mSortingGroup->sortingLayerName = "Default";
            group->mSortingGroup->sortingOrder = sortingOrder;
        }
        FoodGroup::CreateFoodGroup(
            FoodDataAgent, group, group->gameObject(), [this] { OnPictureReady(); },
            FoodGroup::FoodIconType::OrderIcon);
    }
    return mFoodGroup ? mFoodGroup->gameObject() : nullptr;
}

void Food::RefreshFood(FoodState state) {
    mState = state;
    if (!mFoodGroup) {
        engine::Log::Error("没有食物挂载节点对象！");
        return;
    }
    // Rebuilds inside the group already held, so the object that callers got earlier stays valid.
    // It uses the scene icons, whichever icons were shown before.
    FoodGroup::CreateFoodGroup(
        FoodDataAgent, mFoodGroup.Get(), mFoodGroup->gameObject(), [this] { OnPictureReady(); },
        FoodGroup::FoodIconType::SceneIcon);
}

void Food::OnPictureReady() {
    // Scorched outranks the stored state: a food in Cooking with IsScorched set shows as burnt,
    // and mState becomes Burn too.
    if (IsScorched) {
        StartFoodBurn();
        return;
    }
    switch (mState) {
        case FoodState::Cooking:
            StartFoodCooking();
            break;
        case FoodState::Done:
            StartFoodDone();
            break;
        case FoodState::Burn:
            StartFoodBurn();
            break;
        case FoodState::Default:
            break;
    }
}

void Food::StartFoodCooking() {
    mState = FoodState::Cooking;
    if (mFoodGroup) mFoodGroup->StartFoodCooking();
}

void Food::StartFoodDone() {
    mState = FoodState::Done;
    if (mFoodGroup) mFoodGroup->StartFoodDone();
}

void Food::StartFoodBurn() {
    mState = FoodState::Burn;
    if (mFoodGroup) mFoodGroup->StartFoodBurn();
}

int Food::GetPrice() const {
    const Kettlemoor::StageFormManager* tables = StageContext::Tables();
    if (!tables || !FoodDataAgent) return 0;
    std::vector<int> raws;
    GetFoodRaws(tables, raws, FoodDataAgent->Id);
    const StageLocalData* save = StageContext::SaveRecord();
    const LevelUpgradeInfo* upgrades = StageContext::Upgrades();
    int price = 0;
    // Repeated ingredients count each time: raws {5, 5, 8} with prices 10, 10 and 4 give 24. An
    // ingredient without an upgrade row adds nothing, and without a save level 1 is used.
    for (int id : raws) {
        const int level = save ? save->GetFoodLevel(id) : 1;
        const UpgradeData* row = upgrades ? upgrades->GetLevelUpgradeData(id, level, UpgradeEnum::Food) : nullptr;
        if (row) price += row->FoodPrice;
    }
    return price;
}

void Food::GetFoodRaws(const Kettlemoor::StageFormManager* tables, std::vector<int>& list, int foodId, int depth) {
    if (!tables) return;
    // Depths 0 to 15 are worked through and depth 16 stops. Ingredients appended before the stop
    // stay in the list.
    if (depth >= kMaxRecipeDepth) {
        engine::Log::Error("食物原料查找超过 16 层，停止查找，foodId：" + std::to_string(foodId));
        return;
    }
    int idx = -1;
    const CookingMethodData* row = tables->GetMethodDataByFoodId(foodId, idx);
    if (!row) {
        engine::Log::Error("没有获取当前工序，foodId：" + std::to_string(foodId));
        return;
    }
    const auto& inputs = row->InputFoodIdList;
    // Dereferences inputs without a null check, so call it only after testing inputs. An index
    // outside the list adds nothing.
    auto recurseAt = [&](int index) {
        if (index >= 0 && index < static_cast<int>(inputs->size()))
            GetFoodRaws(tables, list, (*inputs)[static_cast<size_t>(index)], depth + 1);
    };
    // A dish follows just the input at its own index: with inputs {101, 102} and idx 1, only 102
    // is searched.
    if (row->MethodType == CookingMethodType::Dish) {
        if (inputs && !inputs->empty()) {
            recurseAt(idx);
            return;
        }
    } else if (row->MethodType == CookingMethodType::Extra) {
        // An extra adds its material and then follows its base. With materials {0, 305} and inputs
        // {201, 202}, idx 1 appends 305 and searches 202, while idx 0 skips the 0 and searches
        // 201.
        const auto& materials = row->ExtraMaterialIdList;
        if (materials && !materials->empty() && idx >= 0 && idx < static_cast<int>(materials->size()) &&
            (*materials)[static_cast<size_t>(idx)] > 0)
            list.push_back((*materials)[static_cast<size_t>(idx)]);
        if (inputs && !inputs->empty()) {
            recurseAt(idx);
            return;
        }
    } else if (inputs && !inputs->empty()) {
        GetFoodRaws(tables, list, inputs->front(), depth + 1);
        return;
    }
    // Reached when the row has no inputs: the food is itself raw. An extra without inputs thus
    // lists both its material and itself.
    list.push_back(foodId);
}

void Food::Recovery() {
    if (FoodPool* pool = StageContext::Pool()) {
        // shared_from_this needs a food already owned by a shared_ptr, so this must not be called
        // on one living on the stack.
        pool->RecoveryFoodClass(shared_from_this());
        return;
    }
    Reset();
}

void Food::Reset() {
    if (FoodGroup* group = mFoodGroup.Get())
        if (FoodPool* pool = StageContext::Pool()) pool->RecoveryFoodGroup(group);
    // Clearing the reference keeps the destructor from returning the same group a second time. The
    // row is cleared as well, so Init must run before the food is used again.
    mFoodGroup = nullptr;
    FoodDataAgent = nullptr;
    mState = FoodState::Default;
    IsScorched = false;
    IsServed = false;
}
