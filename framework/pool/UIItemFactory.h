#pragma once

#include "framework/pool/BaseFactory.h"

/// Pool of the templates under "UI/Item/".
class UIItemFactory : public BaseFactory {
public:
    UIItemFactory() { mLoadPath = "UI/Item/"; }
};
