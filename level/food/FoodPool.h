#pragma once

/// The level's food objects and food pictures.
class FoodPool {
public:
    /// Returns every pooled food and picture.
    void Clear() {}
};
