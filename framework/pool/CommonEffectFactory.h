#pragma once

#include "framework/pool/BaseFactory.h"

/// Pool of the templates under "Prefabs/Common/".
class CommonEffectFactory : public BaseFactory {
public:
    CommonEffectFactory() { mLoadPath = "Prefabs/Common/"; }
};
