#include "level/cooking/ServeFlight.h"

#include "engine/Log.h"
#include "level/LevelManager.h"
#include "level/food/Food.h"

void StartServeFlight(const FoodPtr& food, Content*) {
    LevelManager* lm = LevelManager::Instance();
    Customer* customer = lm && food ? lm->GetCustomerServed(food.get()) : nullptr;
    if (!customer) {
        engine::Log::Error("没有获取到可以服务的顾客对象");
        return;
    }
    // The picture's flight to the order bubble lands on the customer model; until a customer can
    // take it, the food goes back to the pool.
    food->Recovery();
}
