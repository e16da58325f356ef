/*
 * Runs one slot of an order bubble from filling to emptying. AddFood wakes the slot, shows a
 * picture or the any-food icon and starts the show clip; RemoveFood gives the food back and puts
 * the slot to sleep, at once or when the hide clip ends. A hide counts itself into the bubble at
 * its start and out at its end, and IsInHideAnime pairs the two. Init must bind the bubble first,
 * since without one the counting is skipped.
 */
#include "level/overlay/OrderFoodItem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "framework/base/TransformExtension.h"
#include "level/overlay/UICustomerOrderItem.h"

KM_REGISTER_COMPONENT(OrderFoodItem, UIMonoBase, AnimatorController, ObjAnyFoodIcon, Duration, TransFoodRoot)

namespace {
bool CanAnimate(const engine::Animator* animator) {
    return animator && animator->isInitialized() && animator->isActiveAndEnabled();
}
}  // namespace

void OrderFoodItem::Awake() {
    UIMonoBase::Awake();
    mHashId_AnimeHide = engine::Animator::StringToHash("hide");
    mHashId_AnimeShow = engine::Animator::StringToHash("show");
    engine::AnimationEvents::Register(this, "OnAnimePanelShowCallback", [this] { OnAnimePanelShowCallback(); });
    engine::AnimationEvents::Register(this, "OnAnimePanelHideCallback", [this] { OnAnimePanelHideCallback(); });
}

void OrderFoodItem::Init(UICustomerOrderItem* customerOrder) {
    mCustomerOrder = customerOrder;
    IsInHideAnime = false;
    mAnimeShowCallback = nullptr;
    mAnimeHideCallback = nullptr;
    if (engine::GameObject* any = ObjAnyFoodIcon.Get()) any->SetActive(false);
}

void OrderFoodItem::AddFood(const FoodPtr& food, int sortingOrder, bool isCustomerHungry) {
    // RemoveFood left the slot inactive, and an inactive animator fails CanAnimate in the show
    // step.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // The first food stays: adding the same id again is silent, another id is logged and dropped.
    if (_food) {
        if (food && _food->Id() != food->Id())
            engine::Log::Error("This Order Item Already Has Food: " + std::to_string(_food->Id()));
        return;
    }
    if (!food) return;
    _food = food;
    mIsCustomerHungry = isCustomerHungry;
    if (engine::GameObject* any = ObjAnyFoodIcon.Get()) any->SetActive(isCustomerHungry);
    if (!isCustomerHungry) {
        // The picture is asked for one order above the bubble, so canvas order 5 gives 6.
        if (engine::GameObject* picture = food->GetObjFood_UIOrder(sortingOrder + 1, Food::FoodState::Done)) {
            engine::Transform* root = TransFoodRoot ? TransFoodRoot.Get() : transform();
            picture->transform()->SetParent(root, false);
            TransformExtension::Reset(picture->transform());
        }
    }
    OnAnimePanelShow({});
}

bool OrderFoodItem::RemoveFood(bool showAnime) {
    if (showAnime)
        OnAnimePanelHide([this] { RemoveFood(); });
    else
        RemoveFood();
    return true;
}

void OrderFoodItem::RemoveFood() {
    // A clip cut short by the slot going inactive never calls back: nothing of it may linger.
    mAnimeShowCallback = nullptr;
    mAnimeHideCallback = nullptr;
    // The slot is already empty when Recovery runs.
    FoodPtr food = std::move(_food);
    _food.reset();
    if (food) food->Recovery();
    gameObject()->SetActive(false);
}

void OrderFoodItem::OnAnimePanelShow(Action callback) {
    engine::Animator* animator = AnimatorController.Get();
    if (!CanAnimate(animator)) {
        if (callback) callback();
        return;
    }
    mAnimeShowCallback = std::move(callback);
    animator->SetInteger(mHashId_AnimeShow, 1);
}

void OrderFoodItem::OnAnimePanelShowCallback() {
    Action callback = std::move(mAnimeShowCallback);
    mAnimeShowCallback = nullptr;
    if (callback) callback();
}

void OrderFoodItem::OnAnimePanelHide(Action callback) {
    IsInHideAnime = true;
    if (mCustomerOrder) mCustomerOrder->CheckFixOrderItemPos();
    engine::Animator* animator = AnimatorController.Get();
    // No clip will call back here, so the hide finishes within this call.
    if (!CanAnimate(animator)) {
        OnAnimePanelHideCallback(std::move(callback));
        return;
    }
    mAnimeHideCallback = std::move(callback);
    animator->SetTrigger(mHashId_AnimeHide);
}

void OrderFoodItem::OnAnimePanelHideCallback() {
    // Moved to a local because the callback runs RemoveFood, which clears the member while the
    // callback is still executing.
    Action callback = std::move(mAnimeHideCallback);
    mAnimeHideCallback = nullptr;
    OnAnimePanelHideCallback(std::move(callback));
}

void OrderFoodItem::OnAnimePanelHideCallback(Action callback) {
    // A second or late end event stops here, so the bubble's count drops once per hide.
    if (!IsInHideAnime) return;
    IsInHideAnime = false;
    // Read before the callback, so the bubble that was counted up is the one counted down.
    UICustomerOrderItem* bubble = mCustomerOrder;
    if (callback) callback();
    if (bubble) bubble->CheckRefreshOrderItemPos();
}
