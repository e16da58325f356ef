/*
 * Declares the pool that hands out foods and food groups and takes them back. What a Get method
 * gives out returns through the matching Recovery method, and the preloads report through public
 * flags.
 */
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "level/food/Food.h"

class FoodData;
class FoodGroup;

/// The level's free foods and food pictures, and the preloads that fill them before a level.
class FoodPool {
public:
    using Callback = std::function<void()>;
    /// Preload routines run on `host` (the level manager).
    explicit FoodPool(engine::MonoBehaviour* host = nullptr) : mHost(host) {}

    FoodPtr GetFoodClass(int foodId);
    void RecoveryFoodClass(const FoodPtr& food);
    FoodGroup* GetFoodGroup();
    void RecoveryFoodGroup(FoodGroup* group);
    void Clear();
    void PreLoadFoodIcon(const std::vector<FoodData>* foodDataList, int loadCount, Callback callback);
    void PreloadFoodGroup(int count, Callback callback);

    // Over is cleared when a preload starts, so a repeated preload reads as unfinished again.
    bool StartPreLoadFoodIcon = false;
    bool PreLoadFoodIconOver = false;
    bool StartPreLoadFoodGroup = false;
    bool PreLoadFoodGroupOver = false;

    size_t FreeFoodCount() const { return mFoodQueue.size(); }
    size_t FreeGroupCount() const { return mFoodGroupQueue.size(); }

private:
    engine::Routine PreLoadFoodIconRoutine(std::vector<std::string> paths, int per, Callback callback);
    engine::Routine PreloadFoodGroupRoutine(int count, Callback callback);

    // Not owned; may be null, and then the preloads finish within the call.
    engine::MonoBehaviour* mHost;
    std::deque<FoodPtr> mFoodQueue;
    // The queue does not keep a group alive, so an entry can go null while it waits;
    // FreeGroupCount counts such entries too.
    std::deque<engine::Ref<FoodGroup>> mFoodGroupQueue;
};
