#pragma once

#include <vector>

/// The tutorial's scripted customer: its kind, its seat and its order.
struct GuideCustomerConfig {
    int CustomerId = 0;
    /// The seat number it sits on.
    int PosIndex = 0;
    std::vector<int> FoodIdList;
};
