#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"

/// One customer of the running level: what the rules, the bills and the failure display read of it.
class Customer {
public:
    Customer() = default;
    virtual ~Customer() = default;

    /// Sum of the prices of the food served to it.
    int FoodPriceTotal = 0;
    /// Weight of the patience bonus at checkout.
    float PatienceRewardFactor = 0.0f;
    /// A big-belly customer: its coin bill lands twice.
    bool IsHungry = false;

    /// Current patience over maximum patience.
    virtual float GetPatiencePercent() const { return 0.0f; }
    /// Nothing left to order (also without an order list).
    virtual bool IsCustomerOrderEmpty() const { return true; }
    /// Waiting at the bar for ordered food.
    virtual bool IsOrderState() const { return false; }
    /// World position of the order bubble's like icon.
    virtual engine::Vector3 GetOrderLikePos() const { return {}; }
    /// World position of the order bubble's combo anchor.
    virtual engine::Vector3 GetOrderComboPos() const { return {}; }
    /// World position of the avatar's order anchor.
    virtual engine::Vector3 GetOrderAnchorPos() const { return {}; }
    /// The order bubble's centre object (the failure display highlights it); null when none.
    virtual engine::GameObject* GetOrderFrameObj() const { return nullptr; }
};
