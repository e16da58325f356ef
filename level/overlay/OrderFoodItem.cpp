#include "level/overlay/OrderFoodItem.h"

#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"

KM_REGISTER_COMPONENT(OrderFoodItem, UIMonoBase, AnimatorController, ObjAnyFoodIcon, ObjCheckIcon, Duration,
                      TransFoodRoot)

void OrderFoodItem::Awake() {
    UIMonoBase::Awake();
    mHashId_AnimeHide = engine::Animator::StringToHash("hide");
    mHashId_AnimeShow = engine::Animator::StringToHash("show");
}

void OrderFoodItem::Init(UICustomerOrderItem* customerOrder) {
    mCustomerOrder = customerOrder;
    IsInHideAnime = false;
}

void OrderFoodItem::AddFood(const FoodPtr& food, int, bool isCustomerHungry) {
    mIsCustomerHungry = isCustomerHungry;
    _food = food;
}

bool OrderFoodItem::RemoveFood(bool) {
    RemoveFood();
    return true;
}

void OrderFoodItem::RemoveFood() { _food.reset(); }

void OrderFoodItem::OnAnimePanelShow(Action callback) { mAnimeShowCallback = std::move(callback); }
void OrderFoodItem::OnAnimePanelShowCallback() {}
void OrderFoodItem::OnAnimePanelHide(Action callback) { mAnimeHideCallback = std::move(callback); }
void OrderFoodItem::OnAnimePanelHideCallback() {}
