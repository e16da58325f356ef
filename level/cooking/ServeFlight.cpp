/*
 * Sends a served dish to its customer. The order entry is marked as served at the start, the
 * picture flies to it, and the landing settles the order and gives the food back, whichever way
 * the flight ends.
 */
#include "level/cooking/ServeFlight.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "level/LevelManager.h"
#include "level/customer/Customer.h"
#include "level/customer/RoleRender.h"
#include "level/food/Food.h"
#include "level/station/Content.h"

void StartServeFlight(const FoodPtr& food, Content* station) {
    LevelManager* lm = LevelManager::Instance();
    Customer* customer = lm && food ? lm->GetCustomerServed(food.get()) : nullptr;
    if (!customer) {
        engine::Log::Error("没有获取到可以服务的顾客对象");
        return;
    }
    // The avatar's sorting order is the base: at 10, the canvas gets 11 and the picture 15.
    RoleRender* render = customer->RoleRenderAgent.Get();
    const int order = render ? render->SortingOrder() : 0;
    engine::GameObject* picture = food->GetObjFood_UIOrder(order + 5, Food::FoodState::Done);
    if (picture) {
        engine::Transform* t = picture->transform();
        if (engine::GameObject* canvas = lm->GetGameCanvas(order + 1)) t->SetParent(canvas->transform(), true);
        t->SetPosition(station ? station->transform()->position() : engine::Vector3());
        t->SetLocalScale(engine::Vector3::one());
        picture->SetActive(true);
    }
    // The bubble is put in place first, because MarkOrderFood reads the flight's target from it.
    customer->FixOrderItemPos();
    engine::Vector3 target;
    customer->MarkOrderFood(food.get(), target);

    // The landing reaches the customer only while it is still on stage; the dish goes back either way.
    auto landed = std::make_shared<bool>(false);
    auto land = [food, customer, token = customer->LifeToken(), target, landed] {
        if (*landed) return;
        *landed = true;
        const bool present = Customer::IsPresent(token, customer);
        if (present) customer->OnServedSuccess(food.get(), target);
        food->Recovery();
        if (present) customer->RefreshOrderItemPos();
    };
    // Without a picture there is nothing to fly, but the entry is already marked, so the serving
    // is settled at once.
    if (!picture) {
        land();
        return;
    }
    engine::Tween::KillByTarget(picture->transform());
    // A flight cut short (its picture taken away) still settles the dish, so no served mark is left behind.
    engine::Tween::Move(picture->transform(), target, 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(picture->transform())
        .OnComplete(land)
        .OnKill(land);
}
