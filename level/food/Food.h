#pragma once

/// One food of the running level.
class Food {
public:
    explicit Food(int foodId = 0) : FoodId(foodId) {}
    virtual ~Food() = default;
    int FoodId = 0;
    /// The food's price at its upgrade level.
    virtual int GetPrice() const { return 0; }
};
