#pragma once

#include "framework/pool/BaseFactory.h"

/// Pool of the templates under "Prefabs/Stage/".
class FoodFactory : public BaseFactory {
public:
    FoodFactory() { mLoadPath = "Prefabs/Stage/"; }
};
