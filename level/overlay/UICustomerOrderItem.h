#pragma once

#include <functional>
#include <vector>

#include "engine/Object.h"
#include "level/customer/PatienceStage.h"
#include "level/food/Food.h"
#include "level/overlay/CanvasItemPosFitter.h"

namespace engine {
class Animator;
class GameObject;
class HorizontalLayoutGroup;
}  // namespace engine
class Customer;
class OrderFoodItem;
class UIPatienceBarItem;

/// A customer's order bubble: the ordered foods in slots, marked as dishes fly in and hidden as they land.
class UICustomerOrderItem : public CanvasItemPosFitter {
    KM_COMPONENT(UICustomerOrderItem)

    using Action = std::function<void()>;
    static constexpr const char* ItemName = "UICustomerOrderItem";

    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<engine::HorizontalLayoutGroup> OrderItemLayoutGroup;
    engine::Ref<UIPatienceBarItem> PatienceBar;
    /// The slots; food i of the order uses slot i.
    std::vector<engine::Ref<OrderFoodItem>> OrderFoodItems;
    engine::Ref<engine::GameObject> ObjCenter;
    engine::Ref<engine::GameObject> ObjLikeIcon;
    engine::Ref<engine::GameObject> ObjDoubleIcon;
    engine::Ref<engine::GameObject> ObjWarningIcon;
    engine::Ref<engine::GameObject> ObjCombo;
    std::vector<FoodPtr> mFoodList;
    int mCanvasOrder = 0;
    bool IsCustomerHungry = false;
    Customer* mCustomer = nullptr;
    /// Dishes flying to the bubble plus slots hiding; the row keeps its places while above 0.
    int mFlyingFoodIconCount = 0;
    int mHashId_AnimeHide = 0;
    int mHashId_AnimeShow = 0;
    Action mAnimeShowCallback;
    Action mAnimeHideCallback;
    /// The last patience shown.
    float mPatientPercent = 1.0f;
    PatienceStage mPatienceStage = PatienceStage::Happy;

    /// Patience at or under which the warning shows.
    static constexpr float kWarningPercent = 0.45f;

    void OnShow(Customer* customer, const std::vector<FoodPtr>& orderFoodList, float patientPercent,
                PatienceStage patienceStage);
    void ShowIcon();
    void OnPatienceChanged(float patientPercent, PatienceStage patienceStage);
    void InitOrderFoodItems();
    void ShowOrderList(const std::vector<FoodPtr>& orderFoodList);
    void OnAnimePanelShow(Action callback);
    void OnAnimePanelShowCallback();
    void OnAnimePanelHide(Action callback);
    void OnAnimePanelHideCallback();
    /// With or without the hide animation; every slot gives its food back, then the bubble goes back.
    void Close(bool playAnimation);
    void CloseImmediately();
    /// The serve step of a landed dish.
    bool OnServedSuccess(Customer* customer, const Food* food, const engine::Vector3& orderFoodPos);
    /// Where a dish for this food flies: the first active slot with a fitting unserved entry, else slot 0.
    engine::Vector3 GetOrderFoodPos(const Customer* customer, const Food* food) const;
    void FixOrderItemPos();
    void RefreshOrderItemPos();
    void FixOrderItemPos_FlyFoodIcon() { ++mFlyingFoodIconCount; }
    void CheckFixOrderItemPos();
    void CheckRefreshOrderItemPos();

protected:
    void Awake() override;
};
