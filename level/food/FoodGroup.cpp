/*
 * Builds a food's picture from pooled part objects and passes state changes on to them.
 * CreateFoodGroup first returns the old parts, then fetches one object per icon id, stacks it
 * under the parent and records it in mPartObjects, and in mFoodItems if it has a FoodItem. The
 * StartFood calls reach only those items. RecoveryFoodItems empties both lists again, and Reset
 * also moves the group itself back under the pool root.
 */
#include "level/food/FoodGroup.h"

#include "app/resources/ResourcesManager.h"
#include "data/registry/StageFormManager.h"
#include "data/tables/FoodData.h"
#include "data/tables/StageData.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "level/food/FoodItem.h"
#include "level/stage/StageContext.h"
#include "level/stage/StageManager.h"

KM_REGISTER_COMPONENT(FoodGroup, MonoBase)

namespace {
void ResetLocal(engine::Transform* t) {
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale({1, 1, 1});
}
engine::Transform* FoodPoolRoot() {
    StageManager* stage = StageManager::Current();
    return stage ? stage->TransFoodPoolRoot.Get() : nullptr;
}
}  // namespace

void FoodGroup::CreateFoodGroup(const FoodData* foodData, FoodGroup* group, engine::GameObject* foodParent,
                                const std::function<void()>& callback, FoodIconType foodIconType) {
    const bool scene = foodIconType == FoodIconType::SceneIcon;
    const auto* ids =
        foodData ? (scene ? &foodData->SceneIconAssembleList : &foodData->OrderIconAssembleList) : nullptr;
    if (!foodData || !foodData->SceneIconAssembleList || foodData->SceneIconAssembleList->empty()) {
        engine::Log::Error("没有获取到食物组装数据！！！");
        // A food without assembly data still counts as finished, so the caller is called back
        // though nothing was built. The missing-parent exit below does not call back.
        if (callback) callback();
        return;
    }
    if (!foodParent || !group) {
        engine::Log::Error("没有获取食物节点对象");
        return;
    }
    const StageData* stageRow = StageContext::StageRow();
    // Old parts go back first; otherwise a refresh would stack the new parts on top of them.
    group->RecoveryFoodItems(stageRow);
    const Kettlemoor::StageFormManager* tables = StageContext::Tables();
    ResourcesManager* resources = ResourcesManager::Instance();
    if (ids && *ids) {
        for (size_t i = 0; i < (*ids)->size(); ++i) {
            const int id = (**ids)[i];
            const FoodIconData* icon = tables ? tables->GetFoodIconData(id) : nullptr;
            if (!icon) {
                engine::Log::Error("食物 Icon 数据为 Null！！！Id: " + std::to_string(id));
                // Ends the whole assembly: parts already added stay attached, and the callback is
                // not run.
                return;
            }
            const std::string name = (stageRow ? stageRow->StageAssetsPath : std::string()) + icon->Icon;
            engine::GameObject* part = resources ? resources->GetObj(FactoryType::Food, name) : nullptr;
            // A part that cannot be fetched is skipped, unlike a missing icon row. The others keep
            // their list index as order, so with the second of three missing the orders are 0 and
            // 2.
            if (!part) continue;
            auto* sorting = part->GetComponent<engine::SortingGroup>();
            if (!sorting) sorting = part->AddComponent<engine::SortingGroup>();
            sorting->sortingLayerName = scene ? "Default" : "UI";
            sorting->sortingOrder = static_cast<int>(i);
            part->transform()->SetParent(foodParent->transform(), false);
            // Pooled objects may carry the transform of their last use, so position, rotation and
            // scale are set afresh under the new parent.
            ResetLocal(part->transform());
            part->SetActive(true);
            // The full name with the stage path is kept because the part must be recycled under
            // the same key it was fetched with.
            group->mPartObjects.emplace_back(part, name);
            if (auto* item = part->GetComponent<FoodItem>()) {
                item->InitLevel(icon);
                group->mFoodItems.push_back(item);
            }
        }
    }
    if (callback) callback();
}

void FoodGroup::StartFoodCooking() {
    for (const auto& item : mFoodItems)
        if (item) item->StartFoodCooking();
}
void FoodGroup::StartFoodDone() {
    for (const auto& item : mFoodItems)
        if (item) item->StartFoodDone();
}
void FoodGroup::StartFoodBurn() {
    for (const auto& item : mFoodItems)
        if (item) item->StartFoodBurn();
}

void FoodGroup::RecoveryFoodItems(const StageData* stageData) {
    // Only logged: recycling needs just the stored names, so it goes on without the stage row.
    if (!stageData) engine::Log::Error("没有获取到场地数据信息！！！");
    ResourcesManager* resources = ResourcesManager::Instance();
    engine::Transform* root = FoodPoolRoot();
    for (auto& [part, name] : mPartObjects) {
        if (!part) continue;
        if (resources) {
            resources->RecycleObj(FactoryType::Food, name, part.Get(), root != nullptr, root);
        } else {
            // With no resources manager there is no pool to return to, so the part is merely
            // hidden.
            part->SetActive(false);
        }
    }
    mPartObjects.clear();
    mFoodItems.clear();
}

void FoodGroup::Reset() {
    // Items must be reset before the recovery, which clears mFoodItems; otherwise pooled parts
    // would keep their cooking or burnt state.
    for (const auto& item : mFoodItems)
        if (item) item->Reset();
    RecoveryFoodItems(StageContext::StageRow());
    if (engine::Transform* root = FoodPoolRoot()) transform()->SetParent(root, false);
}
