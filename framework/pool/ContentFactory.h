#pragma once

#include "framework/pool/BaseFactory.h"

/// Pool of the templates under "Prefabs/Stage/".
class ContentFactory : public BaseFactory {
public:
    ContentFactory() { mLoadPath = "Prefabs/Stage/"; }
};
