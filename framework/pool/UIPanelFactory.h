#pragma once

#include "framework/pool/BaseFactory.h"

/// Pool of the templates under "UI/Panel/".
class UIPanelFactory : public BaseFactory {
public:
    UIPanelFactory() { mLoadPath = "UI/Panel/"; }
};
