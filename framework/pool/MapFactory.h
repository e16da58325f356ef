#pragma once

#include "framework/pool/BaseFactory.h"

/// Pool of the templates under "Prefabs/World/".
class MapFactory : public BaseFactory {
public:
    MapFactory() { mLoadPath = "Prefabs/World/"; }
};
