#pragma once

#include <functional>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "framework/ui/UIMonoBase.h"
#include "level/food/Food.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class UICustomerOrderItem;

/// One slot of an order bubble: the ordered food it shows (or the any-food picture).
class OrderFoodItem : public UIMonoBase {
    KM_COMPONENT(OrderFoodItem)

    using Action = std::function<void()>;

    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<engine::GameObject> ObjAnyFoodIcon;
    engine::Ref<engine::GameObject> ObjCheckIcon;
    float Duration = 1.2f;
    engine::Ref<engine::Transform> TransFoodRoot;
    bool mIsCustomerHungry = false;
    /// The order entry shown.
    FoodPtr _food;
    UICustomerOrderItem* mCustomerOrder = nullptr;
    int mHashId_AnimeHide = 0;
    int mHashId_AnimeShow = 0;
    Action mAnimeShowCallback;
    Action mAnimeHideCallback;
    bool IsInHideAnime = false;

    const FoodPtr& FoodAgent() const { return _food; }
    void Init(UICustomerOrderItem* customerOrder);
    void AddFood(const FoodPtr& food, int sortingOrder, bool isCustomerHungry);
    /// With the animation the food goes when the hide clip ends; otherwise at once.
    bool RemoveFood(bool showAnime);
    /// The food back to the pool and the slot deactivated.
    void RemoveFood();
    void OnAnimePanelShow(Action callback);
    void OnAnimePanelShowCallback();
    void OnAnimePanelHide(Action callback);
    void OnAnimePanelHideCallback();

protected:
    void Awake() override;

private:
    void OnAnimePanelHideCallback(Action callback);
};
