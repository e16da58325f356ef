/*
 * Keeps returned foods and food groups in two queues so they can be handed out again, and does
 * loading work ahead of play. Both Get methods take from the front and create a new object when
 * nothing usable is queued; both Recovery methods reset the object and append it unless it is
 * already there. The two preloads spread their work over frames as routines on mHost, or do it
 * within the call when the host is null or inactive. Their Start and Over flags let a caller poll
 * progress.
 */
#include "level/food/FoodPool.h"

#include <algorithm>

#include "app/resources/ResourcesManager.h"
#include "data/registry/StageFormManager.h"
#include "data/tables/FoodData.h"
#include "data/tables/StageData.h"
#include "engine/Log.h"
#include "engine/twod/Renderer.h"
#include "level/food/FoodGroup.h"
#include "level/stage/StageContext.h"
#include "level/stage/StageManager.h"

namespace {
// Null when no stage is current; callers pass that on as the parent.
engine::Transform* FoodPoolRoot() {
    StageManager* stage = StageManager::Current();
    return stage ? stage->TransFoodPoolRoot.Get() : nullptr;
}
}  // namespace

FoodPtr FoodPool::GetFoodClass(int foodId) {
    if (!mFoodQueue.empty()) {
        FoodPtr food = std::move(mFoodQueue.front());
        mFoodQueue.pop_front();
        food->Init(foodId);
        return food;
    }
    return std::make_shared<Food>(foodId);
}

void FoodPool::RecoveryFoodClass(const FoodPtr& food) {
    if (!food) return;
    // A second return of the same food is ignored; queued twice, it would be handed to two users
    // at once.
    if (std::find(mFoodQueue.begin(), mFoodQueue.end(), food) != mFoodQueue.end()) return;
    food->Reset();
    mFoodQueue.push_back(food);
}

FoodGroup* FoodPool::GetFoodGroup() {
    FoodGroup* group = nullptr;
    // A queued reference can have lost its group, so dead entries are dropped until a live one
    // turns up or the queue is empty.
    while (!group && !mFoodGroupQueue.empty()) {
        group = mFoodGroupQueue.front().Get();
        mFoodGroupQueue.pop_front();
    }
    if (!group) {
        engine::GameObject* go = engine::GameObject::Create("FoodGroup", FoodPoolRoot());
        group = go->AddComponent<FoodGroup>();
        group->mSortingGroup = go->AddComponent<engine::SortingGroup>();
    }
    group->gameObject()->SetActive(true);
    return group;
}

void FoodPool::RecoveryFoodGroup(FoodGroup* group) {
    if (!group) return;
    for (const auto& queued : mFoodGroupQueue)
        if (queued.Get() == group) return;
    group->Reset();
    group->gameObject()->SetActive(false);
    mFoodGroupQueue.emplace_back(group);
}

void FoodPool::Clear() {
    // Swap out first: dropping a food may give its picture back to the group queue.
    std::deque<FoodPtr> foods;
    foods.swap(mFoodQueue);
    // Foods go before the group queue is cleared, so groups they give back are dropped too.
    foods.clear();
    mFoodQueue.clear();
    mFoodGroupQueue.clear();
}

void FoodPool::PreLoadFoodIcon(const std::vector<FoodData>* foodDataList, int loadCount, Callback callback) {
    // Without a list the callback still runs, but neither flag is touched.
    if (!foodDataList) {
        engine::Log::Error("没有获取到食物数据列表");
        if (callback) callback();
        return;
    }
    StartPreLoadFoodIcon = true;
    PreLoadFoodIconOver = false;
    const Kettlemoor::StageFormManager* tables = StageContext::Tables();
    const StageData* stageRow = StageContext::StageRow();
    const std::string prefix = stageRow ? stageRow->StageAssetsPath : std::string();
    std::vector<std::string> paths;
    // Ids without an icon row are logged and skipped; an id in several lists adds its path again,
    // and count includes such repeats.
    auto addAll = [&](const std::optional<std::vector<int>>& ids) {
        if (!ids) return;
        for (int id : *ids) {
            const FoodIconData* icon = tables ? tables->GetFoodIconData(id) : nullptr;
            if (icon)
                paths.push_back(prefix + icon->Icon);
            else
                engine::Log::Error("没有食物 Icon 的数据， Id：" + std::to_string(id));
        }
    };
    for (const FoodData& row : *foodDataList) {
        addAll(row.SceneIconAssembleList);
        addAll(row.OrderIconAssembleList);
    }
    if (paths.empty()) {
        if (callback) callback();
        PreLoadFoodIconOver = true;
        return;
    }
    const int count = static_cast<int>(paths.size());
    // Rounded up, so the routine needs at most loadCount batches: 10 paths with loadCount 4 give
    // (10 + 3) / 4 = 3 per frame, in batches of 3, 3, 3 and 1. A loadCount of 0 or less puts
    // everything in one batch.
    const int per = loadCount > 0 ? (count + loadCount - 1) / loadCount : count;
    if (mHost && mHost->gameObject()->activeInHierarchy()) {
        mHost->StartCoroutine(PreLoadFoodIconRoutine(std::move(paths), per, std::move(callback)));
    } else {
        // No host to run the batches on: everything at once.
        ResourcesManager* resources = ResourcesManager::Instance();
        engine::Transform* root = FoodPoolRoot();
        // Parts are fetched and given straight back, since the aim is to have them loaded, not to
        // use them here.
        for (const std::string& path : paths)
            if (engine::GameObject* part = resources ? resources->GetObj(FactoryType::Food, path, root) : nullptr)
                resources->RecycleObj(FactoryType::Food, path, part, root != nullptr, root);
        if (callback) callback();
        PreLoadFoodIconOver = true;
    }
}

// Takes paths and callback by value, since reference parameters of a coroutine could dangle after
// the first wait. The callback runs once per batch, and the Over flag is set one resume after the
// last batch.
engine::Routine FoodPool::PreLoadFoodIconRoutine(std::vector<std::string> paths, int per, Callback callback) {
    size_t next = 0;
    while (true) {
        if (next >= paths.size()) {
            PreLoadFoodIconOver = true;
            co_return;
        }
        ResourcesManager* resources = ResourcesManager::Instance();
        engine::Transform* root = FoodPoolRoot();
        const size_t end = std::min(paths.size(), next + static_cast<size_t>(per));
        for (; next < end; ++next) {
            engine::GameObject* part = resources ? resources->GetObj(FactoryType::Food, paths[next], root) : nullptr;
            if (part) resources->RecycleObj(FactoryType::Food, paths[next], part, root != nullptr, root);
        }
        if (callback) callback();
        co_await engine::WaitForNextFrame();
    }
}

void FoodPool::PreloadFoodGroup(int count, Callback callback) {
    StartPreLoadFoodGroup = true;
    PreLoadFoodGroupOver = false;
    if (!mHost || !mHost->gameObject()->activeInHierarchy()) {
        // A count of 5 makes 15 groups here with a single callback, where the routine makes 3 per
        // frame with five callbacks.
        for (int i = 0; i < count * 3; ++i) {
            engine::GameObject* go = engine::GameObject::Create("FoodGroup", FoodPoolRoot());
            auto* group = go->AddComponent<FoodGroup>();
            group->mSortingGroup = go->AddComponent<engine::SortingGroup>();
            RecoveryFoodGroup(group);
        }
        if (callback) callback();
        PreLoadFoodGroupOver = true;
        return;
    }
    mHost->StartCoroutine(PreloadFoodGroupRoutine(count, std::move(callback)));
}

engine::Routine FoodPool::PreloadFoodGroupRoutine(int count, Callback callback) {
    for (int step = 0;; ++step) {
        if (step >= count) {
            PreLoadFoodGroupOver = true;
            co_return;
        }
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* go = engine::GameObject::Create("FoodGroup", FoodPoolRoot());
            auto* group = go->AddComponent<FoodGroup>();
            group->mSortingGroup = go->AddComponent<engine::SortingGroup>();
            RecoveryFoodGroup(group);
        }
        if (callback) callback();
        co_await engine::WaitForNextFrame();
    }
}
